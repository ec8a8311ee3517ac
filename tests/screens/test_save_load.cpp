/*
 * Drives the game's save and load dialogs end to end with Qt Test, the way a player reaches them
 * from the hub and from the title screen. Each slot builds its own GameFixture, usually through
 * Career, which starts a career on the hub with a temporary save directory. It clicks controls
 * found by object name and checks files on disk, the prompter's recorded messages, the game state
 * serialized to JSON, and which forms are visible or enabled. Saved bytes are compared with a
 * golden new-career file. The disk-failure test runs its body through runInChild and reads back a
 * JSON report from its output instead of asserting inside that body.
 */
#include "../support/FileBytes.h"
#include "../support/DiskFailures.h"
#include "support/Careers.h"

#include "data/GameStateJson.h"
#include "files/core/SaveFile.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "hub/MainCommand.h"
#include "info/Senseki.h"
#include "match/Spar.h"
#include "platform/GameLabel.h"
#include "platform/LanguageSwitch.h"
#include "title/frmMain.h"
#include "training/Setsumei.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <tuple>

namespace {
// The message every rejection of a file's contents is expected to show, shared by the hub test and
// the title test so both demand the same wording.
const QString Rejected = QStringLiteral("このセーブデータは「Ring Glory」のセーブデータではありません。\r\n"
                                        "「Ring Glory」で作成したセーブデータをご使用下さい。");

// Every lookup goes through here, so a control renamed in a form aborts the whole run with qFatal
// instead of handing a null pointer to the test.
template <typename T> T *control(QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Delivering the pending DeferredDelete events right after the click destroys objects that the
// click scheduled with deleteLater. The next visibility or form lookup then sees the state the
// click left.
void click(QWidget *form, const char *name)
{
    control<QAbstractButton>(form, name)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Reads the label's current text. A missing label aborts through control rather than returning an
// empty string.
QString labelText(QWidget *form, const char *name)
{
    return control<QLabel>(form, name)->text();
}

// Everything in the directory, hidden files included.
QStringList entries(const QString &directory)
{
    // NoDotAndDotDot drops "." and "..", so an empty result proves nothing at all was written,
    // hidden temporary files included.
    return QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The expected bytes of a freshly started career's save. QFINDTESTDATA resolves the path against
// the test's source location, so the run does not depend on the working directory.
QByteArray goldenNewCareer()
{
    return contents(QFINDTESTDATA("../scenarios/saves/new_career.sav"));
}

// Puts a language in force for as long as it lives; the tests go on in Japanese.
struct LanguageInForce
{
    // The destructor always switches back to Japanese, not to whatever was in force before.
    // Copying is deleted so that exactly one destructor runs per guard.
    explicit LanguageInForce(UiLanguage language) { LanguageSwitch::apply(language); }
    ~LanguageInForce() { LanguageSwitch::apply(UiLanguage::Japanese); }
    LanguageInForce(const LanguageInForce &) = delete;
    LanguageInForce &operator=(const LanguageInForce &) = delete;
};

// Yields the golden save with one number changed by one, which the rejection tests expect the game
// to refuse.
QByteArray badChecksum()
{
    // QByteArray::replace changes every occurrence of the text. If the golden file ever stops
    // containing " 23585 \r\n", the bytes come back unchanged.
    return goldenNewCareer().replace(" 23585 \r\n", " 23586 \r\n");
}

// A career on the hub with a temporary directory for its saves.
struct Career
{
    // Members are built in declaration order, fixture then directory, and only then does this body
    // run. On destruction the directory is removed before the fixture goes away.
    Career()
    {
        // A QVERIFY failure inside a constructor is recorded, but it only returns from the
        // constructor. The calling test keeps running on a half-ready career.
        startCareer(fixture);
        QVERIFY(directory.isValid());
    }

    MainCommand &hub() { return fixture.game->hub(); }
    saveFile &saveDialog() { return fixture.game->saveDialog(); }
    loadFile &loadDialog() { return fixture.game->loadDialog(); }
    QStringList messages() const { return fixture.prompter->messageTexts(); }
    // Tests compare this native-separator form with the game's stored file name and with the paths
    // quoted in its messages.
    QString path(const QString &name) const { return QDir::toNativeSeparators(directory.filePath(name)); }

    // Saves through the hub's 新規セーブ into the temporary directory under the name typed.
    void saveAs(const QString &name)
    {
        // This helper does not check the outcome. Callers read the messages, the files and the
        // dialog's visibility, because a refused or failed save leaves the dialog open.
        click(&hub(), "cmdSaveAs");
        QVERIFY(saveDialog().changeDirectory(directory.path()));
        control<QLineEdit>(&saveDialog(), "Text1")->setText(name);
        click(&saveDialog(), "Open");
    }

    // Opens the load dialog from the hub on the temporary directory and chooses the file.
    void chooseFile(const QString &name)
    {
        // This helper only selects the file. The caller decides whether to click Open or Cancel.
        // findItems with MatchExactly makes the lookup case-sensitive.
        click(&hub(), "cmdLoad");
        QVERIFY(loadDialog().changeDirectory(directory.path()));
        auto *files = control<QListWidget>(&loadDialog(), "File1");
        const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
        // QVERIFY2 prints the missing name. As with every QVERIFY in these helpers, a failure
        // returns from the helper rather than from the test.
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        files->setCurrentItem(found.first());
    }

    // Holds the game, its state and the prompter that records every message the game shows.
    GameFixture fixture;
    // A QTemporaryDir that removes itself with its contents when the Career is destroyed. Its
    // validity is checked in the constructor.
    QTemporaryDir directory;
};
} // namespace

// The save and load dialogs as the player meets them from the hub and the title screen.
class SaveLoadTest : public QObject
{
    Q_OBJECT
private slots:
    // At every window scale, reached at start or later, the instruction keeps its phrases
    // whole (「保存」 on one line) and the folder list's text and indent grow with the rest.
    void theDialogsFollowTheScale_data()
    {
        // "times" is the factor expected against the default-scale fonts; "builtLarge" picks
        // whether the scale is set before or after the dialogs are first fetched.
        QTest::addColumn<GameOptions::Scale>("scale");
        QTest::addColumn<double>("times");
        QTest::addColumn<bool>("builtLarge");
        // Each scale yields two rows, so both the first-build path and the rescale path of already
        // fetched dialogs are covered. For example, "200" expects a factor of 2.0 and an
        // indentation of qRound(12 * 2.0) = 24.
        for (const auto &[name, scale, times] : {std::tuple{"150", GameOptions::Scale::Percent150, 1.5},
                                                 std::tuple{"200", GameOptions::Scale::Percent200, 2.0},
                                                 std::tuple{"300", GameOptions::Scale::Percent300, 3.0}}) {
            QTest::addRow("built at %s", name) << scale << times << true;
            QTest::addRow("grown to %s", name) << scale << times << false;
        }
    }
    void theDialogsFollowTheScale()
    {
        QFETCH(GameOptions::Scale, scale);
        QFETCH(double, times);
        QFETCH(bool, builtLarge);
        // A second, untouched fixture supplies the tree's default font size. Expected sizes are
        // relative to it, so a baseline of b at 150 must become b * 1.5.
        GameFixture own;
        const double ownTree =
            own.game->saveDialog().findChild<QWidget *>(QStringLiteral("Dir1"))->font().pointSizeF();
        GameFixture fixture;
        GameOptions options;
        options.scale = scale;
        if (builtLarge)
            fixture.game->setOptions(options);
        // Where this line sits relative to the setOptions calls is the point of builtLarge: the
        // dialogs are asked for either after the scale is set or before it changes.
        QList<QWidget *> dialogs{&fixture.game->saveDialog(), &fixture.game->loadDialog()};
        if (!builtLarge)
            fixture.game->setOptions(options);
        for (QWidget *dialog : dialogs) {
            auto *instruction = dialog->findChild<GameLabel *>(QStringLiteral("Label2"));
            bool split = false;
            // The returned lines are discarded; only the split flag matters. It is set when a
            // phrase had to be broken to fit the label's width.
            GameLabel::lines(instruction->text(), instruction->font(), instruction->width(), true, &split);
            QVERIFY2(!split && instruction->fits(instruction->font()), qPrintable(dialog->objectName()));
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("Dir1"));
            // QCOMPARE on doubles uses a fuzzy comparison, so 1.5 times a fractional point size
            // still matches.
            QCOMPARE(tree->font().pointSizeF(), ownTree * times);
            // An indentation of 12 at default scale, rounded after scaling. At 300 the tree must
            // indent by 36.
            QCOMPARE(tree->indentation(), qRound(12 * times));
        }
        // Puts default options back before the fixture goes out of scope.
        fixture.game->setOptions(GameOptions());
    }

    void saveAsWritesIntoTheChosenDirectory_data()
    {
        // The rows trace the naming rule. Only an exact lower-case ".sav" is kept as typed; any
        // other name gets ".sav" appended. So "career.SAV" becomes "career.SAV.sav" and "career.."
        // becomes "career...sav".
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "career"
                                      << "career.sav";
        QTest::newRow("already .sav") << "career.sav"
                                      << "career.sav";
        QTest::newRow("upper-case .SAV gets .sav after it") << "career.SAV"
                                                            << "career.SAV.sav";
        QTest::newRow("other extension") << "career.txt"
                                         << "career.txt.sav";
        QTest::newRow("Japanese name") << "山田の記録"
                                       << "山田の記録.sav";
        QTest::newRow("dot inside") << "v1.2"
                                    << "v1.2.sav";
        QTest::newRow("dots at the end") << "career.."
                                         << "career...sav";
    }
    void saveAsWritesIntoTheChosenDirectory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        Career career;
        career.saveAs(typed);
        // Compared with the golden bytes, so any change to the save format must update the
        // scenario file too.
        QCOMPARE(contents(career.path(written)), goldenNewCareer());
        // After a successful save the stored file name is the full native path of the written
        // file, which later 上書きセーブ reuses.
        QCOMPARE(career.fixture.state().varFileName, career.path(written));
        QVERIFY(career.messages().isEmpty());
        QVERIFY(!career.saveDialog().isVisible());
        QVERIFY(career.hub().isVisible());
        QVERIFY(career.hub().isEnabled());
        // What was saved can be found again.
        career.chooseFile(written);
    }

    void dialogsDisableTheHubWhileOpen_data()
    {
        // Each opener exists either as a menu action or as a button. The rows pair it with the
        // object name of the form it must show.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("新規セーブ") << "cmdSaveAs"
                                    << "saveFile";
        QTest::newRow("名前を付けて保存") << "mnuFileSaveAs"
                                          << "saveFile";
        QTest::newRow("ロード") << "cmdLoad"
                                << "loadFile";
        QTest::newRow("ﾃﾞｰﾀを開く") << "mnuFileOpen"
                                    << "loadFile";
    }
    void dialogsDisableTheHubWhileOpen()
    {
        QFETCH(QString, opener);
        QFETCH(QString, dialog);
        Career career;
        // Actions are tried first. When none has the name, click looks for a button and aborts the
        // run if there is none either.
        if (auto *action = career.hub().findChild<QAction *>(opener))
            action->trigger();
        else
            click(&career.hub(), qPrintable(opener));
        // Looks the dialog up by its object name, so a wrong row name gives null and fails the
        // check below.
        QWidget *shown = career.fixture.game->form(dialog);
        QVERIFY(shown && shown->isVisible());
        QVERIFY(career.hub().isVisible());
        QVERIFY(!career.hub().isEnabled());

        // The snapshot is taken with the dialog already open, so Cancel must leave the game state
        // exactly as it was.
        const QJsonObject before = gameStateToJson(career.fixture.state());
        click(shown, "Cancel");
        QVERIFY(!shown->isVisible());
        QVERIFY(career.hub().isEnabled());
        QCOMPARE(gameStateToJson(career.fixture.state()), before);
    }

    // Closing a dialog by its frame must not leave the hub disabled for ever.
    void closingByTheFrameIsCancel()
    {
        // Each close() below comes with no click on Cancel, and the hub must be enabled again
        // afterwards.
        Career career;
        click(&career.hub(), "cmdSaveAs");
        // QWidget::close goes through the same close event as the frame's close button.
        career.saveDialog().close();
        QVERIFY(!career.saveDialog().isVisible());
        QVERIFY(career.hub().isEnabled());
        click(&career.hub(), "cmdLoad");
        career.loadDialog().close();
        QVERIFY(!career.loadDialog().isVisible());
        QVERIFY(career.hub().isEnabled());
    }

    void nameBoxKeepsItsText()
    {
        Career career;
        // The starting text of the name box before any save.
        QCOMPARE(control<QLineEdit>(&career.saveDialog(), "Text1")->text(), QStringLiteral("セーブファイル名(*.sav)"));
        career.saveAs(QStringLiteral("mine"));
        click(&career.hub(), "cmdSaveAs");
        // Reopening the dialog shows the name last typed and the directory last used, not the
        // starting text.
        QCOMPARE(control<QLineEdit>(&career.saveDialog(), "Text1")->text(), QStringLiteral("mine"));
        QCOMPARE(career.saveDialog().directory(), career.directory.path());
        // Text typed and then cancelled is kept as well, as the next opening shows.
        control<QLineEdit>(&career.saveDialog(), "Text1")->setText(QStringLiteral("other"));
        click(&career.saveDialog(), "Cancel");
        click(&career.hub(), "cmdSaveAs");
        QCOMPARE(control<QLineEdit>(&career.saveDialog(), "Text1")->text(), QStringLiteral("other"));
    }

    void savingOverAFileReplacesItWithoutAsking()
    {
        Career career;
        // An existing file under the target name. The save must replace it with the golden bytes
        // and show no message or question.
        QVERIFY(put(career.path(QStringLiteral("old.sav")), "an old save"));
        career.saveAs(QStringLiteral("old"));
        QCOMPARE(contents(career.path(QStringLiteral("old.sav"))), goldenNewCareer());
        QVERIFY(career.messages().isEmpty());
    }

    // Names that would land outside the directory or that file systems refuse are not written.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("typed");
        // The untouched starting text contains characters a file name cannot hold, so saving
        // without typing is refused like any other bad name.
        QTest::newRow("the starting text") << "セーブファイル名(*.sav)";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "   ";
        // Names with a path part: the first reaches the parent directory, the second is absolute.
        // Neither may write outside the chosen directory.
        QTest::newRow("into the parent") << "../escape";
        QTest::newRow("absolute") << "/tmp/escape";
        QTest::newRow("question mark") << "what?";
        // A leading dot would make a hidden file that the load dialog never lists.
        QTest::newRow("only the extension") << ".sav";
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("leading dot") << ".x";
        QTest::newRow("leading dot, Japanese") << ".山田";
    }
    void refusedNames()
    {
        QFETCH(QString, typed);
        Career career;
        // A prior path set on purpose, so the test can show that a refused name leaves it
        // untouched.
        career.fixture.state().varFileName = QStringLiteral("/saves/before.sav");
        career.saveAs(typed);
        QCOMPARE(career.messages(), QStringList{QStringLiteral("このファイル名ではセーブできません。\r\n"
                                                               "別のファイル名を入力して下さい。")});
        // The directory must stay empty: no file under any name and no temporary left behind.
        QVERIFY(entries(career.directory.path()).isEmpty());
        QCOMPARE(career.fixture.state().varFileName, QStringLiteral("/saves/before.sav"));
        // The dialog stays open and the hub stays disabled, so the player can type another name
        // straight away.
        QVERIFY(career.saveDialog().isVisible());
        QVERIFY(!career.hub().isEnabled());
    }

