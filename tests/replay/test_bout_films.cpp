// A bout's film must play back to exactly the bout it was made from: the same sounds, boxes,
// knockdowns and result at the same game times, whatever ended it; its knockdown scenes must
// reach each knockdown; and a film the game cannot trust is refused without touching the career.
#include "ReplayRun.h"

#include "SoakBot.h"

#include "app/Game.h"
#include "app/ScriptedGame.h"
#include "data/GameStateJson.h"
#include "match/Spar.h"
#include "match/core/MatchRules.h"
#include "replay/FilmLookup.h"
#include "replay/FilmPlayer.h"
#include "replay/FilmViewer.h"
#include "replay/core/BoutFilm.h"
#include "replay/core/FilmFile.h"
#include "replay/core/FilmScenes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The way a bout ended, as a player tells it.
QString endingOf(const Spar &spar, const GameState &state)
{
    // A varHantei of 1 puts a win or a loss in the points wording. Otherwise a win reads TKO only
    // when the state's varKekka is 2, and a loss reads TKO only when the spar's varMyDown is 3;
    // anything else is KO.
    const bool decision = spar.varHantei == 1;
    switch (spar.varWinLose) {
    case WinLoseWin:
        return decision              ? QStringLiteral("won on points")
               : state.varKekka == 2 ? QStringLiteral("won by TKO")
                                     : QStringLiteral("won by KO");
    case WinLoseLoss:
        return decision              ? QStringLiteral("lost on points")
               : spar.varMyDown == 3 ? QStringLiteral("lost by TKO")
                                     : QStringLiteral("lost by KO");
    case WinLoseDraw:
        return QStringLiteral("drawn");
    // Any other varWinLose value reads "undecided". That is not one of the six endings the ending
    // sweep wants, so such a seed adds nothing toward them.
    default:
        return QStringLiteral("undecided");
    }
}

