#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Every action a player can bind to a key or a controller button, with its default inputs.
enum class InputAction {
    LeftStraight,
    LeftBody,
    RightStraight,
    RightBody,
    Guard,
    GetUp,
    BagLeftHook,
    BagLeftStraight,
    BagJab,
    BagRightStraight,
    BagRightHook,
    BallPunch,
};

// Where an action acts. Two actions of one place never share an input; actions of different
// places may. GetUp has a place of its own: it acts only while 立て！ or 休め！ shows, and then
// its input goes to that button before the punches or the guard see it (Space both guards
// and gets up, as it always has).
enum class InputPlace { Fight, Rise, SandBag, PunchingBall };

struct InputActionInfo
{
    InputAction action;
    // The action's name in the settings store and in the driver's `bind`.
    const char *name;
    InputPlace place;
    // What the Controls page calls it: a source text of the "InputActions" translation context.
    const char *label;
    // A Qt::Key.
    int defaultKey;
    // Controller buttons by SDL's names; any of them acts (nullptr fills the rest).
    std::array<const char *, 2> defaultPads;
};

inline constexpr std::size_t InputActionCount = 12;

// Every action, in the order the Controls page lists them.
const std::array<InputActionInfo, InputActionCount> &inputActions();
const InputActionInfo &actionInfo(InputAction action);
std::optional<InputAction> actionNamed(const QString &name);
// The translation context of the actions' labels.
inline constexpr const char *InputActionsContext = "InputActions";

// SDL's names of a game controller's buttons and triggers.
const QStringList &padButtonNames();
// Whether a controller button may be bound: every one but the D-pad, which moves between
// the controls in every window, and the guide button, which belongs to the system.
bool isBindablePadButton(const QString &button);
// Whether a key (a Qt::Key, without modifiers) may be bound: not a modifier, and none of the
// keys that work every window (Tab, Enter, Esc).
bool isBindableKey(int key);
