/*
 * Ends a match. subEnd stops the timers and sends a bout to endBout, a sparring session to
 * endSparring, and any other mode straight to returnToHub. endBout writes the result into both
 * boxers' rows, the record table, the history and the fight log, and sets the next date. It also
 * shows the chairman's lines, except for the final win and the ended career, which leave by their
 * own paths. endSparring turns how the session went into gains. returnToHub hides the screen and
 * opens the hub only after the statistics are closed.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "hub/MainCommand.h"
#include "match/core/MatchRules.h"
#include "platform/WindowPlacement.h"

#include <QLabel>

void Spar::subEnd()
{
    // An interval of 0 keeps the action timer silent even if a rising opponent enables it
    // again after the match; the next set-up gives it a new interval.
    m_timerEnemyAction.setEnabled(false);
    m_timerEnemyAction.setInterval(0);
    m_watchCount.setEnabled(false);
    m_downCountTimer.setEnabled(false);

    // A mode that is neither bout nor sparring skips every result and goes straight back.
    if (m_game.state().varSparMode == SparModeBout)
        endBout();
    else if (m_game.state().varSparMode == SparModeSparring)
        endSparring();
    else
        returnToHub();
}

void Spar::endBout()
{
    // The signal goes out before any tally or record is written.
    emit boutEnded();
    GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;
    const int enemy = enemyRow();

    // The record holds GameState::SensekiCapacity bouts; once full it stops growing and the
    // career goes on unrecorded, rather than writing past the table or the save file.
    const std::optional<int> recordRow = nextRecordRow(state.varSensekiCount, GameState::SensekiCapacity);
    // With the record full, no row is written, but recordResult still adds the bout to the history
    // and the fight log.
    if (recordRow) {
        state.varSensekiCount = *recordRow;
        state.varSenseki[*recordRow][0] = state.Chara(enemy, CharaTable::Name);
    }
    // Each case adds its tallies before calling this, so whatever the history or the fight log
    // reads from the rows already counts this bout.
    auto recordResult = [&](int code) {
        if (recordRow)
            state.varSenseki[*recordRow][1] = code;
        // The history keeps every bout, past the record's last row too.
        m_game.history().recordBout(state, enemy, code);
        m_game.fightLog().numberNewestBout(boutsFought(state), code);
    };
    auto addOne = [&](int row, int column) { state.Chara(row, column) = state.Chara(row, column).toInt() + 1; };

    switch (varWinLose) {
    // A bout with no result records nothing and ends the game.
    case WinLoseNone:
        m_game.message(QStringLiteral("Error"));
        m_game.end();
        return;
    case WinLoseWin:
        addOne(player, CharaTable::Wins);
        addOne(enemy, CharaTable::Losses);
        // The two rankings swap, with temp holding the player's old one.
        temp = state.Chara(player, CharaTable::Ranking);
        state.Chara(player, CharaTable::Ranking) = state.Chara(enemy, CharaTable::Ranking);
        state.Chara(enemy, CharaTable::Ranking) = temp;
        // The decision flag passed on is varHantei == 1.
        recordResult(resultCode(WinLoseWin, state.varNowRound, varHantei == 1));
        // Beating the last opponent opens the ending in place of the hub; returnToHub is not
        // reached.
        if (enemy == CharaTable::LastOpponentRow) {
            state.varEndFlag = 1;
            hide();
            m_game.openEnding(this);
            return;
        }
        state.varNextDate = 7;
        state.varNextEnemy = enemy + 1;
        // The next bout's number of rounds is worked out from the next opponent and the current
        // one.
        state.varKaisen = roundsForNextEnemy(state.varNextEnemy, state.varKaisen.toInt());
        m_game.message(tr("会長「よっしゃ！よくやった！！！！」"));
        m_game.hub().subNextEnemyMsgBox();
        m_game.message(tr("会長「この勢いで勝ち続けるぞっ！！」"));
        break;
    case WinLoseLoss:
        addOne(player, CharaTable::Losses);
        addOne(enemy, CharaTable::Wins);
        recordResult(resultCode(WinLoseLoss, state.varNowRound, varHantei == 1));
        // A losing career ends the game after the record is written, before the hub.
        if (careerIsOver(state.Chara(player, CharaTable::Wins).toInt(),
                         state.Chara(player, CharaTable::Losses).toInt())) {
            m_game.message(tr("会長「すまないが、おまえの戦績じゃあこれ以上はムリだ・・・。」"));
            m_game.message(tr("ゲームオーバー"));
            m_game.end();
            return;
        }
        state.varNextDate = 8;
        m_game.hub().subNextEnemyMsgBox();
        m_game.message(tr("会長「次こそは絶対リベンジするぞ！」"));
        m_game.message(tr("会長「また明日から練習だな・・・。」"));
        break;
    case WinLoseDraw:
        addOne(player, CharaTable::Draws);
        addOne(enemy, CharaTable::Draws);
        // A draw schedules the next date as 5, a loss as 8, and a win as 7.
        state.varNextDate = 5;
        m_game.hub().subNextEnemyMsgBox();
        m_game.message(tr("会長「次こそは白黒ハッキリ付けるぞ！」"));
        m_game.message(tr("会長「また明日から練習だな・・・。」"));
        // A draw is recorded only after its messages, unlike a win or a loss.
        recordResult(resultCode(WinLoseDraw, state.varNowRound, varHantei == 1));
        break;
    default:
        break;
    }
    // Any other result also falls through to the hub.
    returnToHub();
}

void Spar::endSparring()
{
    GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;
    auto add = [&](int column, int amount) {
        state.Chara(player, column) = state.Chara(player, column).toInt() + amount;
    };
    // The gain depends on the opponent's remaining strength and the player's own. Great adds 4
    // guts and 8 maximum strength, Some adds half of each, and None adds nothing.
    switch (sparringGain(state.varEnHP.toInt(), state.Chara(player, CharaTable::Strength).toInt())) {
    case SparringGain::Great:
        add(CharaTable::Guts, 4);
        add(CharaTable::MaxStrength, 8);
        m_game.message(tr("根性が4上がった\r\n最大体力が8上がった"));
        break;
    case SparringGain::Some:
        add(CharaTable::Guts, 2);
        add(CharaTable::MaxStrength, 4);
        m_game.message(tr("根性が2上がった\r\n最大体力が4上がった"));
        break;
    case SparringGain::None:
        m_game.message(tr("練習の成果がでなかった・・・"));
        break;
    }
    // The day is recorded after the gains, so the history holds the raised values.
    m_game.history().recordDay(state, DayKind::Sparring);
    returnToHub();
}

void Spar::returnToHub()
{
    m_lblCount->hide();
    hide();
    // Disabled so that nothing on the hidden fight acts while the statistics are open.
    setEnabled(false);
    showStatsThen([this] {
        MainCommand &hub = m_game.hub();
        // The hub comes back where the player left it, not wherever this screen stood.
        showWhereItWas(hub, this);
        hub.subOriginal();
    });
}
