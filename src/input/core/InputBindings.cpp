#include "input/core/InputBindings.h"

InputBindings::InputBindings()
{
    for (const InputActionInfo &info : inputActions()) {
        Binding &binding = at(info.action);
        binding.key = info.defaultKey;
        for (const char *pad : info.defaultPads)
            if (pad) binding.pads << QString::fromLatin1(pad);
    }
}

bool InputBindings::bindKey(InputAction action, int key)
{
    if (!isBindableKey(key)) return false;
    Binding &binding = at(action);
    for (const InputAction other : actionsOfKey(actionInfo(action).place, key))
        at(other).key = binding.key;
    binding.key = key;
    return true;
}

bool InputBindings::bindPad(InputAction action, const QString &button)
{
    if (!isBindablePadButton(button)) return false;
    Binding &binding = at(action);
    for (const InputAction other : actionsOfPad(actionInfo(action).place, button)) {
        if (other == action) continue;
        QStringList &pads = at(other).pads;
        QStringList taken;
        for (const QString &pad : pads)
            if (pad != button)
                taken << pad;
            else
                for (const QString &given : std::as_const(binding.pads))
                    if (!pads.contains(given)) taken << given;
        pads = taken;
    }
    binding.pads = {button};
    return true;
}

QList<InputAction> InputBindings::actionsOfKey(InputPlace place, int key) const
{
    QList<InputAction> actions;
    for (const InputActionInfo &info : inputActions())
        if (info.place == place && at(info.action).key == key) actions << info.action;
    return actions;
}

QList<InputAction> InputBindings::actionsOfPad(InputPlace place, const QString &button) const
{
    QList<InputAction> actions;
    for (const InputActionInfo &info : inputActions())
        if (info.place == place && at(info.action).pads.contains(button)) actions << info.action;
    return actions;
}

bool InputBindings::isDefault() const
{
    return *this == InputBindings();
}
