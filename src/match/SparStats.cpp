/*
 * Forwards fight events to the session being recorded in the fight log: knockdowns, bells and the
 * ending, each with the round and the time left on the clock. Every call does nothing when
 * counting returns no session.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "fightstats/FightStats.h"
#include "fightstats/core/SessionStats.h"
#include "match/core/MatchRules.h"

SessionStats *Spar::counting()
{
    return m_game.fightLog().current();
}

int Spar::secondsLeft() const
{
    const GameState &state = m_game.state();
    // Converts minutes and seconds to seconds, so 2:45 gives 165.
    return state.varClockMin * 60 + state.varClockSec.toInt();
}

void Spar::countKnockdown(bool playerDown)
{
    if (SessionStats *stats = counting())
        stats->countKnockdown(playerDown ? BoxerSide::Player : BoxerSide::Opponent,
                              m_game.state().varNowRound, secondsLeft());
}

void Spar::countBell()
{
    const GameState &state = m_game.state();
    if (SessionStats *stats = counting())
        stats->ringBell(state.varNowRound, state.Chara(CharaTable::PlayerRow, CharaTable::Strength).toInt(),
                        state.varEnHP.toInt());
}

void Spar::finishCounting(int winLose, SessionEnding how)
{
    const GameState &state = m_game.state();
    if (SessionStats *stats = counting())
        stats->finish(winLose, how, state.varNowRound, secondsLeft(),
                      state.Chara(CharaTable::PlayerRow, CharaTable::Strength).toInt(),
                      state.varEnHP.toInt());
}

void Spar::showStatsThen(const std::function<void()> &then)
{
    const SessionStats *newest = m_game.fightLog().newest();
    // With the stats option off or no finished session, then runs at once; otherwise it goes to
    // the stats screen along with the newest session.
    if (!m_game.options().fightStats || !newest) {
        then();
        return;
    }
    m_game.fightStats().showAfterMatch(*newest, *this, then);
}
