/*
 * Builds the parts every training screen shares and carries a workout to its end. The constructor
 * places the clock label, a white sunken frame and the strength, hits and misses labels at the
 * rectangles of a Layout. The show methods write the counters and keep their values in m_shown*
 * fields, so that retranslate can print them again in another language. payForPunch charges each
 * punch and, on a collapse, stops the clock, shows the messages, restores strength, records two
 * days and leaves. finishWorkout plays the gong, scores and records the day. Both end in
 * leaveForHub, which holds the activity, hides the screen and shows the hub again.
 */
#include "training/TrainingScreen.h"

#include "app/Game.h"
#include "hub/MainCommand.h"
#include "platform/ColourButton.h"
#include "platform/GameFonts.h"
#include "platform/GameLabel.h"
#include "platform/Twips.h"
#include "platform/WindowPlacement.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
// Spreads a rectangle given in twips into the four numbers placeTwips takes.
void placeAt(QWidget *widget, const QRect &place)
{
    placeTwips(widget, place.left(), place.top(), place.width(), place.height());
}
} // namespace

TrainingScreen::TrainingScreen(Game &game, const QString &name, const char *caption, const Layout &layout,
                               DayKind dayKind)
    : m_game(game), m_watchCount(game.scheduler()), m_dayKind(dayKind), m_caption(caption)
{
    setObjectName(name);
    setClientSizeTwips(this, layout.client.width(), layout.client.height());

    m_timerWatch = addLabel(QStringLiteral("TimerWatch"), 14.25, 0xFFFFFF, layout.clock);
    m_timerWatch->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_timerWatch->setAutoFillBackground(true);
    QPalette clockPalette = m_timerWatch->palette();
    clockPalette.setColor(QPalette::Window, Qt::black);
    m_timerWatch->setPalette(clockPalette);
    // Starting reading until showClock writes the first one.
    m_timerWatch->setText(QStringLiteral("3:00"));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Picture1"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    placeAt(frame, layout.picture);
    // Kept so that picture() can give derived games the area for their target.
    m_picture = frame;

    m_myHp = addLabel(QStringLiteral("MyHp"), 11.25, 0x000000, layout.strength);
    // The counters are laid out for a single digit in a narrow face and would lose their
    // last characters; they reach to the right edge of the window instead.
    const auto toRightEdge = [&layout](QRect place) {
        // QRect's right edge is inclusive, so width − 1 makes the label end exactly at the edge:
        // for a client 4500 wide, right is 4499 and the label's width reaches to 4500.
        place.setRight(layout.client.width() - 1);
        return place;
    };
    m_hitNum = addLabel(QStringLiteral("HitNum"), 11.25, 0x0000FF, toRightEdge(layout.hits));
    m_missHit = addLabel(QStringLiteral("MissHit"), 11.25, 0xFF0000, toRightEdge(layout.misses));
    // Qualified because a derived class's retranslate cannot run while this constructor runs;
    // derived texts have to be set by the derived class.
    TrainingScreen::retranslate();
}

void TrainingScreen::retranslate()
{
    // m_caption holds the untranslated source text, so each call translates it again into the
    // current language.
    setWindowTitle(tr(m_caption));
    // The clock keeps the Gothic, in which its figures fit their box.
    keepGothicFace(*m_timerWatch);
    // The strength label stays blank until showStrength first runs; hits and misses show 0 from
    // the start.
    if (m_shownStrength)
        m_myHp->setText(tr("体力：%1").arg(*m_shownStrength));
    m_hitNum->setText(tr("HIT数：%1").arg(m_shownHits));
    m_missHit->setText(tr("ミス：%1").arg(m_shownMisses));
}

void TrainingScreen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QLabel *TrainingScreen::addLabel(const QString &name, double pointSize, quint32 colour, const QRect &place)
{
    auto *label = new GameLabel(this);
    label->setObjectName(name);
    label->setFont(gothicFont(pointSize));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, vbColor(colour));
    label->setPalette(palette);
    placeAt(label, place);
    return label;
}

