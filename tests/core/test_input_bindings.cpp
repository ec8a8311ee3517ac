/*
 * Checks InputBindings from a default-constructed object: the default key and controller buttons
 * of each action, the lookup of actions by name, and what a binding does when the input is already
 * taken. Actions belong to places. Within a place, an input taken from another action is swapped
 * to that action, while actions of other places keep theirs. Refused inputs must leave the
 * bindings equal to the defaults, as isDefault reports.
 */
#include "input/core/InputBindings.h"

#include <QTest>

// The bindings of actions to keys and controller buttons: the defaults, and a binding that
// another action of the same place holds, which swaps the two.
class InputBindingsTest : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAreTheGamesKeysAndTheControllerLayout()
    {
        const InputBindings bindings;
        // One row for each action with its default key and its controller buttons, in button-name
        // spelling.
        const struct
        {
            InputAction action;
            int key;
            QStringList pads;
        } expected[] = {
            {InputAction::LeftStraight, Qt::Key_F, {"x"}},
            {InputAction::LeftBody, Qt::Key_V, {"a"}},
            {InputAction::RightStraight, Qt::Key_J, {"y"}},
            {InputAction::RightBody, Qt::Key_N, {"b"}},
            {InputAction::Guard, Qt::Key_Space, {"righttrigger", "rightshoulder"}},
            {InputAction::GetUp, Qt::Key_Space, {"a"}},
            {InputAction::BagLeftHook, Qt::Key_A, {"x"}},
            {InputAction::BagLeftStraight, Qt::Key_S, {"y"}},
            {InputAction::BagJab, Qt::Key_D, {"a"}},
            {InputAction::BagRightStraight, Qt::Key_K, {"b"}},
            {InputAction::BagRightHook, Qt::Key_L, {"rightshoulder"}},
            {InputAction::BallPunch, Qt::Key_Space, {"a"}},
        };
        for (const auto &row : expected) {
            QCOMPARE(bindings.key(row.action), row.key);
            QCOMPARE(bindings.pads(row.action), row.pads);
        }
        // A fresh object must report isDefault, since the other tests read a change off it.
        QVERIFY(bindings.isDefault());
    }

    void everyActionIsFoundByItsName()
    {
        for (const InputActionInfo &info : inputActions())
            QCOMPARE(actionNamed(QString::fromLatin1(info.name)), std::optional(info.action));
        // The lookup uses the names listed by inputActions, not the enum spelling, so
        // "LeftStraight" finds nothing.
        QCOMPARE(actionNamed(QStringLiteral("LeftStraight")), std::nullopt);
        QCOMPARE(actionNamed(QString()), std::nullopt);
    }

    void aKeyHeldByAnotherActionOfThePlaceIsSwapped()
    {
        InputBindings bindings;
        // J belonged to RightStraight, which takes LeftStraight's old F.
        QVERIFY(bindings.bindKey(InputAction::LeftStraight, Qt::Key_J));
        QCOMPARE(bindings.key(InputAction::LeftStraight), int(Qt::Key_J));
        QCOMPARE(bindings.key(InputAction::RightStraight), int(Qt::Key_F));
        QVERIFY(!bindings.isDefault());
        // Space of the guard is also the rise's, a place of its own: the rise keeps it.
        QVERIFY(bindings.bindKey(InputAction::LeftBody, Qt::Key_Space));
        QCOMPARE(bindings.key(InputAction::Guard), int(Qt::Key_V));
        QCOMPARE(bindings.key(InputAction::GetUp), int(Qt::Key_Space));
        // Another place's key is shared, not swapped.
        QVERIFY(bindings.bindKey(InputAction::BagJab, Qt::Key_J));
        QCOMPARE(bindings.key(InputAction::LeftStraight), int(Qt::Key_J));
        QCOMPARE(bindings.key(InputAction::BagLeftStraight), int(Qt::Key_S));
    }

    void aButtonHeldByAnotherActionOfThePlaceIsSwapped()
    {
        InputBindings bindings;
        // The guard's two buttons go to the action whose button it takes.
        QVERIFY(bindings.bindPad(InputAction::Guard, QStringLiteral("x")));
        QCOMPARE(bindings.pads(InputAction::Guard), QStringList{"x"});
        QCOMPARE(bindings.pads(InputAction::LeftStraight), (QStringList{"righttrigger", "rightshoulder"}));
        // rightshoulder was LeftStraight's second button; RightBody's old b takes its spot, and
        // righttrigger stays first.
        QVERIFY(bindings.bindPad(InputAction::RightBody, QStringLiteral("rightshoulder")));
        QCOMPARE(bindings.pads(InputAction::RightBody), QStringList{"rightshoulder"});
        QCOMPARE(bindings.pads(InputAction::LeftStraight), (QStringList{"righttrigger", "b"}));
        // Binding the button an action already has keeps it alone.
        QVERIFY(bindings.bindPad(InputAction::LeftStraight, QStringLiteral("b")));
        // righttrigger is dropped rather than kept beside b.
        QCOMPARE(bindings.pads(InputAction::LeftStraight), QStringList{"b"});
        // After these swaps, no button of the fight place is held by more than one of its actions.
        for (const InputActionInfo &info : inputActions()) {
            if (info.place != InputPlace::Fight)
                continue;
            for (const QString &pad : padButtonNames())
                QVERIFY2(bindings.actionsOfPad(info.place, pad).size() <= 1, qPrintable(pad));
        }
    }

    void inputsThatWorkEveryWindowCannotBeBound_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pad");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << QString();
        QTest::newRow("Return") << int(Qt::Key_Return) << QString();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QString();
        QTest::newRow("Shift") << int(Qt::Key_Shift) << QString();
        // toCombined packs the modifier and the key into one int, the form bindKey takes; a key
        // with Ctrl is refused.
        QTest::newRow("Ctrl+F") << (Qt::ControlModifier | Qt::Key_F).toCombined() << QString();
        // A key of 0 is no key at all.
        QTest::newRow("no key") << 0 << QString();
        QTest::newRow("D-pad up") << 0 << QStringLiteral("dpup");
        QTest::newRow("guide") << 0 << QStringLiteral("guide");
        // Button names are matched exactly: an unknown name, or a known one in capitals, is
        // refused.
        QTest::newRow("unknown button") << 0 << QStringLiteral("z");
        QTest::newRow("button in capitals") << 0 << QStringLiteral("A");
    }
    void inputsThatWorkEveryWindowCannotBeBound()
    {
        QFETCH(int, key);
        QFETCH(QString, pad);
        InputBindings bindings;
        // Rows with no button test a key; the others test the button and leave key unused.
        QVERIFY(pad.isEmpty() ? !bindings.bindKey(InputAction::Guard, key)
                              : !bindings.bindPad(InputAction::Guard, pad));
        // A refused binding must not have moved any other action's input.
        QVERIFY(bindings.isDefault());
    }
};

// QTEST_APPLESS_MAIN creates no application object; these tests need none.
QTEST_APPLESS_MAIN(InputBindingsTest)
#include "test_input_bindings.moc"
