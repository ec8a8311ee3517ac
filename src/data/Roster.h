#pragma once

#include "data/CharaTable.h"

#include <QString>

// Fills every cell of the table with the starting roster of a new career:
// the captions, the player's default boxer and the seventeen opponents.
void subCharaDataLoad(CharaTable &chara);

// A roster text as the language in force shows it: an opponent's name, birthplace or
// description, or any row's ranking title. The table (and the save) keep the Japanese.
QString rosterText(const Cell &cell);
