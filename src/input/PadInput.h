#pragma once

#include "input/ControllerPort.h"
#include "platform/core/Timer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class Game;
class QWidget;

// A controller's buttons as the keys they stand for, pressed on the game's active window: the
// screens' own buttons (a punch, the guard) as their keys, and in every window the D-pad as Tab
// and the arrows, confirm as Enter and cancel as Esc. Each key goes through the window's own key
// handling, so a button does only what its key could do there and is recorded as that key.
class PadInput : public QObject
{
    Q_OBJECT
public:
    // Held up or down, the D-pad moves the focus again after this long, then at this pace.
    static constexpr qint64 RepeatDelayMs = 400;
    static constexpr qint64 RepeatIntervalMs = 100;

    // Runs a delivery as one input of the player's (the clock brought up to now, the recorder told).
    using InputBracket = std::function<void(QWidget &window, const std::function<void()> &deliver)>;

    PadInput(Game &game, ControllerPort &port);

    // A button of that controller went down or came up: where the port's buttons enter, and the
    // script driver's. It acts on the active window of the game, and not at all while none is.
    void button(int controller, const QString &name, bool down);
    // Whether the port's controllers act on the game now; off while a replay plays.
    void setAccepting(bool accepting);
    void setInputBracket(InputBracket bracket) { m_bracket = std::move(bracket); }
    // A short rumble for a hit taken, a long one at a knockdown, on the controller used last,
    // when the player wants rumble.
    void rumble(ControllerPort::Rumble rumble);
    // Whether that is the name of a button a controller has.
    static bool isButton(const QString &name);
    // The key a button stands for on that window now (Qt::Key_unknown for none).
    Qt::Key keyFor(const QWidget &window, const QString &button) const;

private:
    struct Held
    {
        QPointer<QWidget> window;
        Qt::Key key = Qt::Key_unknown;
    };

    void press(QWidget &window, const QString &button);
    void release(const QString &button);
    void letGoOfAll();
    void repeatFocusMove();
    void deliver(QWidget &window, const std::function<void()> &stroke);

    Game &m_game;
    ControllerPort &m_port;
    InputBracket m_bracket;
    bool m_accepting = true;
    int m_lastUsed = -1;
    QHash<QString, Held> m_held;
    QString m_repeating;
    Timer m_repeat;
};
