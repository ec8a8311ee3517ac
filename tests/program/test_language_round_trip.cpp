// A switch to English and back in the middle of a career leaves the game exactly as it was:
// every scenario, with the language switched there and back between each of its lines, writes
// the transcript it writes without the switches. And the script driver plays in Japanese
// whatever language the desktop speaks.
#include "support/ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray RoundTrip = "setting language en\nsetting language ja\n";

// The scenario with the lines inserted after each of its lines, from the line after the last
// one the expected transcript names in an error (those numbers must stay as they are).
QByteArray withInserted(const QByteArray &script, const QByteArray &expected, const QByteArray &inserted)
{
    static const QRegularExpression errorLine(QStringLiteral("\terror\tline (\\d+):"));
    int lastNamed = 0;
    for (const QRegularExpressionMatch &match : errorLine.globalMatch(QString::fromUtf8(expected)))
        lastNamed = std::max(lastNamed, match.captured(1).toInt());
    QByteArray result;
    const QList<QByteArray> lines = script.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        result += lines[i];
        if (i + 1 < lines.size())
            result += '\n';
        if (i + 1 >= lastNamed && i + 1 < lines.size())
            result += inserted;
    }
    return result;
}

// A working folder as the scenario tests make one: empty but for the saves the scripts load.
bool prepareFolder(const QString &folder)
{
    const QString saves = QStringLiteral(RINGGLORY_SCENARIOS_DIR "/saves");
    QDirIterator files(saves, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString source = files.next();
        const QString target = folder + QStringLiteral("/saves/") + QDir(saves).relativeFilePath(source);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}
} // namespace

class TestLanguageRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void roundTripsChangeNoTranscript_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("desktop");
        const QStringList scenarios =
            QDir(QStringLiteral(RINGGLORY_SCENARIOS_DIR)).entryList({QStringLiteral("*.script")}, QDir::Files);
        QVERIFY(!scenarios.isEmpty());
        for (const QString &scenario : scenarios) {
            const QString name = QFileInfo(scenario).completeBaseName();
            QTest::addRow("%s", qPrintable(name)) << name << QString();
        }
        // The driver starts in Japanese on an English desktop too, and its auto is Japanese.
        QTest::newRow("new_career on an English desktop")
            << QStringLiteral("new_career") << QStringLiteral("en_US.UTF-8");
        QTest::newRow("settings_from_script on a German desktop")
            << QStringLiteral("settings_from_script") << QStringLiteral("de_DE.UTF-8");
    }
    void roundTripsChangeNoTranscript()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, desktop);
        const QString base = QStringLiteral(RINGGLORY_SCENARIOS_DIR "/") + scenario;
        const QByteArray expected = contentsOf(base + QStringLiteral(".expected"));
        QVERIFY(!expected.isEmpty());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(prepareFolder(folder.path()));
        const QString script = folder.filePath(QStringLiteral("round_trips.script"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(withInserted(contentsOf(base + QStringLiteral(".script")), expected,
                                desktop.isEmpty() ? RoundTrip : QByteArray("setting language auto\n")));
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!desktop.isEmpty()) {
            environment.insert(QStringLiteral("LANG"), desktop);
            environment.insert(QStringLiteral("LC_ALL"), desktop);
            environment.insert(QStringLiteral("LANGUAGE"), desktop.left(2));
        }
        const ProgramRun run = ProgramRun::start({QStringLiteral("--script"), script}, environment, folder.path());
        QVERIFY(run.finished);
        QCOMPARE(run.out, QString::fromUtf8(expected));
    }

    // The helper itself: a round trip after each line, none before the last line an error names.
    void roundTripsLeaveNamedLinesInPlace()
    {
        const QByteArray script = "wait 1\nbogus\nwait 2\n";
        QCOMPARE(withInserted(script, "0\terror\tline 2: cannot run \"bogus\"\n", RoundTrip),
                 QByteArray("wait 1\nbogus\nsetting language en\nsetting language ja\nwait 2\n"
                            "setting language en\nsetting language ja\n"));
    }
};

QTEST_GUILESS_MAIN(TestLanguageRoundTrip)
#include "test_language_round_trip.moc"
