#pragma once

#include "fightstats/core/FightLog.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The statistics file's text: UTF-8 lines of comma-separated fields. The first line names the
// format, its version and the boxer; then each session is a session line, its round lines,
// its knockdown lines and an end line. Names are written percent-encoded.
//   #ringglory-bouts,1,NAME
//   session,KIND,DAY,BOUT,ROUNDS,WINLOSE,RESULT,ENDING,ENDROUND,ENDSECONDS,OPPONENT
//   round,16 punch counts (kind by kind, each
//   guarded/landed/hard/outside),DEALT,THROWN,GUARDED,TAKEN,MYSTRENGTH,HISSTRENGTH
//   down,player|opponent,ROUND,SECONDS
//   end
inline constexpr int FightStatsFormatVersion = 1;

// The largest count, damage, strength or day the file holds: far past any career played.
inline constexpr int MaxFightStatsValue = 9999999;
// The largest statistics file: far past a career of 10,000 days, small enough to read at once.
inline constexpr qint64 MaxFightStatsFileBytes = 16 * 1024 * 1024;

// Whether the file can hold the session: finished, with values the reader takes back.
bool fitsFightStatsFile(const SessionStats &session);

// The file's bytes for that boxer's finished sessions.
QByteArray encodeFightStats(const FightLog &log, const QString &boxerName);

// What a statistics file holds once read.
struct DecodedFightStats
{
    QString boxerName;
    QList<SessionStats> sessions;
};

// The boxer and sessions of a statistics file, or none when the bytes are not a statistics
// file of this version or any line of it is malformed or out of range.
std::optional<DecodedFightStats> decodeFightStats(const QByteArray &bytes);
