/*
 * Builds one sample FightLog through its own recording calls, then drives the fight statistics
 * code from both ends. encodeFightStats turns that log into text, and decodeFightStats or
 * readFightStatsFile turns text back into sessions. Each malformed row edits one spot of the good
 * sample text, so its refusal comes from that one change. Reads are checked against a GameState
 * from careerAfterFirstBout, whose name, day and bout count decide whether a file is taken as this
 * career's. Files go into a fresh QTemporaryDir through the put and contents helpers.
 */
#include "../support/FileBytes.h"
#include "NewCareerState.h"
#include "fightstats/core/FightStatsFile.h"
#include "fightstats/core/FightStatsText.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Registers FightStatsLoad with Qt's meta-type system so unusableFilesStartAfresh_data can hold it
// in a test column.
Q_DECLARE_METATYPE(FightStatsLoad)

namespace {
// A sparring round the player collapsed in, then a four-round bout won on the judges' cards
// with a knockdown on each side, against a name that needs encoding.
FightLog sampleLog()
{
    FightLog log;
    // Day 3 and no opponent name; the bout's later day 11 keeps the days rising, which the "days
    // that go back" row relies on.
    log.start(SessionKind::Sparring, 3, QString(), 1);
    SessionStats *sparring = log.current();
    sparring->countPunch(1, PunchKind::LeftBody, PunchOutcome::Outside, 4);
    sparring->countOpponentPunch(1, false, 9);
    sparring->countKnockdown(BoxerSide::Player, 1, 75);
    sparring->finish(2, SessionEnding::Collapse, 1, 70, 0, 88);

    // The name holds a comma, an apostrophe, a percent sign and non-ASCII characters, so it can
    // only reach the comma-separated ASCII text through escaping; roundTrip checks it comes back
    // whole.
    log.start(SessionKind::Bout, 11, QStringLiteral("O'Brien, 銀川%"), 4);
    SessionStats *bout = log.current();
    // Each round throws three punches: a guarded left for 1, a hard right to the body for 30 +
    // round, and a landed right for 12, so round 2 deals 1 + 32 + 12 = 45.
    for (int round = 1; round <= 4; ++round) {
        bout->countPunch(round, PunchKind::LeftStraight, PunchOutcome::Guarded, 1);
        bout->countPunch(round, PunchKind::RightBody, PunchOutcome::LandedHard, 30 + round);
        bout->countPunch(round, PunchKind::RightStraight, PunchOutcome::Landed, 12);
        bout->countOpponentPunch(round, true, 2);
        bout->countOpponentPunch(round, false, 11);
        // The bell strengths fall by one a round, from 99/89 after round 1 to 96/86 after round 4.
        bout->ringBell(round, 100 - round, 90 - round);
    }
    bout->countKnockdown(BoxerSide::Opponent, 2, 33);
    // 180 seconds is the latest clock a knockdown may carry; the "a clock past 3:00" row turns it
    // into 181 and is refused.
    bout->countKnockdown(BoxerSide::Player, 3, 180);
    bout->finish(3, SessionEnding::Decision, 4, 0, 96, 86);
    // Numbers the just-finished bout as bout 1; the encoded session line carries that 1, and a 0
    // in its place is refused.
    log.numberNewestBout(1, 27);
    return log;
}

// A career of 山田 on day 20 with one bout behind him.
GameState careerAfterFirstBout()
{
    GameState state = newCareer();
    // Day 20 loads the sample, while the same file with the day set to 11 is refused as Foreign.
    state.varNowDate = 20;
    // One bout on the career's record, matching the one numbered bout in the sample; taking it
    // back to 0 makes the file Foreign.
    state.Chara(1, CharaTable::Draws) = 1;
    return state;
}

QByteArray sampleBytes()
{
    // The boxer name goes into the text and is compared with the career's on load, so the same log
    // under another name reads as Foreign.
    return encodeFightStats(sampleLog(), QStringLiteral("山田"));
}
} // namespace

