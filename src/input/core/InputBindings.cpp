/*
 * Holds one key and a list of controller buttons for each action, starting from each action's
 * defaults. Binding an input first checks it and changes nothing if it cannot be bound. It then
 * hands the binder's old inputs to the actions of the same place that held the new ones, so an
 * input stays with one action per place. The lookups scan the action table by place. isDefault
 * compares the whole set with a freshly built one.
 */
#include "input/core/InputBindings.h"

InputBindings::InputBindings()
{
    for (const InputActionInfo &info : inputActions()) {
        Binding &binding = at(info.action);
        binding.key = info.defaultKey;
        // Null entries in an action's default buttons are skipped, so an action may start with
        // fewer buttons than slots.
        for (const char *pad : info.defaultPads)
            if (pad)
                binding.pads << QString::fromLatin1(pad);
    }
}

bool InputBindings::bindKey(InputAction action, int key)
{
    if (!isBindableKey(key))
        return false;
    Binding &binding = at(action);
    // If the action already holds the key, it is in this list itself and gets its own key back, so
    // nothing changes. Example: A holds 65 and B holds 66; bindKey(A, 66) gives B 65 and A 66.
    for (const InputAction other : actionsOfKey(actionInfo(action).place, key))
        at(other).key = binding.key;
    binding.key = key;
    return true;
}

bool InputBindings::bindPads(InputAction action, const QStringList &buttons)
{
    // Duplicates collapse to their first place. One unbindable button returns before any binding
    // is touched.
    QStringList bound;
    for (const QString &button : buttons) {
        if (!isBindablePadButton(button))
            return false;
        if (!bound.contains(button))
            bound << button;
    }
    Binding &binding = at(action);
    // The action's old buttons that it does not keep.
    QStringList freed;
    for (const QString &pad : std::as_const(binding.pads))
        if (!bound.contains(pad))
            freed << pad;
    for (const InputActionInfo &info : inputActions()) {
        if (info.place != actionInfo(action).place || info.action == action)
            continue;
        QStringList &pads = at(info.action).pads;
        QStringList kept;
        for (const QString &pad : std::as_const(pads))
            if (!bound.contains(pad))
                kept << pad;
        // An action that lost none of the new buttons is left alone.
        if (kept.size() == pads.size())
            continue;
        for (const QString &pad : std::as_const(freed))
            if (!kept.contains(pad))
                kept << pad;
        // Only the first action that lost a button receives the freed ones. Clearing here leaves
        // the later losers with just their remaining buttons.
        freed.clear();
        pads = kept;
    }
    binding.pads = bound;
    return true;
}

QList<InputAction> InputBindings::actionsOfKey(InputPlace place, int key) const
{
    QList<InputAction> actions;
    for (const InputActionInfo &info : inputActions())
        if (info.place == place && at(info.action).key == key)
            actions << info.action;
    return actions;
}

QList<InputAction> InputBindings::actionsOfPad(InputPlace place, const QString &button) const
{
    QList<InputAction> actions;
    for (const InputActionInfo &info : inputActions())
        if (info.place == place && at(info.action).pads.contains(button))
            actions << info.action;
    return actions;
}

bool InputBindings::isDefault() const
{
    return *this == InputBindings();
}
