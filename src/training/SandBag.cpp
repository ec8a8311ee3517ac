/*
 * Runs the sandbag workout with its counters, the bag's place and the clock in the game state
 * rather than in members. Five punch buttons come from one table whose index is a bag place. A
 * punch lands only when its index equals varBagPos; drawBagSwing then picks a swing, and
 * bagPlaceAfter gives the bag's next place. The base screen's timer ticks the clock in the game
 * state every 100 ms, and subEnd turns the net hits into punch power.
 */
#include "training/SandBag.h"

#include "app/Game.h"
#include "input/InputText.h"
#include "input/KeyBindings.h"
#include "platform/LineWidget.h"
#include "platform/ShapeWidget.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QPushButton>

namespace {
// Bag geometry in twips.
constexpr int BagTop = 480;
constexpr int BagWidth = 1215;
constexpr int BagHeight = 2175;
// The chains leave the bag's top edge this far right of its left edge, 360 apart, and meet at one hook.
constexpr int FirstChainOffset = 240;
constexpr int ChainSpacing = 360;
constexpr int HookX = 1680;
constexpr int HookY = 0;
constexpr qint64 ClockTick = 100;

const TrainingScreen::Layout ScreenLayout{
    .client = {3960, 5355},
    .clock = {1620, 120, 645, 345},
    .picture = {240, 600, 3495, 2895},
    .strength = {480, 4920, 1575, 375},
    .hits = {2640, 4800, 915, 225},
    .misses = {2640, 5040, 675, 225},
};

// One punch: its caption in the source language, button colour, place in twips, and the input it
// is bound to.
struct PunchButton
{
    const char *caption;
    quint32 colour;
    QRect place;
    InputAction action;
};

// Left hook to right hook, one for each place of the bag; the default keys lie left to right under
// both hands.
const PunchButton PunchButtons[5] = {
    {QT_TRANSLATE_NOOP("SandBag", "左フック"), 0xFFC0C0, {240, 3600, 855, 495}, InputAction::BagLeftHook},
    {QT_TRANSLATE_NOOP("SandBag", "左ストレート"), 0xFFFFC0, {480, 4200, 1335, 495}, InputAction::BagLeftStraight},
    {QT_TRANSLATE_NOOP("SandBag", "ジャブ"), 0xC0FFC0, {1560, 3600, 855, 495}, InputAction::BagJab},
    {QT_TRANSLATE_NOOP("SandBag", "右ストレート"), 0xC0FFFF, {2160, 4200, 1335, 495}, InputAction::BagRightStraight},
    {QT_TRANSLATE_NOOP("SandBag", "右フック"), 0x80C0FF, {2880, 3600, 855, 495}, InputAction::BagRightHook},
};
} // namespace

SandBag::SandBag(Game &game)
    : TrainingScreen(game, QStringLiteral("SandBag"), QT_TRANSLATE_NOOP("TrainingScreen", "サンドバッグ"),
                     ScreenLayout, DayKind::SandBag)
{
    m_watchCount.setInterval(ClockTick);
    m_watchCount.setOnTick([this] { watchCountTimer(); });

    m_bag = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle, picture(), QStringLiteral("shpSandBag"));
    m_bag->setFill(vbColor(0x0000FF));
    for (int i = 0; i < 3; ++i)
        m_chain[i] = new LineWidget(picture(), QStringLiteral("Turusi(%1)").arg(i), Qt::black, 3);

    for (int i = 0; i < 5; ++i) {
        const PunchButton &punch = PunchButtons[i];
        // Created without captions; retranslate sets them.
        m_punches[i] = addPunchButton(QStringLiteral("Punch(%1)").arg(i), {}, punch.colour, 9, punch.place);
        // The index is captured by value, so each button reports its own place.
        connect(m_punches[i], &QPushButton::clicked, this, [this, i] { punchClick(i); });
    }
    m_keys = new KeyBindings(*this);
    // Captions are set before bindKeys, because the tooltips it builds include each button's text.
    SandBag::retranslate();
    bindKeys();
    connect(&m_game, &Game::bindingsChanged, this, &SandBag::bindKeys);

    drawBag(BagMiddlePlace);
    showClock(ClockReading{});
    showHits(0);
    showMisses(0);
}

