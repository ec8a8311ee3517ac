#pragma once

#include "replay/core/BoutFilm.h"

#include <QString>

class Game;

// Why a bout of the career cannot be watched.
enum class FilmProblem {
    None,
    NoSuchBout, // no such row in the fight record
    NoFilm,     // fought before films were kept, or its film was not kept
    TooLarge,
    Damaged,
    Foreign, // another career's film, or another bout's
    Layout,  // made by a version of the game that films differently
};

// The film of the bout on that row of the career's fight record, checked against the record.
FilmProblem filmOfBout(Game &game, int bout, BoutFilm &film);
// The sentence that tells the player why the bout cannot be watched.
QString filmProblemText(FilmProblem problem);
// Whether the film was made by this version of the game; another version's may play differently.
bool isFilmOfThisVersion(const BoutFilm &film);
