/*
 * Holds the fixed table of bindable actions, each with its settings name, place, label and default
 * key and buttons. It also holds the rules for which keys and controller buttons may be bound.
 */
#include "input/core/InputActions.h"

#include <QtGlobal>
#include <algorithm>

namespace {
// Each row must sit at its enum value's position, because actionInfo indexes by that value. Guard
// lists two buttons; the other rows fill the second slot with nullptr. Space is shared by Guard,
// GetUp and BallPunch, which are each in a different place.
const std::array<InputActionInfo, InputActionCount> Actions{{
    {InputAction::LeftStraight,
     "leftStraight",
     InputPlace::Fight,
     QT_TRANSLATE_NOOP("InputActions", "左ストレート"),
     Qt::Key_F,
     {"x", nullptr}},
    {InputAction::LeftBody,
     "leftBody",
     InputPlace::Fight,
     QT_TRANSLATE_NOOP("InputActions", "左ボディー"),
     Qt::Key_V,
     {"a", nullptr}},
    {InputAction::RightStraight,
     "rightStraight",
     InputPlace::Fight,
     QT_TRANSLATE_NOOP("InputActions", "右ストレート"),
     Qt::Key_J,
     {"y", nullptr}},
    {InputAction::RightBody,
     "rightBody",
     InputPlace::Fight,
     QT_TRANSLATE_NOOP("InputActions", "右ボディー"),
     Qt::Key_N,
     {"b", nullptr}},
    {InputAction::Guard,
     "guard",
     InputPlace::Fight,
     QT_TRANSLATE_NOOP("InputActions", "ガード"),
     Qt::Key_Space,
     {"righttrigger", "rightshoulder"}},
    {InputAction::GetUp,
     "getUp",
     InputPlace::Rise,
     QT_TRANSLATE_NOOP("InputActions", "立て！／休め！"),
     Qt::Key_Space,
     {"a", nullptr}},
    {InputAction::BagLeftHook,
     "bagLeftHook",
     InputPlace::SandBag,
     QT_TRANSLATE_NOOP("InputActions", "左フック"),
     Qt::Key_A,
     {"x", nullptr}},
    {InputAction::BagLeftStraight,
     "bagLeftStraight",
     InputPlace::SandBag,
     QT_TRANSLATE_NOOP("InputActions", "左ストレート"),
     Qt::Key_S,
     {"y", nullptr}},
    {InputAction::BagJab,
     "bagJab",
     InputPlace::SandBag,
     QT_TRANSLATE_NOOP("InputActions", "ジャブ"),
     Qt::Key_D,
     {"a", nullptr}},
    {InputAction::BagRightStraight,
     "bagRightStraight",
     InputPlace::SandBag,
     QT_TRANSLATE_NOOP("InputActions", "右ストレート"),
     Qt::Key_K,
     {"b", nullptr}},
    {InputAction::BagRightHook,
     "bagRightHook",
     InputPlace::SandBag,
     QT_TRANSLATE_NOOP("InputActions", "右フック"),
     Qt::Key_L,
     {"rightshoulder", nullptr}},
    {InputAction::BallPunch,
     "ballPunch",
     InputPlace::PunchingBall,
     QT_TRANSLATE_NOOP("InputActions", "パンチ"),
     Qt::Key_Space,
     {"a", nullptr}},
}};
} // namespace

const std::array<InputActionInfo, InputActionCount> &inputActions()
{
    return Actions;
}

const InputActionInfo &actionInfo(InputAction action)
{
    // `at` throws std::out_of_range for a value outside the table.
    return Actions.at(static_cast<std::size_t>(action));
}

std::optional<InputAction> actionNamed(const QString &name)
{
    // The match is exact and case-sensitive: "guard" gives Guard, while "Guard" gives nullopt.
    for (const InputActionInfo &info : Actions)
        if (name == QLatin1String(info.name))
            return info.action;
    return std::nullopt;
}

const QStringList &padButtonNames()
{
    // Built once on first call; the triggers appear here alongside the buttons.
    static const QStringList names{
        QStringLiteral("a"),
        QStringLiteral("b"),
        QStringLiteral("x"),
        QStringLiteral("y"),
        QStringLiteral("back"),
        QStringLiteral("guide"),
        QStringLiteral("start"),
        QStringLiteral("leftstick"),
        QStringLiteral("rightstick"),
        QStringLiteral("leftshoulder"),
        QStringLiteral("rightshoulder"),
        QStringLiteral("dpup"),
        QStringLiteral("dpdown"),
        QStringLiteral("dpleft"),
        QStringLiteral("dpright"),
        QStringLiteral("misc1"),
        QStringLiteral("paddle1"),
        QStringLiteral("paddle2"),
        QStringLiteral("paddle3"),
        QStringLiteral("paddle4"),
        QStringLiteral("touchpad"),
        QStringLiteral("lefttrigger"),
        QStringLiteral("righttrigger"),
    };
    return names;
}

bool isBindablePadButton(const QString &button)
{
    // Example: "start" passes; "dpup" fails on its prefix, "guide" is excluded by name, and a name
    // not in the list fails outright.
    return padButtonNames().contains(button) && !button.startsWith(QLatin1String("dp")) &&
           button != QLatin1String("guide");
}

bool isBindableKey(int key)
{
    // These keys are kept for moving the focus, confirming and cancelling, or are modifiers or the
    // unknown key.
    static constexpr std::array Reserved{
        Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Return,  Qt::Key_Enter,   Qt::Key_Escape,   Qt::Key_Shift,
        Qt::Key_Control, Qt::Key_Meta,    Qt::Key_Alt,     Qt::Key_AltGr,   Qt::Key_CapsLock, Qt::Key_NumLock,
        Qt::Key_Super_L, Qt::Key_Super_R, Qt::Key_Hyper_L, Qt::Key_Hyper_R, Qt::Key_unknown,
    };
    // Zero and negative keys fail, and so does a key combined with a modifier, such as Qt::Key_A
    // with Shift. Qt::Key_F passes; Qt::Key_Tab is reserved.
    return key > 0 && (key & Qt::KeyboardModifierMask) == 0 &&
           std::find(Reserved.begin(), Reserved.end(), key) == Reserved.end();
}
