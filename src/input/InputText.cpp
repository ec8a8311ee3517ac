/*
 * Converts inputs to and from words: a key by Qt's portable name, a controller button by a pad:
 * prefix. bindInputs and setBindingText parse the words, bind them on a copy and assign the copy
 * back only when every bind succeeds, so a failure leaves the caller's bindings untouched.
 * bindingText writes the form that setBindingText reads.
 */
#include "input/InputText.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace {
const QString PadPrefix = QStringLiteral("pad:");
} // namespace

QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

std::optional<int> keyNamed(const QString &name)
{
    // A comma would read as a sequence of keys, and a blank as none.
    if (name.isEmpty() || name.contains(QLatin1Char(',')) || name.trimmed() != name)
        return std::nullopt;
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // A key with modifiers is refused: Ctrl+F parses as one key yet gives nothing.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return std::nullopt;
    const int key = sequence[0].key();
    if (!isBindableKey(key))
        return std::nullopt;
    return key;
}

bool bindInput(InputBindings &bindings, InputAction action, const QString &input)
{
    return bindInputs(bindings, action, {input});
}

bool bindInputs(InputBindings &bindings, InputAction action, const QStringList &inputs)
{
    std::optional<int> key;
    QStringList pads;
    for (const QString &input : inputs) {
        if (input.startsWith(PadPrefix)) {
            pads << input.mid(PadPrefix.size());
            continue;
        }
        // A second key fails the whole call before anything is bound.
        if (key)
            return false;
        key = keyNamed(input);
        if (!key)
            return false;
    }
    InputBindings bound = bindings;
    // An empty list fails. Buttons alone leave the key as it was, and a key alone leaves the
    // buttons as they were.
    if (inputs.isEmpty() || (key && !bound.bindKey(action, *key)) ||
        (!pads.isEmpty() && !bound.bindPads(action, pads)))
        return false;
    bindings = bound;
    return true;
}

QString bindingText(const InputBindings &bindings, InputAction action)
{
    QStringList words{keyName(bindings.key(action))};
    for (const QString &pad : bindings.pads(action))
        words << PadPrefix + pad;
    return words.join(QLatin1Char(' '));
}

bool setBindingText(InputBindings &bindings, InputAction action, const QString &text)
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The first word must be the key, so a stored text that starts with a button is refused.
    if (words.isEmpty() || words.front().startsWith(PadPrefix))
        return false;
    const std::optional<int> key = keyNamed(words.front());
    QStringList pads;
    for (const QString &word : words.mid(1)) {
        if (!word.startsWith(PadPrefix))
            return false;
        pads << word.mid(PadPrefix.size());
    }
    InputBindings bound = bindings;
    if (!key || !bound.bindKey(action, *key) || !bound.bindPads(action, pads))
        return false;
    bindings = bound;
    return true;
}

QString shownKey(const InputBindings &bindings, InputAction action)
{
    return keyName(bindings.key(action));
}

QString shownPads(const InputBindings &bindings, InputAction action)
{
    return bindings.pads(action).join(QStringLiteral(" / "));
}

QString shownInputs(const InputBindings &bindings, InputAction action)
{
    // With no buttons bound, only the key is shown, as in キー F.
    if (bindings.pads(action).isEmpty())
        return QCoreApplication::translate("InputText", "キー %1").arg(shownKey(bindings, action));
    return QCoreApplication::translate("InputText", "キー %1、コントローラー %2")
        .arg(shownKey(bindings, action), shownPads(bindings, action));
}
