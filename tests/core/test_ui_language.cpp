/*
 * Table test of uiLanguageFor, given the language option and the desktop's list of language names.
 * A chosen Japanese or English ignores the list. Auto looks only at the first name: ja in any case
 * or spelling gives Japanese, and any other real language gives English. An empty list, an empty
 * name, or the C or POSIX locale gives Japanese.
 */
#include "options/core/UiLanguage.h"

#include <QTest>

// Both enums are declared as meta-types so they can be test-data columns.
Q_DECLARE_METATYPE(GameOptions::Language)
Q_DECLARE_METATYPE(UiLanguage)

// Which language the option puts in force on a desktop: a chosen language whatever the
// desktop says, and Auto by the desktop's first user-interface language, Japanese when it
// names none.
class UiLanguageTest : public QObject
{
    Q_OBJECT
private slots:
    void languageInForce_data()
    {
        QTest::addColumn<GameOptions::Language>("option");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<UiLanguage>("expected");
        const auto Auto = GameOptions::Language::Auto;
        const auto Ja = UiLanguage::Japanese;
        const auto En = UiLanguage::English;
        QTest::newRow("Japanese desktop") << Auto << QStringList{"ja-JP", "ja"} << Ja;
        QTest::newRow("Japanese, bare") << Auto << QStringList{"ja"} << Ja;
        QTest::newRow("Japanese, POSIX spelling") << Auto << QStringList{"ja_JP.UTF-8"} << Ja;
        QTest::newRow("Japanese in capitals") << Auto << QStringList{"JA-JP"} << Ja;
        QTest::newRow("Japanese first, English next") << Auto << QStringList{"ja-JP", "en-US"} << Ja;
        // Only the first name counts: English first wins even with Japanese next.
        QTest::newRow("English first, Japanese next") << Auto << QStringList{"en-GB", "ja-JP"} << En;
        QTest::newRow("American English") << Auto << QStringList{"en-US", "en"} << En;
        QTest::newRow("German") << Auto << QStringList{"de-DE", "de"} << En;
        QTest::newRow("Chinese, not Japanese") << Auto << QStringList{"zh-Hans-CN"} << En;
        // jv begins with j but is not ja, so the whole language part must match.
        QTest::newRow("Javanese, not Japanese") << Auto << QStringList{"jv-ID"} << En;
        // C, POSIX and the empty entries name no language, so Auto falls back to Japanese.
        QTest::newRow("C locale") << Auto << QStringList{"C"} << Ja;
        QTest::newRow("C with an encoding") << Auto << QStringList{"C.UTF-8"} << Ja;
        QTest::newRow("POSIX locale") << Auto << QStringList{"POSIX"} << Ja;
        QTest::newRow("no list") << Auto << QStringList{} << Ja;
        QTest::newRow("an empty name") << Auto << QStringList{""} << Ja;
        QTest::newRow("ja chosen on an English desktop")
            << GameOptions::Language::Japanese << QStringList{"en-US"} << Ja;
        QTest::newRow("en chosen on a Japanese desktop")
            << GameOptions::Language::English << QStringList{"ja-JP"} << En;
        // A chosen English holds even where Auto would give Japanese.
        QTest::newRow("en chosen on a C desktop") << GameOptions::Language::English << QStringList{"C"} << En;
    }
    void languageInForce()
    {
        QFETCH(GameOptions::Language, option);
        QFETCH(QStringList, desktop);
        QFETCH(UiLanguage, expected);
        QCOMPARE(uiLanguageFor(option, desktop), expected);
    }
};

QTEST_APPLESS_MAIN(UiLanguageTest)
#include "test_ui_language.moc"
