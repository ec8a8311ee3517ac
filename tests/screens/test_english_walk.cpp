// Every screen, box and card the player reaches, read in English: no Japanese left but the
// player's own typed names, no text larger than its control, and no text looked up in the
// translation and not found there.
#include "fightstats/FightStats.h"
#include "hub/MainCommand.h"
#include "info/MyStatus.h"
#include "info/NextEnemyData.h"
#include "info/Senseki.h"
#include "match/Spar.h"
#include "options/SettingsDialog.h"
#include "platform/GameLabel.h"
#include "platform/LanguageSwitch.h"
#include "support/Careers.h"
#include "support/Matches.h"
#include "title/frmMain.h"
#include "training/Setsumei.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <QTextEdit>
#include <QTranslator>

namespace {
const QString PlayerName = QStringLiteral("山田");
const QString PlayerBirthplace = QStringLiteral("東京");

// The game's own English, asked first; every text with Japanese in it that it does not
// have is written down.
class RecordingTranslator : public QTranslator
{
public:
    bool loadGameEnglish() { return m_english.load(QStringLiteral(":/i18n/ringglory_en.qm")); }
    QStringList misses() const { return QStringList(m_misses.begin(), m_misses.end()); }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString translation = m_english.translate(context, sourceText, disambiguation, n);
        if (translation.isEmpty() && containsJapanese(QString::fromUtf8(sourceText)))
            m_misses.insert(QStringLiteral("%1: %2").arg(QString::fromUtf8(context), QString::fromUtf8(sourceText)));
        return translation;
    }
    bool isEmpty() const override { return false; }

    static bool containsJapanese(const QString &text)
    {
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const bool punctuation = u >= 0x3000 && u <= 0x303F;
            const bool kana = u >= 0x3040 && u <= 0x30FF;
            const bool kanji = (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF);
            // Full-width letters, digits and signs, and the half-width katakana among them.
            const bool fullWidth = u >= 0xFF00 && u <= 0xFFEF;
            if (punctuation || kana || kanji || fullWidth)
                return true;
        }
        return false;
    }

private:
    QTranslator m_english;
    mutable QSet<QString> m_misses;
};

// What a control shows, without the player's own names, which stay as typed.
QString withoutTypedNames(QString text)
{
    return text.remove(PlayerName).remove(PlayerBirthplace);
}

