/*
 * Builds the fight window and prepares each session. The constructor creates the timers on the
 * game's scheduler and then lays out the ring figure, the controls and the right-hand panel, all
 * in twips. Only after that does it bind keys and set texts, since both write into those widgets.
 * subOriginal runs at the start of a session: it resets the per-fight counters, opens a fight-log
 * session, loads the opponent's figures, sizes the window for the mode and starts the clock and
 * the opponent. The remaining helpers handle widget geometry, pausing, and saving or restoring the
 * state a recorder or script reads.
 */
#include "match/Spar.h"

#include "app/Game.h"
#include "fightstats/core/SessionStats.h"
#include "input/KeyBindings.h"
#include "match/core/MatchRules.h"
#include "platform/GameFiles.h"
#include "platform/GameLabel.h"
#include "platform/LineWidget.h"
#include "platform/ScreenScale.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"
#include "replay/SessionRecorder.h"

#include <QCloseEvent>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
// ClientHeight and the window widths are in twips, the unit of every place in this file.
constexpr int ClientHeight = 5985;
// The design window is 90 twips wider than its client area (8475 against 8385).
constexpr int WindowFrame = 90;
constexpr int BoutWindowWidth = 8475;
// In sparring the client area is 4695 - 90 = 4605 twips wide and ends before the panel at 4680, so
// the round, names and strength bars are cut off and only the ring and controls show.
constexpr int SparringWindowWidth = 4695;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Skin = 0xC0E0FF;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 Yellow = 0x00FFFF;
constexpr quint32 GuardDesignColour = 0xFFC0C0;
// A held WakeUp counts as clicks this far apart, a pace a hammering player keeps up.
constexpr qint64 RiseAssistInterval = 200;

// Sets the text colour. A background is painted only when one is given, since autoFillBackground
// is turned on just in that case.
void setColours(QLabel *label, const QColor &text, const QColor *background = nullptr)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background) {
        palette.setColor(QPalette::Window, *background);
        label->setAutoFillBackground(true);
    }
    label->setPalette(palette);
}

// Labels and buttons keep mouse moves to themselves: the form hears only its own background.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, double pointSize)
{
    auto *label = new GameLabel(text, parent);
    label->setObjectName(name);
    label->setFont(gothicFont(pointSize));
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

QPushButton *addButton(QWidget *parent, const QString &name, const QString &caption, double pointSize)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(gothicFont(pointSize));
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

ShapeWidget *addShape(QWidget *parent, ShapeWidget::Kind kind, const QString &name, quint32 fill, int left, int top,
                      int width, int height)
{
    auto *shape = new ShapeWidget(kind, parent, name);
    shape->setFill(vbColor(fill));
    placeTwips(shape, left, top, width, height);
    return shape;
}
} // namespace

Spar::Spar(Game &game)
    : m_game(game),
      m_watchCount(game.scheduler(), [this] { WatchCount_Timer(); }),
      m_timerEnemyAction(game.scheduler(), [this] { TimerEnemyAction_Timer(); }),
      m_downCountTimer(game.scheduler(), [this] { DownCountTimer_Timer(); }),
      m_enemyDownUpTimer(game.scheduler(), [this] { EnemyDownUPTimer_Timer(); }),
      m_riseAssist(game.scheduler(), [this] { riseAssistTick(); })
{
    setObjectName(QStringLiteral("Spar"));
    setWindowTitle(QStringLiteral("Ring Glory"));
    setMouseTracking(true);
    setClientSizeTwips(this, ClientWidth, ClientHeight);
    // m_windowWidth holds the outer width, matching the bout layout; setWindowWidthTwips keeps it
    // current afterwards.
    m_windowWidth = BoutWindowWidth;

    // Built in this order so later widgets stack above earlier ones, and before bindKeys and
    // retranslate, which write into them.
    buildRing();
    buildControls();
    buildPanel();

    // The clock ticks at 100 and the opponent acts at 1000 until subOriginal sets its pace from
    // the Quick stats. Both down timers run at 500, and the held-WakeUp assist at
    // RiseAssistInterval.
    m_watchCount.setInterval(100);
    m_timerEnemyAction.setInterval(1000);
    m_downCountTimer.setInterval(500);
    m_enemyDownUpTimer.setInterval(500);
    m_riseAssist.setInterval(RiseAssistInterval);

    m_keys = new KeyBindings(*this);
    bindKeys();
    retranslate();
    // A changed guard cue option repaints the guard circle and caption at once, and changed
    // bindings are bound again.
    connect(&m_game, &Game::optionsChanged, this, &Spar::showGuard);
    connect(&m_game, &Game::bindingsChanged, this, &Spar::bindKeys);
}

