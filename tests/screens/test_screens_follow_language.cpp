// A language switched in the middle of a career shows every open screen in the new language at
// once, texts that follow the career included, and switched back shows exactly what it showed.
#include "hub/MainCommand.h"
#include "info/MyStatus.h"
#include "info/Senseki.h"
#include "match/Spar.h"
#include "platform/LanguageSwitch.h"
#include "support/Careers.h"
#include "support/Matches.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {
// Every text a screen shows, by control: labels, buttons, tooltips, tabs and grid cells.
QMap<QString, QString> textsOf(const QWidget &screen)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("title"), screen.windowTitle());
    for (const QLabel *label : screen.findChildren<QLabel *>())
        texts.insert(label->objectName(), label->text());
    for (const QAbstractButton *button : screen.findChildren<QAbstractButton *>()) {
        texts.insert(button->objectName(), button->text());
        texts.insert(button->objectName() + QStringLiteral(" tooltip"), button->toolTip());
    }
    for (const QTabWidget *tabs : screen.findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            texts.insert(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
    for (const QTableWidget *grid : screen.findChildren<QTableWidget *>())
        for (int column = 0; column < grid->columnCount(); ++column) {
            texts.insert(QStringLiteral("header %1").arg(column), grid->horizontalHeaderItem(column)->text());
            for (int row = 0; row < grid->rowCount(); ++row)
                texts.insert(QStringLiteral("cell %1 %2").arg(row).arg(column), grid->item(row, column)->text());
        }
    return texts;
}

QString textOf(const QWidget &screen, const QString &control)
{
    return textsOf(screen).value(control);
}

// A new career that has won its first bout and stands on the hub.
void winFirstBout(GameFixture &fixture)
{
    Spar &spar = startFirstBout(fixture);
    spar.varWinLose = 1;
    spar.subEnd();
    fixture.prompter->clearRecord();
}

// Switches to English and back, checking the screen in English on the way.
template <typename InEnglish> void switchAndBack(const QWidget &screen, InEnglish inEnglish)
{
    const QMap<QString, QString> japanese = textsOf(screen);
    LanguageSwitch::apply(UiLanguage::English);
    inEnglish();
    LanguageSwitch::apply(UiLanguage::Japanese);
    QCOMPARE(textsOf(screen), japanese);
}
} // namespace

class ScreensFollowLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { LanguageSwitch::apply(UiLanguage::Japanese); }

    void hubAndStatusShowTheCareerInEitherLanguage()
    {
        GameFixture fixture;
        winFirstBout(fixture);
        MainCommand &hub = fixture.game->hub();
        hub.findChild<QAbstractButton *>(QStringLiteral("cmdMyStatus"))->click();
        MyStatus &status = fixture.game->myStatus();
        QVERIFY(status.isVisible());
        const QMap<QString, QString> hubInJapanese = textsOf(hub);
        switchAndBack(status, [&] {
            QCOMPARE(textOf(hub, QStringLiteral("lblRanking")), QStringLiteral("Japan No. 10"));
            QCOMPARE(textOf(hub, QStringLiteral("lblWarResult")), QStringLiteral("Record: 1W 0L 0D"));
            QCOMPARE(textOf(hub, QStringLiteral("lblNowDate")), QStringLiteral("Day %1").arg(fixture.state().varNowDate.toInt()));
            QCOMPARE(textOf(hub, QStringLiteral("tab 0")), QStringLiteral("Training"));
            QCOMPARE(textOf(hub, QStringLiteral("lblName")), QStringLiteral("山田"));
            QCOMPARE(textOf(status, QStringLiteral("lblRanking")), QStringLiteral("Japan No. 10"));
            QCOMPARE(textOf(status, QStringLiteral("Senseki")), QStringLiteral("1W 0L 0D"));
            QCOMPARE(textOf(status, QStringLiteral("lblBirth")), QStringLiteral("東京"));
        });
        QCOMPARE(textsOf(hub), hubInJapanese);
    }

    void recordShowsItsHeaderAndResultsInEitherLanguage()
    {
        GameFixture fixture;
        winFirstBout(fixture);
        fixture.game->hub().findChild<QAbstractButton *>(QStringLiteral("cmdSenseki"))->click();
        Senseki &record = fixture.game->senseki();
        QVERIFY(record.isVisible());
        switchAndBack(record, [&] {
            QCOMPARE(textOf(record, QStringLiteral("header 1")), QStringLiteral("Boxer"));
            QCOMPARE(textOf(record, QStringLiteral("cell 0 1")), QStringLiteral("Tiger Ginkawa"));
            QCOMPARE(textOf(record, QStringLiteral("cell 0 2")), QStringLiteral("KO win, R1"));
        });
    }

    // The interval is kept as the fight's state, not read back from the call on WakeUp: a
    // switch in the middle of it changes the call and the interval still ends on its bell.
    void fightCallsFollowTheLanguageAndTheIntervalEndsOnTime()
    {
        GameFixture fixture;
        Spar &spar = startFirstBout(fixture);
        // A tick of the round clock is a tenth of a second: the first round ends at 18 s.
        fixture.game->scheduler().advance(18000);
        QCOMPARE(textOf(spar, QStringLiteral("WakeUp")), QStringLiteral("休め！"));
        switchAndBack(spar, [&] {
            QCOMPARE(textOf(spar, QStringLiteral("WakeUp")), QStringLiteral("Rest!"));
            QCOMPARE(textOf(spar, QStringLiteral("EnName")), QStringLiteral("Tiger Ginkawa"));
            QCOMPARE(textOf(spar, QStringLiteral("lblKaisen")), QStringLiteral("4 Rds"));
            QCOMPARE(textOf(spar, QStringLiteral("LeftPunch(1) tooltip")), QStringLiteral("L Straight (key F, pad x)"));
        });
        LanguageSwitch::apply(UiLanguage::English);
        fixture.game->scheduler().advance(6000);
        QCOMPARE(fixture.state().varNowRound, 2);
        QCOMPARE(textOf(spar, QStringLiteral("NowRound")), QStringLiteral("R2"));
        QVERIFY(spar.findChild<QAbstractButton *>(QStringLiteral("WakeUp"))->isHidden());
        QCOMPARE(textOf(spar, QStringLiteral("WakeUp")), QStringLiteral("Get up!"));
    }
};

QTEST_MAIN(ScreensFollowLanguageTest)
#include "test_screens_follow_language.moc"