    // A write that fails says so, keeps the dialog open and the old path, and destroys nothing.
    void failedSaveAs()
    {
        Career career;
        // A directory already under the target name makes the write fail without needing
        // permissions or a special disk.
        QVERIFY(QDir(career.directory.path()).mkdir(QStringLiteral("taken.sav")));
        career.saveAs(QStringLiteral("taken"));
        QCOMPARE(career.messages(), QStringList{QStringLiteral("「") + career.path(QStringLiteral("taken.sav")) +
                                                QStringLiteral("」にセーブできませんでした。\r\n"
                                                               "保存場所を確かめて下さい。")});
        // The failing save must not remove or replace what was already at that path.
        QVERIFY(QFileInfo(career.path(QStringLiteral("taken.sav"))).isDir());
        // Still empty, because this career had not been saved before.
        QVERIFY(career.fixture.state().varFileName.isEmpty());
        QVERIFY(career.saveDialog().isVisible());
        QVERIFY(!career.hub().isEnabled());
    }

    // A disk that gives out under 新規セーブ over an older file or under 上書きセーブ: the player
    // is told, the older file stays byte for byte, no temporary file is left, the career played
    // stays in memory, and once the disk has room again the same save goes through.
    void failingDiskKeepsTheOldSave_data()
    {
        // "overwrite" picks 上書きセーブ through the menu action instead of Open in the dialog. "tmpfs"
        // picks a filled tmpfs instead of a file size limit.
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<bool>("tmpfs");
        QTest::newRow("新規セーブ, file size limit") << false << false;
        QTest::newRow("新規セーブ, full tmpfs") << false << true;
        QTest::newRow("上書きセーブ, file size limit") << true << false;
        QTest::newRow("上書きセーブ, full tmpfs") << true << true;
    }
    void failingDiskKeepsTheOldSave()
    {
        QFETCH(bool, overwrite);
        QFETCH(bool, tmpfs);
        Career career;
        const QString path = career.path(QStringLiteral("career.sav"));
        // Kept in non-native form, because it is only handed to local file functions and never
        // compared with game messages.
        const QString filler = career.directory.filePath(QStringLiteral("filler"));
        // For 新規セーブ the dialog stays open after a failure with the name still typed, so the retry
        // is only a second click on Open.
        const auto save = [&] {
            if (overwrite)
                career.hub().findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
            else
                click(&career.saveDialog(), "Open");
        };

        // Room for the save, the files beside it and the retry's temporary file once the filler is gone.
        const ChildRun run = runInChild([&] { return !tmpfs || mountPrivateTmpfs(career.directory.path(), 32); }, [&] {
            // The older save is day 1 of this career; the career goes on to day 2.
            if (overwrite)
                career.saveAs(QStringLiteral("career"));
            else
                put(path, goldenNewCareer());
            // The bytes of the older save, taken before the career moves on, so "oldKept" can be
            // judged byte for byte.
            const QByteArray old = contents(path);
            // One rest, which moves the career on to day 2; the retry later checks that day 2 is
            // what got written.
            click(&career.hub(), "cmdCommand(3)");
            // For 新規セーブ the dialog is opened on the same directory with the same name, so Open
            // targets the existing file.
            if (!overwrite) {
                click(&career.hub(), "cmdSaveAs");
                career.saveDialog().changeDirectory(career.directory.path());
                control<QLineEdit>(&career.saveDialog(), "Text1")->setText(QStringLiteral("career"));
            }
            // Both snapshots are taken before the disk is broken, so any change made by the
            // failing save shows up.
            const QString fileNameBefore = career.fixture.state().varFileName;
            const QJsonObject before = gameStateToJson(career.fixture.state());
            const bool broken = tmpfs ? fillDisk(filler) : limitFileSize(1000);
            // Discards earlier messages, so the report holds only what the failing save said.
            career.fixture.prompter->clearRecord();

            // Every finding is gathered into the JSON report, because the result is read back only
            // from the output bytes.
            save();
            QJsonObject report{
                {QStringLiteral("broken"), broken},
                {QStringLiteral("messages"), QJsonArray::fromStringList(career.messages())},
                {QStringLiteral("oldKept"), contents(path) == old},
                {QStringLiteral("entries"), QJsonArray::fromStringList(entries(career.directory.path()))},
                {QStringLiteral("careerKept"), gameStateToJson(career.fixture.state()) == before},
                {QStringLiteral("fileNameKept"), career.fixture.state().varFileName == fileNameBefore},
                {QStringLiteral("dialogOpen"), career.saveDialog().isVisible()},
                {QStringLiteral("hubEnabled"), career.hub().isEnabled()},
            };

            // Removing the filler frees the tmpfs again; the other case lifts the size limit. The
            // same save is then tried once more.
            const bool mended = tmpfs ? QFile::remove(filler) : liftFileSizeLimit();
            career.fixture.prompter->clearRecord();
            save();
            GameState written;
            report.insert(QStringLiteral("mended"), mended);
            report.insert(QStringLiteral("retryMessages"), QJsonArray::fromStringList(career.messages()));
            // The retried file must load and hold day 2. This proves the retry wrote the current
            // career, not a copy of the older one.
            report.insert(QStringLiteral("retryLoaded"), loadSaveFile(path, written) == SaveFileLoad::Loaded &&
                                                             written.varNowDate == Cell(2));
            return QJsonDocument(report).toJson(QJsonDocument::Compact);
        });
        // SetupFailed is the end reported when the setup callable returns false, here when the
        // tmpfs cannot be mounted.
        if (run.end == ChildRun::End::SetupFailed)
            QSKIP("a tmpfs cannot be mounted here (that needs the superuser)");
        QCOMPARE(run.end, ChildRun::End::Finished);
        const QJsonObject report = QJsonDocument::fromJson(run.output).object();
        // Converts a report array back to a QStringList. A missing key yields an empty list.
        const auto listed = [&report](const char *key) {
            return report.value(QLatin1String(key)).toVariant().toStringList();
        };
        QVERIFY(report.value(QStringLiteral("broken")).toBool());
        QCOMPARE(listed("messages"), QStringList{QStringLiteral("「") + path +
                                                 QStringLiteral("」にセーブできませんでした。\r\n"
                                                                "保存場所を確かめて下さい。")});
        QVERIFY(report.value(QStringLiteral("oldKept")).toBool());
        // Listed in the name order entries returns. Only the failing save's own target is expected
        // when nothing was saved before.
        QStringList expected{QStringLiteral("career.sav")};
        // The earlier save wrote its history, fight statistics and films beside it; the failed one adds nothing.
        if (overwrite)
            expected = QStringList{QStringLiteral("career.bouts.txt"), QStringLiteral("career.films"),
                                   QStringLiteral("career.history.csv"), QStringLiteral("career.sav")};
        if (tmpfs)
            expected.append(QStringLiteral("filler"));
        QCOMPARE(listed("entries"), expected);
        QVERIFY(report.value(QStringLiteral("careerKept")).toBool());
        QVERIFY(report.value(QStringLiteral("fileNameKept")).toBool());
        // After a failed 新規セーブ the dialog stays open with the hub disabled. 上書きセーブ has no dialog,
        // so the hub stays enabled.
        QCOMPARE(report.value(QStringLiteral("dialogOpen")).toBool(), !overwrite);
        QCOMPARE(report.value(QStringLiteral("hubEnabled")).toBool(), overwrite);

        QVERIFY(report.value(QStringLiteral("mended")).toBool());
        // A successful retry of 上書きセーブ reports itself, while 新規セーブ closes its dialog silently, as
        // in the plain save tests.
        QCOMPARE(listed("retryMessages"),
                 overwrite ? QStringList{QStringLiteral("「") + path + QStringLiteral("」に上書きセーブしました。")}
                           : QStringList());
        QVERIFY(report.value(QStringLiteral("retryLoaded")).toBool());
    }

