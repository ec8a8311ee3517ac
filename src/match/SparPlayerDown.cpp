/*
 * Handles the player's knockdown. The figure switches between its standing parts and a floor view.
 * The count timer shows 1 to 10, and at ten it settles the match by mode. In sparring, a count-out
 * of the player collapses them into a hospital stay instead of subEnd. Each WakeUp press may
 * restore some strength, and the 21st press outside the interval raises the player. With the rise
 * assist set to Hold, holding WakeUp or the get-up key repeats presses on the assist timer for as
 * long as riseHoldApplies holds.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "fightstats/core/SessionStats.h"
#include "hub/MainCommand.h"
#include "match/core/MatchRules.h"
#include "platform/ShapeWidget.h"
#include "platform/WindowPlacement.h"

#include <QLabel>
#include <QPushButton>

void Spar::subMyDownHyoji()
{
    m_lblCount->show();
    m_head->hide();
    m_face->hide();
    for (int i = 0; i < 4; ++i) {
        m_front[i]->hide();
        m_back[i]->show();
    }
    for (int i = 0; i < 2; ++i) {
        m_rightArm[i]->hide();
        m_leftArm[i]->hide();
        m_leg[i]->show();
    }
}

void Spar::subUpHyoji()
{
    m_face->show();
    m_head->show();
    for (int i = 0; i < 4; ++i) {
        m_front[i]->show();
        m_back[i]->hide();
    }
    for (int i = 0; i < 2; ++i) {
        m_rightArm[i]->show();
        m_leftArm[i]->show();
        m_leg[i]->hide();
    }
}

void Spar::DownCountTimer_Timer()
{
    GameState &state = m_game.state();
    // The label shows the count before it rises, so it reads 1 to 10 and then KO.
    m_lblCount->setText(state.varDownCount.toText());
    if (state.varDownCount.toInt() != 10) {
        state.varDownCount = state.varDownCount.toInt() + 1;
        return;
    }

    // Counted out. The count is not raised past 10: the end of the match may already have
    // set up the next bout, whose count starts at 1.
    m_game.sound().play(QStringLiteral("gong.wav"));
    m_lblCount->setText(QStringLiteral("KO"));
    m_downCountTimer.setEnabled(false);
    m_watchCount.setEnabled(false);
    // WhoDown is 1 for the opponent and 2 for the player. A non-number counts as 0 and shows the
    // error.
    const int whoDown = WhoDown.isNumber() ? WhoDown.toInt() : 0;
    if (state.varSparMode == SparModeBout) {
        if (whoDown == 1) {
            varWinLose = WinLoseWin;
            finishCounting(WinLoseWin, SessionEnding::KnockOut);
        } else if (whoDown == 2) {
            varWinLose = WinLoseLoss;
            finishCounting(WinLoseLoss, SessionEnding::KnockOut);
            // The punch buttons and WakeUp go back to their standing state before the match
            // closes.
            setPunchButtonsVisible(true);
            m_wakeUp->hide();
        } else {
            m_game.message(QStringLiteral("Error"));
        }
        // subEnd runs even after the error, so the bout still closes.
        subEnd();
    } else if (state.varSparMode == SparModeSparring) {
        if (whoDown == 1) {
            state.varKekka = 2;
            finishCounting(WinLoseWin, SessionEnding::KnockOut);
            subEnd();
        } else if (whoDown == 2) {
            // Collapse returns to the hub by itself, without subEnd.
            finishCounting(WinLoseLoss, SessionEnding::Collapse);
            collapse();
        } else {
            m_game.message(QStringLiteral("Error"));
        }
    }
}

void Spar::collapse()
{
    GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;
    // Zero is shown first, and the strength is reset to 0.7 of maximum only after the messages.
    state.Chara(player, CharaTable::Strength) = 0;
    showSparStrength(0, QStringLiteral("0"));
    m_watchCount.setEnabled(false);
    m_game.message(tr("練習中に力つきて救急車で運ばれた・・・。"));
    m_game.message(tr("二日後・・・"));
    state.Chara(player, CharaTable::Strength) =
        scaled(0.7, state.Chara(player, CharaTable::MaxStrength).toInt());
    m_game.history().recordDay(state, DayKind::Sparring);
    // The sparring day is recorded on the current date and the hospital day on the next.
    state.varNowDate = state.varNowDate.toInt() + 1;
    m_game.history().recordDay(state, DayKind::Hospital);
    setPunchButtonsVisible(true);
    m_wakeUp->hide();
    m_downCountTimer.setEnabled(false);
    m_timerEnemyAction.setEnabled(false);
    m_watchCount.setEnabled(false);
    m_lblCount->hide();
    hide();
    showStatsThen([this] {
        MainCommand &hub = m_game.hub();
        // Unlike returnToHub, the hub opens centred over this screen.
        showCentredOver(hub, this);
        hub.subOriginal();
    });
}

void Spar::WakeUp_Click()
{
    GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;
    ++state.varWakeUpCount;
    // Roughly one press in two restores any strength.
    if (m_game.random().below(2) == 1) {
        Cell &strength = state.Chara(player, CharaTable::Strength);
        strength = recoveredStrength(strength.toInt(), knockdownRecovery(state.Chara(player, CharaTable::Guts).toInt()),
                                     state.Chara(player, CharaTable::MaxStrength).toInt());
    }
    showPlayerStrength();
    // A press raises the player once the presses exceed 20, so on the 21st. During the interval
    // the presses keep counting but never raise the player.
    if (!m_restCall && state.varWakeUpCount > 20)
        riseFromCount();
}

void Spar::riseFromCount()
{
    GameState &state = m_game.state();
    subUpHyoji();
    state.varWakeUpCount = 0;
    // Both counters restart, so the next knockdown needs 21 new presses. The hidden label is left
    // showing 0.
    state.varDownCount = 0;
    m_lblCount->hide();
    m_lblCount->setText(state.varDownCount.toText());
    setPunchButtonsVisible(true);
    m_wakeUp->hide();
    m_watchCount.setEnabled(true);
    m_downCountTimer.setEnabled(false);
    m_timerEnemyAction.setEnabled(true);
    m_game.message(tr("会長「よっしゃ！よく立った！！」"));
}

bool Spar::riseHoldApplies() const
{
    // True only in Hold mode, with WakeUp shown and enabled, and not during the interval.
    return m_game.options().riseAssist == GameOptions::RiseAssist::Hold && !m_wakeUp->isHidden() &&
           m_wakeUp->isEnabled() && !m_restCall;
}

void Spar::wakeUpPressed()
{
    // Records whether the hold took this press, so that its click is not counted again.
    m_clickTakenByHold = riseHoldApplies();
    if (!m_clickTakenByHold)
        return;
    WakeUp_Click();
    // The click may have raised the player; only a player still down keeps counting.
    if (riseHoldApplies())
        m_riseAssist.setEnabled(true);
}

void Spar::wakeUpReleased()
{
    // Releasing only stops the repeats; a player still down stays down.
    m_riseAssist.setEnabled(false);
}

void Spar::riseAssistTick()
{
    // The count may have ended under the held button: a rise, a count-out or the bell.
    if (!riseHoldApplies()) {
        // The hold stops itself once the player is up, counted out, or in the interval.
        m_riseAssist.setEnabled(false);
        return;
    }
    WakeUp_Click();
}
