#include "input/PadInput.h"

#include "app/Game.h"
#include "input/KeyBindings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace {
// Where a screen's buttons act: the fight, the sandbag and the punching ball by their objectNames.
std::optional<InputPlace> placeOf(const QWidget &window)
{
    const QString name = window.objectName();
    if (name == QLatin1String("Spar"))
        return InputPlace::Fight;
    if (name == QLatin1String("SandBag"))
        return InputPlace::SandBag;
    if (name == QLatin1String("PunchingBall"))
        return InputPlace::PunchingBall;
    return std::nullopt;
}

bool movesFocus(Qt::Key key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// A key as the keyboard gives it to the window's focused widget, or to the window when none has the focus.
void sendKey(QWidget &window, Qt::Key key, QEvent::Type type, bool autoRepeat = false)
{
    QWidget *receiver = window.focusWidget() ? window.focusWidget() : &window;
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QString text;
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        text = QChar(char16_t(key)).toLower();
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QCoreApplication::sendEvent(receiver, &event);
}
} // namespace

PadInput::PadInput(Game &game, ControllerPort &port)
    : m_game(game), m_port(port), m_repeat(game.scheduler(), [this] { repeatFocusMove(); })
{
    connect(&port, &ControllerPort::button, this, [this](int controller, const QString &name, bool down) {
        if (m_accepting || !down)
            button(controller, name, down);
    });
}

void PadInput::setAccepting(bool accepting)
{
    m_accepting = accepting;
    if (!accepting)
        letGoOfAll();
}

void PadInput::rumble(ControllerPort::Rumble rumble)
{
    if (m_game.options().rumble && m_lastUsed >= 0)
        m_port.rumble(m_lastUsed, rumble);
}

bool PadInput::isButton(const QString &name)
{
    return padButtonNames().contains(name);
}

Qt::Key PadInput::keyFor(const QWidget &window, const QString &button) const
{
    const InputBindings &bindings = m_game.options().bindings;
    if (const std::optional<InputPlace> place = placeOf(window)) {
        // On 立て！ or 休め！ the rise's buttons click it before the punches or the guard see them.
        const auto *wakeUp = window.findChild<QAbstractButton *>(QStringLiteral("WakeUp"));
        if (*place == InputPlace::Fight && wakeUp && KeyBindings::canClick(wakeUp))
            if (const QList<InputAction> rise = bindings.actionsOfPad(InputPlace::Rise, button); !rise.isEmpty())
                return Qt::Key(bindings.key(rise.first()));
        if (const QList<InputAction> actions = bindings.actionsOfPad(*place, button); !actions.isEmpty())
            return Qt::Key(bindings.key(actions.first()));
    }
    const bool confirmIsA = m_game.options().padConfirm == GameOptions::PadConfirm::A;
    if (button == QLatin1String(confirmIsA ? "a" : "b"))
        return Qt::Key_Return;
    if (button == QLatin1String(confirmIsA ? "b" : "a"))
        return Qt::Key_Escape;
    if (button == QLatin1String("dpup"))
        return Qt::Key_Backtab;
    if (button == QLatin1String("dpdown"))
        return Qt::Key_Tab;
    if (button == QLatin1String("dpleft"))
        return Qt::Key_Left;
    if (button == QLatin1String("dpright"))
        return Qt::Key_Right;
    return Qt::Key_unknown;
}

void PadInput::button(int controller, const QString &name, bool down)
{
    if (!down) {
        // A controller that is no longer the one playing let go of everything when the other took over.
        if (controller == m_lastUsed)
            release(name);
        return;
    }
    // The game's windows hear a controller only while one of them is the active window, as
    // they hear the keyboard.
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return;
    if (controller != m_lastUsed) {
        letGoOfAll();
        m_lastUsed = controller;
    }
    press(*window, name);
}

void PadInput::press(QWidget &window, const QString &button)
{
    if (m_held.contains(button))
        return;
    const Qt::Key key = keyFor(window, button);
    if (key == Qt::Key_unknown)
        return;
    // The key goes up where it went down, whatever the button stands for by then.
    m_held.insert(button, Held{&window, key});
    deliver(window, [&window, key] { sendKey(window, key, QEvent::KeyPress); });
    if (movesFocus(key)) {
        m_repeating = button;
        m_repeat.setInterval(RepeatDelayMs);
        m_repeat.setEnabled(true);
    }
}

void PadInput::release(const QString &button)
{
    const Held held = m_held.take(button);
    if (button == m_repeating) {
        m_repeating.clear();
        m_repeat.setEnabled(false);
    }
    if (QWidget *window = held.window)
        deliver(*window, [window, key = held.key] { sendKey(*window, key, QEvent::KeyRelease); });
}

void PadInput::letGoOfAll()
{
    const QStringList held = m_held.keys();
    for (const QString &button : held)
        release(button);
}

void PadInput::repeatFocusMove()
{
    const Held held = m_held.value(m_repeating);
    m_repeat.setInterval(RepeatIntervalMs);
    // Only where the focus is moving now: a window that has lost the keyboard stops the repeat.
    QWidget *window = held.window;
    if (!window || QApplication::activeWindow() != window) {
        m_repeat.setEnabled(false);
        return;
    }
    sendKey(*window, held.key, QEvent::KeyPress, true);
}

void PadInput::deliver(QWidget &window, const std::function<void()> &stroke)
{
    if (m_bracket)
        m_bracket(window, stroke);
    else
        stroke();
}
