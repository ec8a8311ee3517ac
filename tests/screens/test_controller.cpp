// A game controller, seen through SDL as a real one (a virtual joystick, no device needed),
// stands for the keys and clicks of the game's windows: each button goes through the same
// handler its key or click does, a press counts once however it falls between two polls, a
// trigger counts past its threshold, and the controller used last plays. Nothing happens
// while no window of the game is active.
#include "app/ScriptDriver.h"
#include "data/GameStateJson.h"
#include "hub/MainCommand.h"
#include "input/PadInput.h"
#include "input/ScriptedControllerPort.h"
#include "input/SdlControllerPort.h"
#include "match/Spar.h"
#include "options/SettingsDialog.h"
#include "platform/Transcript.h"
#include "support/Careers.h"
#include "support/Matches.h"

#include <SDL.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
const QString Rose = QStringLiteral("会長「よっしゃ！よく立った！！」");

// A controller with every button and axis of SDL's game controller, attached while it lives.
class VirtualPad
{
public:
    VirtualPad()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        m_joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        setTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
        setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    }
    ~VirtualPad() { detach(); }
    VirtualPad(const VirtualPad &) = delete;
    VirtualPad &operator=(const VirtualPad &) = delete;

    bool isAttached() const { return m_joystick != nullptr; }
    // SDL's virtual controller maps its buttons and axes one to one, in SDL's order.
    void setButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(m_joystick, button, down ? 1 : 0);
    }
    // A trigger from 0 (let go) to 32767 (fully down): SDL stretches it over the whole axis.
    void setTrigger(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(m_joystick, axis, Sint16(value * 2 - 32768));
    }
    // SDL reads the device now, as the kernel's events reach the process between two polls.
    static void reachProcess() { SDL_JoystickUpdate(); }
    void detach()
    {
        if (!m_joystick)
            return;
        const SDL_JoystickID instance = SDL_JoystickInstanceID(m_joystick);
        SDL_JoystickClose(m_joystick);
        m_joystick = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == instance)
                SDL_JoystickDetachVirtual(index);
    }

private:
    SDL_Joystick *m_joystick = nullptr;
};

// A game whose controllers are SDL's, driven on the virtual clock, with the script driver for
// the rest of the player's input.
struct PadPlay
{
    PadPlay() : PadPlay(std::nullopt) {}
    explicit PadPlay(QList<double> draws) : PadPlay(std::optional<QList<double>>(std::move(draws))) {}
    explicit PadPlay(std::optional<QList<double>> draws)
        : fixture(std::move(draws)), pad(*fixture.game, port), stream(&output), transcript(stream),
          driver(*fixture.game, *fixture.prompter, transcript)
    {
    }

    void run(const QString &line) { driver.runCommand(++lineNumber, line); }
    // A press and its release both reach the process before the game polls once.
    void press(VirtualPad &controller, SDL_GameControllerButton button)
    {
        controller.setButton(button, true);
        VirtualPad::reachProcess();
        controller.setButton(button, false);
        port.poll();
    }
    void hold(VirtualPad &controller, SDL_GameControllerButton button, bool down)
    {
        controller.setButton(button, down);
        port.poll();
    }
    QWidget &open(const QString &screen)
    {
        QWidget *form = nullptr;
        if (screen == QLatin1String("Spar")) {
            form = &startFirstBout(fixture);
        } else {
            startCareer(fixture);
            GameState &state = fixture.state();
            state.varSetsumeiOff[ActivitySandBag] = 1;
            state.varSetsumeiOff[ActivityPunchingBall] = 1;
            const bool bag = screen == QLatin1String("SandBag");
            clickOn(&fixture.game->hub(), bag ? QStringLiteral("cmdCommand(0)") : QStringLiteral("cmdCommand(1)"));
            form = fixture.game->form(screen);
        }
        fixture.sound->clear();
        QApplication::setActiveWindow(form);
        return *form;
    }
    QWidget *focus(const QString &formName) const
    {
        QWidget *form = fixture.game->form(formName);
        return form ? form->focusWidget() : nullptr;
    }

    GameFixture fixture;
    SdlControllerPort port;
    PadInput pad;
    QString output;
    QTextStream stream;
    Transcript transcript;
    ScriptDriver driver;
    int lineNumber = 0;
};

// Brings the player to 1 strength and waits for the opponent's next punch to drop them.
bool knockDownPlayer(PadPlay &play)
{
    Spar &spar = play.fixture.game->spar();
    play.fixture.state().Chara(CharaTable::PlayerRow, CharaTable::Strength) = 1;
    for (int waited = 0; waited < 3000; waited += 10) {
        play.fixture.game->scheduler().advance(10);
        if (spar.varMyDownAll > 0)
            return true;
    }
    return false;
}
} // namespace

class ControllerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(SdlControllerPort().available(), SDL_GetError()); }

    void cleanup() { QApplication::setActiveWindow(nullptr); }

    // Each default button is its screen's click: the same state and sounds as clicking, from a
    // press and release that both fall between two polls.
    void buttonActsAsItsClick_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("control");
        QTest::newRow("fight x") << "Spar" << int(SDL_CONTROLLER_BUTTON_X) << "LeftPunch(1)";
        QTest::newRow("fight a") << "Spar" << int(SDL_CONTROLLER_BUTTON_A) << "LeftPunch(3)";
        QTest::newRow("fight y") << "Spar" << int(SDL_CONTROLLER_BUTTON_Y) << "RightPunch(1)";
        QTest::newRow("fight b") << "Spar" << int(SDL_CONTROLLER_BUTTON_B) << "RightPunch(3)";
        QTest::newRow("sandbag x") << "SandBag" << int(SDL_CONTROLLER_BUTTON_X) << "Punch(0)";
        QTest::newRow("sandbag y") << "SandBag" << int(SDL_CONTROLLER_BUTTON_Y) << "Punch(1)";
        QTest::newRow("sandbag a") << "SandBag" << int(SDL_CONTROLLER_BUTTON_A) << "Punch(2)";
        QTest::newRow("sandbag b") << "SandBag" << int(SDL_CONTROLLER_BUTTON_B) << "Punch(3)";
        QTest::newRow("sandbag rightshoulder") << "SandBag" << int(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) << "Punch(4)";
        QTest::newRow("punching ball a") << "PunchingBall" << int(SDL_CONTROLLER_BUTTON_A) << "Punch";
    }
    void buttonActsAsItsClick()
    {
        QFETCH(QString, screen);
        QFETCH(int, button);
        QFETCH(QString, control);
        PadPlay clicking({0.3, 0.7});
        PadPlay padding({0.3, 0.7});
        for (PadPlay *play : {&clicking, &padding}) {
            play->open(screen);
            // The opponent's guards are up, so a fight punch has a table to land by.
            play->fixture.state().varEnGuardR = 2;
            play->fixture.state().varEnGuardL = 2;
        }
        VirtualPad controller;
        padding.port.poll();
        QVERIFY(controller.isAttached());
        const QJsonObject before = gameStateToJson(padding.fixture.state());

        clicking.run(QStringLiteral("click %1.%2").arg(screen, control));
        padding.press(controller, SDL_GameControllerButton(button));

        QVERIFY2(!clicking.transcript.hadErrors(), qPrintable(clicking.output));
        QVERIFY(gameStateToJson(padding.fixture.state()) != before);
        QCOMPARE(gameStateToJson(padding.fixture.state()), gameStateToJson(clicking.fixture.state()));
        QCOMPARE(padding.fixture.sound->played(), clicking.fixture.sound->played());
    }

    // A button held across many polls is one press.
    void heldButtonCountsOnce()
    {
        PadPlay play;
        play.open(QStringLiteral("SandBag"));
        VirtualPad controller;
        play.port.poll();
        play.hold(controller, SDL_CONTROLLER_BUTTON_A, true);
        for (int poll = 0; poll < 5; ++poll)
            play.port.poll();
        play.hold(controller, SDL_CONTROLLER_BUTTON_A, false);
        QCOMPARE(play.fixture.sound->played().size(), 1);
    }

    // A trigger pressed past its threshold, or the right shoulder, held is Space held: the
    // opponent's punch is cut to the guarded damage. A trigger barely touched guards nothing.
    void heldTriggerGuards_data()
    {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<bool>("shoulder");
        QTest::addColumn<int>("damage");
        QTest::newRow("trigger fully down") << 32767 << false << 3;
        QTest::newRow("trigger past half way") << 20000 << false << 3;
        QTest::newRow("trigger barely touched") << 8000 << false << 9;
        QTest::newRow("right shoulder held") << 0 << true << 3;
        QTest::newRow("nothing held") << 0 << false << 9;
    }
    void heldTriggerGuards()
    {
        QFETCH(int, trigger);
        QFETCH(bool, shoulder);
        QFETCH(int, damage);
        PadPlay play({0.999});
        Spar &spar = static_cast<Spar &>(play.open(QStringLiteral("Spar")));
        VirtualPad controller;
        play.port.poll();
        play.run(QStringLiteral("move Spar 100 4567"));

        controller.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, trigger);
        play.hold(controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, shoulder);
        QCOMPARE(spar.isGuarding(), damage == 3);
        play.run(QStringLiteral("wait 1040"));

        QVERIFY2(!play.transcript.hadErrors(), qPrintable(play.output));
        QCOMPARE(play.fixture.state().varMyDamage, damage);
        controller.setTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        play.hold(controller, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
        QVERIFY(!spar.isGuarding());
    }

    // On 立て！ `a` is a click on it: mashed, each press counts; held with the rise assist it
    // hammers on the assist's beat until the player is up; held without, it is one click.
    void aGetsUp_data()
    {
        QTest::addColumn<bool>("assist");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<bool>("rises");
        QTest::addColumn<int>("clicks");
        QTest::newRow("mashed four times") << false << 4 << 0 << false << 4;
        QTest::newRow("held with the assist") << true << 0 << 4500 << true << 0;
        QTest::newRow("held 1 s with the assist") << true << 0 << 1000 << false << 6;
        QTest::newRow("held without the assist") << false << 0 << 4500 << false << 1;
    }
    void aGetsUp()
    {
        QFETCH(bool, assist);
        QFETCH(int, presses);
        QFETCH(int, holdMs);
        QFETCH(bool, rises);
        QFETCH(int, clicks);
        PadPlay play({0.0});
        Spar &spar = static_cast<Spar &>(play.open(QStringLiteral("Spar")));
        if (assist)
            play.run(QStringLiteral("setting riseAssist hold"));
        VirtualPad controller;
        play.port.poll();
        QVERIFY(knockDownPlayer(play));
        play.fixture.prompter->clearRecord();

        for (int press = 0; press < presses; ++press) {
            play.press(controller, SDL_CONTROLLER_BUTTON_A);
            play.run(QStringLiteral("wait 100"));
        }
        if (holdMs > 0) {
            play.hold(controller, SDL_CONTROLLER_BUTTON_A, true);
            play.run(QStringLiteral("wait %1").arg(holdMs));
            play.hold(controller, SDL_CONTROLLER_BUTTON_A, false);
        }

        QVERIFY2(!play.transcript.hadErrors(), qPrintable(play.output));
        QVERIFY(!spar.isGuarding());
        if (rises) {
            QCOMPARE(play.fixture.prompter->messageTexts(), QStringList{Rose});
            QVERIFY(spar.findChild<QPushButton *>(QStringLiteral("WakeUp"))->isHidden());
            return;
        }
        QCOMPARE(play.fixture.state().varWakeUpCount, clicks);
    }

    // The D-pad walks the hub's controls and its pages, confirm opens a card, cancel closes it
    // as its OK does and gives the focus back to the button that opened it. Held, the D-pad
    // walks on after a pause, on the game's clock.
    void dpadConfirmAndCancelWorkTheHub()
    {
        PadPlay play;
        play.fixture.game->openTitle();
        startCareer(play.fixture);
        MainCommand &hub = play.fixture.game->hub();
        QApplication::setActiveWindow(&hub);
        VirtualPad controller;
        play.port.poll();
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("qt_tabwidget_tabbar"));

        play.hold(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdCommand(0)"));
        play.run(QStringLiteral("wait 399"));
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdCommand(0)"));
        play.run(QStringLiteral("wait 1"));
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdCommand(1)"));
        play.run(QStringLiteral("wait 100"));
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdCommand(2)"));
        play.hold(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
        play.run(QStringLiteral("wait 1000"));
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdCommand(2)"));

        // Back up to the tabs, over to the information page, down to its second button.
        for (int step = 0; step < 3; ++step)
            play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_UP);
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("qt_tabwidget_tabbar"));
        play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdMyStatus"));

        play.press(controller, SDL_CONTROLLER_BUTTON_A);
        QWidget *card = play.fixture.game->form(QStringLiteral("MyStatus"));
        QVERIFY(card && card->isVisible());
        QApplication::setActiveWindow(card);
        play.press(controller, SDL_CONTROLLER_BUTTON_B);
        QVERIFY(!card->isVisible());
        QVERIFY(hub.isVisible());
        QCOMPARE(play.focus(QStringLiteral("MainCommand"))->objectName(), QStringLiteral("cmdMyStatus"));
    }

    // In a dialog the D-pad moves between its controls, the arrows change the one focused, and
    // cancel is its 閉じる; with padConfirm b the two buttons trade places.
    void dialogByDpadAndCancel_data()
    {
        QTest::addColumn<QString>("padConfirm");
        QTest::addColumn<int>("cancel");
        QTest::newRow("confirm a") << "a" << int(SDL_CONTROLLER_BUTTON_B);
        QTest::newRow("confirm b") << "b" << int(SDL_CONTROLLER_BUTTON_A);
    }
    void dialogByDpadAndCancel()
    {
        QFETCH(QString, padConfirm);
        QFETCH(int, cancel);
        PadPlay play;
        play.fixture.game->openTitle();
        startCareer(play.fixture);
        play.run(QStringLiteral("setting padConfirm %1").arg(padConfirm));
        play.run(QStringLiteral("setting volume 50"));
        SettingsDialog &dialog = play.fixture.game->openSettings(play.fixture.game->hub());
        QApplication::setActiveWindow(&dialog);
        dialog.findChild<QWidget *>(QStringLiteral("cboScale"))->setFocus();
        VirtualPad controller;
        play.port.poll();

        play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        QCOMPARE(dialog.focusWidget()->objectName(), QStringLiteral("sldVolume"));
        play.press(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        QCOMPARE(play.fixture.game->options().volume, 51);
        play.press(controller, SDL_GameControllerButton(cancel));

        QVERIFY2(!play.transcript.hadErrors(), qPrintable(play.output));
        QVERIFY(!play.fixture.game->settingsDialog() || !play.fixture.game->settingsDialog()->isVisible());
    }

    // A controller attached while the game runs is taken up at once and read on the timer;
    // with none left the timer stops. With two, the one used last plays: what the other held
    // is let go.
    void hotPlugAndSecondController()
    {
        PadPlay play({0.999});
        Spar &spar = static_cast<Spar &>(play.open(QStringLiteral("Spar")));
        play.run(QStringLiteral("move Spar 100 4567"));
        QVERIFY(!play.port.attached());
        QVERIFY(!play.port.polling());
        {
            VirtualPad first;
            play.port.poll();
            QVERIFY(play.port.attached());
            QVERIFY(play.port.polling());
            play.hold(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
            QVERIFY(spar.isGuarding());
            {
                VirtualPad second;
                play.port.poll();
                const int enemyBefore = play.fixture.state().varEnHP.toInt();
                play.press(second, SDL_CONTROLLER_BUTTON_X);
                QVERIFY(!spar.isGuarding());
                QVERIFY(play.fixture.state().varEnHP.toInt() != enemyBefore);
                // The first one's release no longer counts; its next press does.
                play.hold(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
                play.hold(first, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
                QVERIFY(spar.isGuarding());
            }
            play.port.poll();
            QVERIFY(play.port.attached());
            // Pulled out while it guards, the controller lets go of the guard.
        }
        play.port.poll();
        QVERIFY(!spar.isGuarding());
        QVERIFY(!play.port.attached());
        QVERIFY(!play.port.polling());
    }

    // While no window of the game is active the controller does nothing.
    void inactiveGameHearsNothing()
    {
        PadPlay play;
        play.open(QStringLiteral("SandBag"));
        VirtualPad controller;
        play.port.poll();
        QApplication::setActiveWindow(nullptr);
        play.press(controller, SDL_CONTROLLER_BUTTON_A);
        QVERIFY(play.fixture.sound->played().isEmpty());
        QApplication::setActiveWindow(play.fixture.game->form(QStringLiteral("SandBag")));
        play.press(controller, SDL_CONTROLLER_BUTTON_A);
        QCOMPARE(play.fixture.sound->played().size(), 1);
    }

    // Rumble on: a short rumble for each hit taken and a long one at the knockdown, on the
    // controller used last; off, or with no controller used, none.
    void rumbleOnHitsTaken_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("rumbles");
        QTest::newRow("on") << "on" << true << true;
        QTest::newRow("off") << "off" << true << false;
        QTest::newRow("no controller used") << "on" << false << false;
    }
    void rumbleOnHitsTaken()
    {
        QFETCH(QString, setting);
        QFETCH(bool, used);
        QFETCH(bool, rumbles);
        PadPlay play({0.999});
        play.open(QStringLiteral("Spar"));
        play.run(QStringLiteral("setting rumble %1").arg(setting));
        if (used)
            play.run(QStringLiteral("pad Spar x"));
        play.run(QStringLiteral("wait 2100"));
        QVERIFY(knockDownPlayer(play));

        QVERIFY2(!play.transcript.hadErrors(), qPrintable(play.output));
        auto &port = static_cast<ScriptedControllerPort &>(play.fixture.game->controllers());
        QCOMPARE(port.rumbles(ControllerPort::Rumble::Short) >= 2, rumbles);
        QCOMPARE(port.rumbles(ControllerPort::Rumble::Long), rumbles ? 1 : 0);
    }

    // The driver's pad lines name SDL's buttons and a screen that takes input.
    void padCommandErrors_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown button") << "pad Spar z"
                                        << "z is not a controller button";
        QTest::newRow("hidden screen") << "pad SandBag a"
                                       << "SandBag";
        QTest::newRow("no button") << "paddown Spar"
                                   << "cannot run";
    }
    void padCommandErrors()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        PadPlay play;
        play.open(QStringLiteral("Spar"));
        play.run(line);
        QVERIFY(play.transcript.hadErrors());
        QVERIFY2(play.output.contains(error), qPrintable(play.output));
    }
};

QTEST_MAIN(ControllerTest)
#include "test_controller.moc"
