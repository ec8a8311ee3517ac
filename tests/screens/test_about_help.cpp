/*
 * Qt Test suite for the About box and help menu on the title screen and the hub, and for the
 * QtHelp manual window on its own. The game-level tests build a GameFixture and open a screen with
 * openScreen. They fire menu actions by object name through trigger, then check the message boxes
 * recorded by fixture.prompter and the game's help and system-information ports. The lower-level
 * tests build QtHelp over a temporary folder, using a locator lambda that maps a page name to a
 * file path. That lets language fallback, switching, navigation, closing and sizing be checked
 * without the shipped manual. cleanup puts the language back to Japanese after every test, because
 * LanguageSwitch state carries from one test to the next.
 */
#include "hub/MainCommand.h"
#include "platform/HelpWindow.h"
#include "platform/LanguageSwitch.h"
#include "platform/QtHelp.h"
#include "platform/RecordingHelp.h"
#include "platform/RecordingSysInfo.h"
#include "platform/ScreenScale.h"
#include "replay/core/RecordFolder.h"
#include "support/Careers.h"
#include "support/GameFixture.h"
#include "title/frmAbout.h"
#include "title/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {
// The screen whose help menu is used: the title before a career, the hub during one.
QWidget *openScreen(GameFixture &fixture, bool hub)
{
    // The title screen needs no career, so it is returned as soon as it is opened.
    if (!hub)
        return &fixture.game->openTitle();
    // startCareer runs first so that the hub is the screen in play when its help menu is used.
    startCareer(fixture);
    return &fixture.game->hub();
}

