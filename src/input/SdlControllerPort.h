#pragma once

#include "input/ControllerPort.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>
#include <array>

struct _SDL_GameController;

// The controllers SDL's game-controller subsystem sees, and nothing more of SDL (no video, no
// signal handlers). It polls on a short timer of the game's own thread while a controller is
// attached and not at all while none is: a device appearing in /dev/input wakes it to look for
// a while. Without SDL's subsystem, /dev/input or udev it sees no controller and costs nothing.
class SdlControllerPort : public ControllerPort
{
    Q_OBJECT
public:
    // How often an attached controller is read, and how long a new device in /dev/input is looked
    // for (a controller's device becomes readable a moment after it appears).
    static constexpr int PollIntervalMs = 4;
    static constexpr int LookAfterDeviceMs = 3000;

    SdlControllerPort();
    // Stops every controller's rumble and closes it, then quits SDL.
    ~SdlControllerPort() override;
    SdlControllerPort(const SdlControllerPort &) = delete;
    SdlControllerPort &operator=(const SdlControllerPort &) = delete;

    bool attached() const override { return !m_controllers.isEmpty(); }
    void rumble(int controller, Rumble rumble) override;

    // Whether SDL's subsystem started.
    bool available() const { return m_available; }
    // Whether the port reads SDL on its timer now.
    bool polling() const { return m_poll.isActive(); }
    // Reads every event SDL has for the controllers now and tells their buttons, in order.
    void poll();

private:
    // A button of a controller as the player sees it: the D-pad and the left stick are one.
    enum Direction { Up, Down, Left, Right, Directions };
    struct Controller
    {
        _SDL_GameController *handle = nullptr;
        std::array<bool, Directions> pad{};
        std::array<bool, Directions> stick{};
        bool leftTrigger = false;
        bool rightTrigger = false;
    };

    void open(int deviceIndex);
    void close(int instance);
    void setDirection(int instance, Controller &controller, Direction direction, bool fromStick, bool down);
    void moveAxis(int instance, Controller &controller, int axis, int value);
    void updateTimer();

    bool m_available = false;
    QHash<int, Controller> m_controllers;
    QTimer m_poll;
    QFileSystemWatcher m_devices;
    // Set while a device that appeared in /dev/input is looked for.
    QTimer m_lookingForDevice;
};
