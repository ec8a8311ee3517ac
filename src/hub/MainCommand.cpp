/*
 * Builds the hub window and routes its commands to the game. The window has three parts: a card of
 * labels showing the player's row of the game state, a tab control with three pages of buttons,
 * and a File and Help menu bar. Every widget is made with an empty text and a fixed object name.
 * retranslate then fills the fixed texts by name, and subMainHyoji fills the values from the
 * state; a language change repeats both steps. Resting writes the new strength, records the day
 * and calls subOriginal. subOriginal advances the calendar, refreshes the card and, on a fight
 * day, hides the hub and starts the bout screen.
 */
#include "hub/MainCommand.h"

#include "app/Game.h"
#include "data/Roster.h"
#include "fightstats/FightStats.h"
#include "files/loadFile.h"
#include "files/saveFile.h"
#include "history/Growth.h"
#include "hub/ActivityScreen.h"
#include "hub/core/DayRules.h"
#include "info/MyStatus.h"
#include "info/NextEnemyData.h"
#include "info/Senseki.h"
#include "platform/GameLabel.h"
#include "platform/LineWidget.h"
#include "platform/NamedText.h"
#include "platform/ScreenScale.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "platform/TwipsTabWidget.h"
#include "platform/WindowPlacement.h"
#include "title/HelpMenu.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The client area's size, passed to setClientSizeTwips; every other place in this file uses the
// same unit.
constexpr int ClientWidth = 5445;
constexpr int ClientHeight = 3195;
constexpr int TabTop = 2040;
constexpr int TabButtonTop = 480;
constexpr double RankingPointSize = 14.25;
// The row of tabs as Qt's own style draws it for the 9 pt caption at the game's own size.
constexpr int TabRowHeight = 435;
constexpr int TabButtonHeight = 495;

// Makes a label with no place. The caller must call placeTwips, and the object name must match the
// name used in retranslate's table when the label has a fixed text.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, double pointSize = 9)
{
    auto *label = new GameLabel(text, parent);
    label->setObjectName(name);
    label->setFont(gothicFont(pointSize));
    return label;
}

// The colour arrives as a bgr value and is converted through vbColor, so the hex literals in this
// file are in that byte order.
void setTextColour(QLabel *label, quint32 bgr)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, vbColor(bgr));
    label->setPalette(palette);
}

// Labels created after this frame lie over it, because later siblings are drawn on top; callers
// therefore create the frame first.
ShapeWidget *addWhiteFrame(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *shape = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, parent, name);
    shape->setFill(Qt::white);
    placeTwips(shape, left, top, width, height);
    return shape;
}
} // namespace

// buildCard and buildTabs must run before retranslate and subMainHyoji. Those two write m_tabs'
// three tab texts, m_status, m_nextEnemyButton and the other labels, which only exist once the
// build steps are done.
MainCommand::MainCommand(Game &game) : m_game(game)
{
    setObjectName(QStringLiteral("MainCommand"));
    setWindowTitle(QStringLiteral("Ring Glory"));

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("MainCommandClient"));
    setCentralWidget(client);
    setClientSizeTwips(client, ClientWidth, ClientHeight);

    buildCard(client);
    buildTabs(client);
    buildMenus();
    retranslate();

    // Form_Load
    m_name->setText(m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Name).toText());
    subMainHyoji();
}

