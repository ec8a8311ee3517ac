#pragma once

#include "replay/core/BoutFilm.h"
#include "replay/core/FilmScenes.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class FilmPlayer;
class Game;
class QComboBox;
class QLabel;
class QPushButton;

// "試合の記録映像": plays a bout's film in a window of its own, the fight screen as it was,
// at the speed the player picks, with a pause; or only its knockdown scenes, one after another.
// The film plays in a game of its own; the player's career is not touched. Esc closes it.
class FilmViewer : public QWidget
{
    Q_OBJECT
public:
    // The speeds the player can pick, the first of them the knockdown scenes'.
    static constexpr double Speeds[] = {0.5, 1.0, 2.0, 4.0};

    // A viewer of FILM over OPENER, which it disables until it closes; deletes itself when closed.
    FilmViewer(Game &game, const BoutFilm &film, bool scenesOnly, QWidget &opener);
    ~FilmViewer() override;

    // Lets that much wall time pass at the speed picked, as the frame timer does each frame.
    void advanceWall(qint64 ms);
    // Whether the film has played to its end (or stopped on a line it could not play).
    bool hasFinished() const { return m_finished; }
    // The film's game, for what its fight screen shows.
    Game &filmGame();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void retranslate();
    void showStatus();
    void togglePause();
    void nextFrame();
    void showScreen();
    // Plays the film on to game time TARGET; false when it stopped.
    bool playTo(qint64 target);

    Game &m_game;
    QPointer<QWidget> m_opener;
    BoutFilm m_film;
    bool m_scenesOnly;
    QList<FilmScene> m_scenes;
    qsizetype m_scene = 0;
    std::unique_ptr<FilmPlayer> m_player;
    // Film time still owed by wall time too short for a whole millisecond at a slow speed.
    double m_owedMs = 0;
    bool m_paused = false;
    bool m_finished = false;
    QString m_problem;

    QLabel *m_caption = nullptr;
    QLabel *m_screen = nullptr;
    QLabel *m_speedLabel = nullptr;
    QComboBox *m_speed = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_close = nullptr;
    QLabel *m_status = nullptr;
    QTimer m_frames;
    QElapsedTimer m_wall;
};