// Empty pieces are dropped, so a trailing newline never yields a blank entry that would shift a
// line-by-line comparison.
QStringList linesOf(const QString &text)
{
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The time is the text before the first tab, read as a 64-bit integer. A line without a number
// there reads as 0.
qint64 timeOf(const QString &line)
{
    return line.section(QLatin1Char('\t'), 0, 0).toLongLong();
}

// One new career played headless up to its first bout, fought by a seeded hand, as
// `ringglory --script` would play the same lines.
struct FilmedBout
{
    // The members are declared in this order so that text exists before stream points at it, and
    // stream exists before transcript writes to it. Moving them would hand a member an object not
    // yet built.
    QString text;
    QTextStream stream{&text};
    Transcript transcript{stream};
    // Created in the constructor body once transcript exists; being declared after it, it is
    // destroyed before the transcript it writes to.
    std::unique_ptr<ScriptedGame> scripted;
    // Offset into text, set by the firstBell slot and -1 until then. Together with foughtUpTo it
    // bounds the slice that boutPart compares, so both must be set before boutPart is called.
    qsizetype bellAt = -1;
    qsizetype foughtUpTo = -1;
    bool fragile = false;
    // Stays empty until Spar::boutEnded fires. fight loops while it is empty, so clearing it lets
    // a second bout be fought.
    QString ending;
    // Every line run so far, in order. Its size is the line number handed to runCommand, and it is
    // printed whole when a replay differs.
    QStringList script;

    Game &game() { return scripted->game(); }

    void run(const QString &line)
    {
        // The line is appended before the call, so script.size() is this line's 1-based number, as
        // a script file would number it.
        script << line;
        scripted->driver().runCommand(int(script.size()), line);
    }

    // The career's first bout, with the boxer's values and the fight's options drawn from SEED.
    explicit FilmedBout(quint32 seed, int rounds = 0)
    {
        // Every draw below comes from this generator in a fixed order, so a seed always yields the
        // same career and fight. Adding, removing or moving a bounded() call changes the bout that
        // every seed produces.
        QRandomGenerator hand(seed);
        scripted = std::make_unique<ScriptedGame>(transcript);
        // Enters a name and a home town and confirms them, which starts a new career.
        for (const char *line : {"input 山田", "input 東京", "click frmMain.Command1"})
            run(QString::fromUtf8(line));
        // Nine clicks of cmdCommand(3) come before the boxer is set up. One more click, after the
        // setup, is followed by the fight.
        for (int day = 0; day < 9; ++day)
            run(QStringLiteral("click MainCommand.cmdCommand(3)"));
        GameState &state = game().state();
        const int player = CharaTable::PlayerRow;
        // Half the seeds draw a weak maximum of 30 to 149 and half a strong one of 150 to 699,
        // because bounded() excludes its upper end. Strength then starts full.
        state.Chara(player, CharaTable::MaxStrength) =
            hand.bounded(2) == 0 ? hand.bounded(30, 150) : hand.bounded(150, 700);
        state.Chara(player, CharaTable::Strength) = state.Chara(player, CharaTable::MaxStrength);
        state.Chara(player, CharaTable::Punch) = hand.bounded(20, 400);
        state.Chara(player, CharaTable::Quick) = hand.bounded(20, 200);
        state.Chara(player, CharaTable::Guts) = hand.bounded(10, 200);
        // A glass jaw that gets up every time goes down three times in a round.
        fragile = hand.bounded(4) == 0;
        // A fragile boxer overrides the draws above with a maximum of 40 to 89 and Guts of 1 to 9.
        // The earlier draws still happen, so the generator has moved the same way for every seed
        // up to here.
        if (fragile) {
            state.Chara(player, CharaTable::MaxStrength) = hand.bounded(40, 90);
            state.Chara(player, CharaTable::Strength) = state.Chara(player, CharaTable::MaxStrength);
            state.Chara(player, CharaTable::Guts) = hand.bounded(1, 10);
        }
        // Zero keeps the career's own round count; the twelve-round sweep passes 12.
        if (rounds > 0) state.varKaisen = rounds;
        const bool instructions = hand.bounded(2) == 0;
        // Instructions are turned on in the state only when drawn, and only then is
        // Setsumei.Command1 clicked once the bout opens.
        state.varSetsumeiOff[ActivityBout] = instructions ? 0 : 1;
        const bool riseAssist = hand.bounded(2) == 0;
        // Each setting is a driven line, so it lands in script and in the transcript like any
        // other. riseAssist is handed to fight so that presses on WakeUp are only tried with hold
        // set.
        if (riseAssist) run(QStringLiteral("setting riseAssist hold"));
        if (hand.bounded(4) == 0) run(QStringLiteral("setting fightStats on"));
        if (hand.bounded(3) == 0) run(QStringLiteral("move MainCommand 0 0"));
        // Connected before the opening click so the slot catches the first bell. It flushes first,
        // so bellAt is the true end of everything written so far.
        QObject::connect(&game(), &Game::firstBell, &game(), [this] {
            stream.flush();
            bellAt = text.size();
        });
        run(QStringLiteral("click MainCommand.cmdCommand(3)"));
        Spar &spar = game().spar();
        // Connected only after the click because spar is looked up then. The slot sets ending as
        // soon as the bout ends, which stops the loop in fight.
        QObject::connect(&spar, &Spar::boutEnded, &game(),
                         [this, &spar] { ending = endingOf(spar, game().state()); });
        if (instructions) run(QStringLiteral("click Setsumei.Command1"));
        fight(hand, riseAssist);
    }

    // Plays random input for up to 20000 steps, each a wait and then one action, until ending is
    // set or the game ends. It then marks foughtUpTo. It is also called on its own for a second
    // bout with a fresh generator.
    void fight(QRandomGenerator &hand, bool riseAssist)
    {
        Spar &spar = game().spar();
        // Whether this button is visible is what tells the loop the player is down.
        auto *wakeUp = spar.findChild<QPushButton *>(QStringLiteral("WakeUp"));
        bool spaceHeld = false;
        bool wakeUpHeld = false;
        // A fragile boxer always hammers, and others do two times in three. While WakeUp shows, a
        // hammering hand waits only 20 to 159 ms, and any other waits up to 899 ms.
        const bool hammers = fragile || hand.bounded(3) != 0;
        const QString punches[] = {QStringLiteral("LeftPunch(1)"), QStringLiteral("LeftPunch(3)"),
                                   QStringLiteral("RightPunch(1)"), QStringLiteral("RightPunch(3)")};
        for (int step = 0; step < 20000 && ending.isEmpty() && !game().hasEnded(); ++step) {
            // Down, a hand that hammers 立て！ gets up; a slow one may be counted out.
            run(QStringLiteral("wait %1").arg(wakeUp->isVisible() && hammers ? hand.bounded(20, 160)
                                                                             : hand.bounded(20, 900)));
            // Stops once the result is in or the fight screen is hidden or disabled, so no input
            // is sent to another screen.
            if (!ending.isEmpty() || !spar.isVisible() || !spar.isEnabled()) break;
            // One roll of 0 to 99 picks the action. While down: below 40 a press (with assist on),
            // below 60 Space, otherwise a click. Standing: below 50 a punch, 50 to 79 a mouse
            // move, otherwise a Space toggle.
            const int roll = hand.bounded(100);
            if (wakeUp->isVisible()) {
                // A held WakeUp is released before anything else, and one time in five (roll below
                // 20) the release is "away".
                if (wakeUpHeld)
                    run(QStringLiteral("release Spar.WakeUp") +
                        (roll < 20 ? QStringLiteral(" away") : QString()));
                else if (riseAssist && roll < 40)
                    run(QStringLiteral("press Spar.WakeUp"));
                else if (roll < 60)
                    run(QStringLiteral("key Spar Space"));
                else
                    run(QStringLiteral("click Spar.WakeUp"));
                // Set true only when this step just pressed WakeUp: it was not held, assist is on
                // and the roll is below 40. After a release it is always false.
                wakeUpHeld = !wakeUpHeld && riseAssist && roll < 40;
            } else if (roll < 50) {
                const QString &punch = punches[hand.bounded(4)];
                // A punch button is greyed while the opponent is down; its key then does nothing.
                const auto *button = spar.findChild<QPushButton *>(punch);
                // A greyed button is not clicked; one of the keys F, V, J or N is sent instead.
                // One time in ten (roll below 10) a key is sent even when the button is enabled.
                run(roll < 10 || !button->isEnabled()
                        ? QStringLiteral("key Spar %1").arg(QStringLiteral("FVJN").at(hand.bounded(4)))
                        : QStringLiteral("click Spar.") + punch);
            } else if (roll < 80) {
                // Targets are drawn from 1500 to 2999 and from 3900 to 5199.
                run(QStringLiteral("move Spar %1 %2")
                        .arg(hand.bounded(1500, 3000))
                        .arg(hand.bounded(3900, 5200)));
            } else {
                // Space alternates between keydown and keyup. spaceHeld starts false, so a keyup
                // never comes before its keydown.
                run((spaceHeld ? QStringLiteral("keyup") : QStringLiteral("keydown")) +
                    QStringLiteral(" Spar Space"));
                spaceHeld = !spaceHeld;
            }
            // Drops the held flag once WakeUp hides, so the next knockdown starts with a fresh
            // press rather than a stray release.
            wakeUpHeld = wakeUpHeld && wakeUp->isVisible();
        }
        stream.flush();
        // Flushing first makes foughtUpTo the end of everything written during the fight.
        foughtUpTo = text.size();
    }

    // What the game wrote from the first bell to the bout's result.
    QStringList boutPart(qint64 endMs)
    {
        stream.flush();
        QStringList part;
        // Only the span from the first bell to the end of the fight is read. Lines timed after
        // endMs and "read" lines are dropped, which leaves what a replay must write again.
        for (const QString &line : linesOf(text.mid(bellAt, foughtUpTo - bellAt)))
            if (timeOf(line) <= endMs && !line.contains(QLatin1String("\tread\t"))) part << line;
        return part;
    }

    // What `watch` writes after its own line.
    QStringList watched(const QString &command)
    {
        stream.flush();
        // The size of text before the command marks where its output starts. That is why the
        // stream is flushed on both sides of the run.
        const qsizetype before = text.size();
        run(command);
        stream.flush();
        QStringList lines = linesOf(text.mid(before));
        const auto watchLine = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
            return line.section(QLatin1Char('\t'), 1, 1) == QLatin1String("watch");
        });
        // Returns the lines after the first one whose second field is "watch", or every new line
        // if no such line was written.
        return watchLine == lines.cend() ? lines : lines.mid(std::distance(lines.cbegin(), watchLine) + 1);
    }

    // Collects every error line of the whole transcript, joined with newlines, for failure
    // messages.
    QString errors()
    {
        stream.flush();
        QStringList found;
        for (const QString &line : linesOf(text))
            if (line.contains(QLatin1String("\terror\t"))) found << line;
        return found.join(QLatin1Char('\n'));
    }

    BoutFilm film()
    {
        BoutFilm found;
        // Any problem yields a default BoutFilm. Callers spot it by a bout other than 1 or by an
        // empty knockdown list.
        if (filmOfBout(game(), 1, found) != FilmProblem::None) return {};
        return found;
    }
};