// The fight statistics file: its text, where it lies, and how a load copes with a file that
// is missing, foreign, broken or too large.
class FightStatsFileTest : public QObject
{
    Q_OBJECT
private slots:
    // Traces the sample bout's totals: 3 punches a round for 4 rounds gives 12 thrown, 4 of them
    // landed hard and 4 of them body rights.
    void totalsAddTheRoundsUp()
    {
        const FightLog log = sampleLog();
        const SessionStats &bout = log.sessions().at(1);
        const RoundStats total = bout.total();
        QCOMPARE(total.punchesThrown(), 12);
        QCOMPARE(total.punchesWith(PunchOutcome::LandedHard), 4);
        QCOMPARE(total.punchesOf(PunchKind::RightBody), 4);
        // 13 a round from the guarded 1 and the landed 12, plus the hard body shots 31 to 34: 52 +
        // 130 = 182.
        QCOMPARE(total.damageDealt, 4 * 13 + 31 + 32 + 33 + 34);
        QCOMPARE(total.opponentPunches, 8);
        QCOMPARE(total.opponentPunchesGuarded, 4);
        // Guarded punches still count as damage taken: (2 + 11) × 4 = 52.
        QCOMPARE(total.damageTaken, 52);
        // The total's strengths are the last bell's, not the sums.
        QCOMPARE(total.playerStrengthAtBell, 96);
        QCOMPARE(total.opponentStrengthAtBell, 86);
        QCOMPARE(bout.knockdownsOf(BoxerSide::Opponent), 1);
        // The round argument narrows the count to that round; the player went down only in round
        // 3.
        QCOMPARE(bout.knockdownsOf(BoxerSide::Player, 3), 1);
        QCOMPARE(bout.knockdownsOf(BoxerSide::Player, 2), 0);
        // Landed and landed-hard punches, 8 of 12, give 66.67, which comes out as 66; guarded
        // punches do not count as landed.
        QCOMPARE(bout.accuracyPercent(), std::optional<int>(66));
        // A session with no punches thrown gives no accuracy at all rather than 0.
        QCOMPARE(SessionStats().accuracyPercent(), std::nullopt);
    }

    void roundTrip()
    {
        // Decoding gives back the boxer name and the session list, which FightLog::fromSessions
        // rebuilds into a log equal to the one encoded.
        const std::optional<DecodedFightStats> decoded = decodeFightStats(sampleBytes());
        QVERIFY(decoded);
        QCOMPARE(decoded->boxerName, QStringLiteral("山田"));
        QCOMPARE(FightLog::fromSessions(decoded->sessions), sampleLog());
        // The file is written in plain ASCII, whatever the names hold.
        for (const char c : sampleBytes())
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
    }

