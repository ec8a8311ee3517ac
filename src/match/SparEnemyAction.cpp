/*
 * Runs one beat of the opponent's action timer. It draws fresh guard heights for both arms, then
 * lands a punch. The damage comes from the opponent's power, a random draw and a divisor chosen by
 * whether the player guards. The player's strength is held at 0 or above. Reaching 0 puts the
 * player down. The third knockdown ends the match as a TKO loss; any earlier one starts the down
 * count.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "fightstats/core/SessionStats.h"
#include "input/PadInput.h"
#include "match/core/MatchRules.h"
#include "platform/ShapeWidget.h"

#include <QLabel>
#include <QPushButton>

void Spar::TimerEnemyAction_Timer()
{
    GameState &state = m_game.state();
    Random &random = m_game.random();
    const int player = CharaTable::PlayerRow;

    state.varEnGuardR = guardHeightFromDraw(random.next());
    state.varEnGuardL = guardHeightFromDraw(random.next());
    setArmHeight(m_rightArm, state.varEnGuardR.toInt());
    setArmHeight(m_leftArm, state.varEnGuardL);

    const int divisor = enemyPunchDivisor(isGuarding());
    state.varMyDamage = hitDamage(state.varEnPower.toInt(), divisor, random.next());
    Cell &strength = state.Chara(player, CharaTable::Strength);
    // Clamping keeps the strength label and the bar width from going negative.
    strength = std::max(0, strength.toInt() - state.varMyDamage);
    showPlayerStrength();
    if (SessionStats *stats = counting())
        stats->countOpponentPunch(state.varNowRound, divisor == enemyPunchDivisor(true), state.varMyDamage);
    if (strength.toInt() != 0) {
        // A punch that did no damage gives no rumble.
        if (state.varMyDamage > 0)
            m_game.pad().rumble(ControllerPort::Rumble::Short);
        return;
    }
    m_game.pad().rumble(ControllerPort::Rumble::Long);

    subMyDownHyoji();
    WhoDown = 2;
    ++varMyDown;
    ++varMyDownAll;
    emit knockedDown();
    countKnockdown(true);
    // At the third knockdown the count never starts; the loss is settled here.
    if (varMyDown == 3) {
        finishCounting(WinLoseLoss, SessionEnding::Stoppage);
        // Every timer that could act behind the box is stopped before it opens.
        m_timerEnemyAction.setEnabled(false);
        m_watchCount.setEnabled(false);
        m_lblCount->setText(QStringLiteral("TKO"));
        m_game.message(tr("TKO負けした"));
        hide();
        varWinLose = WinLoseLoss;
        m_downCountTimer.setEnabled(false);
        m_lblCount->hide();
        // After the loss the player's strength is reset to 0.7 of maximum strength, as scaled
        // works it out, before subEnd.
        strength = scaled(0.7, state.Chara(player, CharaTable::MaxStrength).toInt());
        subEnd();
        return;
    }
    // Order matters here: the count starts, the opponent stops, and the punch buttons give way to
    // WakeUp until a rise or a count-out.
    m_downCountTimer.setEnabled(true);
    m_timerEnemyAction.setEnabled(false);
    setPunchButtonsVisible(false);
    m_wakeUp->show();
}

void Spar::setArmHeight(std::array<ShapeWidget *, 2> &arm, int height)
{
    // Part 0 and part 1 of the arm each get their own top from the same height.
    for (int part = 0; part < 2; ++part)
        setTop(arm[part], armTop(height, part));
}

void Spar::showPlayerStrength()
{
    const int strength = m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Strength).toInt();
    showSparStrength(0, QString::number(strength));
    // The bar's width in twips is the strength number itself.
    setWidthTwips(m_myHPNow, strength);
}
