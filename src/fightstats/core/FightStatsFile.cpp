#include "fightstats/core/FightStatsFile.h"

#include "fightstats/core/FightStatsText.h"
#include "platform/core/SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>

QString fightStatsPathFor(const QString &savePath)
{
    QString base = savePath;
    if (base.endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive)) base.chop(4);
    return base + QStringLiteral(".bouts.txt");
}

FightStatsWrite writeFightStatsFile(const QString &path, const FightLog &log, const QString &boxerName)
{
    // A file the reader would refuse is not written: the next load would find it broken.
    for (const SessionStats &session : log.sessions())
        if (session.finished() && !fitsFightStatsFile(session)) return FightStatsWrite::CannotHold;
    const QByteArray bytes = encodeFightStats(log, boxerName);
    if (bytes.size() > MaxFightStatsFileBytes) return FightStatsWrite::CannotHold;
    return writeFileSafely(path, bytes) ? FightStatsWrite::Written : FightStatsWrite::CannotWrite;
}

FightLog readFightStatsFile(const QString &path, const GameState &state, FightStatsLoad *how)
{
    auto startAfresh = [&](FightStatsLoad reason) {
        if (how) *how = reason;
        return FightLog();
    };
    const QFileInfo info(path);
    if (!info.exists()) return startAfresh(FightStatsLoad::Missing);
    if (!info.isFile() || info.size() > MaxFightStatsFileBytes) return startAfresh(FightStatsLoad::Broken);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return startAfresh(FightStatsLoad::Broken);
    // One byte past the bound tells a file that grew since it was measured.
    const QByteArray bytes = file.read(MaxFightStatsFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxFightStatsFileBytes)
        return startAfresh(FightStatsLoad::Broken);
    std::optional<DecodedFightStats> decoded = decodeFightStats(bytes);
    if (!decoded) return startAfresh(FightStatsLoad::Broken);
    const QString boxer = state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText();
    const int bouts = boutsFought(state);
    // The save stands on a day not yet played, after every session and bout it knows of.
    bool pastTheSave = false;
    for (const SessionStats &session : decoded->sessions)
        pastTheSave = pastTheSave || session.day >= state.varNowDate.toInt() || session.boutNumber > bouts;
    if (decoded->boxerName != boxer || pastTheSave) return startAfresh(FightStatsLoad::Foreign);
    if (how) *how = FightStatsLoad::Loaded;
    return FightLog::fromSessions(std::move(decoded->sessions));
}
