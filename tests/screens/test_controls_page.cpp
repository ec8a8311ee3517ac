// The bindings of the fight and training actions: kept in the settings store entry by entry,
// an unreadable entry falling back alone; the settings dialog's page 操作, which binds the
// next key or controller button to the chosen action and swaps it with the action of the same
// screen that had it; and the tooltips and the manual, which name the inputs in force.
#include "hub/MainCommand.h"
#include "input/InputText.h"
#include "input/ManualBindings.h"
#include "match/Spar.h"
#include "options/ControlsPage.h"
#include "options/OptionsStore.h"
#include "options/SettingsDialog.h"
#include "platform/Help.h"
#include "platform/QtSettings.h"
#include "support/Careers.h"
#include "support/Matches.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Bindings away from the defaults, a swap, several buttons and a shared place among them.
InputBindings rebound()
{
    InputBindings bindings;
    bindings.bindKey(InputAction::LeftStraight, Qt::Key_J);
    bindings.bindKey(InputAction::Guard, Qt::Key_G);
    bindings.bindPads(InputAction::RightBody,
                      {QStringLiteral("lefttrigger"), QStringLiteral("leftshoulder")});
    bindings.bindKey(InputAction::BagJab, Qt::Key_Space);
    bindings.bindPad(InputAction::BallPunch, QStringLiteral("y"));
    return bindings;
}

struct ControlsFixture
{
    ControlsFixture()
    {
        startCareer(fixture);
        dialog = &fixture.game->openSettings(fixture.game->hub());
        table = dialog->findChild<QTableWidget *>(QStringLiteral("tblBindings"));
        prompt = dialog->findChild<QLabel *>(QStringLiteral("lblBindPrompt"));
    }

    // Chooses the action's row and presses 割り当てる: the page waits for an input.
    void choose(InputAction action)
    {
        table->setCurrentCell(int(action), 1);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdBind"))->click();
    }
    const InputBindings &bindings() const { return fixture.game->options().bindings; }
    QString cell(InputAction action, int column) const { return table->item(int(action), column)->text(); }

    GameFixture fixture;
    SettingsDialog *dialog = nullptr;
    QTableWidget *table = nullptr;
    QLabel *prompt = nullptr;
};
} // namespace

