/*
 * Qt Test suite for the career history. It drives a game fixture through its hub buttons and
 * checks four things: each played day appends one DayEntry, a save writes a `.history.csv` beside
 * an unchanged `.sav`, a load either reads that file back or starts an empty history at the loaded
 * day, and the Growth screen draws, captions, hovers and exports the history as a chart. The
 * helpers in the anonymous namespace do most of the work: `Career` bundles a fixture with a
 * temporary folder and the clicks a player would make, `grownCareer` builds a synthetic sixty-day
 * history, and `pixelsNear` measures what the chart painted. Tests that change the screen scale or
 * the interface language set them back before finishing. The picture-failure cases run in a child
 * process, so that mounts and file-size limits stay out of the test process.
 */
#include "../support/DiskFailures.h"
#include "../support/FileBytes.h"
#include "support/Careers.h"
#include "support/GameFixture.h"
#include "support/Matches.h"

#include "app/ControlJson.h"
#include "ending/Ending.h"
#include "files/core/SaveFile.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "history/GrowthChart.h"
#include "history/core/HistoryCsv.h"
#include "history/core/HistoryFile.h"
#include "hub/MainCommand.h"
#include "match/Spar.h"
#include "match/core/MatchRules.h"
#include "platform/LanguageSwitch.h"
#include "platform/ScreenScale.h"
#include "platform/Twips.h"
#include "training/PunchingBall.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {
// Clicks as the player would, turning first to the tab that holds the button.
void click(QWidget *form, const QString &name)
{
    // Only the first QTabWidget found under the form is searched; if there is no button or no tab
    // widget, no page is switched and `clickOn` alone decides.
    if (auto *button = form->findChild<QAbstractButton *>(name))
        if (auto *tabs = form->findChild<QTabWidget *>())
            for (int page = 0; page < tabs->count(); ++page)
                if (tabs->widget(page)->isAncestorOf(button))
                    tabs->setCurrentIndex(page);
    // The object name is the failure message, so a missing or disabled control is named in the
    // test log.
    QVERIFY2(clickOn(form, name), qPrintable(name));
    // Flushes objects queued with `deleteLater` by the click, so forms the click closed are gone
    // before the caller inspects the game.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads one column of the player's row of the character table as an integer.
int player(const GameState &state, int column)
{
    return state.Chara(CharaTable::PlayerRow, column).toInt();
}

// The entry holds the day and kind given and the boxer exactly as the state has him now.
void checkEntry(const DayEntry &entry, const GameState &state, int day, DayKind kind)
{
    // Every field is compared with the live state, so callers must check the entry right after the
    // day ends, before changing the state again.
    QCOMPARE(entry.day, day);
    // Compared through `dayKindName` so that a mismatch prints readable names rather than raw enum
    // values.
    QCOMPARE(dayKindName(entry.kind), dayKindName(kind));
    QCOMPARE(entry.power, player(state, CharaTable::Punch));
    QCOMPARE(entry.quickness, player(state, CharaTable::Quick));
    QCOMPARE(entry.guts, player(state, CharaTable::Guts));
    QCOMPARE(entry.strength, player(state, CharaTable::Strength));
    QCOMPARE(entry.maxStrength, player(state, CharaTable::MaxStrength));
    // The ranking is stored and compared as the table's text, not as a number.
    QCOMPARE(entry.ranking, state.Chara(CharaTable::PlayerRow, CharaTable::Ranking).toText());
}

// A career on the hub with every activity's instructions switched off and a folder for its files.
struct Career
{
    Career()
    {
        // Every activity's instruction flag is set to 1 so no explanation window interrupts the
        // clicks that follow.
        startCareer(fixture);
        for (qint16 &off : fixture.state().varSetsumeiOff)
            off = 1;
        // The folder must exist before `saveAs` or `load` point their dialogs at it.
        QVERIFY(directory.isValid());
    }

    Game &game() { return *fixture.game; }
    GameState &state() { return fixture.state(); }
    // A reference into the live history; replacing the history through load or a new career
    // changes what it returns.
    const QList<DayEntry> &entries() { return game().history().entries(); }
    QString path(const QString &name) const { return directory.filePath(name); }

    // Hub button 3 is the rest command; one click plays one day.
    void rest() { click(&game().hub(), QStringLiteral("cmdCommand(3)")); }
    // A workout left to run out its three minutes.
    void workout(int button)
    {
        click(&game().hub(), QStringLiteral("cmdCommand(%1)").arg(button));
        // The day is only recorded once the workout ends, so callers can check the last entry
        // straight after this call.
        game().scheduler().advance(200000);
    }
    void saveAs(const QString &name)
    {
        click(&game().hub(), QStringLiteral("cmdSaveAs"));
        // The dialog is pointed at the temporary folder so tests never touch the player's real
        // save folder.
        QVERIFY(game().saveDialog().changeDirectory(directory.path()));
        // Only the bare name is typed; the tests then expect both `name.sav` and
        // `name.history.csv` in the folder.
        game().saveDialog().findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(name);
        click(&game().saveDialog(), QStringLiteral("Open"));
    }
    void load(const QString &file)
    {
        click(&game().hub(), QStringLiteral("cmdLoad"));
        QVERIFY(game().loadDialog().changeDirectory(directory.path()));
        auto *files = game().loadDialog().findChild<QListWidget *>(QStringLiteral("File1"));
        // Needs an exact match in the dialog's file list; a missing file fails the check with the
        // file name as the message.
        const QList<QListWidgetItem *> found = files->findItems(file, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(file));
        files->setCurrentItem(found.first());
        click(&game().loadDialog(), QStringLiteral("Open"));
    }
    Growth &openGrowth()
    {
        // The Growth form is returned after the click has opened it from the hub.
        click(&game().hub(), QStringLiteral("cmdGrowth"));
        return game().growth();
    }
    // The chart exported as JSON; `cells` holds one row per recorded day of six strings: day,
    // power, quickness, guts, strength and maximum strength.
    QJsonArray chartCells() { return controlToJson(game().growth().findChild<GrowthChart *>())["cells"].toArray(); }
    // The note that tells where the history begins when it does not start at day 1.
    QLabel *note() { return game().growth().findChild<QLabel *>(QStringLiteral("lblNote")); }

    GameFixture fixture;
    // QTemporaryDir deletes the folder and everything saved into it when the Career goes out of
    // scope.
    QTemporaryDir directory;
};
// A career of sixty days: the three values grow from 40 to 330 together, strength swings up
// to 2,600, and a bout is won on the last day, at the chart's right edge.
CareerHistory grownCareer()
{
    QList<DayEntry> entries;
    for (int day = 1; day <= 60; ++day) {
        DayEntry entry;
        entry.day = day;
        // Integer interpolation: day 1 gives 40, day 60 gives 40 + 290·59/59 = 330, day 30 gives
        // 40 + 290·29/59 = 40 + 142 = 182; all three values are kept equal so their lines overlap.
        entry.power = entry.quickness = entry.guts = 40 + (330 - 40) * (day - 1) / 59;
        // Maximum strength climbs from 535 on day 1 to 2,600 on day 60.
        entry.maxStrength = 500 + 35 * day;
        // Odd days are at full strength and even days at half, for example day 2 at 570/2 = 285,
        // so the strength line zigzags across the chart.
        entry.strength = day % 2 ? entry.maxStrength : entry.maxStrength / 2;
        entry.ranking = QStringLiteral("日本ランキング１０位");
        // Only the last entry is a bout, so its mark falls on the chart's right edge.
        if (day == 60) {
            entry.kind = DayKind::Bout;
            entry.opponent = QStringLiteral("タイガー銀川");
            entry.result = 1;
        }
        entries.append(entry);
    }
    // The history is declared to start at day 1, the first entry's day.
    return CareerHistory::fromEntries(1, entries);
}

// The chart as the Growth screen places it, at the scale in force.
void placeChart(GrowthChart &chart)
{
    // Both the font and the size go through the current scale, so the options must be set before
    // this call for a scaled layout.
    chart.setFont(gothicFont(8.25, false));
    chart.resize(twipsToPixels(10560), twipsToPixels(5280));
}

// How many pixels inside the area are close to the colour.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour, int *top = nullptr,
               int *bottom = nullptr)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Closeness is the sum of the red, green and blue differences: a pixel of
            // (0xC8,0x38,0x30) against (0xD0,0x30,0x30) differs by 8+8+0 = 16, within 60, so
            // antialiased edges of a line still count.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
                    std::abs(pixel.blue() - colour.blue()) >
                60)
                continue;
            ++count;
            // `top` and `bottom` only ever narrow toward a match, so callers must start `top` high
            // and `bottom` low.
            if (top)
                *top = std::min(*top, y);
            if (bottom)
                *bottom = std::max(*bottom, y);
        }
    return count;
}
} // namespace

