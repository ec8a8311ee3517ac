/*
 * Plays a recorded bout in a window of its own by driving a FilmPlayer, which runs the film in a
 * separate game, and copying that game's Spar screen into a label. A precise 40 ms timer calls
 * nextFrame, which measures the wall time since the previous frame and passes it to advanceWall.
 * advanceWall scales that time by the chosen speed, keeps fractions of a millisecond in m_owedMs,
 * and plays the film on through the list of scenes. The list holds either the whole film or only
 * its knockdown scenes. Any error from the player ends playback, and showStatus reports it. The
 * opener stays disabled until closeEvent enables it again.
 */
#include "replay/FilmViewer.h"

#include "app/Game.h"
#include "data/Roster.h"
#include "match/Spar.h"
#include "platform/CloseKeys.h"
#include "platform/GameLabel.h"
#include "platform/ScreenScale.h"
#include "platform/Sound.h"
#include "platform/Twips.h"
#include "replay/FilmLookup.h"
#include "replay/FilmPlayer.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// About 25 frames a second, and no more film at once than a quarter second of wall time gives,
// however long the machine stalled.
constexpr int FrameMs = 40;
// After a 2 s stall, a frame passes on only 250 ms, which is 500 ms of film at 2×, so playback
// lags behind instead of jumping ahead.
constexpr qint64 MostWallPerFrameMs = 250;

// The film's sounds through the player's own, at the player's volume.
class SoundThrough : public Sound
{
public:
    explicit SoundThrough(Sound &target) : m_target(target) {}
    void play(const QString &fileName) override { m_target.play(fileName); }
    // Only play reaches the player's sound; a volume change made inside the film is dropped, so
    // the player's own volume is kept.
    void setVolume(int /*volume*/, bool /*muted*/) override {}

private:
    Sound &m_target;
};
} // namespace

