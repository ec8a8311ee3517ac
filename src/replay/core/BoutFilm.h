#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What plays one bout again exactly, from its first bell to its result: the career and the
// match as they stood at the bell (the career as its save file writes it), where chance stood,
// and the inputs at their game times as the script driver's lines.
struct BoutFilm
{
    // The layout of a film; a film of another layout is refused.
    static constexpr int Layout = 1;
    // The most a film takes, packed and unpacked: a 12-round bout takes a small part of it.
    static constexpr qsizetype MaxPackedBytes = 1024 * 1024;
    static constexpr qsizetype MaxScriptBytes = 8 * 1024 * 1024;
    // The longest a bout's film runs: twelve rounds with their intervals and counts take under an hour.
    static constexpr qint64 MaxDurationMs = 4 * 60 * 60 * 1000;
    // The longest line a film holds; the driver's lines for a bout are far shorter.
    static constexpr qsizetype MaxLineLength = 64;

    // The match variables at the bell, in this order: varEnHP, varEnPower, varEnQuick,
    // varEnGuts, varEnDamage, varMyDamage, varClockSec, varClockMin, varDownCount, varWakeUpCount.
    static constexpr int MatchValueCount = 10;

    QString gameVersion;
    // The bout's row in the fight record, 1 for the first of the career.
    int bout = 0;
    QString boxerName;
    QString opponentName;
    qint64 startMs = 0;
    qint64 endMs = 0;
    quint64 randomPosition = 0;
    // The bell rang at the OK of the chairman's instructions, which restarted the clocks.
    bool afterInstructions = false;
    // What the match before left on the fight screen: 立て！ or 休め！ showing (empty when hidden)
    // and whether the punch buttons showed.
    QString wakeUpCaption;
    bool punchesShown = true;
    QByteArray save;
    std::array<int, MatchValueCount> match{};
    QStringList script;
    // The game times at which a boxer went down.
    QList<qint64> knockdowns;
    // The result as the fight record codes it.
    int result = 0;

    bool operator==(const BoutFilm &other) const = default;
};

// Why a film was refused.
enum class FilmRefusal {
    None,     // accepted
    TooLarge, // more bytes than a film may take
    Damaged,  // not a film, or one with values or lines no bout can have
    Layout,   // a film of another layout
};

// The film packed for its file.
QByteArray packFilm(const BoutFilm &film);
// Reads a packed film into film; anything refused leaves film as it was.
FilmRefusal unpackFilm(QByteArrayView packed, BoutFilm &film);

// Whether a line is one a film may hold: a wait, or an input of the fight screen
// (its buttons, its background, Space) or one of the options that change how it plays or ends.
bool isFilmLine(const QString &line);
