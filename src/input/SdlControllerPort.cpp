/*
 * Reads game controllers through SDL and turns their events into named button presses and
 * releases. The D-pad and left stick merge into four direction buttons, and the analog triggers
 * become buttons with hysteresis. Opened controllers are kept by SDL instance id with their held
 * state. Polling runs only while a controller is open or a new device is being looked for. Closing
 * a controller emits the release of each direction and trigger it held.
 */
#include "input/SdlControllerPort.h"

#include <SDL.h>

#include <QFileInfo>

namespace {
// Past half way a trigger is pressed, and back under a third it is let go, so a finger
// resting near the threshold does not flicker.
constexpr int TriggerPressed = 16384;
// Example for the trigger thresholds: from released, 12000 stays released because it is not above
// 16384; once held, 12000 stays held because it is above 10923.
constexpr int TriggerReleased = 10923;
// The left stick's dead zone: past it the stick is a direction, back inside it none.
constexpr int StickPressed = 16000;
constexpr int StickReleased = 12000;

// Strengths are on SDL's 0 to 0xFFFF scale and apply to both motors; the long rumble runs at full
// strength.
constexpr Uint16 ShortRumbleStrength = 0x6000;
constexpr Uint32 ShortRumbleMs = 120;
constexpr Uint16 LongRumbleStrength = 0xFFFF;
constexpr Uint32 LongRumbleMs = 600;

// Indexed by Direction, so the order must stay Up, Down, Left, Right.
const QString DirectionNames[] = {QStringLiteral("dpup"), QStringLiteral("dpdown"), QStringLiteral("dpleft"),
                                  QStringLiteral("dpright")};
const QString DevicesFolder = QStringLiteral("/dev/input");
} // namespace

SdlControllerPort::SdlControllerPort()
{
    // The program's signals are its own (a replay stopped by SIGTERM still cleans up), and SDL
    // is asked for nothing but its controllers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // When this fails, nothing below is set up: no watcher, no first poll. poll() and the
    // destructor then do nothing.
    m_available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // A precise timer keeps the 4 ms interval from being coarsened.
    m_poll.setTimerType(Qt::PreciseTimer);
    m_poll.setInterval(PollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, &SdlControllerPort::poll);
    // A single-shot look window: when it expires, updateTimer stops polling again if no controller
    // turned up.
    m_lookingForDevice.setSingleShot(true);
    m_lookingForDevice.setInterval(LookAfterDeviceMs);
    connect(&m_lookingForDevice, &QTimer::timeout, this, &SdlControllerPort::updateTimer);
    if (!m_available)
        return;
    // The folder is watched only if it exists and the watch is accepted; otherwise only
    // controllers present at startup are seen.
    if (QFileInfo(DevicesFolder).isDir() && m_devices.addPath(DevicesFolder))
        connect(&m_devices, &QFileSystemWatcher::directoryChanged, this, [this] {
            // The window starts before updateTimer, so the timer finds it active and starts
            // polling.
            m_lookingForDevice.start();
            updateTimer();
        });
    // The first poll opens controllers already plugged in and starts the timer if any opened.
    poll();
}

SdlControllerPort::~SdlControllerPort()
{
    if (!m_available)
        return;
    // The timer stops first so that no poll runs while the handles are closed.
    m_poll.stop();
    for (const Controller &controller : std::as_const(m_controllers)) {
        // A zero rumble stops any rumble still running before the handle closes.
        SDL_GameControllerRumble(controller.handle, 0, 0, 0);
        SDL_GameControllerClose(controller.handle);
    }
    m_controllers.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Quit SDL once nothing of it is in use any more.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

void SdlControllerPort::rumble(int controller, Rumble rumble)
{
    // A number with no open controller, such as one pulled out, is ignored.
    const auto found = m_controllers.constFind(controller);
    if (found == m_controllers.constEnd())
        return;
    const bool isLong = rumble == Rumble::Long;
    const Uint16 strength = isLong ? LongRumbleStrength : ShortRumbleStrength;
    SDL_GameControllerRumble(found->handle, strength, strength, isLong ? LongRumbleMs : ShortRumbleMs);
}

void SdlControllerPort::poll()
{
    if (!m_available)
        return;
    // SDL gives every change since the last poll in order, so a press and its release between
    // two polls are both told.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device SDL gives a device index; for a removed one, an instance id.
            open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Events from controllers that were never opened are dropped.
            const auto found = m_controllers.find(event.cbutton.which);
            if (found == m_controllers.end())
                break;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            const auto pressed = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            switch (pressed) {
            case SDL_CONTROLLER_BUTTON_DPAD_UP:
                // D-pad buttons go through setDirection, so they merge with the stick instead of
                // being emitted directly.
                setDirection(found.key(), *found, Up, false, down);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                setDirection(found.key(), *found, Down, false, down);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                setDirection(found.key(), *found, Left, false, down);
                break;
            case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                setDirection(found.key(), *found, Right, false, down);
                break;
            default:
                // The other buttons are emitted under SDL's own names, such as "a" or
                // "rightshoulder"; a button SDL has no name for is skipped.
                if (const char *name = SDL_GameControllerGetStringForButton(pressed))
                    emit button(found.key(), QString::fromLatin1(name), down);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto found = m_controllers.find(event.caxis.which);
            if (found != m_controllers.end())
                moveAxis(found.key(), *found, event.caxis.axis, event.caxis.value);
            break;
        }
        default:
            break;
        }
    }
    // Run after every poll, so removing the last controller stops the timer once the look window
    // is over.
    updateTimer();
}