void trigger(QWidget *screen, const QString &name)
{
    // findChild searches every descendant by object name, so the action is found whichever menu of
    // the screen holds it.
    auto *action = screen->findChild<QAction *>(name);
    // On failure QVERIFY2 reports the name and returns from this helper only, not from the calling
    // test.
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

frmAbout *openAbout(QWidget *screen)
{
    trigger(screen, QStringLiteral("mnuHelpAbout"));
    // The box is looked up under the screen after the action has run; the result is null if the
    // action built no box there.
    return screen->findChild<frmAbout *>(QStringLiteral("frmAbout"));
}

void writePage(const QDir &folder, const QString &name, const QString &body)
{
    // filePath joins the name to the folder; a name such as "en/index.html" needs its subfolder
    // made first, because QFile does not create folders.
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The body is wrapped in a minimal HTML page and written as UTF-8; the file is closed when
    // QFile leaves scope.
    file.write(QStringLiteral("<html><body>%1</body></html>").arg(body).toUtf8());
}
} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QFETCH reads in the
// slot of the same name.
class AboutHelpTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts in Japanese, whatever the one before switched to.
    void cleanup() { LanguageSwitch::apply(UiLanguage::Japanese); }

    void aboutBoxShowsTitleAndVersionOverEitherScreen_data()
    {
        QTest::addColumn<bool>("hub");
        // Two rows run the same test over the title screen and the hub.
        QTest::newRow("title") << false;
        QTest::newRow("hub") << true;
    }
    void aboutBoxShowsTitleAndVersionOverEitherScreen()
    {
        QFETCH(bool, hub);
        GameFixture fixture;
        QWidget *screen = openScreen(fixture, hub);
        // QPointer becomes null when the box is deleted, which is how the test later sees that OK
        // destroyed it.
        QPointer<frmAbout> about = openAbout(screen);
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報 RingGlory"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("RingGlory"));
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
        QCOMPARE(about->findChild<QAbstractButton *>(QStringLiteral("cmdSysInfo"))->text(),
                 QStringLiteral("ｼｽﾃﾑ情報(&S)..."));
        QVERIFY(!about->findChild<QLabel *>(QStringLiteral("picIcon"))->pixmap().isNull());
        // The game's form lookup by name must return this same box.
        QCOMPARE(fixture.game->form(QStringLiteral("frmAbout")), about.data());

        // Owned by its screen and modal for the whole game: nothing behind it takes input.
        QCOMPARE(about->parentWidget(), screen);
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        QCOMPARE(QApplication::activeModalWidget(), about.data());

        // Deletion after OK is deferred, so the posted DeferredDelete events are flushed before
        // the pointer is checked.
        about->findChild<QAbstractButton *>(QStringLiteral("cmdOK"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!about);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(screen->isVisible());
        // No message box was raised at any point along the way.
        QVERIFY(fixture.prompter->boxes().isEmpty());
    }

    // Each showing builds a fresh box.
    void aboutBoxIsBuiltForEachShowing()
    {
        GameFixture fixture;
        QWidget *hub = openScreen(fixture, true);
        QPointer<frmAbout> first = openAbout(hub);
        // Closing and flushing deletes the first box, so the second openAbout can only succeed by
        // building a new one.
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QPointer<frmAbout> second = openAbout(hub);
        QVERIFY(second && second->isVisible());
        second->close();
    }

    // On a machine without the tool the box explains and stays open for OK.
    void systemInformationUnavailableShowsTheMessageAndKeepsTheBox()
    {
        GameFixture fixture;
        QPointer<frmAbout> about = openAbout(openScreen(fixture, true));
        // The default fixture leaves system information unavailable; the next test switches it on
        // explicitly. Recorded boxes read "caption|text".
        about->findChild<QAbstractButton *>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(fixture.prompter->boxes(), QStringList{QStringLiteral("RingGlory|現時点ではｼｽﾃﾑ情報を使用できません")});
        // Flushing deferred deletes here proves that the message did not schedule the box for
        // deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about && about->isVisible());
        about->close();
    }

    void systemInformationAvailableStartsTheToolWithoutAMessage()
    {
        GameFixture fixture;
        // The fixture's system-information port must be a RecordingSysInfo; setAvailable(true)
        // lets the button start the tool, which starts() counts.
        auto *sysInfo = dynamic_cast<RecordingSysInfo *>(&fixture.game->sysInfo());
        QVERIFY(sysInfo);
        sysInfo->setAvailable(true);
        // This case uses the title screen, while the unavailable case uses the hub.
        QPointer<frmAbout> about = openAbout(openScreen(fixture, false));
        about->findChild<QAbstractButton *>(QStringLiteral("cmdSysInfo"))->click();
        QCOMPARE(sysInfo->starts(), 1);
        QVERIFY(fixture.prompter->boxes().isEmpty());
        QVERIFY(about->isVisible());
        about->close();
    }

    void helpMenuOpensTheContentsAndTheKeywordIndex_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::newRow("title") << false;
        QTest::newRow("hub") << true;
    }
    void helpMenuOpensTheContentsAndTheKeywordIndex()
    {
        QFETCH(bool, hub);
        GameFixture fixture;
        QWidget *screen = openScreen(fixture, hub);
        trigger(screen, QStringLiteral("mnuHelpContents"));
        trigger(screen, QStringLiteral("mnuHelpSearchForHelpOn"));
        auto *help = dynamic_cast<RecordingHelp *>(&fixture.game->help());
        QVERIFY(help);
        // In Japanese, Contents opens index.html and Search For Help On opens keywords.html, in
        // that order.
        QCOMPARE(help->opened(), (QStringList{QStringLiteral("index.html"), QStringLiteral("keywords.html")}));
        QVERIFY(fixture.prompter->boxes().isEmpty());
    }

    // Through the Help port, headless: the menus open the manual of the language in force.
    void helpMenuOpensTheManualInTheLanguageInForce_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::newRow("title") << false;
        QTest::newRow("hub") << true;
    }
    void helpMenuOpensTheManualInTheLanguageInForce()
    {
        QFETCH(bool, hub);
        GameFixture fixture;
        QWidget *screen = openScreen(fixture, hub);
        // English pages carry an "en/" prefix and Japanese ones none, so the three triggers record
        // en/index.html, en/keywords.html, then index.html.
        LanguageSwitch::apply(UiLanguage::English);
        trigger(screen, QStringLiteral("mnuHelpContents"));
        trigger(screen, QStringLiteral("mnuHelpSearchForHelpOn"));
        LanguageSwitch::apply(UiLanguage::Japanese);
        trigger(screen, QStringLiteral("mnuHelpContents"));
        auto *help = dynamic_cast<RecordingHelp *>(&fixture.game->help());
        QVERIFY(help);
        QCOMPARE(help->opened(), (QStringList{QStringLiteral("en/index.html"), QStringLiteral("en/keywords.html"),
                                              QStringLiteral("index.html")}));
        QVERIFY(fixture.prompter->boxes().isEmpty());
    }

    // A page the English manual lacks, or cannot give, opens in Japanese without a word of error;
    // only a page missing in both is explained.
    void missingEnglishPageFallsBackToTheJapaneseOne_data()
    {
        QTest::addColumn<QStringList>("pages"); // below the manual's folder
        QTest::addColumn<QString>("opened");    // empty when it cannot open
        // Rows with both files open the English page. "English is a folder" has a directory at
        // en/index.html, so the Japanese index opens. "neither" has only keywords.html, so open
        // fails for index.html.
        QTest::newRow("both") << QStringList{QStringLiteral("index.html"), QStringLiteral("en/index.html")}
                              << QStringLiteral("en/index.html");
        QTest::newRow("Japanese only") << QStringList{QStringLiteral("index.html")} << QStringLiteral("index.html");
        QTest::newRow("English is a folder")
            << QStringList{QStringLiteral("index.html"), QStringLiteral("en/index.html/")} << QStringLiteral("index.html");
        QTest::newRow("English only") << QStringList{QStringLiteral("en/index.html")} << QStringLiteral("en/index.html");
        QTest::newRow("neither") << QStringList{QStringLiteral("keywords.html")} << QString();
    }
    void missingEnglishPageFallsBackToTheJapaneseOne()
    {
        QFETCH(QStringList, pages);
        QFETCH(QString, opened);
        QTemporaryDir manual;
        const QDir folder(manual.path());
        // The en folder is made up front so that writePage can put files inside it.
        QVERIFY(folder.mkpath(QStringLiteral("en")));
        for (const QString &page : pages) {
            // A trailing slash marks an entry that must be made as a folder instead of a file.
            if (page.endsWith(QLatin1Char('/')))
                QVERIFY(folder.mkpath(page));
            else
                writePage(folder, page, page);
        }
        // QFileInfo::exists is also true for a folder, so in the folder row this locator returns a
        // path and QtHelp itself must turn it down.
        const Help::Locator locate = [&folder](const QString &page) {
            return QFileInfo::exists(folder.filePath(page)) ? folder.filePath(page) : QString();
        };
        // The language is set before QtHelp is built and opened.
        LanguageSwitch::apply(UiLanguage::English);
        QtHelp help(locate);
        // open returns an empty string on success and a message on failure; no parent widget is
        // given.
        const QString failure = help.open(Help::Topic::Contents, nullptr);
        QCOMPARE(failure, opened.isEmpty() ? Help::missingPageMessage(QStringLiteral("index.html")) : QString());
        // With no window, the expected page is empty; otherwise it is the full path of the row's
        // page.
        QCOMPARE(help.window() ? help.window()->currentPage() : QString(),
                 opened.isEmpty() ? QString() : folder.filePath(opened));
    }

    // Switched with the window open, the window speaks the new language and shows the same page,
    // at the same place, from that language's manual; its buttons stay in that manual.
    void helpWindowFollowsALanguageSwitch()
    {
        QTemporaryDir manual;
        const QDir folder(manual.path());
        QVERIFY(folder.mkpath(QStringLiteral("en")));
        writePage(folder, QStringLiteral("index.html"), QStringLiteral("<h1>目次</h1>"));
        writePage(folder, QStringLiteral("keywords.html"), QStringLiteral("<h1>キーワード索引</h1>"));
        writePage(folder, QStringLiteral("fight.html"), QStringLiteral("<a name=\"punch\"></a>パンチ"));
        writePage(folder, QStringLiteral("en/index.html"), QStringLiteral("<h1>Contents</h1>"));
        writePage(folder, QStringLiteral("en/fight.html"), QStringLiteral("<a name=\"punch\"></a>Punches"));
        // Only en/index.html and en/fight.html exist in English, with no en/keywords.html, so the
        // index button must fall back.
        QtHelp help([&folder](const QString &page) {
            return QFileInfo::exists(folder.filePath(page)) ? folder.filePath(page) : QString();
        });
        QCOMPARE(help.open(Help::Topic::Contents, nullptr), QString());
        HelpWindow *window = help.window();
        auto *browser = window->findChild<QTextBrowser *>();
        auto *close = window->findChild<QAbstractButton *>(QStringLiteral("cmdClose"));
        // The fight page, with its punch fragment, is loaded straight into the browser, so the
        // switch must follow a page reached other than through open.
        QUrl fight = QUrl::fromLocalFile(folder.filePath(QStringLiteral("fight.html")));
        fight.setFragment(QStringLiteral("punch"));
        browser->setSource(fight);

        // Switching with the window open moves it to the English file of the same page and keeps
        // the fragment.
        LanguageSwitch::apply(UiLanguage::English);
        QCOMPARE(window->currentPage(), folder.filePath(QStringLiteral("en/fight.html")));
        QCOMPARE(browser->source().fragment(), QStringLiteral("punch"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Punches")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ring Glory Help"));
        QCOMPARE(close->text(), QStringLiteral("Close"));
        window->findChild<QAbstractButton *>(QStringLiteral("cmdContents"))->click();
        QCOMPARE(window->currentPage(), folder.filePath(QStringLiteral("en/index.html")));
        // The English manual has no keyword index here: the Japanese one stands in.
        window->findChild<QAbstractButton *>(QStringLiteral("cmdIndex"))->click();
        QCOMPARE(window->currentPage(), folder.filePath(QStringLiteral("keywords.html")));

        LanguageSwitch::apply(UiLanguage::Japanese);
        // keywords.html already belongs to the Japanese manual, so switching back leaves the page
        // where it is.
        QCOMPARE(window->currentPage(), folder.filePath(QStringLiteral("keywords.html")));
        window->findChild<QAbstractButton *>(QStringLiteral("cmdContents"))->click();
        QCOMPARE(window->currentPage(), folder.filePath(QStringLiteral("index.html")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ring Glory ヘルプ"));
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
    }

    // A missing manual is explained in a message; the game carries on where it was.
    void missingManualShowsAMessage()
    {
        // A Game is built directly instead of through GameFixture so that its help port can be
        // given a locator that finds no page; scriptedPorts fills in prompter.
        ScriptedPrompter *prompter = nullptr;
        Game::Ports ports = scriptedPorts(nullptr, &prompter);
        ports.help = std::make_unique<RecordingHelp>(nullptr, [](const QString &) { return QString(); });
        Game game(std::move(ports));
        frmMain &title = game.openTitle();
        trigger(&title, QStringLiteral("mnuHelpContents"));
        trigger(&title, QStringLiteral("mnuHelpSearchForHelpOn"));
        // Each message names the page below help/, one message per menu item.
        QCOMPARE(prompter->boxes(),
                 (QStringList{QStringLiteral("RingGlory|ヘルプファイル「help/index.html」が見つかりません。"),
                              QStringLiteral("RingGlory|ヘルプファイル「help/keywords.html」が見つかりません。")}));
        QVERIFY(title.isVisible());
        QVERIFY(!game.hasEnded());
    }

    // The item sits with the manual's entries, above the line that sets the About box apart.
    void helpMenuOpensTheRecordFolder_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::newRow("title") << false;
        QTest::newRow("hub") << true;
    }
    void helpMenuOpensTheRecordFolder()
    {
        QFETCH(bool, hub);
        GameFixture fixture;
        QWidget *screen = openScreen(fixture, hub);
        QStringList items;
        // The help menu's actions are listed in order, with each separator written as "-".
        for (QAction *action : screen->findChild<QMenu *>(QStringLiteral("mnuHelp"))->actions())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        QCOMPARE(items, (QStringList{QStringLiteral("mnuHelpContents"), QStringLiteral("mnuHelpSearchForHelpOn"),
                                     QStringLiteral("mnuHelpReplayFolder"), QStringLiteral("-"),
                                     QStringLiteral("mnuHelpAbout")}));
        QCOMPARE(screen->findChild<QAction *>(QStringLiteral("mnuHelpReplayFolder"))->text(),
                 QStringLiteral("プレイ記録のフォルダを開く(&R)"));

        trigger(screen, QStringLiteral("mnuHelpReplayFolder"));
        auto *help = dynamic_cast<RecordingHelp *>(&fixture.game->help());
        // RecordFolder::path() must be passed to the folder opener, and no manual page may be
        // opened.
        QCOMPARE(help->openedFolders(), QStringList{RecordFolder::path()});
        QVERIFY(help->opened().isEmpty());
        QVERIFY(fixture.prompter->boxes().isEmpty());
    }

    // Where the desktop cannot show the folder, the player is told where it is, and plays on.
    void recordFolderThatCannotBeOpenedIsExplainedWithItsPlace()
    {
        GameFixture fixture;
        auto *help = dynamic_cast<RecordingHelp *>(&fixture.game->help());
        // setFoldersOpen(false) is set before the hub opens, so the later folder request fails.
        help->setFoldersOpen(false);
        QWidget *hub = openScreen(fixture, true);
        trigger(hub, QStringLiteral("mnuHelpReplayFolder"));
        // The message shows the path with native separators, between CRLF line breaks.
        QCOMPARE(fixture.prompter->boxes(),
                 QStringList{QStringLiteral("RingGlory|次のフォルダを開けませんでした。\r\n%1\r\n"
                                            "ファイルマネージャーなどで、この場所を開いて下さい。")
                                 .arg(QDir::toNativeSeparators(RecordFolder::path()))});
        QVERIFY(hub->isVisible());
        QVERIFY(!fixture.game->hasEnded());
    }

    // The folder is made when it is not there yet, then handed to the desktop as a local URL; a
    // folder that cannot be made is never handed over, and any failure names the folder.
    void folderIsMadeAndHandedToTheDesktop_data()
    {
        QTest::addColumn<QString>("folder"); // below the temporary home
        QTest::addColumn<bool>("desktopOpens");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("handedOver");
        // "missing, made" creates a nested path, and "there" exists from setup. "desktop refuses"
        // is made and handed over, but the opener returns false. "file/replays" cannot be made
        // because "file" is a plain file, so nothing is handed over.
        QTest::newRow("missing, made") << QStringLiteral("data/RingGlory/replays") << true << true << true;
        QTest::newRow("already there") << QStringLiteral("there") << true << true << true;
        QTest::newRow("desktop refuses") << QStringLiteral("replays") << false << false << true;
        QTest::newRow("cannot be made") << QStringLiteral("file/replays") << true << false << false;
    }
    void folderIsMadeAndHandedToTheDesktop()
    {
        QFETCH(QString, folder);
        QFETCH(bool, desktopOpens);
        QFETCH(bool, opened);
        QFETCH(bool, handedOver);
        QTemporaryDir home;
        const QDir dir(home.path());
        // Setup makes the folder "there" and the plain file "file" that the rows rely on.
        QVERIFY(dir.mkdir(QStringLiteral("there")));
        QFile file(dir.filePath(QStringLiteral("file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QString path = dir.filePath(folder);
        QList<QUrl> urls;
        // The second argument is the desktop opener: it records each URL it is given and answers
        // with the row's desktopOpens.
        QtHelp help(&Help::findPage, [&urls, desktopOpens](const QUrl &url) {
            urls.append(url);
            return desktopOpens;
        });
        const QString failure = help.openFolder(path, nullptr);
        QCOMPARE(failure, opened ? QString() : Help::folderMessage(path));
        // A failure message must contain the path in native separators.
        if (!opened)
            QVERIFY(failure.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(urls, handedOver ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
        // The folder exists afterwards exactly when it was handed over, whether it was made or was
        // already there.
        QCOMPARE(QFileInfo(path).isDir(), handedOver);
        // Opening a folder never creates the help window.
        QVERIFY(!help.window());
    }

    void helpWindowShowsTheManualAndMovesBetweenItsPages()
    {
        QTemporaryDir manual;
        QVERIFY(manual.isValid());
        const QDir folder(manual.path());
        writePage(folder, QStringLiteral("index.html"), QStringLiteral("<h1>目次</h1>"));
        writePage(folder, QStringLiteral("keywords.html"), QStringLiteral("<h1>キーワード索引</h1>"));
        QtHelp help([&folder](const QString &page) {
            return QFileInfo::exists(folder.filePath(page)) ? folder.filePath(page) : QString();
        });
        QVERIFY(!help.window());

        // The keyword index opens first, so Contents and then Back must return to keywords.html.
        QCOMPARE(help.open(Help::Topic::KeywordIndex, nullptr), QString());
        HelpWindow *window = help.window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(QFileInfo(window->currentPage()).fileName(), QStringLiteral("keywords.html"));
        auto *browser = window->findChild<QTextBrowser *>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("キーワード索引")));

        window->findChild<QAbstractButton *>(QStringLiteral("cmdContents"))->click();
        QCOMPARE(QFileInfo(window->currentPage()).fileName(), QStringLiteral("index.html"));
        window->findChild<QAbstractButton *>(QStringLiteral("cmdBack"))->click();
        QCOMPARE(QFileInfo(window->currentPage()).fileName(), QStringLiteral("keywords.html"));

        // One window for the whole game.
        QCOMPARE(help.open(Help::Topic::Contents, nullptr), QString());
        QCOMPARE(help.window(), window);
        QCOMPARE(QFileInfo(window->currentPage()).fileName(), QStringLiteral("index.html"));
    }

    // With no window manager there is no close box: 閉じる, Esc and Ctrl+W close the window.
    void helpWindowClosesWithoutAWindowManager_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("閉じる") << "button";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Ctrl+W") << "Ctrl+W";
    }
    void helpWindowClosesWithoutAWindowManager()
    {
        QFETCH(QString, how);
        QTemporaryDir manual;
        const QDir folder(manual.path());
        writePage(folder, QStringLiteral("index.html"), QStringLiteral("<h1>目次</h1>"));
        // This locator returns the path without checking that the file exists; index.html is
        // written beforehand.
        QtHelp help([&folder](const QString &page) { return folder.filePath(page); });
        QCOMPARE(help.open(Help::Topic::Contents, nullptr), QString());
        HelpWindow *window = help.window();
        QVERIFY(window->isVisible());

        auto *close = window->findChild<QAbstractButton *>(QStringLiteral("cmdClose"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
        if (how == QLatin1String("button")) {
            close->click();
        } else {
            // The page has the focus, as when the reader has been scrolling it.
            QWidget *page = window->findChild<QTextBrowser *>();
            const Qt::KeyboardModifiers modifiers =
                how == QLatin1String("Esc") ? Qt::NoModifier : Qt::ControlModifier;
            const int key = how == QLatin1String("Esc") ? Qt::Key_Escape : Qt::Key_W;
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            // sendEvent delivers the event at once, so the window's visibility can be checked on
            // the next line.
            QCoreApplication::sendEvent(page, &press);
        }
        QVERIFY(!window->isVisible());
    }

    // At every scale the help window fits the screen it opens on.
    void helpWindowFitsTheScreen_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("100 %") << 1.0;
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("300 %") << 3.0;
    }
    void helpWindowFitsTheScreen()
    {
        QFETCH(double, scale);
        QTemporaryDir manual;
        const QDir folder(manual.path());
        writePage(folder, QStringLiteral("index.html"), QStringLiteral("<h1>目次</h1>"));
        // The scale is set before QtHelp builds its window; it is reset before QVERIFY2 so that a
        // failure cannot leave a large scale for the tests after it.
        ScreenScale::setFactor(scale);
        QtHelp help([&folder](const QString &page) { return folder.filePath(page); });
        QCOMPARE(help.open(Help::Topic::Contents, nullptr), QString());
        const HelpWindow *window = help.window();
        // availableGeometry leaves out areas such as taskbars, while frameGeometry includes the
        // window frame, so the check covers the whole window.
        const QRect free = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        ScreenScale::setFactor(1.0);
        // The failure message gives the frame size and the free area as width x height.
        QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(free.width())
                                                      .arg(free.height())));
    }

    void helpWindowIsNotOpenedWithoutTheManual()
    {
        // With a locator that finds nothing, no window is built and the message names
        // help/index.html.
        QtHelp help([](const QString &) { return QString(); });
        QCOMPARE(help.open(Help::Topic::Contents, nullptr), QStringLiteral("ヘルプファイル「help/index.html」が見つかりません。"));
        QVERIFY(!help.window());
    }

    // Every link of the shipped manual leads to a page (and a place on it) that exists in the
    // manual's own language.
    void shippedManualHasNoBrokenLinks_data()
    {
        QTest::addColumn<QString>("language"); // the manual's folder below help/
        QTest::newRow("ja") << QString();
        QTest::newRow("en") << QStringLiteral("en/");
    }
    void shippedManualHasNoBrokenLinks()
    {
        QFETCH(QString, language);
        // The prefix, empty for Japanese or "en/", is joined to the page name and looked up with
        // the real Help::findPage, not a test locator.
        const QString contents = Help::findPage(language + Help::pageName(Help::Topic::Contents));
        QVERIFY2(!contents.isEmpty(), "the manual is not where the game looks for it");
        QVERIFY(!Help::findPage(language + Help::pageName(Help::Topic::KeywordIndex)).isEmpty());
        const QDir folder = QFileInfo(contents).dir();
        // Group 1 takes the file part before any '#' or quote, and group 2 takes the optional
        // fragment. For example, href="fight.html#punch" gives fight.html and punch, and
        // href="#punch" gives an empty file part.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
        // QDir::Files leaves out folders, so the en folder under the Japanese manual is checked
        // only in its own row.
        const QStringList pages = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(pages.size() >= 9);
        for (const QString &page : pages) {
            QFile file(folder.filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                // An empty file part is a link within the same page.
                const QString target = found.captured(1).isEmpty() ? page : found.captured(1);
                QFile linked(folder.filePath(target));
                // Every href is resolved as a file in the manual's folder, so any link that names
                // no file there fails, with "page -> target" as the message.
                QVERIFY2(linked.open(QIODevice::ReadOnly), qPrintable(page + QStringLiteral(" -> ") + target));
                const QString anchor = found.captured(2);
                if (!anchor.isEmpty())
                    QVERIFY2(QString::fromUtf8(linked.readAll()).contains(QStringLiteral("name=\"%1\"").arg(anchor)),
                             qPrintable(page + QStringLiteral(" -> ") + target + QLatin1Char('#') + anchor));
            }
        }
    }
};

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(AboutHelpTest)
#include "test_about_help.moc"
