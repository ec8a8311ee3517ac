/*
 * Turns each option of GameOptions into a word and back, through one small table of values and
 * words per enumerated or on/off option, with the volume read as plain digits. setOptionText and
 * optionText both pick the option by comparing its name in turn, so a name neither knows gives
 * false or an empty text. scaleFactor turns a scale into its multiplier.
 */
#include "options/core/OptionText.h"

#include <array>
#include <utility>

namespace {
// Each table lists every value of its enum once, so wordOf never falls through to its empty text
// for a value the enum declares.
const std::array<std::pair<GameOptions::Scale, const char *>, 5> ScaleWords{{
    {GameOptions::Scale::Auto, "auto"},
    {GameOptions::Scale::Percent100, "100"},
    {GameOptions::Scale::Percent150, "150"},
    {GameOptions::Scale::Percent200, "200"},
    {GameOptions::Scale::Percent300, "300"},
}};

// The word for an enum value and back, from a table of both.
template <typename Value, std::size_t N>
QString wordOf(const std::array<std::pair<Value, const char *>, N> &words, Value value)
{
    for (const auto &[known, word] : words)
        if (known == value)
            return QString::fromLatin1(word);
    // Reached only for a value that is not in the table; none of the tables here leaves a value
    // out.
    return {};
}

template <typename Value, std::size_t N>
bool valueOf(const std::array<std::pair<Value, const char *>, N> &words, const QString &text, Value &value)
{
    // The match is exact and case-sensitive: "On" or " on" matches no word.
    for (const auto &[known, word] : words)
        if (text == QLatin1String(word)) {
            // The target is written only on a match, so a failed parse leaves the option as it
            // was, which setOptionText's promise to the caller depends on.
            value = known;
            return true;
        }
    return false;
}

// mute, rumble and fightStats all read and write through this one table, and the bool is the
// stored value itself.
const std::array<std::pair<bool, const char *>, 2> OnOffWords{{{false, "off"}, {true, "on"}}};
const std::array<std::pair<GameOptions::RiseAssist, const char *>, 2> RiseAssistWords{{
    {GameOptions::RiseAssist::Off, "off"},
    {GameOptions::RiseAssist::Hold, "hold"},
}};
const std::array<std::pair<GameOptions::GuardCue, const char *>, 2> GuardCueWords{{
    {GameOptions::GuardCue::Colour, "colour"},
    {GameOptions::GuardCue::Outline, "outline"},
}};
const std::array<std::pair<GameOptions::Language, const char *>, 3> LanguageWords{{
    {GameOptions::Language::Auto, "auto"},
    {GameOptions::Language::Japanese, "ja"},
    {GameOptions::Language::English, "en"},
}};
const std::array<std::pair<GameOptions::PadConfirm, const char *>, 2> PadConfirmWords{{
    {GameOptions::PadConfirm::A, "a"},
    {GameOptions::PadConfirm::B, "b"},
}};

// Whole numbers 0 to 100 written plainly: no sign, blank, fraction or more than three digits.
bool volumeOf(const QString &text, int &volume)
{
    // The length check comes before the digit loop and caps the text at 999, so toInt cannot
    // overflow; "007" passes every check and reads as 7.
    if (text.isEmpty() || text.size() > 3)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int value = text.toInt();
    if (value > 100)
        return false;
    volume = value;
    return true;
}
} // namespace

// These names must be the ones setOptionText and optionText compare against; bindings has no name
// here and no word form.
QStringList optionNames()
{
    return {QStringLiteral("scale"),      QStringLiteral("volume"),     QStringLiteral("mute"),
            QStringLiteral("riseAssist"), QStringLiteral("guardCue"),   QStringLiteral("language"),
            QStringLiteral("rumble"),     QStringLiteral("padConfirm"), QStringLiteral("fightStats")};
}

bool setOptionText(GameOptions &options, const QString &name, const QString &value)
{
    // Each branch hands the field itself to its parser, which writes it only on success; an
    // unknown name reaches the final false without touching options.
    if (name == QLatin1String("scale"))
        return valueOf(ScaleWords, value, options.scale);
    if (name == QLatin1String("volume"))
        return volumeOf(value, options.volume);
    if (name == QLatin1String("mute"))
        return valueOf(OnOffWords, value, options.mute);
    if (name == QLatin1String("riseAssist"))
        return valueOf(RiseAssistWords, value, options.riseAssist);
    if (name == QLatin1String("guardCue"))
        return valueOf(GuardCueWords, value, options.guardCue);
    if (name == QLatin1String("language"))
        return valueOf(LanguageWords, value, options.language);
    if (name == QLatin1String("rumble"))
        return valueOf(OnOffWords, value, options.rumble);
    if (name == QLatin1String("padConfirm"))
        return valueOf(PadConfirmWords, value, options.padConfirm);
    if (name == QLatin1String("fightStats"))
        return valueOf(OnOffWords, value, options.fightStats);
    return false;
}

QString optionText(const GameOptions &options, const QString &name)
{
    if (name == QLatin1String("scale"))
        return wordOf(ScaleWords, options.scale);
    // Written as plain decimal, the form volumeOf reads, so every volume from 0 to 100 comes back
    // unchanged through setOptionText.
    if (name == QLatin1String("volume"))
        return QString::number(options.volume);
    if (name == QLatin1String("mute"))
        return wordOf(OnOffWords, options.mute);
    if (name == QLatin1String("riseAssist"))
        return wordOf(RiseAssistWords, options.riseAssist);
    if (name == QLatin1String("guardCue"))
        return wordOf(GuardCueWords, options.guardCue);
    if (name == QLatin1String("language"))
        return wordOf(LanguageWords, options.language);
    if (name == QLatin1String("rumble"))
        return wordOf(OnOffWords, options.rumble);
    if (name == QLatin1String("padConfirm"))
        return wordOf(PadConfirmWords, options.padConfirm);
    if (name == QLatin1String("fightStats"))
        return wordOf(OnOffWords, options.fightStats);
    return {};
}

// Auto and Percent100 share the 1.0 after the switch; Percent150 gives 1.5, so a size of 400
// becomes 600.
double scaleFactor(GameOptions::Scale scale)
{
    switch (scale) {
    case GameOptions::Scale::Percent150:
        return 1.5;
    case GameOptions::Scale::Percent200:
        return 2.0;
    case GameOptions::Scale::Percent300:
        return 3.0;
    case GameOptions::Scale::Auto:
    case GameOptions::Scale::Percent100:
        break;
    }
    return 1.0;
}
