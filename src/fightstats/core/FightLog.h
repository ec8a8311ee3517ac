#pragma once

#include "data/GameState.h"
#include "fightstats/core/SessionStats.h"

#include <QList>

// The bouts of the career so far: the player's wins, losses and draws.
int boutsFought(const GameState &state);

// Every bout and sparring session of the career that the game counted, in the order fought.
// A career loaded without its statistics file knows only the sessions fought since.
class FightLog
{
public:
    // Starts counting a new session; it is current() until it is finished.
    void start(SessionKind kind, int day, const QString &opponent, int scheduledRounds);
    // The session being fought, or null between sessions.
    SessionStats *current();
    // Gives the newest session, a bout just finished, its number in the career and its record's code.
    void numberNewestBout(int boutNumber, int resultCode);
    // The newest session of either kind, or null.
    const SessionStats *newest() const;
    // The newest bout, or null.
    const SessionStats *newestBout() const;
    // The bout of that number in the career (1 the first), or null when it was not counted.
    const SessionStats *bout(int boutNumber) const;
    // Every session, in order.
    const QList<SessionStats> &sessions() const { return m_sessions; }

    // A log of these sessions.
    static FightLog fromSessions(QList<SessionStats> sessions);

    bool operator==(const FightLog &other) const = default;

private:
    QList<SessionStats> m_sessions;
};