// Tab texts are set by index 0 to 2, in the order buildTabs adds the pages. Every other text is
// set through setNamedText by the object name given when the widget or action was made.
void MainCommand::retranslate()
{
    m_tabs->setTabText(0, tr("練習"));
    m_tabs->setTabText(1, tr("情報"));
    m_tabs->setTabText(2, tr("システム"));
    const struct
    {
        const char *name;
        QString text;
    } texts[] = {
        {"Label6(0)", tr("体力：")},
        {"Label6(1)", tr("パンチ力：")},
        {"Label6(2)", tr("瞬発力：")},
        {"Label6(3)", tr("根性：")},
        {"cmdCommand(0)", tr("サンドバック")},
        {"cmdCommand(1)", tr("パンチングボール")},
        {"cmdCommand(2)", tr("スパーリング")},
        {"cmdCommand(3)", tr("休息")},
        {"cmdJohoNextEnemy", tr("次の対戦相手")},
        {"cmdMyStatus", tr("自分のステータス")},
        {"cmdSenseki", tr("戦績")},
        {"cmdGrowth", tr("成長記録")},
        {"cmdLastFight", tr("前の試合")},
        {"cmdSaveAs", tr("新規セーブ")},
        {"cmdSave", tr("上書きセーブ")},
        {"cmdLoad", tr("ロード")},
        {"cmdSyuryo", tr("終了")},
        {"mnuFile", tr("ﾌｧｲﾙ(&F)")},
        {"mnuFileOpen", tr("ﾃﾞｰﾀを開く(&O)")},
        {"mnuFileSave", tr("上書き保存(&S)")},
        {"mnuFileSaveAs", tr("名前を付けて保存(&A)...")},
        {"mnuSettings", tr("設定(&T)...")},
        {"mnuFileExit", tr("終了(&X)")},
        {"mnuHelp", tr("ﾍﾙﾌﾟ(&H)")},
        {"mnuHelpContents", tr("目次(&C)")},
        {"mnuHelpSearchForHelpOn", tr("ﾄﾋﾟｯｸの検索(&S)...")},
        {"mnuHelpReplayFolder", tr("プレイ記録のフォルダを開く(&R)")},
        {"mnuHelpAbout", tr("ﾊﾞｰｼﾞｮﾝ情報(&A)")},
    };
    // A name that matches no widget in the table is passed on like the rest; adding a widget with
    // a fixed text means adding its row here.
    for (const auto &text : texts)
        setNamedText(*this, QString::fromLatin1(text.name), text.text);
}

void MainCommand::changeEvent(QEvent *event)
{
    // subMainHyoji also runs here because the date, countdown and record labels are built from
    // tr() formats, not from fixed texts.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        subMainHyoji();
    }
    QMainWindow::changeEvent(event);
}

void MainCommand::buildCard(QWidget *client)
{
    // Created before the name and date labels so that they lie on top of its white fill.
    addWhiteFrame(client, QStringLiteral("Shape1"), 120, 0, 1815, 1935);
    m_name = addLabel(client, QStringLiteral("lblName"), {}, 15.75);
    m_name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColour(m_name, 0xFF0000);
    placeTwips(m_name, 120, 120, 1815, 375);

    m_nowDate = addLabel(client, QStringLiteral("lblNowDate"), {});
    placeTwips(m_nowDate, 2040, 120, 975, 255);
    m_nextDate = addLabel(client, QStringLiteral("lblNextDate"), {});
    setTextColour(m_nextDate, 0xFF0000);
    // "次の試合まであと：10日" in a bold 9 pt Gothic is about 2000 twips wide: the label
    // reaches to the card's right edge so that the day count is never cut off.
    placeTwips(m_nextDate, 3000, 120, 2295, 255);

    addWhiteFrame(client, QStringLiteral("Shape2"), 120, 480, 5175, 1455);
    m_ranking = new GameLabel(client);
    m_ranking->setObjectName(QStringLiteral("lblRanking"));
    m_ranking->setFont(gothicFont(RankingPointSize));
    // The title is fitted again at its current text whenever the screen scale changes, since
    // showRanking resets the font and shrinks it to the label's new size.
    connect(&ScreenScale::instance(), &ScreenScale::changed, this, [this] { showRanking(m_ranking->text()); });
    setTextColour(m_ranking, 0x0000FF);
    placeTwips(m_ranking, 240, 600, 2835, 330);
    m_warResult = addLabel(client, QStringLiteral("lblWarResult"), {});
    placeTwips(m_warResult, 3120, 600, 1950, 240);

    auto *grid = new ShapeWidget(ShapeWidget::Kind::Rectangle, client, QStringLiteral("Shape3"));
    placeTwips(grid, 240, 960, 4935, 855);
    auto *across = new LineWidget(client, QStringLiteral("Line1"));
    across->setEnds(240, 1387, 5175, 1387);
    auto *down = new LineWidget(client, QStringLiteral("Line2"));
    down->setEnds(2707, 960, 2707, 1815);

    // The places of Label6(0) to Label6(3); retranslate gives them their caption texts.
    const QRect captionPlaces[4] = {
        {360, 1080, 720, 255}, {2760, 1080, 1440, 255}, {360, 1455, 1320, 255}, {2760, 1455, 1440, 255}};
    for (int k = 0; k < 4; ++k) {
        placeTwips(addLabel(client, QStringLiteral("Label6(%1)").arg(k), {}), captionPlaces[k].left(), captionPlaces[k].top(), captionPlaces[k].width(),
                   captionPlaces[k].height());
    }

    // The places of the five value labels. subMainHyoji writes columns 2 to 6 of the player's row
    // into them in this order, so a moved label must keep its index.
    const QPoint valuePlaces[5] = {{1080, 1080}, {1800, 1080}, {4320, 1080}, {1800, 1455}, {4320, 1455}};
    for (int k = 0; k < 5; ++k) {
        m_status[k] = addLabel(client, QStringLiteral("lblStatus(%1)").arg(k), {});
        m_status[k]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The white fill hides anything beneath the value label, which is why the slash below is
        // made after the values.
        m_status[k]->setAutoFillBackground(true);
        QPalette palette = m_status[k]->palette();
        palette.setColor(QPalette::Window, Qt::white);
        m_status[k]->setPalette(palette);
        placeTwips(m_status[k], valuePlaces[k].x(), valuePlaces[k].y(), 735, 255);
    }
    // The slash lies over the left end of the maximum, whose digits stand at its right.
    auto *slash = addLabel(client, QStringLiteral("Label1"), QStringLiteral("/"));
    // The slash's place starts at the same left edge as lblStatus(1). Because it is created later,
    // it is drawn over that label's white background instead of hidden under it.
    placeTwips(slash, 1800, 1080, 135, 255);
}

