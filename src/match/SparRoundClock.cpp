/*
 * Runs the round clock. Each watch tick takes a second off the clock in the game state, and at
 * 0:00 it rings the bell and picks what follows. In a bout, a bell before the last round opens a
 * one-minute interval of recovery and rest, and that interval's own 0:00 starts the next round.
 * The last bell stops every fight timer and scores the bout on knockdowns. In sparring the bell
 * ends the session as time up.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "data/Roster.h"
#include "fightstats/core/SessionStats.h"
#include "match/core/MatchRules.h"
#include "platform/ShapeWidget.h"

#include <QLabel>
#include <QPushButton>

bool Spar::inInterval() const
{
    // The rest caption on the WakeUp button doubles as the interval flag, so showRestCall is what
    // opens and closes an interval.
    return m_restCall;
}

void Spar::WatchCount_Timer()
{
    GameState &state = m_game.state();

    if (inInterval()) {
        // During the interval the opponent's strength is topped up on every tick by an amount from
        // its guts, with its roster strength passed as the full value, and the bar follows.
        state.varEnHP = recoveredStrength(state.varEnHP.toInt(), intervalRecovery(state.varEnGuts.toInt()),
                                          enemyFullStrength());
        setWidthTwips(m_enHPNow, state.varEnHP.toInt());
    }

    // Borrow from the minutes: 1:00 becomes 0:59, and 3:00 becomes 2:59.
    int seconds = state.varClockSec.toInt() - 1;
    if (seconds < 0) {
        --state.varClockMin;
        seconds = 59;
    }
    state.varClockSec = seconds;
    m_timerWatch->setText(clockText(state.varClockMin, seconds));

    // Every other tick stops here; only the tick that reaches exactly 0:00 rings.
    if (seconds != 0 || state.varClockMin != 0)
        return;
    if (inInterval()) {
        endInterval();
        return;
    }

    m_game.sound().play(QStringLiteral("gong.wav"));
    // The bell is counted before the ending is chosen, so the last round's bell is recorded as
    // well as the decision.
    countBell();
    const bool bout = state.varSparMode == SparModeBout;
    // A bout whose number of rounds is out of range (a damaged save) ends at this bell too,
    // rather than running its clock below 0:00 for ever.
    if (bout && state.varNowRound >= state.varKaisen.toInt()) {
        // All four fight timers stop, so nothing ticks or acts after the verdict.
        m_watchCount.setEnabled(false);
        m_timerEnemyAction.setEnabled(false);
        m_downCountTimer.setEnabled(false);
        m_enemyDownUpTimer.setEnabled(false);
        decide();
        finishCounting(varWinLose, SessionEnding::Decision);
        subEnd();
    } else if (bout && state.varNowRound < state.varKaisen.toInt()) {
        // Any earlier bout bell, for example after round 2 of 4, opens the interval.
        startInterval();
    } else if (state.varSparMode == SparModeSparring) {
        Cell &strength = state.Chara(CharaTable::PlayerRow, CharaTable::Strength);
        // A player still down at the final sparring bell is stood up with 0.8 of maximum strength
        // and the punch buttons back.
        if (strength.toInt() == 0) {
            strength = scaled(0.8, state.Chara(CharaTable::PlayerRow, CharaTable::MaxStrength).toInt());
            setPunchButtonsVisible(true);
            m_wakeUp->hide();
        }
        finishCounting(WinLoseNone, SessionEnding::TimeUp);
        subEnd();
    }
}

void Spar::endInterval()
{
    GameState &state = m_game.state();
    m_game.sound().play(QStringLiteral("gong.wav"));
    // The round number moves on only when the interval ends, so the bell that opened the interval
    // recorded the round just fought.
    ++state.varNowRound;
    showRound(state.varNowRound);
    m_timerEnemyAction.setEnabled(true);
    state.varWakeUpCount = 0;
    // The label keeps 0:00 until the next tick shows 2:59.
    state.varClockMin = 3;
    state.varClockSec = 0;
    setPunchButtonsVisible(true);
    m_wakeUp->hide();
    showRestCall(false);
}

void Spar::decide()
{
    GameState &state = m_game.state();
    varHantei = 1;
    m_game.message(tr("会長「よく戦った！さあ、判定だ・・・」"));
    // The verdict goes by total knockdowns over the bout: the opponent down 2 times against the
    // player's 1 is a win, and equal totals, including 0 and 0, are a draw.
    if (varEnDownAll > varMyDownAll) {
        varWinLose = WinLoseWin;
        m_game.message(
            tr("レフリー「%1の勝ち！」").arg(state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText()));
    } else if (varMyDownAll > varEnDownAll) {
        varWinLose = WinLoseLoss;
        m_game.message(
            tr("レフリー「%1の勝ち！」").arg(rosterText(state.Chara(enemyRow(), CharaTable::Name))));
    } else {
        varWinLose = WinLoseDraw;
        m_game.message(tr("レフリー「ドロー！」"));
    }
    Cell &strength = state.Chara(CharaTable::PlayerRow, CharaTable::Strength);
    if (strength.toInt() == 0) {
        strength = scaled(0.8, state.Chara(CharaTable::PlayerRow, CharaTable::MaxStrength).toInt());
        setPunchButtonsVisible(true);
        m_wakeUp->hide();
    }
}

void Spar::startInterval()
{
    GameState &state = m_game.state();
    // If the opponent's down timer is still running at the bell, the count is hidden and the
    // opponent is shown standing.
    if (m_enemyDownUpTimer.isEnabled()) {
        m_lblCount->hide();
        state.varDownCount = 1;
        subEnemyUpHyoji();
        m_wakeUp->setEnabled(true);
    }
    if (m_rightStraight->isHidden()) {
        // Saved by the bell: the player stands, with no strength until the interval's clicks.
        subUpHyoji();
        state.varWakeUpCount = 0;
        state.varDownCount = 0;
        m_lblCount->hide();
        m_lblCount->setText(state.varDownCount.toText());
        standFigure();
        setPunchButtonsVisible(true);
        m_downCountTimer.setEnabled(false);
        m_wakeUp->hide();
    }
    // Per-round knockdowns reset here; the bout totals that decide compares are kept.
    varEnDown = 0;
    varMyDown = 0;

    m_watchCount.setEnabled(false);
    state.varClockMin = 1;
    state.varClockSec = 0;
    showRestCall(true);
    m_timerWatch->setText(QStringLiteral("1:00"));
    m_watchCount.setEnabled(true);

    m_timerEnemyAction.setEnabled(false);
    setPunchButtonsVisible(false);
    m_wakeUp->show();
}
