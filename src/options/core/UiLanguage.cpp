/*
 * Chooses the language the game's texts use: an explicit Japanese or English option decides alone,
 * and Auto looks only at the first desktop language, cut down to its lowercase language part.
 */
#include "options/core/UiLanguage.h"

namespace {
// "ja", "ja-JP", "ja_JP.UTF-8": the language is the part before any region or encoding.
QString languagePart(const QString &name)
{
    // The scan stops at the first separator, so "en_US.UTF-8" gives "en" and "C" gives "c"; a name
    // that starts with a separator gives an empty part.
    qsizetype end = 0;
    while (end < name.size() && name[end] != QLatin1Char('-') && name[end] != QLatin1Char('_') &&
           name[end] != QLatin1Char('.') && name[end] != QLatin1Char('@'))
        ++end;
    return name.left(end).toLower();
}

bool namesNoLanguage(const QString &language)
{
    return language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix");
}
} // namespace

UiLanguage uiLanguageFor(GameOptions::Language option, const QStringList &desktopLanguages)
{
    switch (option) {
    case GameOptions::Language::Japanese:
        return UiLanguage::Japanese;
    case GameOptions::Language::English:
        return UiLanguage::English;
    case GameOptions::Language::Auto:
        break;
    }
    const QString first =
        desktopLanguages.isEmpty() ? QString() : languagePart(desktopLanguages.constFirst().trimmed());
    if (namesNoLanguage(first) || first == QLatin1String("ja"))
        return UiLanguage::Japanese;
    return UiLanguage::English;
}
