#pragma once

#include "options/core/UiLanguage.h"

// The language of every text of the process. Japanese is the game's own: its texts as written
// and Qt's own dialogs and buttons from Qt's Japanese translation. English adds the game's
// English translation (built into the program) with Qt's own English, and the Latin face
// before the Gothic. Every window, open or hidden, takes the new texts before apply() returns
// (each widget retranslates on QEvent::LanguageChange).
namespace LanguageSwitch {
// Puts a language in force; the one already in force changes nothing.
void apply(UiLanguage language);
// The language in force; Japanese before any apply().
UiLanguage current();
} // namespace LanguageSwitch