void SdlControllerPort::open(int deviceIndex)
{
    SDL_GameController *handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle)
        return;
    // Keyed by instance id, because button and axis events carry that id.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    if (m_controllers.contains(instance)) {
        // Told twice (present at the start, and announced): one handle is enough.
        SDL_GameControllerClose(handle);
        return;
    }
    m_controllers.insert(instance, Controller{handle});
    emit attachedChanged();
}

void SdlControllerPort::close(int instance)
{
    const auto found = m_controllers.find(instance);
    if (found == m_controllers.end())
        return;
    // What it held comes up: a controller pulled out mid-guard does not guard for ever.
    for (int direction = 0; direction < Directions; ++direction) {
        // Clearing pad and stick for each direction emits a release only for a direction that was
        // on.
        setDirection(instance, *found, Direction(direction), false, false);
        setDirection(instance, *found, Direction(direction), true, false);
    }
    // A trigger at 0 releases it only if it was held.
    moveAxis(instance, *found, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    moveAxis(instance, *found, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    // The handle is taken out before erase, which invalidates the iterator.
    SDL_GameController *handle = found->handle;
    m_controllers.erase(found);
    SDL_GameControllerClose(handle);
    emit attachedChanged();
}

void SdlControllerPort::setDirection(int instance, Controller &controller, Direction direction, bool fromStick,
                                     bool down)
{
    // A direction is held while the pad or the stick holds it. Example: pad up held, then the
    // stick pushed up, gives no event; releasing the pad while the stick stays up gives no release
    // either.
    const bool before = controller.pad[direction] || controller.stick[direction];
    (fromStick ? controller.stick : controller.pad)[direction] = down;
    const bool after = controller.pad[direction] || controller.stick[direction];
    if (after != before)
        emit button(instance, DirectionNames[direction], after);
}

void SdlControllerPort::moveAxis(int instance, Controller &controller, int axis, int value)
{
    switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        const bool right = axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        bool &held = right ? controller.rightTrigger : controller.leftTrigger;
        // A held trigger needs a lower value to stay held than a released one needs to be pressed.
        const bool now = held ? value > TriggerReleased : value > TriggerPressed;
        if (now != held) {
            held = now;
            emit button(instance, right ? QStringLiteral("righttrigger") : QStringLiteral("lefttrigger"), now);
        }
        break;
    }
    case SDL_CONTROLLER_AXIS_LEFTX:
    case SDL_CONTROLLER_AXIS_LEFTY: {
        const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY;
        // SDL's stick grows downwards and rightwards.
        const Direction towards = vertical ? Down : Right;
        const Direction away = vertical ? Up : Left;
        const bool towardsHeld = controller.stick[towards];
        const bool awayHeld = controller.stick[away];
        // Both sides of the axis are worked out on every event, so a flick across the centre
        // releases one direction and presses the other. Example: 14000 presses nothing from rest,
        // but keeps Right held once it is held.
        setDirection(instance, controller, towards, true, towardsHeld ? value > StickReleased : value > StickPressed);
        setDirection(instance, controller, away, true, awayHeld ? value < -StickReleased : value < -StickPressed);
        break;
    }
    // The right stick and other axes are ignored.
    default:
        break;
    }
}

void SdlControllerPort::updateTimer()
{
    // Polling is wanted while a controller is open or the look window runs.
    const bool wanted = !m_controllers.isEmpty() || m_lookingForDevice.isActive();
    if (wanted && !m_poll.isActive())
        m_poll.start();
    else if (!wanted && m_poll.isActive())
        m_poll.stop();
}
