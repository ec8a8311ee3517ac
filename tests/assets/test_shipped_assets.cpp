// The pictures, sounds and manual the game ships: every file it names is there, reads as what
// it claims to be, has the size or length intended, and lands where the installed program
// looks for it.

#include "platform/GameFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

namespace {

// Asset folder path fixed at build time through the RINGGLORY_ASSETS_DIR macro.
const QString AssetsDir = QStringLiteral(RINGGLORY_ASSETS_DIR);

// The 17 numbered faces 2.gif to 18.gif plus Spar.gif, 18 names in all.
QStringList faceFiles()
{
    QStringList names;
    for (int row = 2; row <= 18; ++row)
        names << QStringLiteral("%1.gif").arg(row);
    names << QStringLiteral("Spar.gif");
    return names;
}

// gong.wav must stay first: soundsAreShortCleanWaves_data gives it its own limits and takes the
// rest with mid(1).
const QStringList WaveFiles = {QStringLiteral("gong.wav"), QStringLiteral("punchHit.wav"),
                               QStringLiteral("punchBigHit.wav"), QStringLiteral("punchGuard.wav"),
                               QStringLiteral("punchNo.wav")};

// 18 faces, 5 sounds and the icon: 24 names.
QStringList everyGameFile()
{
    return faceFiles() + WaveFiles + QStringList{QStringLiteral("ringglory.png")};
}

// The manual's folders under assets/, one per language.
void manualLanguages()
{
    // Each row's folder is relative to the assets folder.
    QTest::addColumn<QString>("folder");
    QTest::newRow("ja") << QStringLiteral("help");
    QTest::newRow("en") << QStringLiteral("help/en");
}

// The places a page's links can lead to.
QStringList anchorsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(unreadable)")};
    QStringList anchors;
    // Any name="…" attribute counts; sorting makes page order irrelevant, and duplicates are kept,
    // so their count matters too.
    const QRegularExpression anchor(QStringLiteral("name=\"([^\"]+)\""));
    for (const QRegularExpressionMatch &found : anchor.globalMatch(QString::fromUtf8(file.readAll())))
        anchors.append(found.captured(1));
    anchors.sort();
    return anchors;
}

// Reads SIZE bytes from AT, least significant first, by walking from the last byte down and
// shifting left: the bytes 44 AC 00 00 give 0xAC44, which is 44100.
quint32 littleEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

struct Wave
{
    // Every other field is valid only when this is empty.
    QString problem; // empty when the file is a mono 16-bit PCM wave
    int sampleRate = 0;
    QList<qint16> samples;

    // Only meaningful when problem is empty, because sampleRate is otherwise 0; e.g. 11025 samples
    // at 22050 Hz last 0.5 s.
    double seconds() const { return double(samples.size()) / sampleRate; }
};

// Reads a RIFF wave as the sound port would play it: walks the chunks, so that a file with
// extra chunks is read right and a file without a data chunk is a problem.
Wave readWave(const QString &path)
{
    Wave wave;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        wave.problem = QStringLiteral("cannot be read");
        return wave;
    }
    const QByteArray bytes = file.readAll();
    // A RIFF wave opens with "RIFF", a 4-byte size and "WAVE", 12 bytes in all.
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        wave.problem = QStringLiteral("is not a RIFF wave");
        return wave;
    }
    // The RIFF size counts everything after its own first 8 bytes: a 1044-byte file must say 1036.
    if (littleEndian(bytes, 4, 4) != quint32(bytes.size() - 8)) {
        wave.problem = QStringLiteral("has a RIFF size that does not match the file");
        return wave;
    }
    bool haveFormat = false;
    // Each chunk is a 4-byte id, a 4-byte size and its body; the walk stops once fewer than 8
    // bytes are left.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = littleEndian(bytes, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) {
            wave.problem = QStringLiteral("has a chunk running past the end");
            return wave;
        }
        if (id == "fmt ") {
            // In a PCM fmt body the format tag is at offset 0, channels at 2, sample rate at 4 and
            // bits per sample at 14; tag 1 is plain PCM.
            const quint32 format = littleEndian(bytes, body, 2);
            const quint32 channels = littleEndian(bytes, body + 2, 2);
            const quint32 bits = littleEndian(bytes, body + 14, 2);
            if (format != 1 || channels != 1 || bits != 16) {
                wave.problem = QStringLiteral("is not mono 16-bit PCM");
                return wave;
            }
            wave.sampleRate = int(littleEndian(bytes, body + 4, 4));
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // Bytes are taken in pairs; an odd last byte is dropped.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                wave.samples << qint16(littleEndian(bytes, body + i, 2));
            // Only the first data chunk after the format is read; anything after it is ignored.
            return wave;
        }
        // Chunk bodies are padded to an even length: a 5-byte body puts the next chunk at body +
        // 6.
        at = body + size + (size % 2);
    }
    wave.problem = QStringLiteral("has no format and data");
    return wave;
}

