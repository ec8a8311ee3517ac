// How soon a controller's button acts, and what reading the controllers costs.
//
// Opens the sandbag workout in the game's windows with SDL's controllers (run it under Xvfb
// or the offscreen platform: xvfb-run -a ./bench_pad_latency) and a virtual controller SDL sees
// as a real one. Each press is given at a random moment: the button goes down and SDL reads the
// device, so the event has reached the process; the time until the jab's click is handled is
// the latency. Then it measures the processor time the program takes per second of wall time
// while it waits, with the controller attached and with none.

#include "app/Game.h"
#include "app/GamePorts.h"
#include "data/Roster.h"
#include "hub/MainCommand.h"
#include "input/SdlControllerPort.h"
#include "platform/Twips.h"
#include "training/SandBag.h"

#include <SDL.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
constexpr int Presses = 500;
constexpr int IdleSeconds = 5;

double percentile(std::vector<double> sorted, double fraction)
{
    std::sort(sorted.begin(), sorted.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[index];
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Processor milliseconds the whole program takes per second of wall time while it waits.
double idleCpuPerSecond()
{
    const std::clock_t before = std::clock();
    runFor(IdleSeconds * 1000);
    return 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / IdleSeconds;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(gothicFont(9, false));

    // Boxes and sounds are scripted; the controllers are SDL's, as in the game.
    Game::Ports ports = scriptedPorts(nullptr);
    auto sdl = std::make_unique<SdlControllerPort>();
    SdlControllerPort &port = *sdl;
    ports.controllers = std::move(sdl);
    Game game(std::move(ports));
    if (!port.available()) {
        std::printf("SDL's game-controller subsystem did not start: %s\n", SDL_GetError());
        return 1;
    }
    GameState &state = game.state();
    subCharaDataLoad(state.Chara);
    state.Chara(CharaTable::PlayerRow, CharaTable::Name) = QStringLiteral("山田");
    state.varNowDate = 1;
    state.varNextDate = 10;
    state.varNextEnemy = 2;
    state.varKaisen = 4;
    state.varSetsumeiOff[ActivitySandBag] = 1;
    // Strength enough for every jab: a boxer who runs out collapses and the workout ends.
    state.Chara(CharaTable::PlayerRow, CharaTable::Strength) = 10000000;
    MainCommand &hub = game.hub();
    hub.refreshCareer();
    hub.show();
    hub.findChild<QAbstractButton *>(QStringLiteral("cmdCommand(0)"))->click();
    SandBag &screen = game.sandBag();
    QApplication::setActiveWindow(&screen);

    const double noneCpu = idleCpuPerSecond();
    const bool pollingWithNone = port.polling();

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick *joystick = SDL_JoystickOpen(index);
    // The virtual triggers rest at the bottom of their axes, as a real pad's do.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    port.poll();
    runFor(100);

    QElapsedTimer wall;
    wall.start();
    qint64 reached = -1;
    QEventLoop *waiting = nullptr;
    std::vector<double> latenciesUs;
    auto *jab = screen.findChild<QAbstractButton *>(QStringLiteral("Punch(2)"));
    QObject::connect(jab, &QAbstractButton::clicked, [&] {
        if (reached >= 0)
            latenciesUs.push_back(static_cast<double>(wall.nsecsElapsed() - reached) / 1000.0);
        reached = -1;
        if (waiting)
            waiting->quit();
    });
    for (int press = 0; press < Presses; ++press) {
        // A moment anywhere between two polls, and past any tick of the screen's clock.
        runFor(5 + QRandomGenerator::global()->bounded(10));
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
        SDL_JoystickUpdate();
        reached = wall.nsecsElapsed();
        QEventLoop loop;
        waiting = &loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        waiting = nullptr;
        SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
        SDL_JoystickUpdate();
    }
    const double attachedCpu = idleCpuPerSecond();
    const bool pollingAttached = port.polling();
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    runFor(100);

    if (latenciesUs.size() < Presses) {
        std::printf("only %zu of %d presses were handled\n", latenciesUs.size(), Presses);
        return 1;
    }
    std::printf("controller button to its click, %zu presses at random moments (%s, polled every %d ms)\n",
                latenciesUs.size(), qPrintable(QApplication::platformName()), SdlControllerPort::PollIntervalMs);
    std::printf("  median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n", percentile(latenciesUs, 0.5) / 1000.0,
                percentile(latenciesUs, 0.99) / 1000.0,
                *std::max_element(latenciesUs.begin(), latenciesUs.end()) / 1000.0);
    std::printf("processor time while waiting, per second of wall time (%d s each)\n", IdleSeconds);
    std::printf("  no controller: %.3f ms (polling: %s)\n", noneCpu, pollingWithNone ? "yes" : "no");
    std::printf("  one controller: %.3f ms (polling: %s)\n", attachedCpu, pollingAttached ? "yes" : "no");
    std::printf("  after it is removed: polling: %s\n", port.polling() ? "yes" : "no");
    return 0;
}
