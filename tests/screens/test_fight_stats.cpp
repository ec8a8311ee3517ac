/*
 * Checks the fight statistics against what the test itself sees: bouts run through the game
 * fixture with a scripted generator and a stepped scheduler, and the card's grid and labels are
 * compared with counts made from clicks, sounds and state. SeenRound gathers one round's counts
 * and lays them out in the grid's column order, outcomeOfSound maps the newest sound to an
 * outcome, and gridCells and labelText read the card back. Career starts a career before any bout
 * and gives it a temporary folder, so saveAs and load go through the real dialogs into files the
 * test can then damage or inspect.
 */
#include "../support/FileBytes.h"
#include "app/ControlJson.h"
#include "fightstats/FightStats.h"
#include "fightstats/core/FightStatsText.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "history/GrowthChart.h"
#include "hub/MainCommand.h"
#include "info/Senseki.h"
#include "match/Spar.h"
#include "support/Careers.h"
#include "support/Matches.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>

namespace {
// Draws spread over [0, 1) from a fixed linear congruential sequence: the bout goes as a real
// one does, and the test can count every draw the game takes.
QList<double> spreadDraws(int count)
{
    // Multiplier and increment of a classic 32-bit linear congruential step; unsigned overflow
    // does the modulo 2^32.
    QList<double> draws;
    quint32 seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245U + 12345U;
        // The top 24 bits over 2^24: the largest value, 16777215 / 16777216, stays below 1, so no
        // draw ever reaches 1.
        draws.append(static_cast<double>(seed >> 8) / static_cast<double>(1U << 24));
    }
    return draws;
}

// Clicks as the player would, turning first to the tab that holds the button.
void click(QWidget *form, const QString &name)
{
    // Turns only the tab widget found first on the form; a button on none of its pages leaves the
    // page as it is.
    if (auto *button = form->findChild<QAbstractButton *>(name))
        if (auto *tabs = form->findChild<QTabWidget *>())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(button)) tabs->setCurrentIndex(page);
    // A failed QVERIFY2 returns from this helper only, so the test goes on but is marked failed,
    // with the button's name as its message.
    QVERIFY2(clickOn(form, name), qPrintable(name));
}

// What the test saw of one round, counted from the clicks, sounds and state alone.
struct SeenRound
{
    // Indexed by the value outcomeOfSound returns, so a click's outcome can be counted directly.
    std::array<int, 4> outcomes{}; // guarded, landed, landed hard, outside
    int damageDealt = 0;
    int opponentPunches = 0;
    int guarded = 0;
    int damageTaken = 0;
    int scored = 0;
    // Never counted here; the first test checks that the player was never down, so the grid's
    // column must read 0.
    int suffered = 0;
    QString playerAtBell;
    QString opponentAtBell;

    QStringList cells(const QString &label) const
    {
        // Column order of the card's grid, 14 cells, where landed hard comes before landed
        // although its index is higher: outcomes {3, 5, 2, 1} give thrown 11, hard 2, landed 5,
        // guarded 3, outside 1.
        return {label,
                QString::number(outcomes[0] + outcomes[1] + outcomes[2] + outcomes[3]),
                QString::number(outcomes[2]),
                QString::number(outcomes[1]),
                QString::number(outcomes[0]),
                QString::number(outcomes[3]),
                QString::number(damageDealt),
                QString::number(opponentPunches),
                QString::number(guarded),
                QString::number(damageTaken),
                QString::number(scored),
                QString::number(suffered),
                playerAtBell,
                opponentAtBell};
    }
};

// Any click that added no sound is taken as outside; otherwise only the newest sound decides, and
// a sound of any other name gives -1, which the caller rejects.
int outcomeOfSound(const QStringList &before, const QStringList &after)
{
    if (after.size() == before.size()) return 3;
    const QString &sound = after.last();
    if (sound == QStringLiteral("punchGuard.wav")) return 0;
    if (sound == QStringLiteral("punchHit.wav")) return 1;
    if (sound == QStringLiteral("punchBigHit.wav")) return 2;
    return -1;
}

