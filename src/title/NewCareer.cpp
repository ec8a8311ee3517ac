/*
 * Starts a career from the title. It reloads the character table, resets the date and empties the
 * history, films, fight log and fight statistics along with their unread files. It then asks for
 * the boxer's name and birthplace, greets the player, sets the first schedule and training
 * counters, and shows the hub over the title.
 */
#include "title/NewCareer.h"

#include "app/Game.h"
#include "data/Roster.h"
#include "hub/MainCommand.h"
#include "platform/WindowPlacement.h"
#include "title/core/BoxerNameRules.h"

#include <QCoreApplication>

namespace {
// The translation's name for the texts of a new career.
class NewCareer
{
    Q_DECLARE_TR_FUNCTIONS(NewCareer)
};

// Asks until the answer is acceptable; every answer goes straight into the table cell.
void askUntilAcceptable(Game &game, int column, const QString &prompt, const QString &defaultText)
{
    for (;;) {
        const QString answer = game.prompter().input(prompt, NewCareer::tr("新規ボクサー作成"), defaultText);
        // The answer is stored before it is checked, so a rejected one stays in the cell until the
        // next try overwrites it; the loop ends only on an acceptable answer.
        game.state().Chara(CharaTable::PlayerRow, column) = Cell(answer);
        if (isAcceptableBoxerName(answer))
            return;
        game.message(NewCareer::tr("きちんと入力して下さい。"));
    }
}
} // namespace

void startNewCareer(Game &game)
{
    GameState &state = game.state();
    // Loaded before anything is asked, so the name and birthplace written below are not
    // overwritten by the load.
    subCharaDataLoad(state.Chara);
    state.varNowDate = 1;
    game.history() = CareerHistory();
    game.unreadHistoryFile().clear();
    game.films().clear();
    game.unreadFilmFile().clear();
    game.fightLog() = FightLog();
    // With the statistics just emptied there is nothing left unread, so the load counts as done.
    game.fightStatsLoad() = FightStatsLoad::Loaded;
    game.unreadFightStatsFile().clear();

    askUntilAcceptable(game, CharaTable::Name, NewCareer::tr("名前を入力して下さい(五文字以内)"),
                       NewCareer::tr("ボクサー名"));
    askUntilAcceptable(game, CharaTable::Birthplace, NewCareer::tr("出身地を入力して下さい(五文字以内)"),
                       NewCareer::tr("静岡県"));

    game.message(NewCareer::tr("%1さん。Ring Gloryの世界へようこそ！\r\n世界チャンピォン目指して頑張りましょう！")
                     .arg(state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText()));
    game.message(NewCareer::tr("会長「おう！新入りか！！いっぱいしごいてやるから覚悟しろよっ！"));

    state.varNextDate = 10;
    state.varNextEnemy = 2;
    state.varKaisen = 4;
    state.varSensekiCount = 0;
    state.varSandHit = 0;
    state.varSandMiss = 0;
    state.varBallHit = 0;
    state.varBallMiss = 0;

    MainCommand &hub = game.hub();
    // Refreshed after every career value is set, so the hub shows the new boxer rather than the
    // previous career.
    hub.refreshCareer();
    showCentredOver(hub, game.title());
}