// The career's history as the days are played, saved and loaded, and the screen that draws it.
class GrowthTest : public QObject
{
    Q_OBJECT
private slots:
    // At every scale the numbers of both axes keep all their digits, the day numbers stand
    // clear of the band of titles, the legend clear of the plot's border, and the last
    // bout's mark inside the chart.
    void theChartKeepsItsTextsInsideAtEveryScale_data()
    {
        // Each row runs the layout checks at one screen scale.
        QTest::addColumn<GameOptions::Scale>("scale");
        QTest::newRow("100") << GameOptions::Scale::Percent100;
        QTest::newRow("150") << GameOptions::Scale::Percent150;
        QTest::newRow("200") << GameOptions::Scale::Percent200;
        QTest::newRow("300") << GameOptions::Scale::Percent300;
    }
    void theChartKeepsItsTextsInsideAtEveryScale()
    {
        QFETCH(GameOptions::Scale, scale);
        GameFixture fixture;
        GameOptions options;
        options.scale = scale;
        // Set before `placeChart` so the twip conversion and `ScreenScale::factor()` reflect the
        // chosen scale.
        fixture.game->setOptions(options);
        GrowthChart chart;
        placeChart(chart);
        chart.setHistory(grownCareer(), QStringLiteral("山田"));
        const QFontMetricsF metrics(chart.font());
        const QRectF plot = chart.plotArea();
        const double factor = ScreenScale::factor();
        // The highest numbers on the axes: 350 of the values, 3,000 of the strength.
        QVERIFY(plot.left() >= metrics.horizontalAdvance(QStringLiteral("350")) + metrics.height());
        QVERIFY(chart.width() - plot.right() >=
                metrics.horizontalAdvance(QStringLiteral("3000")) + metrics.height());
        // Besides the strength labels, the right margin keeps at least 4.5 scaled pixels.
        QVERIFY(chart.width() - plot.right() >= 4.5 * factor);
        // One line of height between the plot and the ranking band leaves room for the day
        // numbers.
        QVERIFY(chart.rankingBand().top() - plot.bottom() >= metrics.height());
        QVERIFY(chart.rankingBand().height() >= metrics.height());
        // The band of titles must end inside the widget, not be clipped at its bottom.
        QVERIFY(chart.rankingBand().bottom() <= chart.height());
        // The top margin holds the legend's line plus 2 scaled pixels of clearance from the plot's
        // border.
        QVERIFY(plot.top() >= metrics.height() + 2 * factor);
        // Restores the default options so later tests run at the unscaled size.
        fixture.game->setOptions(GameOptions());
    }