QPushButton *MainCommand::addTabButton(QWidget *page, const QString &name, int left, int width)
{
    auto *button = new QPushButton(page);
    button->setObjectName(name);
    button->setFont(gothicFont(8.25));
    // The buttons stand 480 twips below the top of the tab control, which includes its tab row.
    placeTwips(button, left, TabButtonTop - TabRowHeight, width, TabButtonHeight);
    return button;
}

void MainCommand::cmdLastFight_Click()
{
    // The count from boutsFought selects the bout whose statistics are opened.
    m_game.fightStats().showBout(boutsFought(m_game.state()), *this);
}

void MainCommand::buildTabs(QWidget *client)
{
    // The tab row's height is given to the widget in the same unit as the page contents, so the
    // buttons' offset in addTabButton stays correct.
    m_tabs = new TwipsTabWidget(TabRowHeight, client);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setFont(gothicFont(9));
    // As wide as the card above it, so that the information page holds its five buttons.
    placeTwips(m_tabs, 120, TabTop, 5205, 1095);

    auto *training = new QWidget;
    training->setObjectName(QStringLiteral("SSTab1(0)"));
    m_tabs->addTab(training, QString());
    const int trainingLefts[4] = {120, 1260, 2700, 3840};
    const int trainingWidths[4] = {1080, 1380, 1080, 615};
    // Buttons 0 to 2 are cast straight to Activity, so that enum's first three values must follow
    // the order of the button names here; button 3 rests instead.
    for (int n = 0; n < 4; ++n) {
        QPushButton *button = addTabButton(training, QStringLiteral("cmdCommand(%1)").arg(n),
                                           trainingLefts[n], trainingWidths[n]);
        if (n == 3)
            connect(button, &QPushButton::clicked, this, &MainCommand::rest);
        else
            connect(button, &QPushButton::clicked, this, [this, n] { startActivity(static_cast<Activity>(n)); });
    }

    auto *info = new QWidget;
    info->setObjectName(QStringLiteral("SSTab1(1)"));
    m_tabs->addTab(info, QString());
    // Kept in a member because subMainHyoji enables and disables it by the countdown.
    m_nextEnemyButton = addTabButton(info, QStringLiteral("cmdJohoNextEnemy"), 90, 1170);
    connect(m_nextEnemyButton, &QPushButton::clicked, this,
            [this] { m_game.nextEnemyData().showOver(*this); });
    connect(addTabButton(info, QStringLiteral("cmdMyStatus"), 1305, 1500), &QPushButton::clicked, this,
            [this] { m_game.myStatus().showOver(*this); });
    connect(addTabButton(info, QStringLiteral("cmdSenseki"), 2850, 600), &QPushButton::clicked, this,
            [this] { m_game.senseki().showOver(*this); });
    connect(addTabButton(info, QStringLiteral("cmdGrowth"), 3480, 780), &QPushButton::clicked, this,
            [this] { m_game.growth().showOver(*this); });
    connect(addTabButton(info, QStringLiteral("cmdLastFight"), 4290, 810), &QPushButton::clicked, this,
            &MainCommand::cmdLastFight_Click);

    auto *system = new QWidget;
    system->setObjectName(QStringLiteral("SSTab1(2)"));
    m_tabs->addTab(system, QString());
    connect(addTabButton(system, QStringLiteral("cmdSaveAs"), 120, 1080), &QPushButton::clicked, this,
            &MainCommand::openSaveDialog);
    connect(addTabButton(system, QStringLiteral("cmdSave"), 1260, 1200), &QPushButton::clicked, this,
            &MainCommand::overwriteSave);
    connect(addTabButton(system, QStringLiteral("cmdLoad"), 2520, 900), &QPushButton::clicked, this,
            &MainCommand::openLoadDialog);
    connect(addTabButton(system, QStringLiteral("cmdSyuryo"), 3480, 900), &QPushButton::clicked, this,
            &MainCommand::quit);
    // The training page opens first.
    m_tabs->setCurrentIndex(0);
}