QString stateOf(Game &game)
{
    // The whole GameState as compact JSON. Two calls compare equal only when every serialized
    // field matches, which is how an unchanged career is checked.
    return QString::fromUtf8(QJsonDocument(gameStateToJson(game.state())).toJson(QJsonDocument::Compact));
}
} // namespace

class BoutFilms : public QObject
{
    Q_OBJECT
private slots:
    void filmsReplayBoutsOfEveryEnding();
    void knockdownScenesReachEachKnockdown();
    void twelveRoundFilmStaysSmall();
    void refusedFilmsLeaveTheCareerAlone_data();
    void refusedFilmsLeaveTheCareerAlone();
    void filmOfAnotherVersionPlaysWithAWarning();
    void savesKeepFilmsAndOldSavesLoadWithout();
    void everyBoutOfSoakCareersReplays();
    void aBoutBeginsWithWhatTheMatchBeforeLeft();
    void viewerPlaysAtTheSpeedPickedPausesAndCloses();
};

void BoutFilms::filmsReplayBoutsOfEveryEnding()
{
    // Bouts fought by seeded hands until every way a bout ends has been seen: each bout's film
    // must play back to the very lines the bout wrote.
    const QSet<QString> wanted = {QStringLiteral("won by KO"),     QStringLiteral("won by TKO"),
                                  QStringLiteral("won on points"), QStringLiteral("lost by KO"),
                                  QStringLiteral("lost by TKO"),   QStringLiteral("drawn")};
    QSet<QString> seen;
    // Stops at seed 400 or once all six wanted endings are in seen.
    for (quint32 seed = 1; seed <= 400 && !seen.contains(wanted); ++seed) {
        FilmedBout bout(seed);
        QVERIFY2(!bout.transcript.hadErrors(),
                 qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(bout.errors())));
        QVERIFY2(!bout.ending.isEmpty(),
                 qPrintable(QStringLiteral("seed %1: the bout never ended").arg(seed)));
        const BoutFilm film = bout.film();
        QVERIFY2(film.bout == 1, qPrintable(QStringLiteral("seed %1: no film").arg(seed)));
        // The watch output is compared with the bout's own lines up to the film's end. An empty
        // difference counts as a match.
        const QString difference =
            firstDifference(bout.watched(QStringLiteral("watch 1")), bout.boutPart(film.endMs));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("seed %1 (%2): %3\n%4")
                                                      .arg(seed)
                                                      .arg(bout.ending, difference, bout.script.join('\n'))));
        seen.insert(bout.ending);
    }
    QVERIFY2(seen.contains(wanted),
             qPrintable(QStringList(seen.cbegin(), seen.cend()).join(QStringLiteral(", "))));
}

