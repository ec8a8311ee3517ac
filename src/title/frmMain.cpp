/*
 * Builds the title window and hands control to a career or a load. The constructor lays out the
 * bars, title, version and buttons in twips, then the menus and status bar, and then sets the
 * texts by object name. A timer on the game's scheduler refreshes the date and time every second.
 * New Game and Load Game set m_handingOver before closing, so closeEvent stores the placement
 * without ending the program. Only a close without that flag, such as the close box, ends the game
 * there.
 */
#include "title/frmMain.h"

#include "app/Game.h"
#include "files/loadFile.h"
#include "platform/GameLabel.h"
#include "platform/NamedText.h"
#include "platform/ScreenScale.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"
#include "title/HelpMenu.h"
#include "title/NewCareer.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

namespace {
constexpr int ClientWidth = 6000;
constexpr int ClientHeight = 3900;
constexpr int StatusBarEdge = 2;

QFont centuryFont(double pointSize)
{
    QFont font;
    // The first family found on the machine is used, ending at the generic serif.
    font.setFamilies({QStringLiteral("Century"), QStringLiteral("Century Schoolbook"), QStringLiteral("C059"),
                      QStringLiteral("TeX Gyre Schola"), QStringLiteral("serif")});
    // The point size is multiplied by the window scale, so at a factor of 2 the 36-point title is
    // set at 72.
    font.setPointSizeF(pointSize * ScreenScale::factor());
    font.setBold(true);
    return font;
}

QLabel *centredLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new GameLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    return label;
}
} // namespace

// The clock's timer runs on the game's scheduler and calls refreshClock on each tick.
frmMain::frmMain(Game &game) : m_game(game), m_clockTimer(game.scheduler(), [this] { refreshClock(); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("RingGlory"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("frmMainClient"));
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, vbColor(0xE0F0F8));
    client->setPalette(palette);
    setCentralWidget(client);
    setClientSizeTwips(client, ClientWidth, ClientHeight);

    for (int i = 0; i < 2; ++i) {
        auto *bar = new ShapeWidget(ShapeWidget::Kind::Rectangle, client, QStringLiteral("BlackBar(%1)").arg(i));
        bar->setFill(Qt::black);
        // Two full-width black bars, 120 twips tall, at 420 and 2100, around the title and version
        // labels.
        placeTwips(bar, 0, i == 0 ? 420 : 2100, ClientWidth, 120);
    }
    placeTwips(centredLabel(client, QStringLiteral("Label1"), QStringLiteral("RING GLORY"), centuryFont(36)), 0, 660,
               ClientWidth, 1080);
    placeTwips(centredLabel(client, QStringLiteral("Label2"), QStringLiteral("Version 1.0.0"), centuryFont(12)), 0,
               1680, ClientWidth, 360);

    auto *newGame = new QPushButton(QStringLiteral("New Game"), client);
    newGame->setObjectName(QStringLiteral("Command1"));
    newGame->setFont(centuryFont(12));
    placeTwips(newGame, 1080, 2760, 1695, 555);
    connect(newGame, &QPushButton::clicked, this, &frmMain::newGame);

    auto *loadGame = new QPushButton(QStringLiteral("Load Game"), client);
    loadGame->setObjectName(QStringLiteral("Command2"));
    loadGame->setFont(centuryFont(12));
    placeTwips(loadGame, 3225, 2760, 1695, 555);
    connect(loadGame, &QPushButton::clicked, this, &frmMain::loadGame);

    // Menus and status bar are built before retranslate, whose lookups by object name need them to
    // exist.
    buildMenus();
    buildStatusBar();
    retranslate();
    // Filled once before the timer starts, so the labels are not empty for the first second.
    refreshClock();
    m_clockTimer.setInterval(1000);
    m_clockTimer.setEnabled(true);
}

void frmMain::buildMenus()
{
    // Menus and actions start without text; retranslate fills them through the object names set
    // here.
    QMenu *file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction *settings = file->addAction(QString());
    settings->setObjectName(QStringLiteral("mnuSettings"));
    connect(settings, &QAction::triggered, this, [this] { m_game.openSettings(*this); });
    file->addSeparator();
    QAction *exit = file->addAction(QString());
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &frmMain::exitGame);

    QMenu *help = menuBar()->addMenu(QString());
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpContents"));
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpSearchForHelpOn"));
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpReplayFolder"));
    help->addSeparator();
    help->addAction(QString())->setObjectName(QStringLiteral("mnuHelpAbout"));
    // Wired only after all four help actions exist and carry their names.
    connectHelpMenu(m_game, *this);
}