    void malformedTextIsRefused_data()
    {
        // Each row names a piece of the good sample text and the bytes to put in its place.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // The header line names the format and its version, so a file of another format or version
        // is refused.
        QTest::newRow("another format")
            << QByteArray("#ringglory-bouts,1,") << QByteArray("#ringglory-history,1,");
        QTest::newRow("another version")
            << QByteArray("#ringglory-bouts,1,") << QByteArray("#ringglory-bouts,2,");
        QTest::newRow("a number with a leading zero")
            << QByteArray("session,bout,11,") << QByteArray("session,bout,011,");
        QTest::newRow("a negative count") << QByteArray("round,1,") << QByteArray("round,-1,");
        // Far past every value the sample writes, and past the bound the decoder takes for a
        // count.
        QTest::newRow("a count past the bound") << QByteArray("round,1,") << QByteArray("round,10000000,");
        QTest::newRow("an unknown ending") << QByteArray(",decision,") << QByteArray(",draw,");
        // The bout has 4 rounds, so the decoder refuses a knockdown in round 5.
        QTest::newRow("a knockdown after the last round")
            << QByteArray("down,player,3,") << QByteArray("down,player,5,");
        QTest::newRow("a clock past 3:00")
            << QByteArray("down,player,3,180") << QByteArray("down,player,3,181");
        // Bout 1, given by numberNewestBout, sits right after the day; bouts count from 1.
        QTest::newRow("a bout without its number")
            << QByteArray("session,bout,11,1,") << QByteArray("session,bout,11,0,");
        QTest::newRow("sparring with a record code")
            << QByteArray("session,sparring,3,0,1,2,0,") << QByteArray("session,sparring,3,0,1,2,5,");
        // The sparring session would then fall on day 30, after the bout's day 11.
        QTest::newRow("days that go back")
            << QByteArray("session,sparring,3,") << QByteArray("session,sparring,30,");
        // Drops the end line between the two sessions, so the first is never closed.
        QTest::newRow("a session without its end") << QByteArray("end\r\nsession") << QByteArray("session");
        QTest::newRow("an extra field") << QByteArray("\r\nend\r\n") << QByteArray("\r\nend,\r\n");
        // Round 1's bell strengths are 99 and 89; leaving one out makes the line a field short.
        QTest::newRow("one strength at a bell") << QByteArray(",99,89\r\n") << QByteArray(",99,\r\n");
        // Escapes must be written in capitals; the same bytes in lower case are refused.
        QTest::newRow("a name not as written") << QByteArray("%E9%8A%80") << QByteArray("%e9%8a%80");
        QTest::newRow("bytes past ASCII") << QByteArray("%E9%8A%80") << QByteArray("銀");
        // Lines end in CR LF; a bare LF is refused.
        QTest::newRow("a lone line break") << QByteArray("end\r\n") << QByteArray("end\n");
    }