QString withoutMnemonics(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString nameOf(const QWidget *widget)
{
    return widget->window()->objectName() + QLatin1Char('.') + widget->objectName() + QLatin1Char('(') +
           QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(')');
}

// The faults of every text of a window and its controls, hidden ones included: each of them
// may show later in the state it keeps.
class TextCheck
{
public:
    void japanese(const QString &where, const QString &text)
    {
        // The language list names Japanese in Japanese, for a player who reads only that.
        if (text == QStringLiteral("日本語"))
            return;
        if (RecordingTranslator::containsJapanese(withoutTypedNames(text)))
            m_faults << QStringLiteral("%1: Japanese in \"%2\"").arg(where, text);
    }

    void width(const QString &where, const QString &text, qreal needed, int room)
    {
        if (needed > room)
            m_faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(where, text).arg(needed).arg(room);
    }

    void window(QWidget *window)
    {
        japanese(window->objectName() + QStringLiteral(" title"), window->windowTitle());
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (QWidget *widget : widgets)
            control(widget);
        for (const QAction *action : window->findChildren<QAction *>()) {
            japanese(window->objectName() + QLatin1Char('.') + action->objectName(), action->text());
            japanese(window->objectName() + QLatin1Char('.') + action->objectName(), action->toolTip());
        }
    }

    void boxes(const QStringList &boxes)
    {
        for (const QString &box : boxes)
            japanese(QStringLiteral("box"), box);
    }

    const QStringList &faults() const { return m_faults; }

private:
    void control(QWidget *widget)
    {
        const QString where = nameOf(widget);
        japanese(where + QStringLiteral(" tooltip"), widget->toolTip());
        if (auto *label = qobject_cast<GameLabel *>(widget)) {
            japanese(where, label->text());
            gameLabel(where, label);
        } else if (auto *plainLabel = qobject_cast<QLabel *>(widget)) {
            japanese(where, plainLabel->text());
            // A label with a buddy shows its mnemonic underlined, not its ampersand.
            const QString shown = plainLabel->buddy() ? withoutMnemonics(plainLabel->text()) : plainLabel->text();
            if (!plainLabel->wordWrap() && !Qt::mightBeRichText(shown))
                width(where, shown, QFontMetricsF(plainLabel->font()).horizontalAdvance(shown),
                      plainLabel->contentsRect().width());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            button_(where, button);
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            japanese(where, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = withoutMnemonics(tabs->tabText(i));
                japanese(where, text);
                width(where, text, QFontMetricsF(tabs->font()).horizontalAdvance(text) + space,
                      tabs->tabRect(i).width());
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            items(where, view);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget)) {
            japanese(where, plain->toPlainText());
        } else if (auto *rich = qobject_cast<QTextEdit *>(widget)) {
            japanese(where, rich->toPlainText());
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            japanese(where, line->text());
            japanese(where, line->placeholderText());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                japanese(where, combo->itemText(i));
        }
    }

    // A game label breaks its text as the label does; its first line may be as tall as the
    // font (the design sets some fonts taller than their boxes), and no further line may
    // fall below its box. A label that sizes itself must stay inside its window.
    void gameLabel(const QString &where, GameLabel *label)
    {
        if (label->text().isEmpty())
            return;
        const QRect box = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        bool split = false;
        const QStringList lines = GameLabel::lines(label->text(), label->font(), box.width(), label->wordWrap(), &split);
        const QFontMetricsF metrics(label->font());
        for (const QString &line : lines)
            width(where, line, metrics.horizontalAdvance(line), box.width());
        if (split)
            m_faults << QStringLiteral("%1: \"%2\" breaks inside a word").arg(where, label->text());
        const qreal em = label->font().pixelSize() > 0 ? label->font().pixelSize()
                                                       : label->font().pointSizeF() * label->logicalDpiY() / 72;
        const qreal needed = qreal(lines.size() - 1) * metrics.lineSpacing() + em;
        if (needed > std::max<qreal>(box.height(), em))
            m_faults << QStringLiteral("%1: \"%2\" needs %3 px of height, has %4")
                            .arg(where, label->text())
                            .arg(needed)
                            .arg(box.height());
        const QWidget *parent = label->parentWidget();
        if (parent && label->isVisible() && parent->rect().contains(label->geometry().topLeft()) &&
            !parent->rect().contains(label->geometry()))
            m_faults << QStringLiteral("%1: \"%2\" reaches past its window").arg(where, label->text());
    }

    void button_(const QString &where, QAbstractButton *button)
    {
        const QString text = withoutMnemonics(button->text());
        japanese(where, text);
        if (text.isEmpty())
            return;
        const qreal needed = QFontMetricsF(button->font()).horizontalAdvance(text);
        if (auto *check = qobject_cast<QCheckBox *>(button)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            const QRect contents = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
            width(where, text, needed, contents.width());
        } else if (auto *push = qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            const QRect contents = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
            width(where, text, needed, contents.width());
        }
    }

    void items(const QString &where, QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        // A text of several lines needs the room of its longest.
        const auto widest = [](const QFont &font, const QString &text) {
            qreal most = 0;
            for (const QString &line : text.split(QLatin1Char('\n')))
                most = std::max(most, QFontMetricsF(font).horizontalAdvance(line));
            return most;
        };
        auto *table = qobject_cast<QTableView *>(view);
        // The room the item delegate leaves a text: its margin at each side.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString header = model->headerData(column, Qt::Horizontal).toString();
            japanese(where + QStringLiteral(" header"), header);
            if (table && !table->horizontalHeader()->isHidden())
                width(where + QStringLiteral(" header"), header,
                      widest(table->horizontalHeader()->font(), header) + margins,
                      table->columnWidth(column));
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                japanese(where, text);
                const QVariant itemFont = index.data(Qt::FontRole);
                const QFont font = itemFont.isValid() ? itemFont.value<QFont>() : view->font();
                if (table)
                    width(where, text, widest(font, text) + margins,
                          table->columnWidth(column));
            }
        }
    }

    QStringList m_faults;
};

// A click on a hub's button, on whichever page of the tabs holds it, as the player would.
bool clickOnHub(MainCommand &hub, const QString &control)
{
    auto *tabs = hub.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    for (int page = 0; page < tabs->count(); ++page)
        if (tabs->widget(page)->findChild<QAbstractButton *>(control))
            tabs->setCurrentIndex(page);
    return clickOn(&hub, control);
}

// Each fault on a line of its own: a message of QVERIFY2 is cut short.
QString report(const QStringList &faults)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    return QStringLiteral("%1 faults, listed above").arg(faults.size());
}

