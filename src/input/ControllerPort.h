#pragma once

#include <QObject>
#include <QString>

// The game controllers attached to the machine, told as buttons going down and coming up by
// SDL's names (`a`, `dpup`, `righttrigger`, ...): a trigger pressed past its threshold is a
// button, and the left stick pushed past its dead zone is the D-pad.
class ControllerPort : public QObject
{
    Q_OBJECT
public:
    enum class Rumble { Short, Long };

    // Whether any controller is attached now.
    virtual bool attached() const = 0;
    // Rumbles that controller; nothing when it is gone or cannot rumble.
    virtual void rumble(int controller, Rumble rumble) = 0;

signals:
    // A button of that controller went down or came up, each once, in the order they happened.
    void button(int controller, const QString &name, bool down);
    // A controller was attached or removed.
    void attachedChanged();
};
