/*
 * Keeps a career's packed films in one file beside its save: a magic first line, then for each
 * film a "ROW SIZE" line followed by exactly SIZE bytes. writeFilmFile writes the map in key order
 * through writeFileSafely. readFilmFile checks each header before taking its bytes, returns an
 * empty map at the first fault and reports through how whether the file was missing, broken or
 * loaded.
 */
#include "replay/core/FilmFile.h"

#include "platform/core/SafeFileWrite.h"
#include "replay/core/BoutFilm.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QByteArray Magic = "ringglory films 1\n";

// One film: "ROW SIZE\n" and its bytes.
QByteArray entryHeader(int row, qsizetype size)
{
    // Row 3 with 2048 bytes gives "3 2048\n".
    return QByteArray::number(row) + ' ' + QByteArray::number(size) + '\n';
}
} // namespace

// "career.sav" and "career.SAV" give "career.films"; a name without .sav just gains ".films".
QString filmsPathFor(const QString &savePath)
{
    QString base = savePath;
    if (base.endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive)) base.chop(4);
    return base + QStringLiteral(".films");
}

bool writeFilmFile(const QString &path, const CareerFilms &films)
{
    QByteArray bytes = Magic;
    for (auto film = films.cbegin(); film != films.cend(); ++film)
        bytes += entryHeader(film.key(), film.value().size()) + film.value();
    return writeFileSafely(path, bytes);
}

CareerFilms readFilmFile(const QString &path, int recordedBouts, FilmsLoad *how)
{
    FilmsLoad ignored = FilmsLoad::Loaded;
    // how may be null; the result then goes to a local nobody reads.
    FilmsLoad &result = how ? *how : ignored;
    QFile file(path);
    if (!QFileInfo(path).exists()) {
        result = FilmsLoad::Missing;
        return {};
    }
    // Set before the checks, so each early return below reports Broken.
    result = FilmsLoad::Broken;
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    // One byte past the limit is read so an oversized file is caught rather than cut short.
    const QByteArray bytes = file.read(MaxFilmFileBytes + 1);
    if (bytes.size() > MaxFilmFileBytes || !bytes.startsWith(Magic)) return {};
    CareerFilms films;
    qsizetype at = Magic.size();
    while (at < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (lineEnd < 0 || lineEnd - at > 24 || films.size() >= MaxFilmsInFile) return {};
        const QList<QByteArray> fields = bytes.mid(at, lineEnd - at).split(' ');
        bool rowOk = false;
        bool sizeOk = false;
        const int row = fields.size() == 2 ? fields[0].toInt(&rowOk) : 0;
        const qsizetype size = fields.size() == 2 ? fields[1].toLongLong(&sizeOk) : 0;
        // A size past the remaining bytes or a repeated row spoils the whole file, not one entry.
        if (!rowOk || !sizeOk || row < 1 || row > MaxFilmsInFile || size < 0 ||
            size > BoutFilm::MaxPackedBytes || size > bytes.size() - lineEnd - 1 || films.contains(row))
            return {};
        // Rows past recordedBouts are stepped over but dropped; their bytes are not unpacked here.
        if (row <= recordedBouts) films.insert(row, bytes.mid(lineEnd + 1, size));
        at = lineEnd + 1 + size;
    }
    result = FilmsLoad::Loaded;
    return films;
}