Spar::~Spar()
{
    // The keys let go of a held key when the window hides, and a window tearing down hides:
    // they must go while the fight screen they call into is still whole.
    delete m_keys;
}

void Spar::buildRing()
{
    // The ring picture is a white box that keeps mouse moves to itself, like the labels and
    // buttons.
    m_picture = new QWidget(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAutoFillBackground(true);
    m_picture->setAttribute(Qt::WA_NoMousePropagation);
    QPalette palette = m_picture->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_picture->setPalette(palette);
    placeTwips(m_picture, 240, 120, 4095, 3495);

    // Created bottom to top: the floor view first, then the body, the face and the arms.
    m_back[3] = addShape(m_picture, ShapeWidget::Kind::Rectangle, QStringLiteral("Back(3)"), Blue, 0, 2400, 4095, 1095);
    // Back(2) gets a place but no fill; it starts 120 twips left of the picture and ends at the
    // picture's right edge.
    m_back[2] = new ShapeWidget(ShapeWidget::Kind::Rectangle, m_picture, QStringLiteral("Back(2)"));
    placeTwips(m_back[2], -120, 720, 4215, 255);
    const int legLefts[2] = {1080, 2520};
    for (int i = 0; i < 2; ++i)
        m_leg[i] = addShape(m_picture, ShapeWidget::Kind::Rectangle, QStringLiteral("Leg(%1)").arg(i), Skin,
                            legLefts[i], -120, 615, 2055);
    const int shoeLefts[2] = {960, 2400};
    for (int i = 0; i < 2; ++i)
        m_back[i] = addShape(m_picture, ShapeWidget::Kind::RoundedSquare, QStringLiteral("Back(%1)").arg(i), 0x000000,
                             shoeLefts[i], 1800, 855, 855);

    m_front[1] = addShape(m_picture, ShapeWidget::Kind::RoundedRectangle, QStringLiteral("Front(1)"), Skin, 1200, 1320,
                          1935, 1935);
    m_front[2] = addShape(m_picture, ShapeWidget::Kind::Rectangle, QStringLiteral("Front(2)"), Blue, 1200, 3120, 1935,
                          375);
    m_front[3] = addShape(m_picture, ShapeWidget::Kind::Rectangle, QStringLiteral("Front(3)"), 0xFFFFFF, 1680, 3200,
                          975, 195);
    m_front[0] = addShape(m_picture, ShapeWidget::Kind::Rectangle, QStringLiteral("Front(0)"), Skin, 1920, 960, 495,
                          375);
    m_face = addShape(m_picture, ShapeWidget::Kind::Oval, QStringLiteral("Face"), Skin, 1680, 120, 975, 1095);

    // The face picture lies over the face; without a picture the face shows through the empty box.
    m_head = new GameLabel(m_picture);
    m_head->setObjectName(QStringLiteral("head"));
    m_head->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(m_head, 1615, 30, 1095, 1050);
    for (int i = 0; i < 8; ++i) {
        m_sweat[i] = new LineWidget(m_head, QStringLiteral("sweat(%1)").arg(i), vbColor(Blue), 2);
        m_sweat[i]->setEnds(120 * (i + 1), 840, 120 * (i + 1), 240);
    }

    const int gloveLefts[2] = {720, 2760};
    const int forearmLefts[2] = {840, 2880};
    // The opponent's right arm goes on the viewer's left, using forearmLefts[0] and gloveLefts[0],
    // as the punch code expects. The gloves are created after the forearms, so they lie on top.
    m_rightArm[1] = addShape(m_picture, ShapeWidget::Kind::Oval, QStringLiteral("RightArm(1)"), Skin, forearmLefts[0],
                             960, 615, 1815);
    m_leftArm[1] = addShape(m_picture, ShapeWidget::Kind::Oval, QStringLiteral("LeftArm(1)"), Skin, forearmLefts[1],
                            960, 615, 1815);
    m_rightArm[0] = addShape(m_picture, ShapeWidget::Kind::Circle, QStringLiteral("RightArm(0)"), Red, gloveLefts[0],
                             720, 855, 855);
    m_leftArm[0] = addShape(m_picture, ShapeWidget::Kind::Circle, QStringLiteral("LeftArm(0)"), Red, gloveLefts[1], 720,
                            855, 855);

    // The count label sits in the picture's top-left corner and stays hidden until a count runs.
    m_lblCount = addLabel(m_picture, QStringLiteral("lblCount"), {}, 36);
    m_lblCount->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QColor black = Qt::black;
    setColours(m_lblCount, vbColor(Yellow), &black);
    placeTwips(m_lblCount, 0, 0, 1575, 855);
    m_lblCount->hide();

    // The Back shapes and the legs start hidden, so a new window shows the standing figure only.
    for (int i = 0; i < 4; ++i)
        m_back[i]->hide();
    for (int i = 0; i < 2; ++i)
        m_leg[i]->hide();
}

void Spar::buildControls()
{
    // Index 1 is the straight and 3 the body punch, the values the click handlers pass on to
    // punch.
    m_leftStraight = addButton(this, QStringLiteral("LeftPunch(1)"), {}, 9);
    placeTwips(m_leftStraight, 480, 3840, 1335, 495);
    m_rightStraight = addButton(this, QStringLiteral("RightPunch(1)"), {}, 9);
    placeTwips(m_rightStraight, 2640, 3840, 1335, 495);
    m_leftBody = addButton(this, QStringLiteral("LeftPunch(3)"), {}, 9);
    placeTwips(m_leftBody, 480, 4800, 1335, 495);
    m_rightBody = addButton(this, QStringLiteral("RightPunch(3)"), {}, 9);
    placeTwips(m_rightBody, 2640, 4800, 1335, 495);
    connect(m_leftStraight, &QPushButton::clicked, this, [this] { LeftPunch_Click(1); });
    connect(m_rightStraight, &QPushButton::clicked, this, [this] { RightPunch_Click(1); });
    connect(m_leftBody, &QPushButton::clicked, this, [this] { LeftPunch_Click(3); });
    connect(m_rightBody, &QPushButton::clicked, this, [this] { RightPunch_Click(3); });

    m_guardCircle = addShape(this, ShapeWidget::Kind::Circle, QStringLiteral("GuardCircle"), GuardDesignColour, 1800,
                             4200, 855, 735);
    // The mouse fill starts at the design colour, which is neither GuardOn nor GuardOff, so
    // mouseGuard reports Unset until the first mouse move over the form.
    m_mouseGuardFill = m_guardCircle->fill();
    m_guardCaption = addLabel(this, QStringLiteral("Label1"), {}, 9);
    m_guardCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placeTwips(m_guardCaption, GuardCaptionPlace.left(), GuardCaptionPlace.top(), GuardCaptionPlace.width(),
               GuardCaptionPlace.height());

    m_wakeUp = addButton(this, QStringLiteral("WakeUp"), {}, 18);
    placeTwips(m_wakeUp, 1440, 4080, 1575, 975);
    m_wakeUp->hide();
    // Flags the button for SessionRecorder as one that acts while held.
    m_wakeUp->setProperty(SessionRecorder::ActsWhileHeld, true);
    connect(m_wakeUp, &QPushButton::pressed, this, &Spar::wakeUpPressed);
    connect(m_wakeUp, &QPushButton::released, this, &Spar::wakeUpReleased);
    // A click reaches WakeUp_Click only when m_clickTakenByHold is unset, so a press the hold
    // handling has claimed is not counted again as a click.
    connect(m_wakeUp, &QPushButton::clicked, this, [this] {
        if (!m_clickTakenByHold)
            WakeUp_Click();
    });

    // The clock shows 3:00 from the start, the same length subOriginal sets.
    m_timerWatch = addLabel(this, QStringLiteral("TimerWatch"), QStringLiteral("3:00"), 14.25);
    m_timerWatch->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QColor black = Qt::black;
    setColours(m_timerWatch, Qt::white, &black);
    placeTwips(m_timerWatch, 1920, 5520, 645, 345);

    m_sparHP[0] = addLabel(this, QStringLiteral("SparHP(0)"), {}, 9);
    placeTwips(m_sparHP[0], 120, 5520, 1695, 255);
    m_sparHP[1] = addLabel(this, QStringLiteral("SparHP(1)"), {}, 9);
    placeTwips(m_sparHP[1], 2640, 5520, 1935, 255);
}

void Spar::buildPanel()
{
    auto *panel = addShape(this, ShapeWidget::Kind::RoundedRectangle, QStringLiteral("Shape1"), 0xFFFFFF, 4680, 120,
                           3495, 5775);
    // Lowered beneath every sibling, so the white panel stays behind the ring, buttons and labels
    // made before it.
    panel->lower();

    m_lblKaisen = addLabel(this, QStringLiteral("lblKaisen"), {}, 9.75);
    placeTwips(m_lblKaisen, 5880, 240, 1035, 195);
    m_nowRound = addLabel(this, QStringLiteral("NowRound"), {}, 72);
    m_nowRound->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const QColor black = Qt::black;
    setColours(m_nowRound, vbColor(Yellow), &black);
    placeTwips(m_nowRound, 4920, 600, 3015, 1455);
    m_myName = addLabel(this, QStringLiteral("MyName"), {}, 18);
    placeTwips(m_myName, 4920, 2280, 2295, 495);

    m_strengthCaptions[0] = addLabel(this, QStringLiteral("Label3"), {}, 9);
    placeTwips(m_strengthCaptions[0], 4800, 2760, 735, 255);
    // Each strength pair is an outlined box for the maximum with a filled box of the current value
    // over it. Both are 0 wide until subOriginal sets their widths, one twip per strength point.
    m_myHPMax = new ShapeWidget(ShapeWidget::Kind::Rectangle, this, QStringLiteral("MyHPMax"));
    m_myHPMax->setBorder(vbColor(Blue));
    placeTwips(m_myHPMax, 5520, 2760, 0, 255);
    m_myHPNow = addShape(this, ShapeWidget::Kind::Rectangle, QStringLiteral("MyHPNow"), Blue, 5520, 2760, 0, 255);
    m_myHPNow->setBorder(vbColor(Blue));

    m_versus = addLabel(this, QStringLiteral("Label4"), QStringLiteral("VS"), 48);
    placeTwips(m_versus, 5520, 3360, 1245, 960);

    // The opponent's name starts 0 wide; showEnemyName sizes it to its text.
    m_enName = new GameLabel(this);
    m_enName->setObjectName(QStringLiteral("EnName"));
    m_enName->setFont(gothicFont(EnemyNamePointSize));
    m_enName->setAttribute(Qt::WA_NoMousePropagation);
    placeTwips(m_enName, EnemyNameLeft, 4560, 0, 495);

    m_strengthCaptions[1] = addLabel(this, QStringLiteral("Label2"), {}, 9);
    placeTwips(m_strengthCaptions[1], 4800, 5160, 735, 255);
    m_enHPMax = new ShapeWidget(ShapeWidget::Kind::Rectangle, this, QStringLiteral("EnHPMax"));
    m_enHPMax->setBorder(vbColor(Red));
    placeTwips(m_enHPMax, 5520, 5160, 0, 255);
    m_enHPNow = addShape(this, ShapeWidget::Kind::Rectangle, QStringLiteral("EnHPNow"), Red, 5520, 5160, 0, 255);
    m_enHPNow->setBorder(vbColor(Red));
}

// Call at the start of every session. varSparMode decides whether the opponent comes from roster
// row varNextEnemy (a bout) or is scaled from the player's own stats (sparring).
void Spar::subOriginal()
{
    GameState &state = m_game.state();
    const int player = CharaTable::PlayerRow;

    // Every per-fight counter returns to the start: round 1, no downs and no verdict.
    setSweatVisible(false);
    state.varDownCount = 1;
    state.varKekka = 0;
    varDownJotai = 0;
    varDownWait = 0;
    state.varNowRound = 1;
    varWinLose = WinLoseNone;
    varMyDown = 0;
    varEnDown = 0;
    varHantei = 0;
    varEnDownAll = 0;
    varMyDownAll = 0;
    // A bout is logged with its date, opponent name and number of rounds; sparring is logged as
    // one round with no opponent name.
    if (state.varSparMode == SparModeBout)
        m_game.fightLog().start(SessionKind::Bout, state.varNowDate.toInt(),
                                state.Chara(enemyRow(), CharaTable::Name).toText(), state.varKaisen.toInt());
    else if (state.varSparMode == SparModeSparring)
        m_game.fightLog().start(SessionKind::Sparring, state.varNowDate.toInt(), QString(), 1);

    if (state.varSparMode == SparModeBout) {
        const int row = enemyRow();
        state.varEnHP = state.Chara(row, CharaTable::Strength).toInt();
        state.varEnPower = state.Chara(row, CharaTable::Punch).toInt();
        state.varEnQuick = state.Chara(row, CharaTable::Quick).toInt();
        state.varEnGuts = state.Chara(row, CharaTable::Guts).toInt();
        // The opponent's action pace comes from its Quick measured against the player's.
        m_timerEnemyAction.setInterval(boutActionInterval(state.Chara(row, CharaTable::Quick).toInt(),
                                                          state.Chara(player, CharaTable::Quick).toInt()));
        // The face picture is named by roster row, so row 12 loads 12.gif.
        loadFace(QString::number(row) + QStringLiteral(".gif"));
        m_sparHP[0]->hide();
        m_sparHP[1]->hide();
        m_myName->setText(state.Chara(player, CharaTable::Name).toText());
        showEnemyName(state.Chara(row, CharaTable::Name));
        // The bars are one twip per strength point, so a maximum of 1500 draws a 1500-twip
        // outline.
        setWidthTwips(m_myHPMax, state.Chara(player, CharaTable::MaxStrength).toInt());
        setWidthTwips(m_myHPNow, state.Chara(player, CharaTable::Strength).toInt());
        setWidthTwips(m_enHPMax, state.varEnHP.toInt());
        setWidthTwips(m_enHPNow, state.varEnHP.toInt());
        showRound(1);
        showRounds(state.varKaisen.toText());
        setWindowWidthTwips(BoutWindowWidth);
    }
    if (state.varSparMode == SparModeSparring) {
        // A sparring partner has 1.1 times the player's current strength and 0.6 times each
        // fighting stat; strength 1000, for example, gives 1100.
        state.varEnHP = scaled(1.1, state.Chara(player, CharaTable::Strength).toInt());
        state.varEnPower = scaled(0.6, state.Chara(player, CharaTable::Punch).toInt());
        state.varEnQuick = scaled(0.6, state.Chara(player, CharaTable::Quick).toInt());
        state.varEnGuts = scaled(0.6, state.Chara(player, CharaTable::Guts).toInt());
        loadFace(QStringLiteral("Spar.gif"));
        m_timerEnemyAction.setInterval(sparringActionInterval(state.Chara(enemyRow(), CharaTable::Quick).toInt()));
        setWindowWidthTwips(SparringWindowWidth);
        m_sparHP[0]->show();
        m_sparHP[1]->show();
        showSparStrength(0, state.Chara(player, CharaTable::Strength).toText());
        showSparStrength(1, state.varEnHP.toText());
    }

    subEnemyUpHyoji();
    setEnabled(true);
    // The floor applies to both modes, after each has set its own pace.
    if (m_timerEnemyAction.interval() < MinimumActionInterval)
        m_timerEnemyAction.setInterval(MinimumActionInterval);
    subUpHyoji();
    // The clock restarts at 3:00 and both the clock and the opponent start, while the down count
    // stays off.
    state.varClockMin = 3;
    state.varClockSec = 0;
    m_timerWatch->setText(QStringLiteral("3:00"));
    m_watchCount.setEnabled(true);
    m_timerEnemyAction.setEnabled(true);
    m_downCountTimer.setEnabled(false);
}

void Spar::closeEvent(QCloseEvent *event)
{
    // Closing would hide the only window while the clock and the opponent run on.
    event->ignore();
}

// Pauses only the clock and the opponent's actions; the down-count timers keep their state, and
// releaseActivity turns the first two on unconditionally.
void Spar::holdActivity()
{
    m_watchCount.setEnabled(false);
    m_timerEnemyAction.setEnabled(false);
}

void Spar::releaseActivity()
{
    m_watchCount.setEnabled(true);
    m_timerEnemyAction.setEnabled(true);
}

void Spar::loadFace(const QString &fileName)
{
    // A missing or unreadable picture leaves the face box empty; the fight goes on.
    const QString path = findGameFile(fileName);
    // An empty path is never passed to QPixmap. Either a failed search or a failed load gives a
    // null picture, which clears the face box.
    const QPixmap picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    if (picture.isNull())
        ScreenScale::showPicture(m_head, QPixmap());
    else
        ScreenScale::showPicture(m_head, picture);
}

void Spar::setWindowWidthTwips(int outerWidth)
{
    // m_windowWidth keeps the outer width asked for, while the client area gets it less the
    // 90-twip frame, so 4695 becomes 4605.
    m_windowWidth = outerWidth;
    const QRect before = geometry();
    setClientSizeTwips(this, outerWidth - WindowFrame, ClientHeight);
    // A screen already open narrows or widens about its middle, so it stays over the hub.
    if (isVisible())
        move(pos() + QPoint(before.center().x() - geometry().center().x(), 0));
}

QJsonObject Spar::scriptState() const
{
    // Cells become JSON numbers or strings according to what they hold; any other cell becomes
    // null.
    auto cell = [](const Cell &value) {
        if (value.isNumber())
            return QJsonValue(value.toInt());
        if (value.isText())
            return QJsonValue(value.toText());
        return QJsonValue();
    };
    // Each timer is given as its enabled flag and interval, under its form-designer name.
    auto timer = [](const Timer &t) { return QJsonObject{{"enabled", t.isEnabled()}, {"interval", t.interval()}}; };
    return QJsonObject{
        {"varMyDown", varMyDown},
        {"varEnDown", varEnDown},
        {"varDownJotai", varDownJotai},
        {"varDownWait", varDownWait},
        {"varWinLose", varWinLose},
        {"varHantei", varHantei},
        {"temp", cell(temp)},
        {"WhoDown", cell(WhoDown)},
        {"varEnDownAll", varEnDownAll},
        {"varMyDownAll", varMyDownAll},
        {"windowWidth", m_windowWidth},
        {"WatchCount", timer(m_watchCount)},
        {"TimerEnemyAction", timer(m_timerEnemyAction)},
        {"DownCountTimer", timer(m_downCountTimer)},
        {"EnemyDownUPTimer", timer(m_enemyDownUpTimer)},
    };
}

Spar::LeftOver Spar::leftOver() const
{
    // The call by its Japanese words whatever the language shown, so a film plays in either.
    const QString call = m_restCall ? QStringLiteral("休め！") : QStringLiteral("立て！");
    // The caption is empty when WakeUp is hidden. The left straight stands for all four punch
    // buttons, which setPunchButtonsVisible shows or hides together.
    return LeftOver{m_wakeUp->isHidden() ? QString() : call, !m_leftStraight->isHidden()};
}

void Spar::restoreLeftOver(const LeftOver &leftOver)
{
    // Only a non-empty caption sets the rest flag, and any caption other than the rest call
    // restores the stand call; an empty one just hides the button.
    if (!leftOver.wakeUpCaption.isEmpty())
        showRestCall(leftOver.wakeUpCaption == QStringLiteral("休め！"));
    m_wakeUp->setVisible(!leftOver.wakeUpCaption.isEmpty());
    setPunchButtonsVisible(leftOver.punchesShown);
}

void Spar::setPunchButtonsVisible(bool visible)
{
    for (QPushButton *button : {m_leftStraight, m_leftBody, m_rightStraight, m_rightBody})
        button->setVisible(visible);
}

void Spar::setPunchButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {m_leftStraight, m_leftBody, m_rightStraight, m_rightBody})
        button->setEnabled(enabled);
}