    void overwriteSaveBeforeAnySaveWritesNothing()
    {
        Career career;
        // With no stored file name, 上書きセーブ has no target. It must tell the player to do a 新規セーブ
        // first, write nothing and leave the hub usable.
        click(&career.hub(), "cmdSave");
        QCOMPARE(career.messages(),
                 QStringList{QStringLiteral("ファイルが選択されていません。\r\n先に新規セーブをしてください。")});
        QVERIFY(career.hub().isEnabled());
    }

    // 上書きセーブ reports success only after the file is written.
    void overwriteSaveWritesThenReports()
    {
        Career career;
        career.saveAs(QStringLiteral("career"));
        click(&career.hub(), "cmdCommand(3)"); // rest: day 2
        career.fixture.prompter->clearRecord();
        // The menu action is used here rather than the button; both must reach the same 上書きセーブ.
        career.hub().findChild<QAction *>(QStringLiteral("mnuFileSave"))->trigger();
        const QString path = career.path(QStringLiteral("career.sav"));
        QCOMPARE(career.messages(),
                 QStringList{QStringLiteral("「") + path + QStringLiteral("」に上書きセーブしました。")});
        GameState written;
        // Reloading the written file proves the message came after a real write and that it holds
        // day 2.
        QCOMPARE(loadSaveFile(path, written), SaveFileLoad::Loaded);
        QCOMPARE(written.varNowDate, Cell(2));
        QVERIFY(career.hub().isEnabled());
    }

