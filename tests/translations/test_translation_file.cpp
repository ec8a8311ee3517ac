/*
 * Checks the committed English translation file in two ways: running the project's update script
 * on a copy must leave it byte for byte unchanged, and every message in it must be finished,
 * non-empty and use the same arguments as its source. A small pull-style XML reader turns the file
 * into Message records, each carrying the context name read before it. argumentsOf reduces a text
 * to the set of its argument markers, which is how sources and translations are compared. A third
 * test feeds the reader a hand-written file with one of each fault, so the reader's own output is
 * checked too.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// translations/ringglory_en.ts as it must be committed: what lupdate makes of the sources
// today, every text translated, and every argument of a text kept in its translation.
class TranslationFileTest : public QObject
{
    Q_OBJECT
private:
    struct Message
    {
        QString context;
        QString source;
        QStringList translations; // one, or one per plural form
        QString type;             // unfinished, vanished, obsolete, or empty when done
    };

    static QString tsPath() { return QStringLiteral(RINGGLORY_SOURCE_DIR "/translations/ringglory_en.ts"); }

    // A fresh Message starts at each message start tag and is appended only at the matching end
    // tag, so fields of one message never carry into the next.
    static QList<Message> readMessages(const QByteArray &ts)
    {
        QList<Message> messages;
        QXmlStreamReader xml(ts);
        QString context;
        Message message;
        // On a plural message the translation's own text is not read, which leaves the reader free
        // to meet each numerusform start tag and append one entry per form.
        bool numerus = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringView element = xml.name();
                if (element == QLatin1String("message")) {
                    message = Message{context, {}, {}, {}};
                    numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                } else if (element == QLatin1String("translation")) {
                    // The type attribute must be taken before readElementText, which moves the
                    // reader past the start tag whose attributes it belongs to.
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    // An empty unfinished translation still appends an empty string, which the
                    // reader test expects as {""} and the translation check counts as missing.
                    if (!numerus)
                        message.translations << xml.readElementText();
                } else if (element == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (element == QLatin1String("name")) {
                    context = xml.readElementText();
                } else if (element == QLatin1String("numerusform")) {
                    message.translations << xml.readElementText();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                messages << message;
            }
        }
        // On malformed XML the loop stops at the error, and the messages read so far are still
        // returned after only a warning.
        if (xml.hasError())
            qWarning() << "the translation file does not read as XML:" << xml.errorString();
        return messages;
    }

    // %1 to %99 (also as %L1) and %n, each once however often it is written.
    static QSet<QString> argumentsOf(const QString &text)
    {
        // Captures at most two digits, so "%123" yields argument "12"; "%n day left" yields {"n"}.
        static const QRegularExpression argument(QStringLiteral("%L?([0-9]{1,2}|n)"));
        QSet<QString> found;
        for (const QRegularExpressionMatch &match : argument.globalMatch(text))
            found << match.captured(1);
        return found;
    }

private slots:
    // Only a temporary copy is updated, so the committed file is never rewritten; the folder is
    // removed when the test returns.
    void lupdateChangesNothing()
    {
        QFile committed(tsPath());
        QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(committed.errorString()));
        const QByteArray before = committed.readAll();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath(QStringLiteral("ringglory_en.ts"));
        QVERIFY(QFile::copy(tsPath(), copy));
        QProcess lupdate;
        // Merged output lets a failing script's stdout and stderr both appear in the failure
        // message.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral("bash"),
                      {QStringLiteral(RINGGLORY_SOURCE_DIR "/scripts/update-translations.sh"), copy});
        // Fails if the script has not finished within two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAll().constData());
        QFile updated(copy);
        QVERIFY(updated.open(QIODevice::ReadOnly));
        QVERIFY2(updated.readAll() == before,
                 "translations/ringglory_en.ts is not current: run scripts/update-translations.sh and translate "
                 "the new texts");
    }

    void everyTextIsTranslatedWithItsArguments()
    {
        QFile file(tsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<Message> messages = readMessages(file.readAll());
        // Faults are collected rather than failing at once, so one run lists every bad message.
        QStringList faults;
        for (const Message &message : messages) {
            const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
            // A typed message is reported once and its text is not checked further.
            if (!message.type.isEmpty()) {
                faults << QStringLiteral("%1 is %2").arg(where, message.type);
                continue;
            }
            if (message.translations.isEmpty() || message.translations.contains(QString())) {
                faults << QStringLiteral("%1 has no translation").arg(where);
                continue;
            }
            // Sets ignore order and repetition: source "%1 vs %2" translated as "%2 by %1" passes,
            // while a plural form that drops %n fails.
            const QSet<QString> wanted = argumentsOf(message.source);
            for (const QString &translation : message.translations)
                if (argumentsOf(translation) != wanted)
                    faults << QStringLiteral("%1 became \"%2\", with other arguments").arg(where, translation);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The test's own reader: it must see what it judges, or an empty file would pass.
    void theReaderSeesEveryKindOfFault()
    {
        // The &quot; entity is unescaped by the reader, which the first comparison below confirms.
        const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context><name>Box</name>
<message><source>%1日目</source><translation>Day &quot;%1&quot;</translation></message>
<message><source>戻る</source><translation type="unfinished"></translation></message>
<message numerus="yes"><source>あと%n日</source><translation><numerusform>%n day left</numerusform><numerusform>days left</numerusform></translation></message>
<message><source>古い</source><translation type="vanished">Old</translation></message>
</context>
</TS>
)";
        const QList<Message> messages = readMessages(ts);
        QCOMPARE(messages.size(), 4);
        QCOMPARE(messages[0].context, QStringLiteral("Box"));
        QCOMPARE(messages[0].translations, QStringList{QStringLiteral("Day \"%1\"")});
        QCOMPARE(messages[1].type, QStringLiteral("unfinished"));
        QCOMPARE(messages[1].translations, QStringList{QString()});
        QCOMPARE(messages[2].translations, (QStringList{QStringLiteral("%n day left"), QStringLiteral("days left")}));
        QVERIFY(argumentsOf(messages[2].translations[1]) != argumentsOf(messages[2].source));
        QCOMPARE(messages[3].type, QStringLiteral("vanished"));
        QCOMPARE(argumentsOf(QStringLiteral("%L1 and %2, %1 again")), (QSet<QString>{"1", "2"}));
    }
};

// No application object is created; the tests use only non-GUI Qt classes.
QTEST_APPLESS_MAIN(TranslationFileTest)
#include "test_translation_file.moc"