void Spar::standFigure()
{
    // Puts the head, face, body and arms back at their standing tops, the same tops buildRing
    // gives them; lefts and sizes are kept.
    setTop(m_head, 30);
    setTop(m_face, 120);
    const int frontTops[4] = {960, 1320, 3120, 3200};
    for (int i = 0; i < 4; ++i)
        setTop(m_front[i], frontTops[i]);
    for (int i = 0; i < 2; ++i) {
        setTop(m_rightArm[i], armTop(2, i));
        setTop(m_leftArm[i], armTop(2, i));
    }
}

void Spar::setTop(QWidget *widget, int top)
{
    const QRect place = twipsGeometry(widget);
    placeTwips(widget, place.left(), top, place.width(), place.height());
}

int Spar::topOf(const QWidget *widget) const
{
    return twipsGeometry(widget).top();
}

void Spar::setWidthTwips(QWidget *widget, int width)
{
    const QRect place = twipsGeometry(widget);
    // Negative widths are drawn as 0, so a strength below zero shows an empty bar.
    placeTwips(widget, place.left(), place.top(), std::max(0, width), place.height());
}

int Spar::enemyRow() const
{
    // The opponent's roster row is varNextEnemy in both modes.
    return m_game.state().varNextEnemy;
}

int Spar::enemyFullStrength() const
{
    // The opponent's roster strength, not its current varEnHP, is the full value passed to the
    // interval's recovery.
    return m_game.state().Chara(enemyRow(), CharaTable::Strength).toInt();
}
