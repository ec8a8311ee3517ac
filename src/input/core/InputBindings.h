#pragma once

#include "input/core/InputActions.h"

#include <QList>
#include <QStringList>
#include <array>

// The inputs bound to each action: one key (a Qt::Key) and a list of controller buttons (SDL's
// names, any of which acts; one or two by default, none only when the settings store lists
// none). Starts at the defaults. Binding an input that another
// action of the same place holds swaps the two, so no input ever stands for two actions of
// one place.
class InputBindings
{
public:
    InputBindings();

    int key(InputAction action) const { return at(action).key; }
    const QStringList &pads(InputAction action) const { return at(action).pads; }

    // The action takes the key; an action of its place that had it takes this action's old key.
    // False, changing nothing, for a key that cannot be bound.
    bool bindKey(InputAction action, int key);
    // The button becomes the action's only one; an action of its place that had it takes this
    // action's old buttons instead. False, changing nothing, for a button that cannot be bound.
    bool bindPad(InputAction action, const QString &button) { return bindPads(action, {button}); }
    // The buttons become the action's; the first action of its place that loses one to it takes
    // this action's old buttons, others just lose theirs. False, changing nothing, when one of
    // them cannot be bound.
    bool bindPads(InputAction action, const QStringList &buttons);

    // The actions of the place bound to the key, or to the controller button.
    QList<InputAction> actionsOfKey(InputPlace place, int key) const;
    QList<InputAction> actionsOfPad(InputPlace place, const QString &button) const;

    bool isDefault() const;
    bool operator==(const InputBindings &) const = default;

private:
    struct Binding
    {
        int key = 0;
        QStringList pads;
        bool operator==(const Binding &) const = default;
    };

    Binding &at(InputAction action) { return m_bindings.at(static_cast<std::size_t>(action)); }
    const Binding &at(InputAction action) const { return m_bindings.at(static_cast<std::size_t>(action)); }

    std::array<Binding, InputActionCount> m_bindings;
};
