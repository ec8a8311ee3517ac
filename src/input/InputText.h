#pragma once

#include "input/core/InputBindings.h"

#include <QString>
#include <optional>

// Inputs as words, for the settings store and the driver's `bind`: a key by Qt's portable
// name (`F`, `Space`), a controller button as `pad:` and SDL's name (`pad:x`).

QString keyName(int key);
// The key a name stands for, if it is one key without modifiers.
std::optional<int> keyNamed(const QString &name);
// Binds one input to the action, as the Controls page does: a key replaces the action's key,
// a button its buttons. False, changing nothing, for a word that is no bindable input.
bool bindInput(InputBindings &bindings, InputAction action, const QString &input);
// Binds at most one key and any buttons at once: the buttons together replace the action's.
// False, changing nothing, for none, two keys, or a word that is no bindable input.
bool bindInputs(InputBindings &bindings, InputAction action, const QStringList &inputs);

// An action's inputs as the store keeps them: the key, then each button (`F pad:x`).
QString bindingText(const InputBindings &bindings, InputAction action);
// Sets an action's inputs from the store's words: exactly one key and at least one button.
// False, changing nothing, for words that are not that.
bool setBindingText(InputBindings &bindings, InputAction action, const QString &text);

// An action's inputs as players read them, for tooltips and the Controls page.
QString shownKey(const InputBindings &bindings, InputAction action);
QString shownPads(const InputBindings &bindings, InputAction action);
// "キー F、コントローラー x": a button's tooltip beside its caption.
QString shownInputs(const InputBindings &bindings, InputAction action);
