#include "replay/FilmRecorder.h"

#include "app/Game.h"
#include "files/core/SaveWriter.h"
#include "input/InputText.h"
#include "input/KeyBindings.h"
#include "match/core/MatchRules.h"
#include "platform/Twips.h"
#include "replay/core/RecordWriter.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace {
const QString PunchButtons[] = {QStringLiteral("LeftPunch(1)"), QStringLiteral("LeftPunch(3)"),
                                QStringLiteral("RightPunch(1)"), QStringLiteral("RightPunch(3)")};
const QString WakeUp = QStringLiteral("WakeUp");
// A place on the guard circle and one off it, for the mouse as it stood at the bell.
const QString MoveOnGuard = QStringLiteral("move Spar 2220 4560");
const QString MoveOffGuard = QStringLiteral("move Spar 0 0");
} // namespace

FilmRecorder::FilmRecorder(Game &game) : m_game(game)
{
    connect(&game, &Game::firstBell, this, &FilmRecorder::start);
}

FilmRecorder::~FilmRecorder() = default;

void FilmRecorder::start(bool afterInstructions)
{
    stop();
    GameState &state = m_game.state();
    const std::optional<int> row = nextRecordRow(state.varSensekiCount, GameState::SensekiCapacity);
    GameState career = state;
    const std::optional<QByteArray> save = writeSave(career);
    // A bout past the record's last row, or a career the save cannot hold, has no row to watch it from.
    if (!row || !save) return;
    Spar &spar = m_game.spar();
    attach(spar);

    m_film = BoutFilm{};
    m_film.gameVersion = QStringLiteral(RINGGLORY_VERSION);
    m_film.bout = *row;
    m_film.boxerName = state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText();
    m_film.opponentName = state.Chara(state.varNextEnemy, CharaTable::Name).toText();
    m_film.startMs = m_game.scheduler().now();
    m_film.randomPosition = m_game.random().position();
    m_film.afterInstructions = afterInstructions;
    const Spar::LeftOver leftOver = spar.leftOver();
    m_film.wakeUpCaption = leftOver.wakeUpCaption;
    m_film.punchesShown = leftOver.punchesShown;
    m_film.save = *save;
    m_film.match = {state.varEnHP.toInt(),     state.varEnPower.toInt(),  state.varEnQuick.toInt(),
                    state.varEnGuts.toInt(),   state.varEnDamage.toInt(), state.varMyDamage,
                    state.varClockSec.toInt(), state.varClockMin,         state.varDownCount.toInt(),
                    state.varWakeUpCount};

    m_script.close();
    m_script.setData(QByteArray());
    m_script.open(QIODevice::WriteOnly);
    m_overflowed = false;
    m_writer = std::make_unique<RecordWriter>(m_script, m_film.startMs, BoutFilm::MaxScriptBytes / 2);
    m_writer->setProblemListener([this](RecordWriter::Problem, const QString &) { m_overflowed = true; });
    const GameOptions &options = m_game.options();
    if (options.riseAssist == GameOptions::RiseAssist::Hold)
        m_writer->writeSetup(QStringLiteral("setting riseAssist hold"));
    if (options.guardCue == GameOptions::GuardCue::Outline)
        m_writer->writeSetup(QStringLiteral("setting guardCue outline"));
    // The card that may follow the result is part of the bout's ending.
    if (options.fightStats) m_writer->writeSetup(QStringLiteral("setting fightStats on"));
    // A film plays with the default bindings: the keys that guard and get up come with it.
    const InputBindings defaults;
    for (const InputAction action : {InputAction::Guard, InputAction::GetUp}) {
        if (bindingText(options.bindings, action) != bindingText(defaults, action))
            m_writer->writeSetup(QStringLiteral("bind %1 %2").arg(QLatin1String(actionInfo(action).name),
                                                                  bindingText(options.bindings, action)));
    }
    // The guard the fight starts with was set before the bell, by the mouse or a held guard key.
    m_lastGuard = spar.mouseGuard();
    if (m_lastGuard != Spar::MouseGuard::Unset)
        m_writer->writeSetup(m_lastGuard == Spar::MouseGuard::On ? MoveOnGuard : MoveOffGuard);
    if (spar.keyGuards())
        m_writer->writeSetup(
            QStringLiteral("keydown Spar %1").arg(keyName(options.bindings.key(InputAction::Guard))));
    m_releaseAt.reset();
}

