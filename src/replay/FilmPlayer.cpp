#include "replay/FilmPlayer.h"

#include "app/GamePorts.h"
#include "app/ScriptDriver.h"
#include "files/core/SaveReader.h"
#include "match/Spar.h"
#include "options/OptionsStore.h"
#include "platform/ScriptedPrompter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {
// The window that has the keyboard: the film's screens take it as they open, and it goes back.
class KeepActiveWindow
{
public:
    KeepActiveWindow() : m_window(QApplication::activeWindow()) {}
    ~KeepActiveWindow()
    {
        if (m_window && QApplication::activeWindow() != m_window) QApplication::setActiveWindow(m_window);
    }
    KeepActiveWindow(const KeepActiveWindow &) = delete;
    KeepActiveWindow &operator=(const KeepActiveWindow &) = delete;

private:
    QPointer<QWidget> m_window;
};

bool isWait(const QString &line, qint64 *ms)
{
    if (!line.startsWith(QLatin1String("wait "))) return false;
    *ms = line.mid(5).toLongLong();
    return true;
}
} // namespace

FilmPlayer::FilmPlayer(const BoutFilm &film, GameOptions::Scale scale, std::unique_ptr<Sound> sound)
    : m_film(film), m_textStream(&m_text), m_transcript(m_textStream)
{
    Game::Ports ports = scriptedPorts(&m_transcript, &m_prompter);
    if (sound) ports.sound = std::move(sound);
    // The film's game starts at the scale in force, so making it resizes no window of the player's.
    GameOptions options;
    options.scale = scale;
    saveOptions(*ports.settings, options);
    KeepActiveWindow keep;
    m_game = std::make_unique<Game>(std::move(ports));
    m_transcript.setClock(&m_game->scheduler());
    // Its windows live off the screen; a viewer shows what they draw.
    QObject::connect(m_game.get(), &Game::formRegistered, m_game.get(),
                     [](QWidget *form) { form->setAttribute(Qt::WA_DontShowOnScreen); });
    m_driver = std::make_unique<ScriptDriver>(*m_game, *m_prompter, m_transcript);
}

FilmPlayer::~FilmPlayer()
{
    KeepActiveWindow keep;
    m_driver.reset();
    m_game->setTranscript(nullptr);
    m_game.reset();
}

bool FilmPlayer::start()
{
    KeepActiveWindow keep;
    GameState &state = m_game->state();
    m_game->scheduler().advance(m_film.startMs);
    if (readSave(m_film.save, state) != SaveRejection::None || state.varSparMode != SparModeBout ||
        state.varNextEnemy < CharaTable::FirstOpponentRow ||
        state.varNextEnemy > CharaTable::LastOpponentRow) {
        m_error = QCoreApplication::translate("FilmPlayer", "記録映像の内容が壊れています。");
        return false;
    }
    const auto &match = m_film.match;
    state.varEnHP = match[0];
    state.varEnPower = match[1];
    state.varEnQuick = match[2];
    state.varEnGuts = match[3];
    state.varEnDamage = match[4];
    state.varMyDamage = match[5];
    state.varClockSec = match[6];
    state.varClockMin = match[7];
    state.varDownCount = match[8];
    state.varWakeUpCount = match[9];
    m_game->random().setPosition(m_film.randomPosition);

    // As the bout began: set up, shown, and with the instructions its clocks stopped and started again.
    Spar &spar = m_game->spar();
    spar.restoreLeftOver(Spar::LeftOver{m_film.wakeUpCaption, m_film.punchesShown});
    spar.subOriginal();
    spar.show();
    if (m_film.afterInstructions) {
        spar.holdActivity();
        spar.releaseActivity();
    }
    spar.setEnabled(true);
    m_game->setTranscript(&m_transcript);
    return true;
}

qint64 FilmPlayer::now() const
{
    return m_game->scheduler().now();
}

bool FilmPlayer::atEnd() const
{
    return m_next >= m_film.script.size() || m_game->hasEnded();
}

bool FilmPlayer::playTo(qint64 target)
{
    KeepActiveWindow keep;
    while (!atEnd() && m_error.isEmpty()) {
        const QString &line = m_film.script.at(m_next);
        qint64 ms = 0;
        if (isWait(line, &ms)) {
            if (m_waitLeft < 0) m_waitLeft = ms;
            const qint64 step = std::min(m_waitLeft, std::max<qint64>(0, target - now()));
            if (step > 0 && !runLine(QStringLiteral("wait %1").arg(step))) break;
            m_waitLeft -= step;
            if (m_waitLeft > 0) break;
            m_waitLeft = -1;
            ++m_next;
            continue;
        }
        // A catch-up happens at once at the end of its time, as it did in the bout.
        if (line.startsWith(QLatin1String("catchup ")) && now() + line.mid(8).toLongLong() > target) break;
        if (!runLine(line)) break;
        ++m_next;
    }
    passTranscriptOn();
    return m_error.isEmpty();
}

bool FilmPlayer::runLine(const QString &line)
{
    m_driver->runCommand(static_cast<int>(m_next) + 1, line);
    if (!m_transcript.hadErrors()) return true;
    m_error = QCoreApplication::translate("FilmPlayer", "記録映像の%1行目を再生できません。").arg(m_next + 1);
    m_textStream.flush();
    const qsizetype error = m_text.lastIndexOf(QLatin1String("\terror\t"));
    m_refusal = QStringLiteral("%1 (%2)").arg(line, error < 0 ? QString() : m_text.mid(error + 7).trimmed());
    return false;
}

void FilmPlayer::passTranscriptOn()
{
    m_textStream.flush();
    // A line the film's driver refused is the film's fault, told as the error, not part of its story.
    if (m_out && m_error.isEmpty()) *m_out << m_text;
    m_text.clear();
}
