#pragma once

#include <QStringList>

// The faces the game's texts are drawn in: its Japanese Gothic, with a Latin face first while
// the game speaks English (the Gothic still draws what the Latin face has no glyph for, such
// as a boxer's Japanese name).

// The families every game font asks for, the one preferred first.
QStringList gameFontFamilies();
// Puts the Latin face first or takes it away, and gives every window and control whose font
// is the game's the new families at once, at the sizes and weights they have.
void setLatinFaceFirst(bool latinFirst);
