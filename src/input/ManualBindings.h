#pragma once

#include "input/core/InputBindings.h"

#include <QString>

// The manual names the inputs in force: in a page, `<kbd class="key-ACTION">…</kbd>` shows the
// key bound to the action and `<span class="pads-ACTION">…</span>` its controller buttons, in
// place of the defaults the page is written with.
QString withBindings(const QString &html, const InputBindings &bindings);