// The level of the loudest 50 ms, in dB below full scale: what the ear takes for loudness
// in a sound this short.
double loudestWindowDb(const Wave &wave)
{
    // A twentieth of the rate is 50 ms, 1102 samples at 22050 Hz; a sound shorter than that is
    // measured as a single window.
    const qsizetype window = std::min<qsizetype>(wave.sampleRate / 20, wave.samples.size());
    double loudest = 0;
    // Windows step by a quarter of their length, so each overlaps the next by three quarters.
    for (qsizetype start = 0; start + window <= wave.samples.size(); start += window / 4) {
        double sum = 0;
        for (qsizetype i = start; i < start + window; ++i)
            sum += double(wave.samples[i]) * wave.samples[i];
        // The mean square of each window; only the largest is kept.
        loudest = std::max(loudest, sum / double(window));
    }
    // A power ratio to full scale (32768 squared) in decibels; the floor of 1.0 keeps silence
    // finite at about −90.3 dB, and a sound at full scale gives about 0 dB.
    return 10.0 * std::log10(std::max(loudest, 1.0) / (32768.0 * 32768.0));
}

QString faceBoxSizeProblem(const QImage &image)
{
    // The face box is 1095 × 1050 twips, 15 twips to a pixel.
    if (image.size() != QSize(1095 / 15, 1050 / 15))
        return QStringLiteral("is %1 × %2").arg(image.width()).arg(image.height());
    return {};
}

} // namespace