// Row 0 is the grid's header, the rows after it the rounds, and the last the total; a cell that is
// not a JSON string comes back empty.
QList<QStringList> gridCells(QWidget &card)
{
    QList<QStringList> rows;
    for (const QJsonValue row :
         controlToJson(card.findChild<QTableWidget *>(QStringLiteral("grdStats")))["cells"].toArray()) {
        QStringList cells;
        for (const QJsonValue cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

// A hidden label reads as empty, so a note the card does not show compares equal to an empty
// string.
QString labelText(QWidget &card, const QString &name)
{
    auto *label = card.findChild<QLabel *>(name);
    return label && !label->isHidden() ? label->text() : QString();
}

// A career on the hub with every activity's instructions switched off and a folder for its files.
struct Career
{
    // The fixture is declared before the folder, so it is built first; startCareer runs before any
    // bout is asked for.
    explicit Career(std::optional<QList<double>> draws = std::nullopt) : fixture(std::move(draws))
    {
        startCareer(fixture);
        for (qint16 &off : fixture.state().varSetsumeiOff)
            off = 1;
    }
    Game &game() { return *fixture.game; }
    GameState &state() { return fixture.state(); }
    // The next bout against the first opponent, left to run to its last bell with nobody punching.
    void fightOutTheNextBout()
    {
        state().varNextDate = 1;
        game().hub().subOriginal();
        // 200000 ms of the scheduler lets the whole bout run; afterwards the hub shows, or the
        // card when the option opens it by itself.
        game().scheduler().advance(200000);
        QVERIFY(game().hub().isVisible() || game().fightStats().isVisible());
    }
    void saveAs(const QString &name)
    {
        click(&game().hub(), QStringLiteral("cmdSaveAs"));
        // Both dialogs are pointed at the temporary folder, so every file the test writes or
        // damages lies there.
        QVERIFY(game().saveDialog().changeDirectory(directory.path()));
        // Only the base name is typed: the later tests expect "a" to give a.sav with a.bouts.txt
        // beside it.
        game().saveDialog().findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
        click(&game().saveDialog(), QStringLiteral("Open"));
    }
    void load(const QString &file)
    {
        click(&game().hub(), QStringLiteral("cmdLoad"));
        QVERIFY(game().loadDialog().changeDirectory(directory.path()));
        auto *files = game().loadDialog().findChild<QListWidget *>(QStringLiteral("File1"));
        // Exact match only, so the full file name with its extension must be given.
        const QList<QListWidgetItem *> found = files->findItems(file, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(file));
        files->setCurrentItem(found.first());
        click(&game().loadDialog(), QStringLiteral("Open"));
    }
    QString path(const QString &name) const { return directory.filePath(name); }

    GameFixture fixture;
    QTemporaryDir directory;
};
} // namespace

// The fight statistics: counted where the rules decide, shown on the 試合データ card, kept
// beside the save.
class FightStatsTest : public QObject
{
    Q_OBJECT
private slots:
    // The grid against a count made from the outside: every punch click and the sound it made,
    // every action of the opponent (three draws of the one generator) and the damage the state shows.
    void gridAgreesWithAnIndependentCount()
    {
        // Far more draws than the bout can take, so the generator never runs out within the step
        // cap.
        GameFixture fixture(spreadDraws(100000));
        Spar &spar = startFirstBout(fixture);
        GameState &state = fixture.state();
        // Strong enough never to go down, so that no click of 立て！ draws from the generator.
        state.Chara(1, CharaTable::Strength) = 50000;
        state.Chara(1, CharaTable::MaxStrength) = 50000;
        state.Chara(1, CharaTable::Punch) = 120;
        auto *wakeUp = spar.findChild<QPushButton *>(QStringLiteral("WakeUp"));
        const QStringList punches{QStringLiteral("LeftPunch(1)"), QStringLiteral("LeftPunch(3)"),
                                  QStringLiteral("RightPunch(1)"), QStringLiteral("RightPunch(3)")};
        // One entry per scheduled round, indexed by varNowRound - 1; trimmed to the rounds fought
        // once the bout ends.
        QList<SeenRound> seen(state.varKaisen.toInt());
        int playerStrength = 50000;
        std::array<int, 4> clickedKinds{};
        // Each step is 20 ms, and the cap of 20000 steps is 400000 ms; the check after the loop
        // fails if the cap, not the bout's end, stopped it.
        for (int step = 0; spar.isVisible() && step < 20000; ++step) {
            SeenRound &round = seen[state.varNowRound - 1];
            if (step % 150 == 0)
                spar.Form_MouseMove(step % 300 == 0 ? 2200 : 100, step % 300 == 0 ? 4500 : 100);
            if (step % 7 == 0) {
                const QStringList before = fixture.sound->played();
                const int downs = spar.varEnDownAll;
                // Cycles the four buttons every 7 steps: step 0 clicks LeftPunch(1), 7
                // LeftPunch(3), 14 RightPunch(1), 21 RightPunch(3), 28 LeftPunch(1) again; a click
                // that does not go through is not counted.
                if (clickOn(&spar, punches[(step / 7) % 4])) {
                    ++clickedKinds[static_cast<std::size_t>((step / 7) % 4)];
                    const int outcome = outcomeOfSound(before, fixture.sound->played());
                    QVERIFY(outcome >= 0);
                    ++round.outcomes[static_cast<std::size_t>(outcome)];
                    // varEnDamage is read right after the click, as the damage of that punch.
                    round.damageDealt += state.varEnDamage.toInt();
                    // The rise in the opponent's down count over this one click is the knockdown
                    // it scored, if any.
                    round.scored += spar.varEnDownAll - downs;
                }
            }
            // The button reading 休め！ marks the interval, so a gong heard then is not taken as a
            // round's bell.
            const bool inInterval = wakeUp->text() == QStringLiteral("休め！");
            // The guard is read before the clock moves, as the opponent's punch in this tick meets
            // it.
            const bool guarding = spar.isGuarding();
            const qsizetype draws = fixture.random->drawsTaken();
            const qsizetype sounds = fixture.sound->played().size();
            fixture.game->scheduler().advance(20);
            const qsizetype actions = fixture.random->drawsTaken() - draws;
            // Each opponent action takes exactly three draws and at most one happens per 20 ms
            // tick, so three new draws mean one punch at the player.
            QCOMPARE(actions % 3, 0);
            QVERIFY(actions <= 3);
            if (actions == 3) {
                ++round.opponentPunches;
                round.guarded += guarding ? 1 : 0;
                // varMyDamage read after the tick is taken as that punch's damage, and the
                // player's strength is kept by the test itself rather than read from the game.
                round.damageTaken += state.varMyDamage;
                playerStrength -= state.varMyDamage;
            }
            // Only sounds added during this tick are searched, so one gong sets one round's
            // strengths.
            if (!inInterval && fixture.sound->played().mid(sounds).contains(QStringLiteral("gong.wav"))) {
                round.playerAtBell = QString::number(playerStrength);
                round.opponentAtBell = state.varEnHP.toText();
            }
        }
        QVERIFY(!spar.isVisible());
        QCOMPARE(spar.varMyDownAll, 0);
        const int fought = state.varNowRound;
        seen.resize(fought);

        SeenRound total;
        int knockdowns = 0;
        for (const SeenRound &round : std::as_const(seen)) {
            for (std::size_t k = 0; k < 4; ++k)
                total.outcomes[k] += round.outcomes[k];
            total.damageDealt += round.damageDealt;
            total.opponentPunches += round.opponentPunches;
            total.guarded += round.guarded;
            total.damageTaken += round.damageTaken;
            knockdowns += round.scored;
        }
        total.scored = knockdowns;
        // A bout stopped inside a round keeps the strengths it ended with as that round's last.
        if (seen.last().playerAtBell.isEmpty()) {
            seen.last().playerAtBell = QString::number(playerStrength);
            seen.last().opponentAtBell = QStringLiteral("0");
        }
        total.playerAtBell = seen.last().playerAtBell;
        total.opponentAtBell = seen.last().opponentAtBell;
        // The knockdowns counted click by click must add up to the game's own total.
        QCOMPARE(knockdowns, spar.varEnDownAll);
        // The bout saw every kind of outcome and both sides of the guard.
        QVERIFY(total.outcomes[0] > 0 && total.outcomes[1] > 0 && total.outcomes[2] > 0);
        QVERIFY(total.guarded > 0 && total.guarded < total.opponentPunches);

        click(&fixture.game->hub(), QStringLiteral("cmdLastFight"));
        FightStats &card = fixture.game->fightStats();
        QVERIFY(card.isVisible());
        const QList<QStringList> cells = gridCells(card);
        // A header row, one row per round fought, and the total row.
        QCOMPARE(cells.size(), fought + 2);
        QCOMPARE(cells.first().size(), 14);
        for (int round = 1; round <= fought; ++round)
            QCOMPARE(cells[round], seen[round - 1].cells(QStringLiteral("%1R").arg(round)));
        // The total row's bell strengths are those of the last round, set just above.
        QCOMPARE(cells.last(), total.cells(QStringLiteral("合計")));

        // Kind by kind, in the order of the buttons clicked: left straight, left body, right straight, right
        // body.
        const SessionStats *bout = fixture.game->fightLog().bout(1);
        QVERIFY(bout);
        // The kind's number follows the button order in punches, so kind 0 is LeftPunch(1) and
        // kind 3 RightPunch(3).
        for (int kind = 0; kind < 4; ++kind)
            QCOMPARE(bout->total().punchesOf(static_cast<PunchKind>(kind)),
                     clickedKinds[static_cast<std::size_t>(kind)]);
    }

    void cardSaysHowTheBoutEnded_data()
    {
        QTest::addColumn<int>("strength");
        QTest::addColumn<int>("power");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("judgesNote");
        // Nobody punches and nobody goes down: the judges find no knockdown on either side.
        QTest::newRow("a draw on the cards") << 50000 << 0 << QStringLiteral("^4R 判定ドロー$") << true;
        // The player goes down at the first punch that lands and never gets up.
        QTest::newRow("counted out") << 1 << 0 << QStringLiteral("^\\d+R \\d:\\d\\d KO負け$") << false;
        // Every punch puts the opponent down; the third in the round stops the bout.
        QTest::newRow("stopped") << 50000 << 100000 << QStringLiteral("^1R \\d:\\d\\d TKO勝ち$") << false;
    }

    // The result and the way it ended on top; a bout that goes the distance says that
    // knockdowns alone decided it.
    void cardSaysHowTheBoutEnded()
    {
        QFETCH(int, strength);
        QFETCH(int, power);
        QFETCH(QString, result);
        QFETCH(bool, judgesNote);
        Career career;
        GameState &state = career.state();
        state.varNextDate = 1;
        career.game().hub().subOriginal();
        Spar &spar = career.game().spar();
        // A strength of 0 would keep the table's own value; every row here sets one.
        if (strength > 0) {
            state.Chara(1, CharaTable::Strength) = strength;
            state.Chara(1, CharaTable::MaxStrength) = strength;
        }
        state.Chara(1, CharaTable::Punch) = power;
        // 10000 steps of 50 ms; with a power of 0 nobody clicks, so the bout runs on the
        // opponent's actions alone.
        for (int step = 0; spar.isVisible() && step < 10000; ++step) {
            if (power > 0) clickOn(&spar, QStringLiteral("LeftPunch(1)"));
            career.game().scheduler().advance(50);
        }
        QVERIFY(career.game().hub().isVisible());
        click(&career.game().hub(), QStringLiteral("cmdLastFight"));
        FightStats &card = career.game().fightStats();
        // On a mismatch the message shows the result the card gave.
        QVERIFY2(QRegularExpression(result).match(labelText(card, QStringLiteral("lblResult"))).hasMatch(),
                 qPrintable(labelText(card, QStringLiteral("lblResult"))));
        QVERIFY(
            labelText(card, QStringLiteral("lblBout")).startsWith(QStringLiteral("第1戦　対 タイガー銀川")));
        QCOMPARE(labelText(card, QStringLiteral("lblDecision")),
                 judgesNote ? QStringLiteral(
                                  "判定はダウンの数だけで決まります。パンチの数や体力は判定に関係しません。")
                            : QString());
        // No bout here lacks data, so the no-data note stays empty or hidden.
        QCOMPARE(labelText(card, QStringLiteral("lblNoData")), QString());
    }

    void openersWaitWhileTheCardShows_data()
    {
        QTest::addColumn<bool>("fromTheRecord");
        QTest::newRow("the hub's 前の試合") << false;
        QTest::newRow("the record's 試合データ") << true;
    }

    void openersWaitWhileTheCardShows()
    {
        QFETCH(bool, fromTheRecord);
        Career career;
        career.fightOutTheNextBout();
        QWidget *opener = &career.game().hub();
        if (fromTheRecord) {
            click(opener, QStringLiteral("cmdSenseki"));
            opener = &career.game().senseki();
            click(opener, QStringLiteral("cmdFightStats"));
        } else {
            click(opener, QStringLiteral("cmdLastFight"));
        }
        FightStats &card = career.game().fightStats();
        QVERIFY(card.isVisible());
        QVERIFY(opener->isVisible());
        // The opener stays shown but disabled, and a click on its own button does not go through
        // until the card closes.
        QVERIFY(!opener->isEnabled());
        QVERIFY(!clickOn(opener,
                         fromTheRecord ? QStringLiteral("cmdFightStats") : QStringLiteral("cmdLastFight")));
        click(&card, QStringLiteral("Command1"));
        QVERIFY(!card.isVisible());
        QVERIFY(opener->isEnabled());
        // The close box and Esc return as OK does.
        const QString button =
            fromTheRecord ? QStringLiteral("cmdFightStats") : QStringLiteral("cmdLastFight");
        // Closing with the window's close and with Esc must each enable the opener again, as OK
        // does.
        click(opener, button);
        card.close();
        QVERIFY(opener->isEnabled());
        click(opener, button);
        QTest::keyClick(&card, Qt::Key_Escape);
        QVERIFY(!card.isVisible());
        QVERIFY(opener->isEnabled());
    }

    // The record's button shows the bout of the row the player chose, the newest without one.
    void theRecordShowsTheChosenBout()
    {
        Career career;
        career.fightOutTheNextBout();
        career.fightOutTheNextBout();
        click(&career.game().hub(), QStringLiteral("cmdSenseki"));
        Senseki &record = career.game().senseki();
        FightStats &card = career.game().fightStats();
        click(&record, QStringLiteral("cmdFightStats"));
        // With no row chosen, the newest of the two bouts shows.
        QVERIFY(labelText(card, QStringLiteral("lblBout")).startsWith(QStringLiteral("第2戦")));
        click(&card, QStringLiteral("Command1"));
        auto *grid = record.findChild<QTableWidget *>();
        // Row 0 of the record's grid holds the first bout, so choosing it shows 第1戦.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(0, 1)).center());
        click(&record, QStringLiteral("cmdFightStats"));
        QVERIFY(labelText(card, QStringLiteral("lblBout")).startsWith(QStringLiteral("第1戦")));
    }

    void cardOpensByItselfAfterEachMatchWhenAsked_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("sparring");
        QTest::newRow("a bout, option off") << false << false;
        QTest::newRow("a bout, option on") << true << false;
        QTest::newRow("sparring, option on") << true << true;
    }

    void cardOpensByItselfAfterEachMatchWhenAsked()
    {
        QFETCH(bool, on);
        QFETCH(bool, sparring);
        Career career;
        // A fresh GameOptions: every other option is at its default, not at the game's current
        // value.
        GameOptions options;
        options.fightStats = on;
        career.game().setOptions(options);
        const int day = career.state().varNowDate.toInt();
        if (sparring) {
            click(&career.game().hub(), QStringLiteral("cmdCommand(2)"));
            career.game().scheduler().advance(200000);
        } else {
            career.fightOutTheNextBout();
        }
        MainCommand &hub = career.game().hub();
        // When the card opens by itself, the hub waits hidden behind it.
        QCOMPARE(hub.isVisible(), !on);
        QCOMPARE(career.game().form(QStringLiteral("FightStats")) != nullptr, on);
        if (!on) return;
        FightStats &card = career.game().fightStats();
        QVERIFY(card.isVisible());
        QVERIFY(labelText(card, QStringLiteral("lblBout"))
                    .startsWith(sparring ? QStringLiteral("スパーリング") : QStringLiteral("第1戦")));
        // The hub and its day come only once the card is closed.
        const int daysBefore = career.state().varNowDate.toInt();
        click(&card, QStringLiteral("Command1"));
        QVERIFY(hub.isVisible());
        QVERIFY(hub.isEnabled());
        // The day moves on by exactly one at the card's close, not before.
        QCOMPARE(career.state().varNowDate.toInt(), daysBefore + 1);
        QVERIFY(career.state().varNowDate.toInt() > day);
    }

    void statisticsAreSavedAndLoaded()
    {
        Career career;
        career.fightOutTheNextBout();
        click(&career.game().hub(), QStringLiteral("cmdCommand(2)"));
        career.game().scheduler().advance(200000);
        // A copy of the two sessions, the bout and the sparring, as they stood at the save.
        const FightLog fought = career.game().fightLog();
        QCOMPARE(fought.sessions().size(), 2);
        career.saveAs(QStringLiteral("a"));
        QVERIFY(QFileInfo::exists(career.path(QStringLiteral("a.bouts.txt"))));
        // A third session after the save, so that an equal log after the load can only come from
        // the saved file.
        career.fightOutTheNextBout();
        QCOMPARE(career.game().fightLog().sessions().size(), 3);
        career.load(QStringLiteral("a.sav"));
        QCOMPARE(career.game().fightLog(), fought);
        // The load reports the statistics file as read, not as missing or rejected.
        QCOMPARE(career.game().fightStatsLoad(), FightStatsLoad::Loaded);
    }

    void unusableFilesNeverBlockALoad_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("note");
        QTest::newRow("an old save without one")
            << QByteArray() << false
            << QStringLiteral("このセーブデータには試合データのファイルがないため、ロードより前の試合のデータ"
                              "はありません。");
        // A valid-looking header followed by an incomplete line.
        QTest::newRow("damaged")
            << QByteArray("#ringglory-bouts,1,%E5%B1%B1%E7%94%B0\r\nsession,bout") << true
            << QStringLiteral(
                   "試合データのファイルが壊れていて読めないため、ロードより前の試合のデータはありません。");
        QTest::newRow("another boxer's")
            << QByteArray("#ringglory-bouts,1,X\r\n") << true
            << QStringLiteral("試合データのファイルがこのセーブデータのものではないため、"
                              "ロードより前の試合のデータはありません。");
    }

    // The load goes through; the card says in one line why the bout has no statistics, and a file
    // the load could not use is kept under another name at the next save.
    void unusableFilesNeverBlockALoad()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(QString, note);
        Career career;
        career.fightOutTheNextBout();
        career.saveAs(QStringLiteral("a"));
        const QString file = career.path(QStringLiteral("a.bouts.txt"));
        // The saved file is always removed; only the rows with present write their bytes in its
        // place.
        QVERIFY(QFile::remove(file));
        if (present) QVERIFY(put(file, bytes));
        career.load(QStringLiteral("a.sav"));
        QVERIFY(career.game().hub().isVisible());
        QVERIFY(career.game().hub().isEnabled());
        // Whatever the file held, the load leaves an empty log and keeps the hub usable.
        QCOMPARE(career.game().fightLog(), FightLog());
        click(&career.game().hub(), QStringLiteral("cmdLastFight"));
        FightStats &card = career.game().fightStats();
        QCOMPARE(labelText(card, QStringLiteral("lblNoData")), note);
        // Only the header row: no rounds and no total.
        QCOMPARE(gridCells(card).size(), 1);
        click(&card, QStringLiteral("Command1"));

        career.saveAs(QStringLiteral("a"));
        // The next save keeps the unusable bytes under .broken, and expects nothing there when no
        // file was present.
        QCOMPARE(contents(file + QStringLiteral(".broken")), present ? bytes : QByteArray());
        // The statistics file written by this save decodes again.
        QVERIFY(decodeFightStats(contents(file)));
    }

    // The Growth chart's hover text gives the share of the bout's punches that landed, as the card counts it.
    void growthHoverGivesTheAccuracy()
    {
        Career career;
        GameState &state = career.state();
        // A name that holds a marker of the texts it goes into is shown as it stands.
        state.Chara(2, CharaTable::Name) = QStringLiteral("銀%3%4");
        state.varNextDate = 1;
        career.game().hub().subOriginal();
        const int day = state.varNowDate.toInt();
        Spar &spar = career.game().spar();
        state.Chara(1, CharaTable::Strength) = 50000;
        state.Chara(1, CharaTable::MaxStrength) = 50000;
        for (int step = 0; spar.isVisible() && step < 10000; ++step) {
            // Every 9 steps a punch: even steps (0, 18, 36) click LeftPunch(1), odd ones (9, 27)
            // RightPunch(3).
            if (step % 9 == 0)
                clickOn(&spar, step % 2 ? QStringLiteral("RightPunch(3)") : QStringLiteral("LeftPunch(1)"));
            career.game().scheduler().advance(50);
        }
        click(&career.game().hub(), QStringLiteral("cmdLastFight"));
        const QStringList total = gridCells(career.game().fightStats()).last();
        QCOMPARE(labelText(career.game().fightStats(), QStringLiteral("lblBout")),
                 QStringLiteral("第1戦　対 銀%3%4（%1日目）").arg(day));
        click(&career.game().fightStats(), QStringLiteral("Command1"));
        // Landed hard plus landed, over thrown, in whole percent: 3 hard and 4 landed of 20 give
        // 700 / 20 = 35.
        const int accuracy = (total[2].toInt() + total[3].toInt()) * 100 / total[1].toInt();

        Growth &growth = career.game().growth();
        growth.subOriginal();
        // Grown to at least its size hint, so the chart has room to draw the bout's point.
        growth.resize(growth.sizeHint().expandedTo(growth.size()));
        auto *chart = growth.findChild<GrowthChart *>();
        QStringList texts;
        // Every second pixel both ways is asked for its hover text; only texts with 日目 belong to a
        // bout.
        for (int y = 0; y < chart->height(); y += 2)
            for (int x = 0; x < chart->width(); x += 2)
                if (const QString text = chart->hoverTextAt(QPoint(x, y));
                    text.contains(QStringLiteral("日目")))
                    texts.append(text);
        QVERIFY(!texts.isEmpty());
        texts.removeDuplicates();
        QCOMPARE(texts,
                 QStringList{QStringLiteral("%1日目　銀%3%4　ドロー　命中率%2%").arg(day).arg(accuracy)});
    }
};

QTEST_MAIN(FightStatsTest)
#include "test_fight_stats.moc"