    // Equal values draw as lines over one another; each still shows, and the values, on an
    // axis of their own, are not flattened by the strength's thousands.
    void equalLinesBothShowAndTheValuesKeepTheirHeight()
    {
        GameFixture fixture;
        GrowthChart chart;
        placeChart(chart);
        chart.setHistory(grownCareer(), QStringLiteral("山田"));
        QImage image(chart.size(), QImage::Format_RGB32);
        chart.render(&image);
        // The plot is shrunk by 2 pixels on each side so the border is not counted as line pixels.
        const QRect plot = chart.plotArea().toRect().adjusted(2, 2, -2, -2);
        // Starts `top` at the image height and `bottom` at 0 so the first matching pixel sets
        // both.
        int top = image.height();
        int bottom = 0;
        const int power = pixelsNear(image, plot, QColor(0xD0, 0x30, 0x30), &top, &bottom);
        const int quickness = pixelsNear(image, plot, QColor(0x20, 0x60, 0xD0));
        const int guts = pixelsNear(image, plot, QColor(0x20, 0x98, 0x40));
        // A count above half the plot's width in pixels means each colour's line shows across much
        // of the plot, even though all three lines share the same values.
        QVERIFY2(power > plot.width() / 2 && quickness > plot.width() / 2 && guts > plot.width() / 2,
                 qPrintable(
                     QStringLiteral("%1 %2 %3 of %4").arg(power).arg(quickness).arg(guts).arg(plot.width())));
        // Power grows from 40 to 330: most of the plot's height, not an eighth of it.
        QVERIFY2(bottom - top > plot.height() / 2, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    }

    // The saved picture says whose career it shows and up to which day.
    void theChartNamesTheBoxerAndTheDays()
    {
        GameFixture fixture;
        GrowthChart chart;
        chart.setHistory(grownCareer(), QStringLiteral("山田"));
        // The caption takes the first and last recorded days, 1 and 60, separated from the name by
        // a full-width space.
        QCOMPARE(chart.caption(), QStringLiteral("山田　1日目〜60日目"));
    }

    void everyKindOfDayIsRecordedAsItLeftTheBoxer()
    {
        Career career;
        GameState &state = career.state();
        // Set before the day so the entry has to carry the value as the day's play left it.
        state.Chara(1, CharaTable::Strength) = 100;
        career.rest();
        QCOMPARE(career.entries().size(), 1);
        checkEntry(career.entries().last(), state, 1, DayKind::Rest);

        // Workout button 0 records a sandbag day and button 1 a punching-ball day.
        career.workout(0);
        checkEntry(career.entries().last(), state, 2, DayKind::SandBag);
        career.workout(1);
        checkEntry(career.entries().last(), state, 3, DayKind::PunchingBall);

        // Opens sparring from hub button 2; the test then sets the outcome and ends the session
        // through `subEnd` instead of fighting it.
        click(&career.game().hub(), QStringLiteral("cmdCommand(2)"));
        state.varEnHP = 400;
        state.Chara(1, CharaTable::Strength) = 300;
        career.game().spar().varWinLose = WinLoseNone;
        career.game().spar().subEnd();
        checkEntry(career.entries().last(), state, 4, DayKind::Sparring);
        // Pins the guts the game gives after this sparring, so any change in how sparring ends
        // shows up here.
        QCOMPARE(career.entries().last().guts, 44);

        // A collapse costs the day of the workout and the day in hospital.
        state.Chara(1, CharaTable::Strength) = 5;
        click(&career.game().hub(), QStringLiteral("cmdCommand(1)"));
        // With strength at 5, a single punch is enough for the boxer to collapse.
        click(&career.game().punchingBall(), QStringLiteral("Punch"));
        // The date moves on by two days, from 5 to 7, and two entries are added.
        QCOMPARE(state.varNowDate, Cell(7));
        QCOMPARE(career.entries().size(), 6);
        checkEntry(career.entries().at(4), state, 5, DayKind::PunchingBall);
        // Both entries are checked against the state as it stands after the hospital day.
        checkEntry(career.entries().at(5), state, 6, DayKind::Hospital);

        // The bout comes the day after the countdown's last rest.
        state.varNextDate = 1;
        career.rest();
        QCOMPARE(state.varSparMode, qint16(SparModeBout));
        Spar &spar = career.game().spar();
        state.varNowRound = 3;
        spar.varWinLose = WinLoseWin;
        spar.varHantei = 0;
        // Ends the bout as a round-3 win without fighting it; the entry is recorded inside
        // `subEnd`.
        spar.subEnd();
        // Day 7's rest plus day 8's bout make eight entries.
        QCOMPARE(career.entries().size(), 8);
        const DayEntry &bout = career.entries().last();
        checkEntry(bout, state, 8, DayKind::Bout);
        QCOMPARE(bout.opponent, QStringLiteral("タイガー銀川"));
        QCOMPARE(bout.result, 3);
        QCOMPARE(bout.ranking, QStringLiteral("日本ランキング１０位"));
        // Days run 1, 2, 3… with no gap or repeat, the hospital day included.
        for (qsizetype i = 0; i < career.entries().size(); ++i)
            QCOMPARE(career.entries().at(i).day, int(i) + 1);
    }

    void boutsPastAFullRecordAreStillKept()
    {
        GameFixture fixture;
        Spar &spar = startFirstBout(fixture);
        // The fight record is set to full capacity, yet the history must still gain the bout.
        fixture.state().varSensekiCount = GameState::SensekiCapacity;
        spar.varWinLose = WinLoseDraw;
        spar.subEnd();
        QCOMPARE(fixture.game->history().entries().size(), 1);
        // Pins the result code the history stores for this draw.
        QCOMPARE(fixture.game->history().entries().last().result, 27);
    }

    void newCareerForgetsTheOldHistory()
    {
        Career career;
        career.rest();
        QCOMPARE(career.entries().size(), 1);
        // Starting again under another name must leave a default-constructed history.
        startCareer(career.fixture, QStringLiteral("鈴木"));
        QCOMPARE(career.game().history(), CareerHistory());
    }

    void saveWritesTheHistoryBesideAnUnchangedSave()
    {
        Career career;
        career.rest();
        career.rest();
        career.saveAs(QStringLiteral("mine"));
        // The expected bytes come from writing a copy of the same state with the plain save
        // writer; if that write fails, the bytes are empty and the comparison below fails.
        const QByteArray expectedSave = [&] {
            GameState copy = career.state();
            const QString other = career.path(QStringLiteral("plain.sav"));
            return writeSaveFile(other, copy) == SaveFileWrite::Written ? contents(other) : QByteArray();
        }();
        // The `.sav` must be byte-identical to a plain save, so the history lives only in the
        // separate CSV.
        QCOMPARE(contents(career.path(QStringLiteral("mine.sav"))), expectedSave);
        const std::optional<DecodedHistory> written =
            decodeHistoryCsv(contents(career.path(QStringLiteral("mine.history.csv"))));
        QVERIFY(written);
        QCOMPARE(written->boxerName, QStringLiteral("山田"));
        // The CSV decodes back to the same boxer name and the same two entries.
        QCOMPARE(written->entries, career.entries());
        QCOMPARE(career.fixture.prompter->messageTexts().size(), 2);

        // Played on, then loaded back: the history is the one saved with it.
        career.rest();
        career.load(QStringLiteral("mine.sav"));
        QCOMPARE(career.entries(), written->entries);
        // The loaded history again starts at day 1.
        QCOMPARE(career.game().history().startDay(), 1);
    }

    void loadsWithoutTheirOwnHistoryStartAtTheLoadedDay_data()
    {
        QTest::addColumn<QString>("history");
        // Three ways the history beside a save can be unusable: deleted, written for another
        // boxer, or not decodable.
        QTest::newRow("none") << "none";
        QTest::newRow("another career's") << "other";
        QTest::newRow("broken") << "broken";
    }
    void loadsWithoutTheirOwnHistoryStartAtTheLoadedDay()
    {
        QFETCH(QString, history);
        Career career;
        for (int day = 0; day < 3; ++day)
            career.rest();
        career.saveAs(QStringLiteral("mine"));
        const QString historyPath = career.path(QStringLiteral("mine.history.csv"));
        if (history == QLatin1String("none")) {
            QVERIFY(QFile::remove(historyPath));
        } else if (history == QLatin1String("other")) {
            CareerHistory other;
            GameState someoneElse = career.state();
            // The other boxer's single entry is dated day 1.
            someoneElse.varNowDate = 1;
            other.recordDay(someoneElse, DayKind::Rest);
            QCOMPARE(writeHistoryFile(historyPath, other, QStringLiteral("鈴木")), HistoryWrite::Written);
        } else {
            // Replacing the day kind `rest` with `nap` leaves a file that does not decode.
            QVERIFY(put(historyPath, contents(historyPath).replace("rest", "nap")));
        }
        // Moves past the saved day so the load visibly sets the date back.
        career.rest();
        const QStringList messagesBefore = career.fixture.prompter->messageTexts();
        career.load(QStringLiteral("mine.sav"));
        // None of the three cases adds a message to the player.
        QCOMPARE(career.fixture.prompter->messageTexts(), messagesBefore);
        QCOMPARE(career.state().varNowDate, Cell(4));
        // Three rests from day 1 saved at day 4, so the history is empty and starts at that day.
        QCOMPARE(career.game().history(), CareerHistory(4));
        QVERIFY(career.game().hub().isVisible() && career.game().hub().isEnabled());

        // The chart says in one line where its days begin, and goes on from there.
        career.openGrowth();
        // The note is shown only because the history does not begin at day 1.
        QVERIFY(career.note()->isVisibleTo(&career.game().growth()));
        QVERIFY(career.note()->text().contains(QStringLiteral("4日目")));
        QVERIFY(!career.note()->text().contains(QLatin1Char('\n')));
        click(&career.game().growth(), QStringLiteral("Command1"));
        career.rest();
        QCOMPARE(career.entries().size(), 1);
        // After the empty start, the first day played is recorded as day 4.
        QCOMPARE(career.entries().first().day, 4);
    }

    void failedHistoryWriteIsToldAndTheSaveStands()
    {
        Career career;
        career.rest();
        // A folder with the CSV's name makes the history write fail while the save itself can
        // still succeed.
        QVERIFY(QDir(career.directory.path()).mkdir(QStringLiteral("mine.history.csv")));
        career.saveAs(QStringLiteral("mine"));
        QVERIFY(QFileInfo(career.path(QStringLiteral("mine.sav"))).isFile());
        // The career's file name is set to the save's native path even though the history failed.
        QCOMPARE(career.state().varFileName, QDir::toNativeSeparators(career.path(QStringLiteral("mine.sav"))));
        const QStringList messages = career.fixture.prompter->messageTexts();
        QCOMPARE(messages.size(), 2);
        // The last of the two messages names the CSV that could not be written.
        QVERIFY(messages.last().contains(QStringLiteral("mine.history.csv")));
        QVERIFY(QFileInfo(career.path(QStringLiteral("mine.history.csv"))).isDir());
        QVERIFY(!career.game().saveDialog().isVisible());
        // The dialog is closed and the hub usable again, so play goes on.
        QVERIFY(career.game().hub().isEnabled());
    }

    // A day no history file holds (a hand-made save's values) is not written over the older
    // history, which the next load still reads; the player is told why.
    void historyPastTheFileBoundsIsToldAndTheOldOneStays()
    {
        Career career;
        career.rest();
        career.saveAs(QStringLiteral("mine"));
        const QString historyPath = career.path(QStringLiteral("mine.history.csv"));
        const QByteArray written = contents(historyPath);
        // A guts value one past the largest the history file can hold.
        career.state().Chara(1, CharaTable::Guts) = MaxHistoryValue + 1;
        career.rest();
        // Clears earlier messages so only those from this save are counted.
        career.fixture.prompter->clearRecord();
        click(&career.game().hub(), QStringLiteral("cmdSave"));
        const QStringList messages = career.fixture.prompter->messageTexts();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.first().contains(historyPath));
        QVERIFY(messages.first().contains(QStringLiteral("記録できる大きさや値を超えた")));
        // The older CSV stays byte for byte.
        QCOMPARE(contents(historyPath), written);
    }