void MainCommand::buildMenus()
{
    // Menus and actions get empty texts here; retranslate fills them through their object names.
    QMenu *file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *open = file->addAction(QString());
    open->setObjectName(QStringLiteral("mnuFileOpen"));
    connect(open, &QAction::triggered, this, &MainCommand::openLoadDialog);
    file->addSeparator();
    QAction *save = file->addAction(QString());
    save->setObjectName(QStringLiteral("mnuFileSave"));
    connect(save, &QAction::triggered, this, &MainCommand::overwriteSave);
    QAction *saveAs = file->addAction(QString());
    saveAs->setObjectName(QStringLiteral("mnuFileSaveAs"));
    connect(saveAs, &QAction::triggered, this, &MainCommand::openSaveDialog);
    file->addSeparator();
    QAction *settings = file->addAction(QString());
    settings->setObjectName(QStringLiteral("mnuSettings"));
    connect(settings, &QAction::triggered, this, [this] { m_game.openSettings(*this); });
    file->addSeparator();
    QAction *exit = file->addAction(QString());
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &MainCommand::quit);

    QMenu *help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("mnuHelp"));
    // These help actions get no connection in this function; they are passed along with the window
    // to connectHelpMenu.
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpContents"));
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpSearchForHelpOn"));
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpReplayFolder"));
    help->addSeparator();
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpAbout"));
    connectHelpMenu(m_game, *this);
}

// The font goes back to RankingPointSize before shrinkToFit. Without that, a short title shown
// after a long one would keep the smaller size.
void MainCommand::showRanking(const QString &title)
{
    // The longest titles (日本ランキング１０位) would run into the record beside them.
    m_ranking->setText(title);
    m_ranking->setFont(gothicFont(RankingPointSize));
    m_ranking->shrinkToFit();
}

void MainCommand::refreshCareer()
{
    m_name->setText(m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Name).toText());
    subMainHyoji();
}

// Reads only the player's row and the two day counters; it changes no state.
void MainCommand::subMainHyoji()
{
    const GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;
    showRanking(rosterText(state.Chara(player, CharaTable::Ranking)));
    for (int k = 0; k < 5; ++k)
        m_status[k]->setText(state.Chara(player, k + 2).toText());
    m_warResult->setText(tr("戦績：%1勝%2敗%3分")
                             .arg(state.Chara(player, CharaTable::Wins).toText(),
                                  state.Chara(player, CharaTable::Losses).toText(),
                                  state.Chara(player, CharaTable::Draws).toText()));
    m_nowDate->setText(tr("%1日目").arg(state.varNowDate.toText()));
    // A negative varNextDate means no bout is set. The countdown is hidden and the next-opponent
    // button is disabled, so that screen cannot open without an opponent. With 3, the label reads
    // the countdown text with 3 days.
    if (state.varNextDate.toInt() < 0) {
        m_nextDate->hide();
        m_nextEnemyButton->setEnabled(false);
    } else {
        m_nextDate->setText(tr("次の試合まであと：%1日").arg(state.varNextDate.toText()));
        m_nextDate->show();
        m_nextEnemyButton->setEnabled(true);
    }
}