void BoutFilms::knockdownScenesReachEachKnockdown()
{
    int bouts = 0;
    // At most 200 seeds are tried to find six bouts with knockdowns. Seeds whose film has none are
    // skipped.
    for (quint32 seed = 1; seed <= 200 && bouts < 6; ++seed) {
        FilmedBout bout(seed);
        const BoutFilm film = bout.film();
        if (film.knockdowns.isEmpty()) continue;
        ++bouts;
        FilmPlayer player(film, bout.game().scaleInForce());
        QVERIFY(player.start());
        const QList<FilmScene> scenes = knockdownScenes(film);
        Spar &spar = player.game().spar();
        for (const FilmScene &scene : scenes) {
            // After playing to a scene's end, the downs of both sides together must equal the
            // film's knockdowns up to that time. For example, knockdowns at 5000 and 9000 with a
            // scene ending at 6000 must give 1.
            QVERIFY(player.playTo(scene.toMs));
            const auto downsBy = std::count_if(film.knockdowns.cbegin(), film.knockdowns.cend(),
                                               [&](qint64 at) { return at <= scene.toMs; });
            QCOMPARE(spar.varEnDownAll + spar.varMyDownAll, downsBy);
        }
        // The driver plays the same scenes, each after a line that names it.
        const QStringList watched = bout.watched(QStringLiteral("watch 1 highlights"));
        const auto sceneLines = std::count_if(watched.cbegin(), watched.cend(), [](const QString &line) {
            return line.contains(QLatin1String("\tscene\t"));
        });
        // The driver must print exactly one scene line for each scene knockdownScenes returns.
        QCOMPARE(sceneLines, scenes.size());
        QVERIFY(!bout.transcript.hadErrors());
    }
    QCOMPARE(bouts, 6);
}