void SandBag::retranslate()
{
    TrainingScreen::retranslate();
    for (int i = 0; i < 5; ++i)
        m_punches[i]->setText(tr(PunchButtons[i].caption));
    // Tooltips are rebuilt after the captions, since they repeat each caption.
    showBindings();
}

void SandBag::bindKeys()
{
    const InputBindings &bindings = m_game.options().bindings;
    // Unbinding everything first leaves no stale key when a binding has changed.
    m_keys->unbindAll();
    for (int i = 0; i < 5; ++i)
        m_keys->bindClick(bindings.key(PunchButtons[i].action), m_punches[i]);
    showBindings();
}

void SandBag::showBindings()
{
    const InputBindings &bindings = m_game.options().bindings;
    for (int i = 0; i < 5; ++i)
        m_punches[i]->setToolTip(QStringLiteral("%1 (%2)").arg(
            m_punches[i]->text(), shownInputs(bindings, PunchButtons[i].action)));
}

void SandBag::subOriginal()
{
    GameState &state = m_game.state();
    showStrength();
    state.varKekka = 0;
    state.varBagHit = 0;
    state.varBagMiss = 0;
    state.varBagPos = BagMiddlePlace;
    showHits(0);
    showMisses(0);
    drawBag(BagMiddlePlace);
    const ClockReading start;
    state.varClockMin = start.minutes;
    state.varClockSec = start.seconds;
    showClock(start);
    // Resets the tick before starting, so every workout runs at 100 ms a tick.
    m_watchCount.setInterval(ClockTick);
    m_watchCount.setEnabled(true);
}

void SandBag::holdActivity()
{
    m_watchCount.setEnabled(false);
}

void SandBag::releaseActivity()
{
    m_watchCount.setEnabled(true);
}

void SandBag::punchClick(int index)
{
    GameState &state = m_game.state();
    const int place = state.varBagPos.toInt();
    if (index == place) {
        state.varBagHit = state.varBagHit.toInt() + 1;
        showHits(state.varBagHit.toInt());
        m_game.sound().play(QStringLiteral("punchBigHit.wav"));
        state.varSandHit = state.varSandHit.toInt() + 1;
        // The swing is drawn from the game's random source and stored in the state with the new
        // place.
        const BagSwing swing = drawBagSwing(place, m_game.random());
        state.varBagSwing = swing;
        state.varBagPos = bagPlaceAfter(place, swing);
        // A swing that leaves the bag in place needs no redraw.
        if (swing != BagStays)
            drawBag(state.varBagPos.toInt());
    } else {
        // A miss leaves the bag where it hangs, so the player can try the same place again.
        ++state.varBagMiss;
        showMisses(state.varBagMiss);
        m_game.sound().play(QStringLiteral("punchNo.wav"));
        state.varSandMiss = state.varSandMiss.toInt() + 1;
    }
    // Every punch, hit or miss, goes through payForPunch; its result is not used here.
    payForPunch();
}

void SandBag::watchCountTimer()
{
    GameState &state = m_game.state();
    // The clock is read from and written back to the game state on each tick.
    const ClockReading clock = tickClock({state.varClockMin, state.varClockSec.toInt()});
    state.varClockMin = clock.minutes;
    state.varClockSec = clock.seconds;
    showClock(clock);
    if (isTimeUp(clock))
        subEnd();
}

void SandBag::subEnd()
{
    const GameState &state = m_game.state();
    // Misses are subtracted, so 20 hits and 5 misses give a net of 15 for bagGain.
    const int net = state.varBagHit.toInt() - state.varBagMiss;
    finishWorkout(net, bagGain(net), CharaTable::Punch, tr("パンチ力が%1上がった"));
}

void SandBag::drawBag(int place)
{
    const int left = bagLeft(place);
    placeTwips(m_bag, left, BagTop, BagWidth, BagHeight);
    for (int i = 0; i < 3; ++i)
        m_chain[i]->setEnds(left + FirstChainOffset + ChainSpacing * i, BagTop, HookX, HookY);
}

QJsonObject SandBag::scriptState() const
{
    // Only the timer is reported, since the counters and clock are in the game state.
    return QJsonObject{{"WatchCount", timerState(m_watchCount)}};
}