void FilmRecorder::attach(Spar &spar)
{
    if (m_attached == &spar) return;
    m_attached = &spar;
    // Every click of a punch counts, the mouse's and a key's alike: a key stands for the click.
    for (const QString &name : PunchButtons) {
        if (auto *button = spar.findChild<QAbstractButton *>(name))
            connect(button, &QAbstractButton::clicked, this,
                    [this, name] { note(QStringLiteral("click Spar.") + name); });
    }
    // 立て！ acts while it is held: its press and release are the inputs. Space on it is Space's.
    if (auto *wakeUp = spar.findChild<QAbstractButton *>(WakeUp)) {
        connect(wakeUp, &QAbstractButton::pressed, this, [this] {
            if (!KeyBindings::isHandling()) note(QStringLiteral("press Spar.WakeUp"));
        });
        connect(wakeUp, &QAbstractButton::released, this, [this] {
            if (!m_writer || KeyBindings::isHandling() || m_game.scheduler().isFiring()) return;
            settleRelease();
            m_releaseAt = m_game.scheduler().now();
            m_releaseClicked = false;
        });
        connect(wakeUp, &QAbstractButton::clicked, this, [this] {
            if (m_releaseAt && !KeyBindings::isHandling()) m_releaseClicked = true;
        });
    }
    for (KeyBindings *keys : spar.findChildren<KeyBindings *>()) {
        connect(keys, &KeyBindings::counted, this, [this](int key, KeyBindings::Stroke stroke) {
            // The punches' keys are their clicks; only the keys that guard and get up are inputs.
            const InputBindings &bindings = m_game.options().bindings;
            if (key != bindings.key(InputAction::Guard) && key != bindings.key(InputAction::GetUp))
                return;
            const QString command = stroke == KeyBindings::Stroke::Down ? QStringLiteral("keydown")
                                    : stroke == KeyBindings::Stroke::Up ? QStringLiteral("keyup")
                                                                        : QStringLiteral("keyrepeat");
            note(QStringLiteral("%1 Spar %2").arg(command, keyName(key)));
        });
    }
    connect(&spar, &Spar::knockedDown, this, [this] {
        if (m_writer) m_film.knockdowns.append(m_game.scheduler().now());
    });
    connect(&spar, &Spar::boutEnded, this, &FilmRecorder::finish);
    spar.installEventFilter(this);
}

bool FilmRecorder::eventFilter(QObject *watched, QEvent *event)
{
    // Only the side of the guard circle the mouse is on matters to the fight: a move that
    // keeps it is left out, which keeps a film small.
    if (event->type() != QEvent::MouseMove || !m_writer || watched != m_attached ||
        !m_attached->hasMouseTracking())
        return false;
    const QPointF at = static_cast<QMouseEvent *>(event)->position();
    const int x = pixelsToTwips(at.x());
    const int y = pixelsToTwips(at.y());
    const Spar::MouseGuard guard = onGuardCircle(x, y) ? Spar::MouseGuard::On : Spar::MouseGuard::Off;
    if (guard == m_lastGuard) return false;
    m_lastGuard = guard;
    settleRelease();
    const Scheduler &clock = m_game.scheduler();
    m_writer->writeMove(clock.now(), clock.ticksFired(), QStringLiteral("Spar"),
                        QStringLiteral("move Spar %1 %2").arg(x).arg(y));
    return false;
}

void FilmRecorder::note(const QString &line)
{
    // What happens in a tick is the fight's own doing (a screen letting go of a held key), not an input.
    if (!m_writer || m_game.scheduler().isFiring()) return;
    settleRelease();
    m_writer->writeInputs(m_game.scheduler().now(), {line});
}

void FilmRecorder::settleRelease()
{
    if (!m_releaseAt) return;
    const qint64 at = *m_releaseAt;
    m_releaseAt.reset();
    m_writer->writeInputs(at, {m_releaseClicked ? QStringLiteral("release Spar.WakeUp")
                                                : QStringLiteral("release Spar.WakeUp away")});
}

void FilmRecorder::clockCaughtUp(qint64 from, qint64 target, bool skipped)
{
    if (!m_writer || !skipped) return;
    settleRelease();
    m_writer->writeCatchUp(from, target);
}

void FilmRecorder::finish()
{
    if (!m_writer || !m_attached) return;
    settleRelease();
    const qint64 now = m_game.scheduler().now();
    m_writer->writeInputs(now, {});
    m_writer->flush();
    const Spar &spar = *m_attached;
    m_film.endMs = now;
    m_film.result = resultCode(spar.varWinLose, m_game.state().varNowRound, spar.varHantei == 1);
    const QString script = QString::fromUtf8(m_script.data());
    m_film.script = script.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A film that outgrew its bound, or outlasted the longest bout, would not play: none is kept.
    if (!m_overflowed && now - m_film.startMs <= BoutFilm::MaxDurationMs)
        m_game.films().insert(m_film.bout, packFilm(m_film));
    stop();
}

void FilmRecorder::stop()
{
    m_writer.reset();
    m_script.close();
    m_script.setData(QByteArray());
}
