/*
 * Turns a film's knockdown times into playback scenes: sorted, padded by the lead and tail,
 * clipped to the film, and merged where they touch.
 */
#include "replay/core/FilmScenes.h"

#include <algorithm>

QList<FilmScene> knockdownScenes(const BoutFilm &film)
{
    QList<qint64> downs = film.knockdowns;
    std::sort(downs.begin(), downs.end());
    QList<FilmScene> scenes;
    for (const qint64 down : std::as_const(downs)) {
        const FilmScene scene{std::max(film.startMs, down - SceneLeadMs),
                              std::min(film.endMs, down + SceneTailMs)};
        // Knockdowns at 10000 and 15000 give 4000–11500 and 9000–16500; the second starts inside
        // the first, so they become one scene, 4000–16500.
        if (!scenes.isEmpty() && scene.fromMs <= scenes.last().toMs)
            scenes.last().toMs = std::max(scenes.last().toMs, scene.toMs);
        else
            scenes.append(scene);
    }
    return scenes;
}
