#pragma once

// Qt's own parts as the game wants them: the style grown with the window scale. (Their texts
// follow the game's language: LanguageSwitch.)
void applyQtLook();