    void failedOverwriteSaveReportsTheFailure()
    {
        Career career;
        career.saveAs(QStringLiteral("career"));
        const QString path = career.path(QStringLiteral("career.sav"));
        // The saved file is swapped for a directory of the same name, so the next 上書きセーブ to the
        // stored path fails.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(career.directory.path()).mkdir(QStringLiteral("career.sav")));
        click(&career.hub(), "cmdSave");
        QCOMPARE(career.messages(), QStringList{QStringLiteral("「") + path +
                                                QStringLiteral("」にセーブできませんでした。\r\n"
                                                               "保存場所を確かめて下さい。")});
        // The failed overwrite must leave whatever is at the path in place.
        QVERIFY(QFileInfo(path).isDir());
    }

    void loadFromTheHubRestoresTheCareer()
    {
        Career career;
        // Saved on day 1, then two rests move the career on to day 3 before loading.
        career.saveAs(QStringLiteral("day1"));
        click(&career.hub(), "cmdCommand(3)");
        click(&career.hub(), "cmdCommand(3)");
        QCOMPARE(labelText(&career.hub(), "lblNowDate"), QStringLiteral("3日目"));
        // Cleared so the load itself must set the stored file name.
        career.fixture.state().varFileName.clear();

        career.chooseFile(QStringLiteral("day1.sav"));
        // Drops the messages from the steps before, so an empty record means the load showed
        // nothing.
        career.fixture.prompter->clearRecord();
        click(&career.loadDialog(), "Open");
        QVERIFY(career.messages().isEmpty());
        QCOMPARE(career.fixture.state().varNowDate, Cell(1));
        QCOMPARE(career.fixture.state().varFileName, career.path(QStringLiteral("day1.sav")));
        // The hub's labels are refreshed from the loaded state, not left at day 3.
        QCOMPARE(labelText(&career.hub(), "lblNowDate"), QStringLiteral("1日目"));
        QCOMPARE(labelText(&career.hub(), "lblNextDate"), QStringLiteral("次の試合まであと：10日"));
        QCOMPARE(labelText(&career.hub(), "lblName"), QStringLiteral("山田"));
        QVERIFY(!career.loadDialog().isVisible());
        QVERIFY(career.hub().isVisible());
        QVERIFY(career.hub().isEnabled());
    }