class ControlsPageTest : public QObject
{
    Q_OBJECT
private slots:
    void bindingsSurviveTheStore()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("RingGlory.conf"));
        GameOptions options;
        options.bindings = rebound();
        {
            QtSettings settings(path);
            saveOptions(settings, options);
        }
        QVERIFY(loadOptions(QtSettings(path)).bindings == rebound());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("rightBody=N pad:lefttrigger pad:leftshoulder"), text.constData());
    }

    // Each unreadable entry gives its own action's default, the others are read; an entry that
    // takes another action's input swaps, so none is ever doubled.
    void anUnreadableEntryFallsBackAlone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "rightBody" << QVariant(QString()) << "N pad:b";
        QTest::newRow("a modifier") << "rightBody" << QVariant(QStringLiteral("Ctrl+N pad:b")) << "N pad:b";
        QTest::newRow("two keys") << "rightBody" << QVariant(QStringLiteral("N M pad:b")) << "N pad:b";
        QTest::newRow("buttons first") << "rightBody" << QVariant(QStringLiteral("pad:b N")) << "N pad:b";
        QTest::newRow("a D-pad button") << "rightBody" << QVariant(QStringLiteral("N pad:dpup")) << "N pad:b";
        QTest::newRow("an unknown button") << "rightBody" << QVariant(QStringLiteral("N pad:z")) << "N pad:b";
        QTest::newRow("Tab") << "rightBody" << QVariant(QStringLiteral("Tab pad:b")) << "N pad:b";
        QTest::newRow("a list") << "rightBody" << QVariant(QStringList{"N", "pad:b"}) << "N pad:b";
        QTest::newRow("binary") << "rightBody" << QVariant(QByteArray("\x00\xff", 2)) << "N pad:b";
        QTest::newRow("read") << "rightBody" << QVariant(QStringLiteral(" M  pad:x ")) << "M pad:x";
        QTest::newRow("no buttons") << "rightBody" << QVariant(QStringLiteral("M")) << "M";
        // The left straight's J, stored again for the right straight: the later entry takes it.
        QTest::newRow("a doubled key swaps")
            << "rightStraight" << QVariant(QStringLiteral("J pad:y")) << "J pad:y";
    }
    void anUnreadableEntryFallsBackAlone()
    {
        QFETCH(QString, action);
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        MemorySettings store;
        GameOptions options;
        options.bindings = rebound();
        saveOptions(store, options);
        store.setValue(QStringLiteral("Bindings/") + action, stored);
        const InputBindings loaded = loadOptions(store).bindings;
        const InputAction changed = *actionNamed(action);
        QCOMPARE(bindingText(loaded, changed), expected);
        for (const InputActionInfo &info : inputActions()) {
            if (info.place == InputPlace::Fight)
                QCOMPARE(loaded.actionsOfKey(info.place, loaded.key(info.action)).size(), 1);
            else
                QCOMPARE(bindingText(loaded, info.action), bindingText(rebound(), info.action));
        }
    }

    void aKeyPressedOnTheChosenRowBindsIt()
    {
        ControlsFixture page;
        page.choose(InputAction::BagJab);
        QVERIFY(page.prompt->text().contains(QStringLiteral("ジャブ")));
        // A modifier alone is no answer yet: the page goes on waiting.
        QTest::keyClick(page.table, Qt::Key_Shift);
        QCOMPARE(page.dialog->controlsPage().waitingAction(), std::optional(InputAction::BagJab));
        QTest::keyClick(page.table, Qt::Key_G);
        QCOMPARE(page.bindings().key(InputAction::BagJab), int(Qt::Key_G));
        QCOMPARE(page.cell(InputAction::BagJab, 2), QStringLiteral("G"));
        QVERIFY(page.prompt->text().isEmpty());
        QVERIFY(loadOptions(*page.fixture.settings).bindings == page.bindings());
        // Not waiting, a key on the table only moves about it.
        QTest::keyClick(page.table, Qt::Key_H);
        QCOMPARE(page.bindings().key(InputAction::BagJab), int(Qt::Key_G));
        // Enter on a row waits as 割り当てる does.
        page.table->setCurrentCell(int(InputAction::BagRightHook), 1);
        QTest::keyClick(page.table, Qt::Key_Return);
        QTest::keyClick(page.table, Qt::Key_H);
        QCOMPARE(page.bindings().key(InputAction::BagRightHook), int(Qt::Key_H));
    }

    void aKeyOfAnotherActionOfTheScreenIsSwapped()
    {
        ControlsFixture page;
        page.choose(InputAction::LeftStraight);
        QTest::keyClick(page.table, Qt::Key_N);
        QCOMPARE(page.cell(InputAction::LeftStraight, 2), QStringLiteral("N"));
        QCOMPARE(page.cell(InputAction::RightBody, 2), QStringLiteral("F"));
        // The sandbag's own keys are another screen's: D stays the jab's as the fight takes it.
        page.choose(InputAction::LeftBody);
        QTest::keyClick(page.table, Qt::Key_D);
        QCOMPARE(page.bindings().key(InputAction::LeftBody), int(Qt::Key_D));
        QCOMPARE(page.bindings().key(InputAction::BagJab), int(Qt::Key_D));
    }

    void escStopsTheWaitAndRefusedKeysSaySo_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("says");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "Tab は割り当てられません";
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << int(Qt::ControlModifier)
                                << "Ctrl+F は割り当てられません";
        QTest::newRow("Shift+Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier)
                                     << "Shift+Space は割り当てられません";
    }
    void escStopsTheWaitAndRefusedKeysSaySo()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, says);
        ControlsFixture page;
        page.choose(InputAction::Guard);
        QTest::keyClick(page.table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(page.bindings().isDefault());
        QCOMPARE(page.prompt->text(), says);
        QVERIFY(page.dialog->isVisible());
        QVERIFY(!page.dialog->controlsPage().waitingAction());
    }

    // The controller port's way in binds a button as a key binds, and only while the page waits.
    void aControllerButtonBindsWhileThePageWaits()
    {
        ControlsFixture page;
        QVERIFY(!page.dialog->controlsPage().padButtonPressed(QStringLiteral("y")));
        page.choose(InputAction::Guard);
        QVERIFY(page.dialog->controlsPage().padButtonPressed(QStringLiteral("x")));
        QCOMPARE(page.bindings().pads(InputAction::Guard), QStringList{"x"});
        QCOMPARE(page.cell(InputAction::LeftStraight, 3), QStringLiteral("righttrigger / rightshoulder"));
        page.choose(InputAction::Guard);
        QVERIFY(page.dialog->controlsPage().padButtonPressed(QStringLiteral("dpleft")));
        QCOMPARE(page.bindings().pads(InputAction::Guard), QStringList{"x"});
        QVERIFY(page.prompt->text().contains(QStringLiteral("dpleft")));
    }

    // Each page's 既定に戻す restores its own options and leaves the other page's.
    void eachPagesDefaultsRestoreItsOwn()
    {
        ControlsFixture page;
        GameOptions options;
        options.mute = true;
        options.bindings = rebound();
        page.fixture.game->setOptions(options);
        QCOMPARE(page.cell(InputAction::Guard, 2), QStringLiteral("G"));
        page.dialog->findChild<QPushButton *>(QStringLiteral("cmdDefault"))->click();
        QVERIFY(!page.fixture.game->options().mute);
        QVERIFY(page.bindings() == rebound());
        page.fixture.game->setOptions(options);
        page.dialog->findChild<QPushButton *>(QStringLiteral("cmdDefaultBindings"))->click();
        QVERIFY(page.fixture.game->options().mute);
        QVERIFY(page.bindings().isDefault());
        QCOMPARE(page.cell(InputAction::Guard, 2), QStringLiteral("Space"));
        QVERIFY(loadOptions(*page.fixture.settings).bindings.isDefault());
    }

    void tooltipsAndTheManualNameTheInputsInForce()
    {
        GameFixture fixture;
        GameOptions options;
        options.bindings = rebound();
        fixture.game->setOptions(options);
        Spar &spar = startFirstBout(fixture);
        QCOMPARE(spar.findChild<QPushButton *>(QStringLiteral("LeftPunch(1)"))->toolTip(),
                 QStringLiteral("左ストレート (キー J、コントローラー x)"));
        QCOMPARE(spar.findChild<QPushButton *>(QStringLiteral("RightPunch(3)"))->toolTip(),
                 QStringLiteral("右ボディー (キー N、コントローラー lefttrigger / leftshoulder)"));
        QCOMPARE(spar.findChild<QPushButton *>(QStringLiteral("WakeUp"))->toolTip(),
                 QStringLiteral("キー Space、コントローラー a"));

        const QString page =
            QStringLiteral("<kbd class=\"key-guard\">Space</kbd> <kbd>Space</kbd> "
                           "<span class=\"pads-rightBody\">b</span> <kbd class=\"key-nothing\">X</kbd>");
        QCOMPARE(withBindings(page, rebound()),
                 QStringLiteral("<kbd class=\"key-guard\">G</kbd> <kbd>Space</kbd> "
                                "<span class=\"pads-rightBody\">lefttrigger / leftshoulder</span> "
                                "<kbd class=\"key-nothing\">X</kbd>"));
        InputBindings less;
        less.bindKey(InputAction::Guard, Qt::Key_Less);
        QCOMPARE(withBindings(QStringLiteral("<kbd class=\"key-guard\">Space</kbd>"), less),
                 QStringLiteral("<kbd class=\"key-guard\">&lt;</kbd>"));
    }

    // Every action of the shipped manual's key page is marked, so each shows the input in force.
    void theManualMarksEveryAction()
    {
        QFile keys(Help::findPage(QStringLiteral("keys.html")));
        QVERIFY(keys.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(keys.readAll());
        for (const InputActionInfo &info : inputActions()) {
            QVERIFY2(page.contains(QStringLiteral("class=\"key-%1\"").arg(QLatin1String(info.name))),
                     info.name);
            QVERIFY2(page.contains(QStringLiteral("class=\"pads-%1\"").arg(QLatin1String(info.name))),
                     info.name);
        }
    }
};

QTEST_MAIN(ControlsPageTest)
#include "test_controls_page.moc"
