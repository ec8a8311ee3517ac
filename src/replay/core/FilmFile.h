#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The films of a career by their bout's row in the fight record, each packed as packFilm() makes it.
using CareerFilms = QMap<int, QByteArray>;

// The films file that belongs beside a save: NAME.films for NAME.sav.
QString filmsPathFor(const QString &savePath);

// The most films and bytes a films file holds: every bout a fight record can hold, each far
// smaller than its bound.
constexpr int MaxFilmsInFile = 1000;
constexpr qint64 MaxFilmFileBytes = 64 * 1024 * 1024;

// Writes the films through a temporary file renamed over the old one only once every byte is
// written; false, with the old file as it was, when it cannot be written.
bool writeFilmFile(const QString &path, const CareerFilms &films);

enum class FilmsLoad {
    Loaded,
    Missing, // no films file beside the save (a save of a version without films)
    Broken,  // unreadable, too large or not a films file
};

// The films read from the file at path, for bouts up to recordedBouts (a film of a later bout
// belongs to a later save); none when the file is missing or broken, as how tells.
CareerFilms readFilmFile(const QString &path, int recordedBouts, FilmsLoad *how = nullptr);