QPushButton *TrainingScreen::addPunchButton(const QString &name, const QString &caption, quint32 colour,
                                            double pointSize, const QRect &place)
{
    auto *button = new ColourButton(caption, vbColor(colour), this);
    button->setObjectName(name);
    button->setFont(gothicFont(pointSize));
    placeAt(button, place);
    return button;
}

QJsonObject TrainingScreen::timerState(const Timer &timer)
{
    return QJsonObject{{"interval", timer.interval()}, {"enabled", timer.isEnabled()}};
}

void TrainingScreen::showClock(ClockReading clock)
{
    m_timerWatch->setText(clockText(clock));
}

void TrainingScreen::showStrength()
{
    // Stored as text so that retranslate can print the same value under the new label.
    m_shownStrength = m_game.state().Chara(CharaTable::PlayerRow, CharaTable::Strength).toText();
    m_myHp->setText(tr("体力：%1").arg(*m_shownStrength));
}

void TrainingScreen::showHits(int hits)
{
    m_shownHits = hits;
    m_hitNum->setText(tr("HIT数：%1").arg(hits));
}

void TrainingScreen::showMisses(int misses)
{
    m_shownMisses = misses;
    m_missHit->setText(tr("ミス：%1").arg(misses));
}

void TrainingScreen::closeEvent(QCloseEvent *event)
{
    // A workout ends by its clock or a collapse; a closed window would leave nothing on
    // screen until the clock ran out.
    event->ignore();
}

bool TrainingScreen::payForPunch()
{
    GameState &state = m_game.state();
    Cell &strength = state.Chara(CharaTable::PlayerRow, CharaTable::Strength);
    // The punch cost is applied to the integer value and written back into the cell before
    // hasCollapsed looks at it.
    strength = strengthAfterPunch(strength.toInt());
    if (!hasCollapsed(strength.toInt())) {
        showStrength();
        return false;
    }

    // Zero is written and shown at once, so the label reads 0 while the messages are up.
    strength = 0;
    showStrength();
    // The clock stops before the chairman's bad news, every other timer after it.
    m_watchCount.setEnabled(false);
    m_game.message(tr("練習中に力つきて救急車で運ばれた・・・。"));
    m_game.message(tr("二日後・・・"));
    // Strength on leaving hospital is worked out from the player's maximum strength, not from the
    // value before the collapse.
    strength = strengthAfterCollapse(state.Chara(CharaTable::PlayerRow, CharaTable::MaxStrength).toInt());
    // The workout day is recorded before the date moves on, and the hospital day after it, under
    // the next date.
    m_game.history().recordDay(state, m_dayKind);
    // The hospital day; the countdown to the bout moves only with the hub's day advance.
    state.varNowDate = state.varNowDate.toInt() + 1;
    m_game.history().recordDay(state, DayKind::Hospital);
    // True tells the game that the workout is over and it must handle this punch no further.
    leaveForHub();
    return true;
}

void TrainingScreen::finishWorkout(int net, int gain, int column, const QString &announcement)
{
    GameState &state = m_game.state();
    m_game.sound().play(QStringLiteral("gong.wav"));
    // The net score is stored even when there is no gain.
    state.varKekka = net;
    if (gain > 0) {
        Cell &value = state.Chara(CharaTable::PlayerRow, column);
        // For example a value of 10 with a gain of 3 becomes 13, and the announcement's %1 reads
        // 3.
        value = value.toInt() + gain;
        m_game.message(announcement.arg(gain));
    } else {
        // Any gain of 0 or less gives this message and leaves the column unchanged.
        m_game.message(tr("練習の成果がでなかった・・・"));
    }
    m_game.history().recordDay(state, m_dayKind);
    leaveForHub();
}

void TrainingScreen::leaveForHub()
{
    // The activity is held before the screen hides, so nothing keeps running behind the hub.
    holdActivity();
    hide();
    MainCommand &hub = m_game.hub();
    // The hub comes back where the player left it, not wherever this screen stood.
    showWhereItWas(hub, this);
    // Called last, once the hub is visible again.
    hub.subOriginal();
}