    // The save keeps the roster's Japanese whatever the language shown: a career won and saved
    // in English is the same file as in Japanese, and each language shows it in its own words.
    void aSaveIsTheSameFileInEitherLanguage()
    {
        // The career in English is driven through one forced win and then saved. The guard's scope
        // ends before the second save, so that save is made in Japanese.
        Career career;
        {
            LanguageInForce english(UiLanguage::English);
            // The steps below make the next bout due, open it through the instructions screen, and
            // end it with its result forced, giving a won career to save.
            career.fixture.state().varNextDate = 1;
            career.hub().subOriginal();
            click(career.fixture.game->instructions(), "Command1");
            Spar &spar = career.fixture.game->spar();
            spar.varWinLose = 1;
            spar.subEnd();
            career.saveAs(QStringLiteral("english"));
        }
        career.saveAs(QStringLiteral("japanese"));
        const QByteArray saved = contents(career.path(QStringLiteral("english.sav")));
        QVERIFY(!saved.isEmpty());
        // The two saves must be byte for byte identical, so the display language never leaks into
        // the file.
        QCOMPARE(saved, contents(career.path(QStringLiteral("japanese.sav"))));

        // What one language is expected to show for the loaded career.
        struct Shown
        {
            UiLanguage language;
            QString ranking;
            QString opponent;
        };
        // Each language loads the same English-made bytes. The labels change with the language,
        // but the state cells must hold the roster's Japanese.
        for (const Shown &shown : {Shown{UiLanguage::Japanese, QStringLiteral("日本ランキング１０位"),
                                         QStringLiteral("タイガー銀川")},
                                   Shown{UiLanguage::English, QStringLiteral("Japan No. 10"),
                                         QStringLiteral("Tiger Ginkawa")}}) {
            // A new game starts in the language of its options: the one asked for comes after it.
            Career loading;
            // Applied after the Career is built, so it overrides the language the new game started
            // in.
            LanguageInForce language(shown.language);
            QVERIFY(put(loading.path(QStringLiteral("won.sav")), saved));
            loading.chooseFile(QStringLiteral("won.sav"));
            click(&loading.loadDialog(), "Open");
            QCOMPARE(labelText(&loading.hub(), "lblRanking"), shown.ranking);
            QCOMPARE(loading.fixture.state().Chara(CharaTable::PlayerRow, CharaTable::Ranking),
                     Cell("日本ランキング１０位"));
            click(&loading.hub(), "cmdSenseki");
            // Row 0, column 1 of the record grid is where the opponent of the first bout is
            // expected.
            auto *grid = control<QTableWidget>(&loading.fixture.game->senseki(), "MSFlexGrid1");
            QCOMPARE(grid->item(0, 1)->text(), shown.opponent);
            QCOMPARE(loading.fixture.state().varSenseki[1][0], Cell("タイガー銀川"));
        }
    }