    void malformedTextIsRefused()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray bytes = sampleBytes();
        // Checks the row itself: the piece must be in the sample and the untouched sample must
        // decode, so the refusal below comes from the one change.
        QVERIFY2(bytes.contains(from), from.constData());
        QVERIFY(decodeFightStats(bytes));
        // Replaces only the first occurrence of the piece.
        bytes.replace(bytes.indexOf(from), from.size(), to);
        QVERIFY(!decodeFightStats(bytes));
    }

    void writesAndReadsBack()
    {
        QTemporaryDir dir;
        // The stats file sits beside the save, with .sav replaced by .bouts.txt.
        const QString path = fightStatsPathFor(dir.filePath(QStringLiteral("山田.sav")));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("山田.bouts.txt"));
        QCOMPARE(writeFightStatsFile(path, sampleLog(), QStringLiteral("山田")), FightStatsWrite::Written);
        FightStatsLoad how = FightStatsLoad::Missing;
        // how starts as Missing, a value the read must overwrite for the comparison below to pass.
        QCOMPARE(readFightStatsFile(path, careerAfterFirstBout(), &how), sampleLog());
        QCOMPARE(how, FightStatsLoad::Loaded);
        // Only the temporary file's rename put it there.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("山田.bouts.txt")});
    }

    void aSessionTheFileCannotHoldIsNotWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.bouts.txt"));
        // A file already in place shows whether a refused write leaves it alone.
        QVERIFY(put(path, "old"));
        FightLog log = sampleLog();
        QList<SessionStats> sessions = log.sessions();
        // One over the largest value the file can hold, in the first round of the bout.
        sessions[1].rounds[0].damageDealt = MaxFightStatsValue + 1;
        QCOMPARE(writeFightStatsFile(path, FightLog::fromSessions(sessions), QStringLiteral("山田")),
                 FightStatsWrite::CannotHold);
        // The write is refused before it touches the disk: the old bytes stay.
        QCOMPARE(contents(path), QByteArray("old"));
    }

    void unusableFilesStartAfresh_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("today");
        QTest::addColumn<FightStatsLoad>("how");
        const QByteArray good = sampleBytes();
        QTest::newRow("another boxer's")
            << encodeFightStats(sampleLog(), QStringLiteral("田中")) << 0 << 20 << FightStatsLoad::Foreign;
        // wins is -1, which takes the save's only bout away.
        QTest::newRow("a bout the save has not fought") << good << -1 << 20 << FightStatsLoad::Foreign;
        // Day 11 is the bout's own day, and the file is still refused on it.
        QTest::newRow("a day the save has not reached") << good << 0 << 11 << FightStatsLoad::Foreign;
        // Cutting the last three bytes breaks the closing line.
        QTest::newRow("damaged") << good.left(good.size() - 3) << 0 << 20 << FightStatsLoad::Broken;
        QTest::newRow("empty") << QByteArray() << 0 << 20 << FightStatsLoad::Broken;
        // An intact header of another format counts as Broken, unlike another boxer's bouts file,
        // which is Foreign.
        QTest::newRow("a history file")
            << QByteArray("#ringglory-history,1,山田\r\n") << 0 << 20 << FightStatsLoad::Broken;
    }

    void unusableFilesStartAfresh()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, wins);
        QFETCH(int, today);
        QFETCH(FightStatsLoad, how);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.bouts.txt"));
        QVERIFY(put(path, bytes));
        GameState state = careerAfterFirstBout();
        // -1 takes the only bout away from the career.
        state.Chara(1, CharaTable::Draws) = 1 + wins;
        state.varNowDate = today;
        // found starts as Loaded, a value no row expects, so each row proves the read set it.
        FightStatsLoad found = FightStatsLoad::Loaded;
        // Every unusable file reads as an empty log.
        QCOMPARE(readFightStatsFile(path, state, &found), FightLog());
        QCOMPARE(found, how);
        // The read leaves the file's bytes as they were, whatever was wrong with them.
        QCOMPARE(contents(path), bytes);
    }

    void missingFolderOrOversizedFilesAreRefused()
    {
        QTemporaryDir dir;
        FightStatsLoad how = FightStatsLoad::Loaded;
        // A path with nothing at it reads as an empty log with Missing.
        QCOMPARE(
            readFightStatsFile(dir.filePath(QStringLiteral("none.bouts.txt")), careerAfterFirstBout(), &how),
            FightLog());
        QCOMPARE(how, FightStatsLoad::Missing);

        // A folder bearing the file's name cannot be read as a file and counts as Broken, not
        // Missing.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.bouts.txt")));
        QCOMPARE(readFightStatsFile(dir.filePath(QStringLiteral("folder.bouts.txt")), careerAfterFirstBout(),
                                    &how),
                 FightLog());
        QCOMPARE(how, FightStatsLoad::Broken);

        // A good file made too large by blank lines at its end is refused before it is read.
        QByteArray huge = sampleBytes();
        // Pads the sample to exactly one byte past MaxFightStatsFileBytes.
        huge.append(QByteArray(MaxFightStatsFileBytes + 1 - huge.size(), '\n'));
        const QString path = dir.filePath(QStringLiteral("huge.bouts.txt"));
        QVERIFY(put(path, huge));
        QCOMPARE(readFightStatsFile(path, careerAfterFirstBout(), &how), FightLog());
        QCOMPARE(how, FightStatsLoad::Broken);
    }

    void anUnfinishedSessionIsNeitherKeptNorWritten()
    {
        FightLog log = sampleLog();
        // A fourth session started but never finished; the bytes below equal the sample's, so it
        // is left out of the text.
        log.start(SessionKind::Bout, 19, QStringLiteral("森下"), 4);
        log.current()->countPunch(1, PunchKind::LeftStraight, PunchOutcome::Landed, 5);
        QCOMPARE(encodeFightStats(log, QStringLiteral("山田")), sampleBytes());
        // The next session starts in its place: the program ended inside the unfinished one.
        log.start(SessionKind::Sparring, 19, QString(), 1);
        // Three sessions, not four: the sparring took the unfinished bout's place.
        QCOMPARE(log.sessions().size(), 3);
        QCOMPARE(log.sessions().last().kind, SessionKind::Sparring);
        QCOMPARE(log.newestBout(), &log.sessions().at(1));
        QCOMPARE(log.bout(1), &log.sessions().at(1));
        // The dropped bout was never numbered, so there is no bout 2.
        QCOMPARE(log.bout(2), nullptr);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(FightStatsFileTest)
#include "test_fight_stats_file.moc"
