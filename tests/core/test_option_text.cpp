/*
 * Drives setOptionText and optionText over the words each option accepts, starting from a default
 * GameOptions for every row. Every accepted word must read back unchanged, so writing and reading
 * agree on one spelling per value. Every rejected word must make setOptionText return false and
 * leave the whole GameOptions equal to its earlier copy.
 */
#include "options/core/OptionText.h"

#include <QTest>

// The words of the settings store and of the `setting` command: every word an option can
// take reads back as itself, and anything else leaves the options as they were.
class OptionTextTest : public QObject
{
    Q_OBJECT
private slots:
    void everyWordReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // scale takes auto or one of the listed percentages, written without a percent sign.
        for (const char *scale : {"auto", "100", "150", "200", "300"})
            QTest::addRow("scale %s", scale) << QStringLiteral("scale") << QString::fromLatin1(scale);
        // Volume runs from 0 to 100; 1 and 99 sit next to the ends.
        for (const char *volume : {"0", "1", "50", "99", "100"})
            QTest::addRow("volume %s", volume) << QStringLiteral("volume") << QString::fromLatin1(volume);
        QTest::newRow("mute on") << QStringLiteral("mute") << QStringLiteral("on");
        QTest::newRow("mute off") << QStringLiteral("mute") << QStringLiteral("off");
        QTest::newRow("riseAssist hold") << QStringLiteral("riseAssist") << QStringLiteral("hold");
        QTest::newRow("riseAssist off") << QStringLiteral("riseAssist") << QStringLiteral("off");
        QTest::newRow("guardCue outline") << QStringLiteral("guardCue") << QStringLiteral("outline");
        QTest::newRow("guardCue colour") << QStringLiteral("guardCue") << QStringLiteral("colour");
        for (const char *language : {"auto", "ja", "en"})
            QTest::addRow("language %s", language) << QStringLiteral("language") << QString::fromLatin1(language);
    }
    void everyWordReadsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        GameOptions options;
        // The read-back is compared word for word, so optionText may give only the spelling it was
        // set with.
        QVERIFY(setOptionText(options, name, value));
        QCOMPARE(optionText(options, name), value);
    }

    void badWordsChangeNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        // Only the listed scales are taken; 250 lies between two of them.
        QTest::newRow("scale not offered") << QStringLiteral("scale") << QStringLiteral("250");
        QTest::newRow("scale with a sign") << QStringLiteral("scale") << QStringLiteral("200%");
        QTest::newRow("scale in capitals") << QStringLiteral("scale") << QStringLiteral("AUTO");
        QTest::newRow("volume too loud") << QStringLiteral("volume") << QStringLiteral("101");
        QTest::newRow("volume below zero") << QStringLiteral("volume") << QStringLiteral("-1");
        // Volume takes plain ASCII digits only, so a sign, a decimal point, a letter O, leading
        // zeros, full-width digits and an empty word are all refused.
        QTest::newRow("volume with a plus") << QStringLiteral("volume") << QStringLiteral("+5");
        QTest::newRow("volume fraction") << QStringLiteral("volume") << QStringLiteral("50.5");
        QTest::newRow("volume letter O") << QStringLiteral("volume") << QStringLiteral("5O");
        QTest::newRow("volume many digits") << QStringLiteral("volume") << QStringLiteral("0050");
        // Larger than a 32-bit int can hold, so the read must not wrap round to a value in range.
        QTest::newRow("volume huge") << QStringLiteral("volume") << QStringLiteral("99999999999");
        QTest::newRow("volume empty") << QStringLiteral("volume") << QString();
        QTest::newRow("volume full-width digits") << QStringLiteral("volume") << QStringLiteral("５０");
        QTest::newRow("mute true") << QStringLiteral("mute") << QStringLiteral("true");
        // Each switch has its own pair of words: mute takes on, but riseAssist takes hold.
        QTest::newRow("riseAssist on") << QStringLiteral("riseAssist") << QStringLiteral("on");
        QTest::newRow("guardCue American spelling") << QStringLiteral("guardCue") << QStringLiteral("color");
        QTest::newRow("language by its own name") << QStringLiteral("language") << QStringLiteral("English");
        // Languages are taken only as the short codes auto, ja and en.
        QTest::newRow("language with a region") << QStringLiteral("language") << QStringLiteral("en_US");
        QTest::newRow("unknown name") << QStringLiteral("speed") << QStringLiteral("100");
        // Option names are matched with their case.
        QTest::newRow("name in another case") << QStringLiteral("Scale") << QStringLiteral("200");
    }
    void badWordsChangeNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        GameOptions options;
        // volume is set to 37 first, so a bad word that changed it, even to a default, would show.
        options.volume = 37;
        const GameOptions before = options;
        QVERIFY(!setOptionText(options, name, value));
        // Compares every option, so a bad word for one option must not touch another.
        QVERIFY(options == before);
    }
};

QTEST_APPLESS_MAIN(OptionTextTest)
#include "test_option_text.moc"