    void rejectedFileFromTheHubKeepsTheCareer()
    {
        Career career;
        // Saved and then moved on to day 2, so the hub has a state that a wrong load would visibly
        // change.
        career.saveAs(QStringLiteral("mine"));
        click(&career.hub(), "cmdCommand(3)");
        QVERIFY(put(career.path(QStringLiteral("bad.sav")), badChecksum()));
        const QJsonObject before = gameStateToJson(career.fixture.state());

        career.chooseFile(QStringLiteral("bad.sav"));
        career.fixture.prompter->clearRecord();
        click(&career.loadDialog(), "Open");
        QCOMPARE(career.messages(), QStringList{Rejected});
        // The rejected file leaves the whole state as it was, including the stored file name of
        // the earlier save.
        QCOMPARE(gameStateToJson(career.fixture.state()), before);
        // From the hub there is a career to go back to, so the rejection closes the dialog instead
        // of ending the program.
        QVERIFY(!career.fixture.game->hasEnded());
        QVERIFY(!career.loadDialog().isVisible());
        QVERIFY(career.hub().isEnabled());
        QCOMPARE(labelText(&career.hub(), "lblNowDate"), QStringLiteral("2日目"));
    }

    void openWithoutAChoiceChangesNothing()
    {
        Career career;
        // A file is present in the list but none is selected, so Open has nothing to load.
        QVERIFY(put(career.path(QStringLiteral("a.sav")), goldenNewCareer()));
        click(&career.hub(), "cmdLoad");
        QVERIFY(career.loadDialog().changeDirectory(career.directory.path()));
        const QJsonObject before = gameStateToJson(career.fixture.state());
        click(&career.loadDialog(), "Open");
        QCOMPARE(career.messages(), QStringList{QStringLiteral("ファイルが選択されていません。\r\n"
                                                               "ロードするファイルを選択して下さい。")});
        QCOMPARE(gameStateToJson(career.fixture.state()), before);
        QVERIFY(career.loadDialog().isVisible());
        // The dialog stays open and the hub disabled, so the player can still pick a file.
        QVERIFY(!career.hub().isEnabled());
    }

    void fileGoneBeforeOpenChangesNothing()
    {
        Career career;
        QVERIFY(put(career.path(QStringLiteral("gone.sav")), goldenNewCareer()));
        career.chooseFile(QStringLiteral("gone.sav"));
        // The file disappears between the selection and Open.
        QVERIFY(QFile::remove(career.path(QStringLiteral("gone.sav"))));
        const QJsonObject before = gameStateToJson(career.fixture.state());
        click(&career.loadDialog(), "Open");
        QCOMPARE(career.messages(), QStringList{QStringLiteral("「") + career.path(QStringLiteral("gone.sav")) +
                                                QStringLiteral("」を開けませんでした。")});
        QCOMPARE(gameStateToJson(career.fixture.state()), before);
        QVERIFY(career.loadDialog().isVisible());
        // After the failed open the list is read again from the directory, which is now empty.
        QVERIFY(control<QListWidget>(&career.loadDialog(), "File1")->count() == 0);
    }