void BoutFilms::twelveRoundFilmStaysSmall()
{
    // A busy hand through twelve rounds: a punch or a guard change every half second or so.
    qsizetype largest = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        FilmedBout bout(seed, 12);
        // Bouts that did not reach round 12 by their end are skipped.
        if (bout.game().state().varNowRound != 12) continue;
        // value() yields an empty array when there is no film for bout 1. Such a seed passes the
        // size bound, and the final check catches the case where every seed was like that.
        const qsizetype bytes = bout.game().films().value(1).size();
        largest = std::max(largest, bytes);
        QVERIFY2(bytes < 20 * 1024, qPrintable(QStringLiteral("seed %1: %2 bytes").arg(seed).arg(bytes)));
        qInfo("a 12-round bout (seed %u) films in %lld bytes, %lld script lines", seed,
              static_cast<long long>(bytes), static_cast<long long>(bout.film().script.size()));
    }
    // Fails if none of the 40 seeds produced a twelve-round film with any bytes.
    QVERIFY(largest > 0);
}

void BoutFilms::refusedFilmsLeaveTheCareerAlone_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("problem");
    QTest::newRow("bytes flipped") << 0 << int(FilmProblem::Damaged);
    QTest::newRow("cut short") << 1 << int(FilmProblem::Damaged);
    QTest::newRow("unpacks past its bound") << 2 << int(FilmProblem::TooLarge);
    QTest::newRow("packed past its bound") << 3 << int(FilmProblem::TooLarge);
    QTest::newRow("another boxer's") << 4 << int(FilmProblem::Foreign);
    QTest::newRow("a line that writes a file") << 5 << int(FilmProblem::Damaged);
    // This row and the WakeUp-click row expect filmOfBout to read the film without a problem. The
    // watch through the driver must still end in an error line.
    QTest::newRow("a career that is no save") << 6 << int(FilmProblem::None);
    QTest::newRow("another layout") << 7 << int(FilmProblem::Layout);
    QTest::newRow("a click the fight screen cannot take") << 8 << int(FilmProblem::None);
}

