#pragma once

#include "data/GameState.h"
#include "fightstats/core/FightLog.h"

#include <QString>

// The statistics file that belongs beside a save: NAME.bouts.txt for NAME.sav.
QString fightStatsPathFor(const QString &savePath);

enum class FightStatsWrite {
    Written,
    CannotWrite, // the disk or the folder refused it
    CannotHold,  // a session the file cannot hold, or more than MaxFightStatsFileBytes in all
};

// Writes the boxer's finished sessions to the file at path through a temporary file renamed
// over the old one only once every byte is written; when it is not written the old file is as it was.
FightStatsWrite writeFightStatsFile(const QString &path, const FightLog &log, const QString &boxerName);

// Why the statistics were started afresh rather than read from their file.
enum class FightStatsLoad {
    Loaded,
    Missing, // no statistics file beside the save
    Foreign, // another boxer's, or sessions the save has not reached
    Broken,  // unreadable, too large or not a statistics file
};

// The sessions read from the file at path for the career in the state, or, when the file is
// missing, belongs to another career or is broken, an empty log. Never fails: the reason is given in how.
FightLog readFightStatsFile(const QString &path, const GameState &state, FightStatsLoad *how = nullptr);
