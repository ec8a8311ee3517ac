#pragma once

#include "input/core/InputBindings.h"

// The player's choices that go past the original game. Every default is the original
// game's own behaviour, so a player who never opens the settings plays it unchanged.
struct GameOptions
{
    enum class Scale { Auto, Percent100, Percent150, Percent200, Percent300 };
    enum class RiseAssist { Off, Hold };
    enum class GuardCue { Colour, Outline };
    enum class Language { Auto, Japanese, English };
    enum class PadConfirm { A, B };

    // Size of every window: Auto follows the desktop's own scale.
    Scale scale = Scale::Auto;
    // Loudness of every sound, 0 to 100.
    int volume = 100;
    bool mute = false;
    // Hold: holding Space or the mouse on 立て！ counts as hammering it.
    RiseAssist riseAssist = RiseAssist::Off;
    // Outline: the guard circle also shows a thick outline and "ガード中" while guarding.
    GuardCue guardCue = GuardCue::Colour;
    // The language of every text: Auto follows the desktop (see UiLanguage).
    Language language = Language::Auto;
    // A controller rumbles briefly when the player takes a hit and long at a knockdown.
    bool rumble = true;
    // B: the controller's `b` confirms and `a` cancels.
    PadConfirm padConfirm = PadConfirm::A;
    // The keys and controller buttons of the fight and training actions.
    InputBindings bindings;
    // On: the fight statistics card opens by itself after each bout and sparring session.
    bool fightStats = false;

    bool operator==(const GameOptions &) const = default;
};