void BoutFilms::refusedFilmsLeaveTheCareerAlone()
{
    QFETCH(int, change);
    QFETCH(int, problem);
    FilmedBout bout(3);
    BoutFilm film = bout.film();
    QVERIFY(film.bout == 1);
    // A reference into the stored films, so each change below replaces the very bytes that
    // filmOfBout and watch read.
    QByteArray &packed = bout.game().films()[1];
    switch (change) {
    case 0:
        // From byte 8 onward, every seventh byte is XORed with a fixed mask; the first eight bytes
        // stay as they were.
        for (qsizetype at = 8; at < packed.size(); at += 7)
            packed[at] = char(packed[at] ^ 0x5A);
        break;
    case 1:
        packed.chop(packed.size() / 2);
        break;
    case 2:
        // qCompress data starts with a four-byte big-endian length, so a first byte of 0x7F claims
        // an unpacked size above two thousand million bytes.
        packed[0] = char(0x7F);
        break;
    case 3:
        // One byte more than the packed bound, so the size alone is enough to refuse it.
        packed = QByteArray(BoutFilm::MaxPackedBytes + 1, 'x');
        break;
    case 4:
        film.boxerName = QStringLiteral("田中");
        // Packed again after the change so the film is otherwise whole and only its boxer's name
        // differs.
        packed = packFilm(film);
        break;
    case 5:
        film.script.insert(0, QStringLiteral("file x.sav AAAA"));
        packed = packFilm(film);
        break;
    case 6:
        // Found and read, but its career is no save: it cannot be set up.
        film.save = "not a save";
        packed = packFilm(film);
        break;
    case 7: {
        QByteArray json = qUncompress(packed);
        // The replace needs the compact text "layout":1 to appear literally. If it is absent,
        // nothing changes and the expected Layout problem is not reported.
        json.replace("\"layout\":1", "\"layout\":2");
        packed = qCompress(json);
        break;
    }
    case 8:
        // 立て！ is hidden at the first bell: the driver refuses the click, and the film stops there.
        film.script.insert(0, QStringLiteral("click Spar.WakeUp"));
        packed = packFilm(film);
        break;
    default:
        QFAIL("no such change");
    }
    // Taken after the film was changed, so the final comparison covers only what reading and
    // watching did.
    const QString before = stateOf(bout.game());
    BoutFilm read;
    QCOMPARE(int(filmOfBout(bout.game(), 1, read)), problem);
    // Through the driver the refusal is an error line, and through the fight record a box.
    const QStringList watched = bout.watched(QStringLiteral("watch 1"));
    QVERIFY2(!watched.isEmpty() && watched.last().contains(QLatin1String("\terror\t")),
             qPrintable(watched.join('\n')));
    // No line of the watch output may be a sound, so a refused film must not start playing sounds.
    for (const QString &line : watched)
        QVERIFY2(!line.contains(QLatin1String("\tsound\t")), qPrintable(line));
    bout.run(QStringLiteral("click MainCommand.cmdSenseki"));
    bout.stream.flush();
    const qsizetype at = bout.text.size();
    bout.run(QStringLiteral("click Senseki.cmdWatch"));
    bout.stream.flush();
    // The problem's text is looked for only in what cmdWatch wrote. Rows expecting None have no
    // problem text to find.
    if (problem != int(FilmProblem::None))
        QVERIFY2(bout.text.mid(at).contains(filmProblemText(FilmProblem(problem))),
                 qPrintable(bout.text.mid(at)));
    QCOMPARE(stateOf(bout.game()), before);
}

void BoutFilms::filmOfAnotherVersionPlaysWithAWarning()
{
    FilmedBout bout(5);
    BoutFilm film = bout.film();
    // Only the recorded game version changes. The film is packed again, so it stays readable.
    film.gameVersion = QStringLiteral("0.9.0");
    bout.game().films()[1] = packFilm(film);
    bout.stream.flush();
    const qsizetype at = bout.text.size();
    const QStringList watched = bout.watched(QStringLiteral("watch 1"));
    QVERIFY2(bout.text.mid(at).contains(QLatin1String("\twarning\tfilmed by ringglory 0.9.0")),
             qPrintable(bout.text.mid(at)));
    // With the warning, the playback must still match the bout's own lines.
    QCOMPARE(watched, bout.boutPart(film.endMs));
}