FilmViewer::FilmViewer(Game &game, const BoutFilm &film, bool scenesOnly, QWidget &opener)
    : m_game(game), m_opener(&opener), m_film(film), m_scenesOnly(scenesOnly)
{
    setObjectName(QStringLiteral("FilmViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_caption = new GameLabel(this);
    m_caption->setObjectName(QStringLiteral("lblTitle"));
    m_caption->setFont(gothicFont(12));
    m_screen = new QLabel(this);
    m_screen->setObjectName(QStringLiteral("picFilm"));
    m_screen->setAlignment(Qt::AlignCenter);
    // A plain label: it shows its mnemonic, which takes the focus to the speed list.
    m_speedLabel = new QLabel(this);
    m_speedLabel->setObjectName(QStringLiteral("lblSpeed"));
    m_speedLabel->setFont(gothicFont(9));
    m_speed = new QComboBox(this);
    m_speed->setObjectName(QStringLiteral("cboSpeed"));
    m_speed->setFont(gothicFont(9));
    for (const double speed : Speeds)
        m_speed->addItem(QString(), speed);
    // Knockdown scenes start at Speeds[0] (0.5×); a whole film starts at Speeds[1] (1.0×).
    m_speed->setCurrentIndex(m_scenesOnly ? 0 : 1);
    m_speedLabel->setBuddy(m_speed);
    m_pause = new QPushButton(this);
    m_pause->setObjectName(QStringLiteral("cmdPause"));
    m_pause->setFont(gothicFont(9));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setFont(gothicFont(9));
    m_status = new GameLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFont(gothicFont(9));
    m_status->setWordWrap(true);

    auto *controls = new QHBoxLayout;
    controls->addWidget(m_speedLabel);
    controls->addWidget(m_speed);
    controls->addWidget(m_pause);
    controls->addStretch();
    controls->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_screen, 1);
    layout->addLayout(controls);
    layout->addWidget(m_status);

    connect(m_pause, &QPushButton::clicked, this, &FilmViewer::togglePause);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    new CloseKeys(*this, *m_close);

    // Played in the player's windows the film is heard; a scripted game keeps its sounds to itself.
    std::unique_ptr<Sound> sound;
    if (!game.transcript()) sound = std::make_unique<SoundThrough>(game.sound());
    m_player = std::make_unique<FilmPlayer>(m_film, game.scaleInForce(), std::move(sound));
    // If start fails, the viewer is finished before its first frame: advanceWall returns at once
    // and the pause button is disabled.
    if (!m_player->start()) m_problem = m_player->error();
    // In scenes mode, a bout with no knockdowns gives an empty list, which showStatus reports.
    m_scenes =
        m_scenesOnly ? knockdownScenes(m_film) : QList<FilmScene>{FilmScene{m_film.startMs, m_film.endMs}};
    if (!m_problem.isEmpty() || m_scenes.isEmpty())
        m_finished = true;
    else
        playTo(m_scenes.first().fromMs);
    showScreen();
    retranslate();

    opener.setEnabled(false);
    connect(&m_frames, &QTimer::timeout, this, &FilmViewer::nextFrame);
    m_frames.setTimerType(Qt::PreciseTimer);
    m_frames.start(FrameMs);
    // Started last, so the first frame measures only the time since construction.
    m_wall.start();
}

FilmViewer::~FilmViewer() = default;

Game &FilmViewer::filmGame()
{
    return m_player->game();
}

void FilmViewer::retranslate()
{
    setWindowTitle(tr("試合の記録映像"));
    const QString opponent = rosterText(m_film.opponentName);
    m_caption->setText(m_scenesOnly ? tr("第%1試合　%2戦　ダウンシーン").arg(m_film.bout).arg(opponent)
                                    : tr("第%1試合　%2戦").arg(m_film.bout).arg(opponent));
    m_speedLabel->setText(tr("速さ(&S)："));
    for (int i = 0; i < m_speed->count(); ++i)
        m_speed->setItemText(i, tr("%1倍").arg(QLocale().toString(Speeds[i])));
    m_close->setText(tr("閉じる"));
    m_close->setToolTip(tr("閉じる (Esc)"));
    showStatus();
}

void FilmViewer::showStatus()
{
    m_pause->setText(m_paused ? tr("再生") : tr("一時停止"));
    m_pause->setEnabled(!m_finished);
    QStringList lines;
    // The version warning is shown together with any of the lines below.
    if (!isFilmOfThisVersion(m_film))
        lines << tr("この記録映像は別のバージョン（%1）のゲームで作られたため、"
                    "試合と違う展開になることがあります。")
                     .arg(m_film.gameVersion);
    if (!m_problem.isEmpty())
        lines << m_problem;
    else if (m_scenesOnly && m_scenes.isEmpty())
        lines << tr("この試合にはダウンシーンがありません。");
    else if (m_finished)
        lines << tr("再生が終わりました。");
    else if (m_scenesOnly)
        lines << tr("ダウンシーン %1／%2").arg(m_scene + 1).arg(m_scenes.size());
    m_status->setText(lines.join(QLatin1Char('\n')));
}

void FilmViewer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void FilmViewer::closeEvent(QCloseEvent *event)
{
    m_frames.stop();
    if (m_opener) {
        m_opener->setEnabled(true);
        m_opener->activateWindow();
    }
    event->accept();
}

void FilmViewer::togglePause()
{
    m_paused = !m_paused;
    // While paused, nextFrame keeps restarting m_wall, so on resume at most one frame of wall time
    // is counted.
    m_owedMs = 0;
    showStatus();
}

void FilmViewer::nextFrame()
{
    // restart both returns the elapsed time and resets the timer, so time spent paused or finished
    // is thrown away.
    advanceWall(std::min(m_wall.restart(), MostWallPerFrameMs));
}

void FilmViewer::advanceWall(qint64 ms)
{
    if (m_paused || m_finished || ms <= 0) return;
    // At 0.5×, a 25 ms frame owes 12.5 ms: 12 ms are played and 0.5 ms carries over to the next
    // frame.
    m_owedMs += static_cast<double>(ms) * m_speed->currentData().toDouble();
    const auto filmMs = static_cast<qint64>(std::floor(m_owedMs));
    m_owedMs -= static_cast<double>(filmMs);
    qint64 left = filmMs;
    while (left > 0 && !m_finished) {
        const FilmScene &scene = m_scenes.at(m_scene);
        // With the player at 9900, the scene ending at 10000 and 250 ms to play, the target is
        // 10000 and 150 ms is left for the next scene.
        const qint64 target = std::min(scene.toMs, m_player->now() + left);
        left -= target - m_player->now();
        if (!playTo(target)) break;
        // Playback stays in the scene until it reaches the scene's end or the film runs out.
        if (m_player->now() < scene.toMs && !m_player->atEnd()) continue;
        // The next scene starts at once where it begins; the film between is passed over unseen.
        if (++m_scene >= m_scenes.size()) {
            m_finished = true;
            // Keeps m_scene a valid index into m_scenes after the last scene.
            m_scene = m_scenes.size() - 1;
        } else {
            playTo(m_scenes.at(m_scene).fromMs);
        }
    }
    showScreen();
    showStatus();
}

bool FilmViewer::playTo(qint64 target)
{
    // Callers that ignore the result rely on m_finished to stop advanceWall's loop.
    if (m_player->playTo(target)) return true;
    m_problem = m_player->error();
    m_finished = true;
    return false;
}

void FilmViewer::showScreen()
{
    // Until the film game has a Spar screen, the last image stays on show.
    QWidget *spar = m_player->game().form(QStringLiteral("Spar"));
    if (!spar) return;
    // Keeps the label at least the size of the screen, so the grabbed image is not cut off.
    m_screen->setMinimumSize(spar->size());
    m_screen->setPixmap(spar->grab());
}
