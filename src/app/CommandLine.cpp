/*
 * Turns the argument list into one action and its values before any window exists, using a
 * QCommandLineParser given its own help and version options. The constructor tests its conditions
 * in a fixed order and stops at the first that applies: parse errors and stray arguments, then
 * help, version, a bad language word and the option pairs that cannot go together; only after
 * those does it pick Replay, RunScript or Play. Inside the replay branch a bad --speed or
 * --from-bout still ends in Refuse, because refuse overwrites the action and text already set. The
 * accessors in the header read only what these branches and the two helpers write.
 */
#include "app/CommandLine.h"

#include "app/ScriptFile.h"
#include "options/core/OptionText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

CommandLine::CommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ring Glory: a boxing career game."));
    // The parser's own help and version options would also answer to -? and --help-all, and
    // print the version from an application object that does not exist yet.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    // Integer division shows the size cap in whole MiB, so a cap that is not a whole number of MiB
    // is shown rounded down.
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("Play the game headless by the commands in FILE (a regular file of at most %1 MiB) "
                       "and write what happens to standard output.")
            .arg(ScriptFile::MaxBytes / (1024 * 1024)),
        QStringLiteral("FILE"));
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Record the session to FILE (with --script, the inputs the script delivers) instead of "
                       "the game's replays folder."),
        QStringLiteral("FILE"));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QStringLiteral("Play the record in FILE in the game's windows; Esc stops it, and the game goes on "
                       "from there in your hands."),
        QStringLiteral("FILE"));
    const QCommandLineOption speed(
        QStringLiteral("speed"),
        QStringLiteral(
            "With --replay: run N times faster (default 1; from 0.01 to 1000; 0.5 is half speed)."),
        QStringLiteral("N"));
    const QCommandLineOption fromBout(
        QStringLiteral("from-bout"),
        QStringLiteral("With --replay: go through the record at once up to the start of its K-th bout and show "
                       "it from there."),
        QStringLiteral("K"));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Show the game in language L for this run, without keeping it in the settings: ja "
                       "(Japanese), en (English) or auto (Japanese on a Japanese desktop or one that names no "
                       "language, English otherwise)."),
        QStringLiteral("L"));
    // No addHelpOption or addVersionOption call is made, so only these eight options are known and
    // any other makes parse fail.
    parser.addOptions({help, version, script, record, replay, speed, fromBout, language});

    // parse, unlike process, never exits the program; an unknown option or an option missing its
    // value returns false and errorText says which.
    if (!parser.parse(arguments)) {
        m_action = Action::Refuse;
        m_text = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        m_action = Action::Refuse;
        m_text = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help)) {
        m_action = Action::ShowHelp;
        // Without an application object the parser cannot know the program's name.
        m_text = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("ringglory"));
    } else if (parser.isSet(version)) {
        m_action = Action::ShowVersion;
        // RINGGLORY_VERSION must be a string literal, joined to the text around it at compile
        // time.
        m_text = QStringLiteral("ringglory " RINGGLORY_VERSION "\n");
    } else if (parser.isSet(language) && !takeLanguage(parser.value(language))) {
        refuse(QStringLiteral("--language needs ja, en or auto, not '%1'.").arg(parser.value(language)));
    } else if (parser.isSet(script) && parser.isSet(replay)) {
        refuse(QStringLiteral("--script and --replay cannot go together."));
    } else if ((parser.isSet(speed) || parser.isSet(fromBout)) && !parser.isSet(replay)) {
        refuse(QStringLiteral("--speed and --from-bout go with --replay."));
    } else if (parser.isSet(replay) && parser.isSet(record)) {
        refuse(QStringLiteral("--record cannot go with --replay."));
    } else if (parser.isSet(replay)) {
        m_action = Action::Replay;
        m_scriptPath = parser.value(replay);
        if (parser.isSet(speed)) {
            bool ok = false;
            m_speed = parser.value(speed).toDouble(&ok);
            // The negated comparison also turns away NaN, since every comparison with NaN is
            // false; an infinite value fails the MaxSpeed test. For example 0.5 and 1000 pass,
            // while 0.005 and 1000.1 are refused.
            if (!ok || !(m_speed >= MinSpeed) || m_speed > MaxSpeed)
                refuse(QStringLiteral("--speed needs a number from %1 to %2, not '%3'.")
                           .arg(MinSpeed)
                           .arg(MaxSpeed)
                           .arg(parser.value(speed)));
        }
        if (parser.isSet(fromBout)) {
            bool ok = false;
            // toInt fails on text such as 2.5, and 0 or a negative number is refused, so a kept
            // value of 0 only ever means no --from-bout was given.
            m_fromBout = parser.value(fromBout).toInt(&ok);
            if (!ok || m_fromBout < 1)
                refuse(QStringLiteral("--from-bout needs a bout number from 1, not '%1'.").arg(parser.value(fromBout)));
        }
    } else if (parser.isSet(script)) {
        m_action = Action::RunScript;
        m_scriptPath = parser.value(script);
        // An option that was not given reads as an empty string, which recordPath documents as the
        // game's own replays folder.
        m_recordPath = parser.value(record);
    } else {
        // Plain play still honours --record.
        m_recordPath = parser.value(record);
    }
}

// The word is handed to setOptionText under the key language on a scratch GameOptions, so only its
// language field is taken and nothing else of a real options object changes.
bool CommandLine::takeLanguage(const QString &word)
{
    GameOptions asked;
    if (!setOptionText(asked, QStringLiteral("language"), word))
        return false;
    m_language = asked.language;
    return true;
}

// Used by every check that comes after parsing succeeded; it overwrites whatever action an earlier
// step set.
void CommandLine::refuse(const QString &why)
{
    m_action = Action::Refuse;
    m_text = why;
}
