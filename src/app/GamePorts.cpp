/*
 * Builds the two sets of ports a Game is constructed from: one wired to Qt boxes, sound and
 * settings, the system locale, SDL controllers and a real process exit, the other to doubles that
 * write to a transcript and keep settings in memory. Each set gets its own fresh Random.
 * scriptedPorts leaves desktopLanguages empty, so a scripted game ignores the desktop's languages.
 */
#include "app/GamePorts.h"

#include "input/ScriptedControllerPort.h"
#include "input/SdlControllerPort.h"
#include "platform/QtHelp.h"
#include "platform/QtPrompter.h"
#include "platform/QtSettings.h"
#include "platform/QtSound.h"
#include "platform/QtSysInfo.h"
#include "platform/RecordingHelp.h"
#include "platform/RecordingSound.h"
#include "platform/RecordingSysInfo.h"
#include "platform/ScriptedPrompter.h"

#include <QLocale>

Game::Ports realPorts()
{
    Game::Ports ports;
    ports.random = std::make_unique<Random>();
    ports.prompter = std::make_unique<QtPrompter>();
    ports.sound = std::make_unique<QtSound>();
    ports.settings = std::make_unique<QtSettings>();
    ports.terminator = std::make_unique<ProcessTerminator>();
    ports.help = std::make_unique<QtHelp>();
    ports.sysInfo = std::make_unique<QtSysInfo>();
    ports.desktopLanguages = QLocale::system().uiLanguages();
    ports.controllers = std::make_unique<SdlControllerPort>();
    return ports;
}

Game::Ports scriptedPorts(Transcript *transcript, ScriptedPrompter **prompter, RecordingSound **sound)
{
    Game::Ports ports;
    ports.random = std::make_unique<Random>();
    auto scriptedPrompter = std::make_unique<ScriptedPrompter>(transcript);
    auto recordingSound = std::make_unique<RecordingSound>(transcript);
    // The raw pointers are taken before the doubles move into ports, because after the move the
    // locals are empty; the objects themselves now belong to the returned ports.
    if (prompter)
        *prompter = scriptedPrompter.get();
    if (sound)
        *sound = recordingSound.get();
    ports.prompter = std::move(scriptedPrompter);
    ports.sound = std::move(recordingSound);
    ports.settings = std::make_unique<MemorySettings>();
    ports.terminator = std::make_unique<RecordingTerminator>(transcript);
    ports.help = std::make_unique<RecordingHelp>(transcript);
    ports.sysInfo = std::make_unique<RecordingSysInfo>(transcript);
    ports.controllers = std::make_unique<ScriptedControllerPort>();
    return ports;
}