void BoutFilms::savesKeepFilmsAndOldSavesLoadWithout()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FilmedBout bout(7);
    const QByteArray film = bout.game().films().value(1);
    QVERIFY(!film.isEmpty());
    const QString save = QDir(folder.path()).filePath(QStringLiteral("boxer.sav"));
    // varFileName decides where cmdSave writes, and filmsPathFor derives the films file from that
    // path.
    bout.game().state().varFileName = save;
    bout.run(QStringLiteral("click MainCommand.cmdSave"));
    QVERIFY2(!bout.transcript.hadErrors(), qPrintable(bout.text.right(2000)));
    const QString films = filmsPathFor(save);
    QVERIFY(QFileInfo::exists(films));

    // Read back: the film is the one the bout made.
    FilmsLoad how = FilmsLoad::Missing;
    // Read with 1 as the second argument, the file returns the film of bout 1; read with 0, it
    // returns nothing.
    QCOMPARE(readFilmFile(films, 1, &how).value(1), film);
    QCOMPARE(how, FilmsLoad::Loaded);
    // A film of a later bout belongs to a later save.
    QVERIFY(readFilmFile(films, 0, &how).isEmpty());

    // Without the file, as a save of an older version, the career loads and the bout has no film.
    QVERIFY(QFile::remove(films));
    QCOMPARE(readFilmFile(films, 1, &how).size(), 0);
    QCOMPARE(how, FilmsLoad::Missing);

    // A broken file is read as none, and the next save keeps it under another name.
    QFile broken(films);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The content is a header line and an entry claiming 999999 bytes, followed by far fewer
    // bytes, so the file reads as Broken.
    broken.write("ringglory films 1\n1 999999\nshort");
    broken.close();
    QVERIFY(readFilmFile(films, 1, &how).isEmpty());
    QCOMPARE(how, FilmsLoad::Broken);
    // Naming the unread file before saving makes the save keep it under the ".broken" name and
    // write a fresh file that holds the film.
    bout.game().unreadFilmFile() = films;
    bout.run(QStringLiteral("click MainCommand.cmdSave"));
    QVERIFY(QFileInfo::exists(films + QStringLiteral(".broken")));
    QCOMPARE(readFilmFile(films, 1, &how).value(1), film);
}

void BoutFilms::everyBoutOfSoakCareersReplays()
{
    // Careers of many bouts, with loads, saves, sparring and cards between them.
    QString log;
    QTextStream stream(&log);
    SoakBot::Options options;
    // A fixed seed and step count make the soak career the same on every run.
    options.seed = 7;
    options.steps = 7000;
    SoakBot bot(options, stream);
    const bool clean = bot.run();
    stream.flush();
    QVERIFY2(clean, qPrintable(log.right(3000)));
    // The soak must have watched at least ten films, so a run that watched few cannot pass.
    QVERIFY2(bot.figures().filmsWatched >= 10, qPrintable(log.right(500)));
}