void frmMain::retranslate()
{
    setNamedText(*this, QStringLiteral("mnuFile"), tr("ﾌｧｲﾙ(&F)"));
    setNamedText(*this, QStringLiteral("mnuSettings"), tr("設定(&T)..."));
    setNamedText(*this, QStringLiteral("mnuFileExit"), tr("終了(&X)"));
    setNamedText(*this, QStringLiteral("mnuHelp"), tr("ﾍﾙﾌﾟ(&H)"));
    setNamedText(*this, QStringLiteral("mnuHelpContents"), tr("目次(&C)"));
    setNamedText(*this, QStringLiteral("mnuHelpSearchForHelpOn"), tr("ﾄﾋﾟｯｸの検索(&S)..."));
    setNamedText(*this, QStringLiteral("mnuHelpReplayFolder"), tr("プレイ記録のフォルダを開く(&R)"));
    setNamedText(*this, QStringLiteral("mnuHelpAbout"), tr("ﾊﾞｰｼﾞｮﾝ情報(&A)"));
}

void frmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void frmMain::buildStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    auto *text = new QLabel(QStringLiteral("Ring Glory"), bar);
    text->setObjectName(QStringLiteral("sbStatusBar(1)"));
    m_dateLabel = new QLabel(bar);
    m_dateLabel->setObjectName(QStringLiteral("sbStatusBar(2)"));
    m_timeLabel = new QLabel(bar);
    m_timeLabel->setObjectName(QStringLiteral("sbStatusBar(3)"));
    // The stretch of 1 lets the caption take the free width, pushing date and time to the right
    // edge.
    bar->addWidget(text, 1);
    bar->addPermanentWidget(m_dateLabel);
    bar->addPermanentWidget(m_timeLabel);
    // The bar starts its first panel a little in from the window's left edge and leaves the
    // right edge bare once the size grip is off: the clock keeps the same distance from it.
    m_timeLabel->setContentsMargins(0, 0, StatusBarEdge, 0);
    setStatusBar(bar);
}

void frmMain::refreshClock()
{
    // Local time, shown as a date and a 24-hour clock.
    const QDateTime now = QDateTime::currentDateTime();
    m_dateLabel->setText(now.toString(QStringLiteral("yyyy/MM/dd")));
    m_timeLabel->setText(now.toString(QStringLiteral("HH:mm")));
}

void frmMain::newGame()
{
    // The title is deleted once it has closed, so the career goes on through the game alone.
    Game &game = m_game;
    // Set before close(), so closeEvent keeps the program running for the career about to start.
    m_handingOver = true;
    close();
    startNewCareer(game);
}

void frmMain::loadGame()
{
    // The title is deleted once it has closed, so the load goes on through the game alone.
    Game &game = m_game;
    // Set before the load dialog shows, so the load knows it was opened from the title.
    game.state().varTitleLoad = 1;
    m_handingOver = true;
    close();
    showCentredOver(game.loadDialog(), this);
}

void frmMain::exitGame()
{
    // Any answer other than Yes leaves the title open.
    if (m_game.message(tr("終了しますか？"), Prompter::Buttons::YesNo, tr("ゲーム終了")) != Prompter::Answer::Yes)
        return;
    m_game.message(tr("お疲れさまでした。"));
    m_game.end();
}

void frmMain::storePlacement()
{
    // A minimized window's frame would store a position the window cannot be restored to, so
    // nothing is stored then.
    if (isMinimized())
        return;
    const QRect frame = frameGeometry();
    Settings &settings = m_game.settings();
    // Stored in twips, the unit the window placement uses throughout.
    settings.setValue(QStringLiteral("MainLeft"), frame.left() * TwipsPerPixel);
    settings.setValue(QStringLiteral("MainTop"), frame.top() * TwipsPerPixel);
    settings.setValue(QStringLiteral("MainWidth"), frame.width() * TwipsPerPixel);
    settings.setValue(QStringLiteral("MainHeight"), frame.height() * TwipsPerPixel);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The clock is stopped first, so no tick reaches the labels while the window is being taken
    // down.
    m_clockTimer.setEnabled(false);
    m_game.hideFormsExcept(this);
    storePlacement();
    event->accept();
    // Title closes made by the two buttons have set the flag and skip this; any other close ends
    // the game.
    if (!m_handingOver)
        m_game.end();
}