    // The file list shows the directory's .sav files, whatever the case of the extension, and nothing else.
    void fileListFollowsTheDirectory()
    {
        Career career;
        QDir dir(career.directory.path());
        // Only regular files whose extension is .sav in any case may be listed. The .txt file, the
        // directory named folder.sav and the file inside "inner" must not show.
        QVERIFY(put(career.path(QStringLiteral("b.sav")), "x"));
        QVERIFY(put(career.path(QStringLiteral("A.SAV")), "x"));
        QVERIFY(put(career.path(QStringLiteral("notes.txt")), "x"));
        QVERIFY(dir.mkdir(QStringLiteral("folder.sav")));
        QVERIFY(dir.mkdir(QStringLiteral("inner")));
        QVERIFY(put(career.path(QStringLiteral("inner/c.sav")), "x"));

        click(&career.hub(), "cmdLoad");
        QVERIFY(career.loadDialog().changeDirectory(career.directory.path()));
        auto *files = control<QListWidget>(&career.loadDialog(), "File1");
        const auto items = [files] {
            QStringList names;
            for (int i = 0; i < files->count(); ++i)
                names.append(files->item(i)->text());
            return names;
        };
        // Lists the two upper- and lower-case names and nothing else.
        QCOMPARE(items(), (QStringList{QStringLiteral("A.SAV"), QStringLiteral("b.sav")}));
        // scriptChangeDirectory takes a name relative to the current directory and returns whether
        // it moved.
        QVERIFY(career.loadDialog().scriptChangeDirectory(QStringLiteral("inner")));
        QCOMPARE(career.loadDialog().directory(), career.directory.filePath(QStringLiteral("inner")));
        QCOMPARE(items(), QStringList{QStringLiteral("c.sav")});
        QVERIFY(career.loadDialog().scriptChangeDirectory(QStringLiteral("..")));
        QCOMPARE(items().size(), 2);

        // A missing name and a plain file are both refused, and the directory stays where it was.
        QVERIFY(!career.loadDialog().scriptChangeDirectory(QStringLiteral("no such folder")));
        QVERIFY(!career.loadDialog().scriptChangeDirectory(QStringLiteral("notes.txt")));
        QCOMPARE(career.loadDialog().directory(), career.directory.path());
    }

    // The lists stay where the player left them, and a file saved meanwhile shows up.
    void listsKeepTheirPlaceAcrossUses()
    {
        Career career;
        QVERIFY(put(career.path(QStringLiteral("first.sav")), goldenNewCareer()));
        // Selects first.sav and cancels, so only the selection is left to remember.
        career.chooseFile(QStringLiteral("first.sav"));
        click(&career.loadDialog(), "Cancel");
        // A file saved meanwhile must appear when the load dialog opens again.
        career.saveAs(QStringLiteral("second"));
        click(&career.hub(), "cmdLoad");
        QCOMPARE(career.loadDialog().directory(), career.directory.path());
        auto *files = control<QListWidget>(&career.loadDialog(), "File1");
        QCOMPARE(files->count(), 2);
        // Reopening keeps the earlier selection even though the list was read again with one more
        // file.
        QCOMPARE(files->selectedItems().size(), 1);
        QCOMPARE(files->selectedItems().first()->text(), QStringLiteral("first.sav"));
    }

    void driveListShowsTheVolumeOfTheDirectory()
    {
        Career career;
        click(&career.hub(), "cmdSaveAs");
        QVERIFY(career.saveDialog().changeDirectory(career.directory.path()));
        auto *drives = control<QComboBox>(&career.saveDialog(), "Drive1");
        // The drive box shows the root of the volume holding the directory, in native separators.
        QCOMPARE(drives->currentText(), QDir::toNativeSeparators(QStorageInfo(career.directory.path()).rootPath()));
    }

    // A volume that went away or is not ready: the game's message, and the lists stay put.
    void unreadableDriveLeavesTheListsWhereTheyWere()
    {
        Career career;
        click(&career.hub(), "cmdSaveAs");
        QVERIFY(career.saveDialog().changeDirectory(career.directory.path()));
        auto *drives = control<QComboBox>(&career.saveDialog(), "Drive1");
        const QString shown = drives->currentText();
        // A path that does not exist, added as a drive entry to act as a volume that cannot be
        // read.
        const QString gone = career.directory.filePath(QStringLiteral("unplugged"));
        drives->addItem(gone, gone);
        // Selecting the last entry, the one just added, triggers the dialog's drive change.
        drives->setCurrentIndex(drives->count() - 1);
        QCOMPARE(career.messages(), QStringList{QStringLiteral("フロッピーディスクをセットして下さい。")});
        QCOMPARE(career.saveDialog().directory(), career.directory.path());
        // The box goes back to the drive shown before, and the directory is unchanged.
        QCOMPARE(drives->currentText(), shown);
        QVERIFY(!career.fixture.game->hasEnded());
    }