    void chartReadsTheDaysDrawn()
    {
        Career career;
        career.rest();
        career.workout(1);
        Growth &growth = career.openGrowth();
        QVERIFY(growth.isVisible());
        // The hub is disabled while the Growth screen is open.
        QVERIFY(!career.game().hub().isEnabled());
        // The history starts at day 1, so no note is shown.
        QVERIFY(!career.note()->isVisibleTo(&growth));
        const QJsonArray cells = career.chartCells();
        QCOMPARE(cells.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const DayEntry &entry = career.entries().at(i);
            // Each cell row repeats one entry's numbers as strings, in the order day, three
            // values, strength, maximum.
            QCOMPARE(cells[i].toArray(), (QJsonArray{QString::number(entry.day), QString::number(entry.power),
                                                     QString::number(entry.quickness), QString::number(entry.guts),
                                                     QString::number(entry.strength),
                                                     QString::number(entry.maxStrength)}));
        }
        click(&growth, QStringLiteral("Command1"));
        QVERIFY(!growth.isVisible());
        // Closing with Command1 hides the screen and re-enables the hub.
        QVERIFY(career.game().hub().isEnabled());
    }

    // The value labels stand right-aligned left of the plot: a number too wide for that margin
    // would run out past the widget's left edge.
    void axisLabelsStayInsideTheChart_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("at the bound") << MaxHistoryValue;
        QTest::newRow("past it, from a hand-made save") << 50000000;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max();
    }
    void axisLabelsStayInsideTheChart()
    {
        QFETCH(int, value);
        Career career;
        DayEntry entry;
        entry.ranking = QStringLiteral("ランキング外");
        QList<DayEntry> entries;
        // Two entries at the last days the history can hold.
        for (const int day : {MaxHistoryDay - 1, MaxHistoryDay}) {
            entry.day = day;
            entry.power = entry.quickness = entry.guts = entry.strength = entry.maxStrength = value;
            entries.append(entry);
        }
        // Assigned directly, bypassing play, to reach values no played career would.
        career.game().history() = CareerHistory::fromEntries(MaxHistoryDay - 1, entries);
        auto *chart = career.openGrowth().findChild<GrowthChart *>();
        const QImage picture = chart->grab().toImage();
        for (int y = 0; y < picture.height(); ++y)
            QCOMPARE(picture.pixelColor(0, y), QColor(Qt::white));
    }

    void hoverNamesTheOpponentAndTheTitle_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Japanese") << false
                                  << QStringList{QStringLiteral("2日目　タイガー銀川　判定負け"),
                                                 QStringLiteral("ノーランカー")};
        // The history keeps the roster's Japanese; the chart shows it in the language in force.
        QTest::newRow("English") << true
                                 << QStringList{QStringLiteral("Day 2: Tiger Ginkawa, Points loss"),
                                                QStringLiteral("Unranked")};
    }
    void hoverNamesTheOpponentAndTheTitle()
    {
        QFETCH(bool, english);
        QFETCH(QStringList, expected);
        GameFixture fixture;
        // The language is switched before the bout so the chart reads the language in force at
        // drawing time.
        LanguageSwitch::apply(english ? UiLanguage::English : UiLanguage::Japanese);
        Spar &spar = startFirstBout(fixture);
        spar.varWinLose = WinLoseLoss;
        spar.varHantei = 1;
        // Ends the first bout as a loss decided with `varHantei` 1; the expected text shows it on
        // day 2.
        spar.subEnd();
        Growth &growth = fixture.game->growth();
        growth.subOriginal();
        // Grown to at least its preferred size so both the plot and the title band have room to be
        // hovered.
        growth.resize(growth.sizeHint().expandedTo(growth.size()));
        auto *chart = growth.findChild<GrowthChart *>();
        QStringList texts;
        // Samples every second pixel, row by row from the top, so the bout's mark in the plot is
        // found before the title in the band below it.
        for (int y = 0; y < chart->height(); y += 2)
            for (int x = 0; x < chart->width(); x += 2) {
                const QString text = chart->hoverTextAt(QPoint(x, y));
                if (!text.isEmpty() && !texts.contains(text))
                    texts.append(text);
            }
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave English for later tests.
        LanguageSwitch::apply(UiLanguage::Japanese);
        QCOMPARE(texts, expected);
    }

    void closingReturnsToTheOpener_data()
    {
        QTest::addColumn<bool>("fromEnding");
        QTest::newRow("hub") << false;
        QTest::newRow("ending") << true;
    }
    void closingReturnsToTheOpener()
    {
        QFETCH(bool, fromEnding);
        Career career;
        QWidget *opener = &career.game().hub();
        if (fromEnding) {
            // Hides the hub first so the ending is opened on its own, as at the end of a career.
            career.game().hub().hide();
            career.game().openEnding();
            opener = &career.game().ending();
            click(opener, QStringLiteral("cmdGrowth"));
        } else {
            career.openGrowth();
        }
        QVERIFY(career.game().growth().isVisible());
        // Whichever form opened the chart stays disabled while it shows.
        QVERIFY(!opener->isEnabled());
        career.game().growth().close();
        QVERIFY(!career.game().growth().isVisible());
        // Closing re-enables that same opener.
        QVERIFY(opener->isEnabled());
    }

    void pictureIsSavedWhereTheBoxSays_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a file") << "chart.png";
        // An empty answer stands for cancelling the file prompt.
        QTest::newRow("cancel") << "";
        // The folder `nowhere` does not exist, so the write fails.
        QTest::newRow("unwritable place") << "nowhere/chart.png";
    }
    void pictureIsSavedWhereTheBoxSays()
    {
        QFETCH(QString, answer);
        Career career;
        career.rest();
        Growth &growth = career.openGrowth();
        career.fixture.prompter->clearRecord();
        if (answer.isEmpty())
            career.fixture.prompter->queueInputCancel();
        else
            career.fixture.prompter->queueInput(career.path(answer));
        click(&growth, QStringLiteral("cmdSavePicture"));
        // Every queued answer was consumed, so the prompt was asked once.
        QCOMPARE(career.fixture.prompter->pendingInputs(), 0);
        const QStringList messages = career.fixture.prompter->messageTexts();
        if (answer == QLatin1String("chart.png")) {
            const QImage picture(career.path(answer));
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.size(), growth.findChild<GrowthChart *>()->size() *
                                         growth.findChild<GrowthChart *>()->devicePixelRatio());
            QVERIFY(messages.isEmpty());
        } else if (answer.isEmpty()) {
            // Cancelling writes no file into the folder.
            QCOMPARE(QDir(career.directory.path()).entryList(QDir::Files), QStringList());
            QVERIFY(messages.isEmpty());
        } else {
            QCOMPARE(messages.size(), 1);
            QVERIFY(messages.first().contains(QStringLiteral("chart.png")));
        }
        // In all three cases the Growth screen stays open.
        QVERIFY(growth.isVisible());
    }

    // A picture that cannot be written whole is not written at all: the old picture stays byte for
    // byte, nothing but a regular file is ever replaced (as the superuser, /dev/full itself was), no
    // temporary file is left, and the player is told.
    void failedPictureKeepsTheOldPicture_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("file size limit") << "limit";
        QTest::newRow("full tmpfs") << "tmpfs";
        QTest::newRow("a full device, as /dev/full") << "device";
        QTest::newRow("a pipe") << "pipe";
    }
    void failedPictureKeepsTheOldPicture()
    {
        QFETCH(QString, failure);
        Career career;
        career.rest();
        const QString path = career.path(QStringLiteral("old.png"));
        const QString filler = career.path(QStringLiteral("filler"));
        const QByteArray old = "an older picture";
        const auto setup = [&] {
            if (failure == QLatin1String("tmpfs"))
                return mountPrivateTmpfs(career.directory.path(), 64);
            if (failure == QLatin1String("device"))
                return ::geteuid() == 0 &&
                       ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
            if (failure == QLatin1String("pipe"))
                return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
            return true;
        };
        // Setup and body run in a child process so the mount and the file-size limit never reach
        // the test process; the body's compact JSON comes back as the run's output.
        const ChildRun run = runInChild(setup, [&] {
            // Only the limit and tmpfs cases start from an older regular picture to be kept.
            const bool regular = failure == QLatin1String("limit") || failure == QLatin1String("tmpfs");
            if (regular)
                put(path, old);
            // The device and pipe cases are broken by setup already, so only the two others need
            // breaking here.
            const bool broken = failure == QLatin1String("tmpfs")   ? fillDisk(filler)
                                : failure == QLatin1String("limit") ? limitFileSize(1000)
                                                                    : true;
            Growth &growth = career.openGrowth();
            career.fixture.prompter->clearRecord();
            career.fixture.prompter->queueInput(path);
            click(&growth, QStringLiteral("cmdSavePicture"));
            QStringList entries =
                QDir(career.directory.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            entries.removeAll(QStringLiteral("filler"));
            const QFileInfo left(path);
            const QJsonObject report{
                {QStringLiteral("broken"), broken},
                {QStringLiteral("messages"),
                 QJsonArray::fromStringList(career.fixture.prompter->messageTexts())},
                {QStringLiteral("kept"), regular ? contents(path) == old : !left.isFile() && left.exists()},
                {QStringLiteral("entries"), QJsonArray::fromStringList(entries)},
            };
            return QJsonDocument(report).toJson(QJsonDocument::Compact);
        });
        if (run.end == ChildRun::End::SetupFailed)
            QSKIP("this needs the superuser here");
        QCOMPARE(run.end, ChildRun::End::Finished);
        const QJsonObject report = QJsonDocument::fromJson(run.output).object();
        QVERIFY(report.value(QStringLiteral("broken")).toBool());
        QVERIFY(report.value(QStringLiteral("kept")).toBool());
        // Apart from the filler, only the old picture is left.
        QCOMPARE(report.value(QStringLiteral("entries")).toVariant().toStringList(),
                 QStringList{QStringLiteral("old.png")});
        QCOMPARE(
            report.value(QStringLiteral("messages")).toVariant().toStringList(),
            QStringList{QStringLiteral("「") + path + QStringLiteral("」に画像を保存できませんでした。")});
    }

    // A history the loaded career could not use may hold days found nowhere else: the next save
    // keeps it beside the save under another name and says so once, instead of writing over it.
    void unreadHistoryIsKeptAtTheNextSave_data()
    {
        QTest::addColumn<QString>("history");
        QTest::newRow("broken") << "broken";
        QTest::newRow("another boxer's") << "other";
        // The history holds days past those of the save it sits beside.
        QTest::newRow("days past the save") << "later";
    }
    void unreadHistoryIsKeptAtTheNextSave()
    {
        QFETCH(QString, history);
        Career career;
        for (int day = 0; day < 3; ++day)
            career.rest();
        career.saveAs(QStringLiteral("mine"));
        const QString savePath = career.path(QStringLiteral("mine.sav"));
        const QString historyPath = career.path(QStringLiteral("mine.history.csv"));
        if (history == QLatin1String("broken")) {
            // The same `rest` to `nap` change as above, which leaves a file that does not decode.
            QVERIFY(put(historyPath, contents(historyPath).replace("rest", "nap")));
        } else if (history == QLatin1String("other")) {
            // Renaming the boxer in the CSV makes it another boxer's history.
            QVERIFY(put(historyPath, contents(historyPath).replace("山田", "鈴木")));
        } else {
            // An older copy of the save put back over the one that went on.
            const QByteArray olderSave = contents(savePath);
            career.rest();
            career.rest();
            click(&career.game().hub(), QStringLiteral("cmdSave"));
            // The save goes back to day 4 while the CSV beside it keeps days 4 and 5.
            QVERIFY(put(savePath, olderSave));
        }
        const QByteArray unread = contents(historyPath);
        career.load(QStringLiteral("mine.sav"));
        // Each case loads to an empty history starting at day 4.
        QCOMPARE(career.game().history(), CareerHistory(4));
        career.rest();
        const auto kept = [&] {
            return QDir(career.directory.path())
                .entryList({QStringLiteral("mine.history.csv.broken*")}, QDir::Files);
        };
        // Loading and playing alone must not copy the unread file.
        QVERIFY(kept().isEmpty());

        career.fixture.prompter->clearRecord();
        click(&career.game().hub(), QStringLiteral("cmdSave"));
        // The first save keeps exactly one copy, under a name beginning `mine.history.csv.broken`.
        QCOMPARE(kept().size(), 1);
        const QString keptPath = career.path(kept().first());
        // The copy holds the unread file byte for byte, while the CSV itself now holds this
        // career's days.
        QCOMPARE(contents(keptPath), unread);
        QCOMPARE(decodeHistoryCsv(contents(historyPath))->entries, career.entries());
        const QStringList messages = career.fixture.prompter->messageTexts();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.first().contains(historyPath));
        // The first message names both the rewritten CSV and the kept copy.
        QVERIFY(messages.first().contains(keptPath));

        // Once kept, the history written is this career's own: the next save just writes it.
        career.rest();
        career.fixture.prompter->clearRecord();
        click(&career.game().hub(), QStringLiteral("cmdSave"));
        // One message this time, and no second kept copy is made.
        QCOMPARE(career.fixture.prompter->messageTexts().size(), 1);
        QCOMPARE(kept().size(), 1);
        QCOMPARE(decodeHistoryCsv(contents(historyPath))->entries, career.entries());
    }
};

// Creates the application the widgets need and runs every private slot; the moc include is needed
// because Q_OBJECT appears in this .cpp.
QTEST_MAIN(GrowthTest)
#include "test_growth.moc"
