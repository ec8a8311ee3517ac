/*
 * Keeps the career's sessions in one list, oldest first, in which only the last one can still be
 * open. start() appends a session, current() hands out that open session for counting, and
 * numberNewestBout() labels it once it has finished. Every lookup walks the list from the end, so
 * the newest match wins, and it passes over any unfinished session.
 */
#include "fightstats/core/FightLog.h"

#include <algorithm>

// The count comes from the player's record rather than from the log, so it holds even for a career
// whose earlier sessions were never counted.
int boutsFought(const GameState &state)
{
    const int player = CharaTable::PlayerRow;
    return state.Chara(player, CharaTable::Wins).toInt() + state.Chara(player, CharaTable::Losses).toInt() +
           state.Chara(player, CharaTable::Draws).toInt();
}

void FightLog::start(SessionKind kind, int day, const QString &opponent, int scheduledRounds)
{
    // A session left unfinished (the program ended inside it) is not one the player fought out.
    if (!m_sessions.isEmpty() && !m_sessions.last().finished()) m_sessions.removeLast();
    SessionStats session;
    session.kind = kind;
    session.day = day;
    session.opponent = opponent;
    // A damaged save's number of rounds is kept within what the file holds.
    session.scheduledRounds = std::clamp(scheduledRounds, 1, MaxSessionRounds);
    m_sessions.append(session);
}

SessionStats *FightLog::current()
{
    // Once the last session has finished, nothing is open for counting until start() is called
    // again.
    if (m_sessions.isEmpty() || m_sessions.last().finished()) return nullptr;
    return &m_sessions.last();
}

void FightLog::numberNewestBout(int boutNumber, int resultCode)
{
    if (m_sessions.isEmpty()) return;
    SessionStats &newest = m_sessions.last();
    // Only the first call after a bout finishes does anything: a nonzero number means the bout was
    // already numbered, and sparring never takes a number.
    if (newest.kind != SessionKind::Bout || !newest.finished() || newest.boutNumber != 0) return;
    newest.boutNumber = boutNumber;
    newest.resultCode = resultCode;
}

const SessionStats *FightLog::newest() const
{
    for (auto it = m_sessions.crbegin(); it != m_sessions.crend(); ++it)
        if (it->finished()) return &*it;
    return nullptr;
}

const SessionStats *FightLog::newestBout() const
{
    for (auto it = m_sessions.crbegin(); it != m_sessions.crend(); ++it)
        if (it->finished() && it->kind == SessionKind::Bout) return &*it;
    return nullptr;
}

const SessionStats *FightLog::bout(int boutNumber) const
{
    // Because the search runs from the end, the later of two bouts with the same number is the one
    // returned.
    for (auto it = m_sessions.crbegin(); it != m_sessions.crend(); ++it)
        if (it->kind == SessionKind::Bout && it->finished() && it->boutNumber == boutNumber) return &*it;
    return nullptr;
}

// The list is used exactly as given, with no checks here; decodeFightStats has already checked its
// order and ranges.
FightLog FightLog::fromSessions(QList<SessionStats> sessions)
{
    FightLog log;
    log.m_sessions = std::move(sessions);
    return log;
}
