#pragma once

#include "replay/core/BoutFilm.h"

#include <QList>

// A stretch of a film's game time.
struct FilmScene
{
    qint64 fromMs = 0;
    qint64 toMs = 0;
    bool operator==(const FilmScene &other) const = default;
};

// The knockdowns of a film as scenes: the seconds before each and the fall itself, in order,
// one scene where two overlap, each inside the film.
QList<FilmScene> knockdownScenes(const BoutFilm &film);

// How long a knockdown scene runs before and after the punch that floors a boxer.
constexpr qint64 SceneLeadMs = 6000;
constexpr qint64 SceneTailMs = 1500;
// The knockdown scenes play at half speed.
constexpr double SceneSpeed = 0.5;