// A game in English with the recording translator asked first.
struct EnglishGame
{
    EnglishGame()
    {
        LanguageSwitch::apply(UiLanguage::English);
        loaded = translator.loadGameEnglish();
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~EnglishGame()
    {
        QCoreApplication::removeTranslator(&translator);
        LanguageSwitch::apply(UiLanguage::Japanese);
    }
    EnglishGame(const EnglishGame &) = delete;
    EnglishGame &operator=(const EnglishGame &) = delete;

    // Checks every window shown now and the boxes shown since the last look.
    void look(const QString &when)
    {
        QCoreApplication::sendPostedEvents();
        TextCheck check;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                check.window(window);
        check.boxes(fixture.prompter->boxes());
        fixture.prompter->clearRecord();
        for (const QString &fault : check.faults())
            faults << when + QStringLiteral(": ") + fault;
    }

    void close(QWidget &window)
    {
        window.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void advance(qint64 ms) { fixture.game->scheduler().advance(ms); }

    RecordingTranslator translator;
    bool loaded = false;
    GameFixture fixture;
    QStringList faults;
};
} // namespace

class EnglishWalkTest : public QObject
{
    Q_OBJECT
private slots:
    void everyScreenAndBoxReadsInEnglish()
    {
        EnglishGame english;
        QVERIFY(english.loaded);
        GameFixture &fixture = english.fixture;
        Game &game = *fixture.game;
        frmMain &title = game.openTitle();
        english.look(QStringLiteral("title"));

        fixture.prompter->queueInput(PlayerName);
        fixture.prompter->queueInput(PlayerBirthplace);
        QVERIFY(clickOn(&title, QStringLiteral("Command1")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MainCommand &hub = game.hub();
        english.look(QStringLiteral("new career"));

        // The hub's information, each card over the hub and back.
        for (const char *button : {"cmdJohoNextEnemy", "cmdMyStatus", "cmdSenseki", "cmdGrowth"}) {
            QVERIFY(clickOnHub(hub, QString::fromLatin1(button)));
            english.look(QString::fromLatin1(button));
            for (QWidget *form : game.forms())
                if (form != &hub && form->isVisible())
                    english.close(*form);
        }
        QVERIFY(hub.isEnabled());

        // The system page: the file dialogs, saving over no file, and a quit taken back.
        for (const char *button : {"cmdSaveAs", "cmdLoad"}) {
            QVERIFY(clickOnHub(hub, QString::fromLatin1(button)));
            english.look(QString::fromLatin1(button));
            for (QWidget *form : game.forms())
                if (form != &hub && form->isVisible())
                    english.close(*form);
        }
        QVERIFY(clickOnHub(hub, QStringLiteral("cmdSave")));
        fixture.prompter->queueAnswer(false);
        QVERIFY(clickOnHub(hub, QStringLiteral("cmdSyuryo")));
        english.look(QStringLiteral("save over, quit"));

        // The two training games, each from its instructions to the end of its three minutes.
        for (int activity : {0, 1}) {
            QVERIFY(clickOnHub(hub, QStringLiteral("cmdCommand(%1)").arg(activity)));
            english.look(QStringLiteral("instructions %1").arg(activity));
            QVERIFY(clickOn(game.instructions(), QStringLiteral("Command1")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A tick of the workout's clock is a tenth of a second: three minutes take 18 s.
            english.advance(9000);
            english.look(QStringLiteral("workout %1").arg(activity));
            english.advance(9100);
            english.look(QStringLiteral("workout %1 ended").arg(activity));
        }

        // Sparring with the guard's outline cue, to its bell.
        GameOptions options = game.options();
        options.guardCue = GameOptions::GuardCue::Outline;
        game.setOptions(options);
        QVERIFY(clickOnHub(hub, QStringLiteral("cmdCommand(2)")));
        english.look(QStringLiteral("sparring instructions"));
        QVERIFY(clickOn(game.instructions(), QStringLiteral("Command1")));
        Spar &spar = game.spar();
        spar.Form_MouseMove(2200, 4500);
        english.look(QStringLiteral("sparring, guarding"));
        english.advance(18100);
        english.look(QStringLiteral("sparring ended"));

        // Rest to the bout, its first interval, and a win.
        while (!spar.isVisible())
            QVERIFY(clickOnHub(hub, QStringLiteral("cmdCommand(3)")));
        english.look(QStringLiteral("bout instructions"));
        QVERIFY(clickOn(game.instructions(), QStringLiteral("Command1")));
        english.look(QStringLiteral("bout"));
        english.advance(18000);
        QVERIFY(!spar.findChild<QAbstractButton *>(QStringLiteral("WakeUp"))->isHidden());
        english.look(QStringLiteral("interval"));
        spar.varWinLose = 1;
        spar.subEnd();
        english.look(QStringLiteral("won"));
        QVERIFY(clickOnHub(hub, QStringLiteral("cmdSenseki")));
        english.look(QStringLiteral("record"));
        // The bout's statistics, and its film in the viewer, both opened from the record.
        QVERIFY(clickOn(&game.senseki(), QStringLiteral("cmdFightStats")));
        english.look(QStringLiteral("fight stats"));
        english.close(game.fightStats());
        QVERIFY(clickOn(&game.senseki(), QStringLiteral("cmdWatch")));
        english.look(QStringLiteral("film"));
        QWidget *viewer = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("FilmViewer") && window->isVisible())
                viewer = window;
        QVERIFY(viewer);
        english.close(*viewer);
        english.close(game.senseki());

        // The settings, page by page.
        game.openSettings(hub);
        auto *pages = game.settingsDialog()->findChild<QTabWidget *>(QStringLiteral("tabPages"));
        QVERIFY(pages);
        // The Controls page's list sizes its columns once it has been shown.
        pages->setCurrentIndex(1);
        QCoreApplication::sendPostedEvents();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            english.look(QStringLiteral("settings page %1").arg(page));
        }
        english.close(*game.settingsDialog());

        // The last bout won: the ending.
        fixture.state().varNextEnemy = CharaTable::LastOpponentRow;
        fixture.state().varNextDate = 1;
        hub.subOriginal();
        if (Setsumei *instructions = game.instructions())
            clickOn(instructions, QStringLiteral("Command1"));
        spar.varWinLose = 1;
        spar.subEnd();
        english.look(QStringLiteral("ending"));

        QVERIFY2(english.faults.isEmpty(), qPrintable(report(english.faults)));
        QVERIFY2(english.translator.misses().isEmpty(), qPrintable(report(english.translator.misses())));
    }

    // Every opponent's card, each with its name, birthplace, ranking and note.
    void everyOpponentsCardReadsInEnglish()
    {
        EnglishGame english;
        startCareer(english.fixture, PlayerName, PlayerBirthplace);
        MainCommand &hub = english.fixture.game->hub();
        for (int row = CharaTable::FirstOpponentRow; row <= CharaTable::LastOpponentRow; ++row) {
            english.fixture.state().varNextEnemy = row;
            QVERIFY(clickOnHub(hub, QStringLiteral("cmdJohoNextEnemy")));
            english.look(QStringLiteral("card of row %1").arg(row));
            english.close(english.fixture.game->nextEnemyData());
        }
        QVERIFY2(english.faults.isEmpty(), qPrintable(report(english.faults)));
        QVERIFY2(english.translator.misses().isEmpty(), qPrintable(report(english.translator.misses())));
    }

    // Every ranking title on the hub and on the status card, every opponent's name on the
    // fight screen, every result in the record.
    void everyTitleNameAndResultFits()
    {
        EnglishGame english;
        Spar &spar = startFirstBout(english.fixture);
        GameState &state = english.fixture.state();
        Game &game = *english.fixture.game;
        for (int row = CharaTable::FirstOpponentRow; row <= CharaTable::LastOpponentRow; ++row) {
            state.varNextEnemy = row;
            spar.subOriginal();
            english.look(QStringLiteral("bout against row %1").arg(row));
        }
        spar.hide();

        MainCommand &hub = game.hub();
        hub.show();
        hub.setEnabled(true);
        const CharaTable roster = state.Chara;
        for (int row = CharaTable::PlayerRow; row <= CharaTable::LastOpponentRow; ++row) {
            state.Chara(CharaTable::PlayerRow, CharaTable::Ranking) = roster(row, CharaTable::Ranking);
            hub.subMainHyoji();
            english.look(QStringLiteral("hub ranked as row %1").arg(row));
            QVERIFY(clickOnHub(hub, QStringLiteral("cmdMyStatus")));
            english.look(QStringLiteral("status ranked as row %1").arg(row));
            english.close(game.myStatus());
        }

        // Codes 1 to 27, the opponents in turn.
        state.varSensekiCount = 27;
        for (int code = 1; code <= 27; ++code) {
            state.varSenseki[static_cast<std::size_t>(code)][0] =
                roster(CharaTable::FirstOpponentRow + code % 17, CharaTable::Name);
            state.varSenseki[static_cast<std::size_t>(code)][1] = code;
        }
        QVERIFY(clickOnHub(hub, QStringLiteral("cmdSenseki")));
        english.look(QStringLiteral("record of every result"));

        QVERIFY2(english.faults.isEmpty(), qPrintable(report(english.faults)));
        QVERIFY2(english.translator.misses().isEmpty(), qPrintable(report(english.translator.misses())));
    }
};

QTEST_MAIN(EnglishWalkTest)
#include "test_english_walk.moc"
