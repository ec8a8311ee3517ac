#include "options/OptionsStore.h"

#include "input/InputText.h"
#include "options/core/OptionText.h"
#include "platform/Settings.h"

namespace {
QString storeKey(const QString &name)
{
    return name.front().toUpper() + name.mid(1);
}

QString bindingKey(const InputActionInfo &info)
{
    return QStringLiteral("Bindings/") + QLatin1String(info.name);
}

// A value of another type (a list from a hand-edited line with commas) reads as no text.
QString storedText(const Settings &settings, const QString &key)
{
    const QVariant stored = settings.value(key);
    return stored.canConvert<QString>() ? stored.toString().trimmed() : QString();
}
} // namespace

GameOptions loadOptions(const Settings &settings)
{
    GameOptions options;
    for (const QString &name : optionNames())
        setOptionText(options, name, storedText(settings, storeKey(name)));
    // Each entry binds as the Controls page would, so even a hand-edited store that doubles an
    // input leaves no input standing for two actions of one place.
    for (const InputActionInfo &info : inputActions()) {
        const QString stored = storedText(settings, bindingKey(info));
        if (!stored.isEmpty())
            setBindingText(options.bindings, info.action, stored);
    }
    return options;
}

void saveOptions(Settings &settings, const GameOptions &options)
{
    for (const QString &name : optionNames())
        settings.setValue(storeKey(name), optionText(options, name));
    for (const InputActionInfo &info : inputActions())
        settings.setValue(bindingKey(info), bindingText(options.bindings, info.action));
}