void MainCommand::rest()
{
    GameState &state = m_game.state();
    // A reference into the state, so the assignment below writes the player's strength directly.
    Cell &strength = state.Chara(CharaTable::PlayerRow, CharaTable::Strength);
    const int maximum = state.Chara(CharaTable::PlayerRow, CharaTable::MaxStrength).toInt();
    // The number in the message comes from restGain on the maximum alone, and is computed apart
    // from the new strength that strengthAfterRest gives.
    const int gain = restGain(maximum);
    strength = strengthAfterRest(strength.toInt(), maximum);
    // The day is recorded after the strength is written, so the history holds the rested value.
    m_game.history().recordDay(state, DayKind::Rest);
    m_game.message(tr("ゆっくり休憩して体を休めた。\r\n(%1ポイント体力が回復した。)").arg(gain));
    // A rest uses up the day, so the calendar moves on, and on a fight day the bout starts.
    subOriginal();
}

void MainCommand::startActivity(Activity activity)
{
    ActivityScreen *screen = m_game.activityScreen(activity);
    // With no screen for the activity, nothing happens and the hub stays visible.
    if (!screen)
        return;
    GameState &state = m_game.state();
    hide();
    showCentredOver(*screen->form(), this);
    if (activity == ActivitySparring)
        state.varSparMode = SparModeSparring;
    screen->subOriginal();
    // varSetsumeiOff is indexed by the activity. Zero means the instructions are shown, and
    // varSetsumeiNo tells the instructions which activity they explain.
    if (state.varSetsumeiOff[activity] == 0) {
        // The activity waits, visible but disabled, until the chairman's OK rings the gong.
        screen->form()->setEnabled(false);
        state.varSetsumeiNo = activity;
        m_game.openInstructions();
    } else {
        m_game.sound().play(QStringLiteral("gong.wav"));
    }
}

// The card is refreshed before the fight-day check, so the new day shows behind the chairman's
// message.
void MainCommand::subOriginal()
{
    GameState &state = m_game.state();
    advanceCalendar(state);
    subMainHyoji();
    if (!isFightDay(state))
        return;
    m_game.message(tr("会長「さあ、試合の日だ！ベストを尽くせよ！」"));
    state.varSparMode = SparModeBout;
    startBout();
}

// Unlike startActivity, the bout screen is filled by subOriginal before it is shown.
void MainCommand::startBout()
{
    ActivityScreen *spar = m_game.activityScreen(ActivityBout);
    if (!spar)
        return;
    hide();
    spar->subOriginal();
    showCentredOver(*spar->form(), this);
    // With the bout's instructions switched off the bout simply runs, without a gong.
    GameState &state = m_game.state();
    if (state.varSetsumeiOff[ActivityBout] == 0) {
        spar->form()->setEnabled(false);
        state.varSetsumeiNo = ActivityBout;
        m_game.openInstructions();
    } else {
        emit m_game.firstBell(false);
    }
}

void MainCommand::subNextEnemyMsgBox()
{
    const GameState &state = m_game.state();
    m_game.message(
        tr("会長「次の試合相手は%1。試合はあと%2日後だ！」")
            .arg(rosterText(state.Chara(state.varNextEnemy, CharaTable::Name)), state.varNextDate.toText()));
}

void MainCommand::overwriteSave()
{
    // With no file name yet, nothing is written, and the player is sent to save as a new file
    // first.
    if (m_game.state().varFileName.isEmpty()) {
        m_game.message(tr("ファイルが選択されていません。\r\n先に新規セーブをしてください。"));
        return;
    }
    // The player hears of success only once the file is written; a failure was told by the writer.
    if (m_game.saveDialog().subSaveFile())
        m_game.message(tr("「%1」に上書きセーブしました。").arg(m_game.state().varFileName));
}

void MainCommand::openSaveDialog()
{
    // The hub is disabled while the dialog is open; it is not re-enabled in this file.
    setEnabled(false);
    showCentredOver(m_game.saveDialog(), this);
}

void MainCommand::openLoadDialog()
{
    setEnabled(false);
    showCentredOver(m_game.loadDialog(), this);
}

void MainCommand::quit()
{
    // Any answer other than Yes leaves the game running.
    if (m_game.message(tr("終了しますか？"), Prompter::Buttons::YesNo, tr("ゲーム終了")) !=
        Prompter::Answer::Yes)
        return;
    m_game.message(tr("お疲れさまでした。"));
    m_game.end();
}

void MainCommand::closeEvent(QCloseEvent *event)
{
    // The window stays unless the player confirms; a confirmed quit ends the program itself.
    event->ignore();
    // Because the event is ignored first, a declined quit leaves the window open.
    quit();
}