void BoutFilms::aBoutBeginsWithWhatTheMatchBeforeLeft()
{
    // A match that ends with 立て！ showing and the punches hidden leaves them so: the next bout
    // begins with them, its first clicks on 立て！, and so must its film.
    FilmedBout bout(2);
    Spar &spar = bout.game().spar();
    // varNextDate is set to 1 before the next cmdCommand(3) click, and ending is cleared so that
    // fight runs again.
    bout.game().state().varNextDate = 1;
    spar.restoreLeftOver(Spar::LeftOver{QStringLiteral("立て！"), false});
    bout.ending.clear();
    bout.run(QStringLiteral("click MainCommand.cmdCommand(3)"));
    if (QWidget *instructions = bout.game().form(QStringLiteral("Setsumei"));
        instructions && instructions->isVisible())
        bout.run(QStringLiteral("click Setsumei.Command1"));
    // varSensekiCount must read 1 here, and the new bout's film is then asked for as bout 2.
    QCOMPARE(bout.game().state().varSensekiCount, 1);
    // The new bout's first three inputs are clicks on WakeUp, which the film must reproduce.
    for (int click = 0; click < 3; ++click)
        bout.run(QStringLiteral("click Spar.WakeUp"));
    QRandomGenerator hand(2);
    bout.fight(hand, false);
    QVERIFY2(!bout.transcript.hadErrors(), qPrintable(bout.errors()));
    BoutFilm film;
    QCOMPARE(int(filmOfBout(bout.game(), 2, film)), int(FilmProblem::None));
    const QString difference =
        firstDifference(bout.watched(QStringLiteral("watch 2")), bout.boutPart(film.endMs));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void BoutFilms::viewerPlaysAtTheSpeedPickedPausesAndCloses()
{
    // The viewer's own wall clock is stepped by hand here, as its frame timer steps it.
    quint32 seed = 1;
    BoutFilm film;
    std::unique_ptr<FilmedBout> bout;
    // Seeds are tried until a film has knockdowns, because the highlights half of this check needs
    // at least one scene.
    for (; seed < 100 && film.knockdowns.isEmpty(); ++seed) {
        bout = std::make_unique<FilmedBout>(seed);
        film = bout->film();
    }
    QVERIFY(!film.knockdowns.isEmpty());
    const QString before = stateOf(bout->game());
    bout->run(QStringLiteral("click MainCommand.cmdSenseki"));
    bout->run(QStringLiteral("click Senseki.cmdWatch"));
    auto *viewer = qobject_cast<FilmViewer *>(bout->game().form(QStringLiteral("FilmViewer")));
    QVERIFY(viewer && viewer->isVisible());
    QWidget *record = bout->game().form(QStringLiteral("Senseki"));
    // The record screen stays disabled while the viewer is open, and it must be enabled again once
    // the viewer closes.
    QVERIFY(!record->isEnabled());
    const Scheduler &clock = viewer->filmGame().scheduler();
    QCOMPARE(clock.now(), film.startMs);
    auto *speed = viewer->findChild<QComboBox *>(QStringLiteral("cboSpeed"));
    const struct
    {
        int index;
        qint64 wallMs;
        qint64 filmMs;
    } steps[] = {{1, 1000, 1000}, {2, 1000, 2000}, {3, 500, 2000}, {0, 1000, 500}, {0, 1, 0}, {0, 1, 1}};
    qint64 expected = film.startMs;
    for (const auto &step : steps) {
        speed->setCurrentIndex(step.index);
        viewer->advanceWall(step.wallMs);
        expected += step.filmMs;
        QCOMPARE(clock.now(), expected);
    }
    bout->run(QStringLiteral("click FilmViewer.cmdPause"));
    // While paused, 5000 wall ms move nothing. After resuming at index 0, 1000 wall ms move 500.
    viewer->advanceWall(5000);
    QCOMPARE(clock.now(), expected);
    bout->run(QStringLiteral("click FilmViewer.cmdPause"));
    viewer->advanceWall(1000);
    QCOMPARE(clock.now(), expected + 500);
    // To its end, and no further.
    speed->setCurrentIndex(3);
    // Steps of 250 ms at index 3 must end exactly at endMs, never past it.
    while (!viewer->hasFinished())
        viewer->advanceWall(250);
    QCOMPARE(clock.now(), film.endMs);
    bout->run(QStringLiteral("key FilmViewer Escape"));
    // The closed viewer is deleted later, so deferred deletes are sent before checking that the
    // record screen is enabled again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(record->isEnabled());

    // The knockdown scenes: the viewer starts at the first, at half speed, and passes over the rest of the
    // bout.
    bout->run(QStringLiteral("click Senseki.cmdHighlights"));
    viewer = qobject_cast<FilmViewer *>(bout->game().form(QStringLiteral("FilmViewer")));
    QVERIFY(viewer);
    const QList<FilmScene> scenes = knockdownScenes(film);
    QCOMPARE(viewer->filmGame().scheduler().now(), scenes.first().fromMs);
    viewer->advanceWall(2000);
    // Highlights play at half speed, so 2000 wall ms give 1000 film ms, capped at the first
    // scene's end.
    QCOMPARE(viewer->filmGame().scheduler().now(),
             std::min(scenes.first().fromMs + 1000, scenes.first().toMs));
    while (!viewer->hasFinished())
        viewer->advanceWall(250);
    // Passing over the rest of the bout, the clock must stop at the last scene's end.
    QCOMPARE(viewer->filmGame().scheduler().now(), scenes.last().toMs);
    bout->run(QStringLiteral("click FilmViewer.cmdClose"));
    QVERIFY2(!bout->transcript.hadErrors(), qPrintable(bout->errors()));
    // Both the full watch and the highlights must leave the serialized career exactly as it was
    // before.
    QCOMPARE(stateOf(bout->game()), before);
}

QTEST_MAIN(BoutFilms)
#include "test_bout_films.moc"
