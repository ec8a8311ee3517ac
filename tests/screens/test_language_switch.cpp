// The language switch: a choice in the settings store, for this run alone or by the desktop;
// every open window takes the new texts at once, in the Latin face in English; the career in
// memory stays as it was; and back in Japanese every window is as it was before.
#include "app/GamePorts.h"
#include "data/GameStateJson.h"
#include "ending/Ending.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "hub/MainCommand.h"
#include "options/SettingsDialog.h"
#include "platform/GameFonts.h"
#include "platform/LanguageSwitch.h"
#include "support/Careers.h"
#include "title/frmAbout.h"
#include "title/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(UiLanguage)

namespace {
// Every text a widget or action shows (titles, captions, items, tooltips) and the face and
// size it is drawn in, by the object's name within its window.
QMap<QString, QString> shownTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    const auto note = [&texts](const QString &key, const QString &text) {
        if (!text.isEmpty())
            texts.insert(key, text);
    };
    note(window->objectName() + QStringLiteral(" title"), window->windowTitle());
    QList<QObject *> objects{window};
    objects += window->findChildren<QObject *>();
    for (QObject *object : std::as_const(objects)) {
        const QString key = window->objectName() + QLatin1Char('.') + object->objectName() + QLatin1Char(' ') +
                            QString::fromLatin1(object->metaObject()->className());
        if (auto *action = qobject_cast<QAction *>(object)) {
            note(key, action->text());
        } else if (auto *menu = qobject_cast<QMenu *>(object)) {
            note(key, menu->title());
        } else if (auto *label = qobject_cast<QLabel *>(object)) {
            note(key, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            note(key, button->text());
        } else if (auto *line = qobject_cast<QLineEdit *>(object)) {
            note(key, line->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
            for (int i = 0; i < combo->count(); ++i)
                note(key + QString::number(i), combo->itemText(i));
        }
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            note(key + QStringLiteral(" tip"), widget->toolTip());
            if (widget->testAttribute(Qt::WA_SetFont))
                note(key + QStringLiteral(" font"), widget->font().families().join(QLatin1Char(',')) +
                                                        QLatin1Char(' ') +
                                                        QString::number(widget->font().pointSizeF()));
        }
    }
    return texts;
}

bool holdsJapanese(const QString &text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(japanese);
}

// A game on a store holding these settings, on a desktop speaking these languages.
std::unique_ptr<Game> startOn(const QMap<QString, QVariant> &stored, const QStringList &desktop = {})
{
    Game::Ports ports = scriptedPorts(nullptr);
    auto settings = std::make_unique<MemorySettings>();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings->setValue(it.key(), it.value());
    ports.settings = std::move(settings);
    ports.desktopLanguages = desktop;
    return std::make_unique<Game>(std::move(ports));
}
} // namespace

class LanguageSwitchTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Each test ends in the game's own language, as the next one starts.
        LanguageSwitch::apply(UiLanguage::Japanese);
    }

    void theStoreOrTheDesktopDecides_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<UiLanguage>("expected");
        QTest::newRow("nothing stored, no desktop language") << QString() << QStringList{} << UiLanguage::Japanese;
        QTest::newRow("nothing stored, an English desktop") << QString() << QStringList{"en-US"} << UiLanguage::English;
        QTest::newRow("auto on a Japanese desktop") << "auto" << QStringList{"ja-JP"} << UiLanguage::Japanese;
        QTest::newRow("en on a Japanese desktop") << "en" << QStringList{"ja-JP"} << UiLanguage::English;
        QTest::newRow("ja on a French desktop") << "ja" << QStringList{"fr-FR"} << UiLanguage::Japanese;
        QTest::newRow("an unreadable word is auto") << "english" << QStringList{"de-DE"} << UiLanguage::English;
    }
    void theStoreOrTheDesktopDecides()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, desktop);
        QFETCH(UiLanguage, expected);
        QMap<QString, QVariant> store;
        if (!stored.isNull())
            store.insert(QStringLiteral("Language"), stored);
        const std::unique_ptr<Game> game = startOn(store, desktop);
        QCOMPARE(LanguageSwitch::current(), expected);
        QCOMPARE(QCoreApplication::translate("SettingsDialog", "閉じる") == QStringLiteral("Close"),
                 expected == UiLanguage::English);
    }

    // --language holds for the run: the store keeps the player's choice through other changes,
    // until the player chooses a language.
    void aLanguageForThisRunIsNeverStored()
    {
        const std::unique_ptr<Game> game = startOn({{QStringLiteral("Language"), QStringLiteral("ja")}});
        game->setLanguageForThisRun(GameOptions::Language::English);
        QCOMPARE(LanguageSwitch::current(), UiLanguage::English);
        QCOMPARE(game->settings().value(QStringLiteral("Language")).toString(), QStringLiteral("ja"));
        GameOptions louder = game->options();
        louder.volume = 20;
        game->setOptions(louder);
        QCOMPARE(game->options().language, GameOptions::Language::English);
        QCOMPARE(game->settings().value(QStringLiteral("Language")).toString(), QStringLiteral("ja"));
        GameOptions chosen = game->options();
        chosen.language = GameOptions::Language::Auto;
        game->setOptions(chosen);
        QCOMPARE(game->settings().value(QStringLiteral("Language")).toString(), QStringLiteral("auto"));
        QCOMPARE(LanguageSwitch::current(), UiLanguage::Japanese);
    }

    void everyOpenWindowFollowsAtOnceAndComesBackTheSame()
    {
        GameFixture fixture;
        startCareer(fixture, QStringLiteral("Joe"), QStringLiteral("Tokyo"));
        Game &game = *fixture.game;
        MainCommand &hub = game.hub();
        game.state().varNowDate = 40;
        // Every window of the game's own texts open at once, over the career.
        QList<QWidget *> windows{&game.openTitle(), &game.saveDialog(), &game.loadDialog(), &game.ending(),
                                 &game.openAbout(hub)};
        game.growth().showOver(hub);
        windows << &game.growth();
        for (QWidget *window : std::as_const(windows))
            window->show();
        windows << &game.openSettings(hub);
        QCoreApplication::processEvents();
        const QJsonObject career = gameStateToJson(game.state());
        QMap<QString, QString> japanese;
        for (QWidget *window : std::as_const(windows))
            japanese.insert(shownTexts(window));

        GameOptions english = game.options();
        english.language = GameOptions::Language::English;
        game.setOptions(english);
        QCOMPARE(gameFontFamilies().constFirst(), QStringLiteral("DejaVu Sans"));
        for (QWidget *window : std::as_const(windows)) {
            const QMap<QString, QString> texts = shownTexts(window);
            QVERIFY2(texts != japanese, qPrintable(window->objectName()));
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                QVERIFY2(!holdsJapanese(it.value()) || // 日本語 names the language in its own words in both languages.
                             it.key() == QLatin1String("frmSettings.cboLanguage QComboBox1"),
                         qPrintable(it.key() + QStringLiteral(": ") + it.value()));
                // The game's Gothic gets the Latin face before it; other faces (the title's) stay.
                if (it.key().endsWith(QLatin1String(" font")) &&
                    japanese.value(it.key()).startsWith(QLatin1String("Noto Sans CJK JP,")))
                    QVERIFY2(it.value().startsWith(QLatin1String("DejaVu Sans,Noto Sans CJK JP,")),
                             qPrintable(it.key()));
            }
        }
        // A box shown after the switch speaks the new language.
        fixture.prompter->queueAnswer(false);
        game.title()->findChild<QAction *>(QStringLiteral("mnuFileExit"))->trigger();
        QCOMPARE(fixture.prompter->messageTexts().constLast(), QStringLiteral("Quit the game?"));

        GameOptions back = game.options();
        back.language = GameOptions::Language::Japanese;
        game.setOptions(back);
        QMap<QString, QString> again;
        for (QWidget *window : std::as_const(windows))
            again.insert(shownTexts(window));
        for (auto it = japanese.cbegin(); it != japanese.cend(); ++it)
            QCOMPARE(again.value(it.key()), it.value());
        QCOMPARE(again.size(), japanese.size());
        QCOMPARE(gameStateToJson(game.state()), career);
    }
};

QTEST_MAIN(LanguageSwitchTest)
#include "test_language_switch.moc"
