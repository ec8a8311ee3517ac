#pragma once

#include "options/core/GameOptions.h"

#include <QStringList>

// The language the game's texts are shown in.
enum class UiLanguage { Japanese, English };

// The language an option puts in force on a desktop whose user-interface languages are
// desktopLanguages, the preferred first (as QLocale::uiLanguages() gives them). Auto is
// Japanese when the first is Japanese or when the desktop names none (the C or POSIX
// locale, or no list at all), and English for any other language.
UiLanguage uiLanguageFor(GameOptions::Language option, const QStringList &desktopLanguages);