class ShippedAssets : public QObject
{
    Q_OBJECT

private slots:
    void everyFileTheGameNamesIsShipped_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : everyGameFile())
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyFileTheGameNamesIsShipped()
    {
        QFETCH(QString, name);
        // isFile, so a folder of that name fails as well.
        QVERIFY2(QFileInfo(QDir(AssetsDir), name).isFile(), qPrintable(name + " is missing from assets/"));
    }

    void facesAreGifsTheSizeOfTheFaceBox_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : faceFiles())
            QTest::newRow(qPrintable(name)) << name;
    }

    void facesAreGifsTheSizeOfTheFaceBox()
    {
        QFETCH(QString, name);
        QImageReader reader(QDir(AssetsDir).filePath(name));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read();
        // On a failed read the reader's own error goes into the message.
        QVERIFY2(!image.isNull(), qPrintable(name + ": " + reader.errorString()));
        const QString problem = faceBoxSizeProblem(image);
        QVERIFY2(problem.isEmpty(), qPrintable(name + " " + problem));
        // A picture, not a blank: a face in a few dozen colours at least.
        QSet<QRgb> colours;
        // Every pixel goes into the set, and at least 32 distinct colours must turn up.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 32,
                 qPrintable(QStringLiteral("%1 has only %2 colours").arg(name).arg(colours.size())));
    }

    void everyFaceIsADifferentPicture()
    {
        QHash<QByteArray, QString> seen;
        for (const QString &name : faceFiles()) {
            // Converted to one pixel format first, so the same picture saved with another palette
            // or encoding still gives the same hash.
            const QImage image = QImage(QDir(AssetsDir).filePath(name)).convertToFormat(QImage::Format_RGB32);
            const QByteArray digest = QCryptographicHash::hash(
                QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256);
            // The first repeat fails and names both files.
            QVERIFY2(!seen.contains(digest),
                     qPrintable(name + " is the same picture as " + seen.value(digest)));
            seen.insert(digest, name);
        }
    }

    void soundsAreShortCleanWaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        // The gong gets 1 to 3 s; every other sound gets 0.05 to 0.299 s.
        QTest::newRow("gong") << "gong.wav" << 1.0 << 3.0;
        // Punches must end quickly so that fast clicking stays crisp.
        for (const QString &name : WaveFiles.mid(1))
            QTest::newRow(qPrintable(name)) << name << 0.05 << 0.299;
    }

    void soundsAreShortCleanWaves()
    {
        QFETCH(QString, name);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const Wave wave = readWave(QDir(AssetsDir).filePath(name));
        QVERIFY2(wave.problem.isEmpty(), qPrintable(name + " " + wave.problem));
        // At least 22050 samples a second.
        QVERIFY(wave.sampleRate >= 22050);
        QVERIFY2(wave.seconds() >= shortest && wave.seconds() <= longest,
                 qPrintable(QStringLiteral("%1 lasts %2 s").arg(name).arg(wave.seconds())));
        int peak = 0;
        for (qint16 sample : wave.samples)
            peak = std::max(peak, std::abs(int(sample)));
        // A margin below the 32767 that a 16-bit sample can reach.
        QVERIFY2(peak < 31000,
                 qPrintable(QStringLiteral("%1 peaks at %2: it clips or nearly").arg(name).arg(peak)));
        // No click where the sound starts or is cut off.
        QVERIFY(std::abs(int(wave.samples.first())) < 330);
        QVERIFY(std::abs(int(wave.samples.last())) < 330);
    }

    void noSoundIsMuchLouderThanAnother()
    {
        // Levels are never above 0 dB, so 0 is a safe start for the minimum, and −200 is below the
        // −90.3 dB floor, a safe start for the maximum.
        double quietest = 0;
        double loudest = -200;
        QString report;
        for (const QString &name : WaveFiles) {
            const Wave wave = readWave(QDir(AssetsDir).filePath(name));
            QVERIFY2(wave.problem.isEmpty(), qPrintable(name + " " + wave.problem));
            const double level = loudestWindowDb(wave);
            report += QStringLiteral("%1 %2 dB; ").arg(name).arg(level, 0, 'f', 1);
            quietest = std::min(quietest, level);
            loudest = std::max(loudest, level);
        }
        QVERIFY2(quietest > -24.0, qPrintable("a sound is too quiet to hear in a fight: " + report));
        // E.g. levels of −10 and −17 dB differ by 7 and fail, while −10 and −15 pass.
        QVERIFY2(loudest - quietest <= 6.0, qPrintable("the sounds are out of balance: " + report));
    }

    void iconIsASquarePictureWithTransparentCorners()
    {
        const QImage icon(QDir(AssetsDir).filePath(QStringLiteral("ringglory.png")));
        // A 256 × 256 icon with alpha, a fully transparent top-left corner and a fully opaque
        // centre.
        QCOMPARE(icon.size(), QSize(256, 256));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(128, 128)), 255);
    }

    // The index was a table per section, each with its own column widths, and some words
    // had no description; every word also has to lead to a page and a place that exist.
    void keywordIndexIsOneTableOfDescribedLinks_data() { manualLanguages(); }
    void keywordIndexIsOneTableOfDescribedLinks()
    {
        QFETCH(QString, folder);
        const QDir help(QDir(AssetsDir).filePath(folder));
        QFile file(help.filePath(QStringLiteral("keywords.html")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Exactly one table in the whole file.
        QCOMPARE(html.count(QStringLiteral("<table")), 1);
        // The lazy groups keep each match inside one cell, and "." does not cross line breaks, so
        // a row must sit on one line with bare tags; the link must fill the first cell, with an
        // optional #place after the page.
        const QRegularExpression row(QStringLiteral("<tr><td>(.*?)</td><td>(.*?)</td></tr>"));
        const QRegularExpression link(QStringLiteral("^<a href=\"([^\"#]+)(?:#([^\"]+))?\">([^<]+)</a>$"));
        qsizetype words = 0;
        for (const QRegularExpressionMatch &entry : row.globalMatch(html)) {
            const QRegularExpressionMatch target = link.match(entry.captured(1));
            QVERIFY2(target.hasMatch(), qPrintable(entry.captured(0)));
            // The failure message names the word whose description is missing.
            QVERIFY2(!entry.captured(2).trimmed().isEmpty(), qPrintable(target.captured(3)));
            QFile page(help.filePath(target.captured(1)));
            QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(target.captured(1)));
            // The page is searched for name="place" only when the link has a #place.
            if (const QString place = target.captured(2); !place.isEmpty())
                QVERIFY2(QString::fromUtf8(page.readAll()).contains(QStringLiteral("name=\"%1\"").arg(place)),
                         qPrintable(target.captured(0)));
            ++words;
        }
        // Every cell that starts a link has to belong to a matched row, so a row the pattern
        // misses, such as one split over lines, fails here.
        QCOMPARE(words, html.count(QStringLiteral("<td><a ")));
        QVERIFY(words > 0);
    }

    // A reader who switches language finds the same page and the same place on it.
    void manualHasTheSamePagesAndAnchorsInEveryLanguage()
    {
        const QDir japanese(QDir(AssetsDir).filePath(QStringLiteral("help")));
        const QDir english(japanese.filePath(QStringLiteral("en")));
        // Sorted by name, so the two lists compare entry by entry.
        const QStringList pages = japanese.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QVERIFY(!pages.isEmpty());
        QCOMPARE(english.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), pages);
        for (const QString &page : pages)
            QVERIFY2(anchorsOf(english.filePath(page)) == anchorsOf(japanese.filePath(page)),
                     qPrintable(page));
    }

    void englishManualHoldsNoJapanese()
    {
        // Kana (full and half width), kanji, CJK punctuation and the full-width forms.
        const QRegularExpression japanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-"
                                                         "\\x{9fff}\\x{f900}-\\x{faff}\\x{ff00}-\\x{ffef}]"));
        QVERIFY(japanese.isValid());
        // Checks that the pattern catches half-width kana, in the FF00–FFEF block.
        QVERIFY(japanese.match(QStringLiteral("ﾍﾙﾌﾟ")).hasMatch());
        const QDir english(QDir(AssetsDir).filePath(QStringLiteral("help/en")));
        const QStringList pages = english.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(!pages.isEmpty());
        for (const QString &page : pages) {
            QFile file(english.filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Checked line by line, so a failure names the page and line number.
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype line = 0; line < lines.size(); ++line)
                QVERIFY2(!japanese.match(lines.at(line)).hasMatch(),
                         qPrintable(QStringLiteral("%1:%2: %3").arg(page).arg(line + 1).arg(lines.at(line))));
        }
    }

    void installTreeHoldsWhatTheProgramLooksUp()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        // A failed check inside install returns only from install, so the failure is looked at
        // here before going on.
        install(prefix);
        if (QTest::currentTestFailed())
            return;

        const QString program =
            prefix.filePath(QStringLiteral(RINGGLORY_INSTALL_BINDIR) + QStringLiteral("/ringglory"));
        QVERIFY(QFileInfo(program).isExecutable());
        const QString installedAssets =
            QDir::cleanPath(prefix.filePath(QStringLiteral("share/ringglory/assets")));
        // The generator folder under assets must not be installed.
        QVERIFY(!QFileInfo::exists(installedAssets + QStringLiteral("/generator")));

        // Started from a folder with nothing in it, the installed program finds every file
        // among its installed assets.
        QTemporaryDir elsewhere;
        const QString previous = QDir::currentPath();
        // An empty working folder means a lookup relative to it cannot succeed, so every file has
        // to come from the installed assets; the old folder is restored afterwards.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        for (const QString &name : everyGameFile()) {
            // The path has to match the installed assets path exactly, not just point to some copy
            // of the file.
            const QString found = findGameFile(name, QFileInfo(program).absolutePath());
            QVERIFY2(found == installedAssets + QLatin1Char('/') + name,
                     qPrintable(name + " found at " + found));
        }
        QDir::setCurrent(previous);
        // The manual comes along with whatever it holds.
        for (const QString &page : {QStringLiteral("help/index.html"), QStringLiteral("help/en/index.html")})
            QVERIFY2(QFileInfo(installedAssets + QLatin1Char('/') + page).isFile(), qPrintable(page));

        QFile entry(prefix.filePath(QStringLiteral("share/applications/ringglory.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray desktop = entry.readAll();
        // The menu starts the program by its full path: a games folder need not be on PATH.
        QVERIFY2(desktop.contains("\nExec=" + program.toUtf8() + "\n"), desktop.constData());
        QVERIFY(desktop.contains("\nIcon=ringglory\n"));
        const QImage icon(prefix.filePath(QStringLiteral("share/icons/hicolor/256x256/apps/ringglory.png")));
        QCOMPARE(icon.size(), QSize(256, 256));

        // And the installed program runs.
        QFile script(elsewhere.filePath(QStringLiteral("tiny.script")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // A one-line script; run with --script, the program has to exit with 0 within 60 s and
        // print the label's text as JSON.
        script.write("read frmMain.Label1\n");
        script.close();
        QProcess run;
        run.setWorkingDirectory(elsewhere.path());
        run.start(program, {QStringLiteral("--script"), script.fileName()});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        QVERIFY(run.readAllStandardOutput().contains("\"text\":\"RING GLORY\""));
    }

    void installedDescriptionsAreValid()
    {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        install(prefix);
        if (QTest::currentTestFailed())
            return;

        // What menus and software centres read passes the checks they apply.
        QProcess desktop;
        desktop.start(QStringLiteral("desktop-file-validate"),
                      {prefix.filePath(QStringLiteral("share/applications/ringglory.desktop"))});
        QVERIFY2(desktop.waitForFinished(60000), "desktop-file-validate did not run");
        const QByteArray desktopReport = desktop.readAllStandardOutput() + desktop.readAllStandardError();
        // The validator has to exit with 0 and print nothing, warnings included.
        QVERIFY2(desktop.exitCode() == 0 && desktopReport.isEmpty(), desktopReport.constData());

        const QFileInfoList metainfos =
            QDir(prefix.filePath(QStringLiteral("share/metainfo"))).entryInfoList({QStringLiteral("*.metainfo.xml")});
        // Exactly one metainfo file is installed.
        QCOMPARE(metainfos.size(), 1);
        QProcess appstream;
        // --no-net keeps the validation offline.
        appstream.start(QStringLiteral("appstreamcli"),
                        {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfos.first().filePath()});
        QVERIFY2(appstream.waitForFinished(60000), "appstreamcli did not run");
        QVERIFY2(appstream.exitCode() == 0,
                 (appstream.readAllStandardOutput() + appstream.readAllStandardError()).constData());

        // The manual page and the changelog, as man and Debian look for them, and the licence.
        for (const QString &document : {QStringLiteral("share/man/man6/ringglory.6.gz"),
                                        QStringLiteral("share/doc/ringglory/changelog.gz")})
            QVERIFY2(QFileInfo(prefix.filePath(document)).size() > 0, qPrintable(document + " is missing"));
        QFile copyright(prefix.filePath(QStringLiteral("share/doc/ringglory/copyright")));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        QVERIFY(copyright.readAll().contains("Copyright: 2026 The Ring Glory developers\nLicense: Expat\n"));
    }

private:
    static void install(const QTemporaryDir &prefix)
    {
        QProcess install;
        // cmake --install copies the build folder's install set into the temporary prefix, so each
        // test installs its own copy.
        install.start(QStringLiteral(RINGGLORY_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(RINGGLORY_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(60000));
        // A failure shows what the install wrote to standard error.
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    }
};

// Runs with a core application only; no window is opened.
QTEST_GUILESS_MAIN(ShippedAssets)
#include "test_shipped_assets.moc"