    void loadGameFromTheTitle()
    {
        GameFixture fixture;
        QTemporaryDir directory;
        QVERIFY(put(directory.filePath(QStringLiteral("new.sav")), goldenNewCareer()));
        // The title's Command2 opens the load dialog and leaves no title form behind.
        frmMain &title = fixture.game->openTitle();
        click(&title, "Command2");
        QVERIFY(!fixture.game->title());
        // A value of 1 marks a load started from the title. A successful load sets it back to 0.
        QCOMPARE(fixture.state().varTitleLoad, 1);
        loadFile &dialog = fixture.game->loadDialog();
        QVERIFY(dialog.isVisible());

        QVERIFY(dialog.changeDirectory(directory.path()));
        // Row 0 is the only file in the fresh directory.
        control<QListWidget>(&dialog, "File1")->setCurrentRow(0);
        click(&dialog, "Open");
        QVERIFY(fixture.prompter->messageTexts().isEmpty());
        QCOMPARE(fixture.state().varTitleLoad, 0);
        MainCommand &hub = fixture.game->hub();
        QVERIFY(hub.isVisible());
        QVERIFY(hub.isEnabled());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(labelText(&hub, "lblName"), QStringLiteral("山田"));
        // The hub shows the golden new career's labels, proving the load went from the title
        // straight to the hub.
        QCOMPARE(labelText(&hub, "lblRanking"), QStringLiteral("ノーランカー"));
        QCOMPARE(labelText(&hub, "lblNowDate"), QStringLiteral("1日目"));
        QCOMPARE(labelText(&hub, "lblWarResult"), QStringLiteral("戦績：0勝0敗0分"));
    }

    // Cancel brings back a title screen whose buttons both work.
    void cancelFromTheTitleBringsTheTitleBack()
    {
        GameFixture fixture;
        // Opens the load dialog from the title, then cancels it at once.
        click(&fixture.game->openTitle(), "Command2");
        click(&fixture.game->loadDialog(), "Cancel");
        frmMain *title = fixture.game->title();
        QVERIFY(title && title->isVisible());
        // Cancel clears the title-load mark as well as bringing the title back.
        QCOMPARE(fixture.state().varTitleLoad, 0);
        QVERIFY(!fixture.game->loadDialog().isVisible());
        QVERIFY(!fixture.game->hasEnded());
        QVERIFY(control<QAbstractButton>(title, "Command1")->isEnabled());
        QVERIFY(control<QAbstractButton>(title, "Command2")->isEnabled());

        // A second round shows the title's load button still works after a cancel.
        click(title, "Command2");
        QVERIFY(fixture.game->loadDialog().isVisible());
        QCOMPARE(fixture.state().varTitleLoad, 1);
        click(&fixture.game->loadDialog(), "Cancel");

        // Two queued answers for the prompts the new game asks, used in the order queued.
        fixture.prompter->queueInput(QStringLiteral("山田"));
        fixture.prompter->queueInput(QStringLiteral("東京"));
        click(fixture.game->title(), "Command1");
        QVERIFY(fixture.game->hub().isVisible());
        QCOMPARE(labelText(&fixture.game->hub(), "lblName"), QStringLiteral("山田"));
    }

    // From the title there is no career to return to: the program ends after the message.
    void rejectedFileFromTheTitleEndsTheProgram()
    {
        GameFixture fixture;
        QTemporaryDir directory;
        // Only the altered golden file is in the directory, so row 0 below selects it.
        QVERIFY(put(directory.filePath(QStringLiteral("bad.sav")), badChecksum()));
        click(&fixture.game->openTitle(), "Command2");
        loadFile &dialog = fixture.game->loadDialog();
        QVERIFY(dialog.changeDirectory(directory.path()));
        control<QListWidget>(&dialog, "File1")->setCurrentRow(0);
        click(&dialog, "Open");
        QCOMPARE(fixture.prompter->messageTexts(), QStringList{Rejected});
        // With no career behind the title, a rejected file ends the game.
        QVERIFY(fixture.game->hasEnded());
        // The hub may never have been built; if it was, it must not be shown.
        QVERIFY(!fixture.game->form(QStringLiteral("MainCommand")) ||
                !fixture.game->form(QStringLiteral("MainCommand"))->isVisible());
    }

    // A file that cannot be opened is not a rejected save: from the title the player may choose again.
    void unopenableFileFromTheTitleLetsThePlayerChooseAgain()
    {
        GameFixture fixture;
        QTemporaryDir directory;
        QVERIFY(put(directory.filePath(QStringLiteral("gone.sav")), goldenNewCareer()));
        click(&fixture.game->openTitle(), "Command2");
        loadFile &dialog = fixture.game->loadDialog();
        QVERIFY(dialog.changeDirectory(directory.path()));
        control<QListWidget>(&dialog, "File1")->setCurrentRow(0);
        // The file is removed after it was selected, so Open cannot read it.
        QVERIFY(QFile::remove(directory.filePath(QStringLiteral("gone.sav"))));
        click(&dialog, "Open");
        // Only one message is required, not its wording; what matters is that it is not treated
        // like a rejected save.
        QCOMPARE(fixture.prompter->messageTexts().size(), 1);
        QVERIFY(!fixture.game->hasEnded());
        QVERIFY(dialog.isVisible());
        // The title-load mark stays set while the player may still choose another file.
        QCOMPARE(fixture.state().varTitleLoad, 1);
        click(&dialog, "Cancel");
        // Cancel after the failed open still brings back the title.
        QVERIFY(fixture.game->title());
    }
};

// QTEST_MAIN creates the application object and runs every private slot, taking each _data slot's
// rows for the matching test. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(SaveLoadTest)
#include "test_save_load.moc"
