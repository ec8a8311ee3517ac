#pragma once

#include "app/Game.h"
#include "platform/Transcript.h"
#include "replay/core/BoutFilm.h"

#include <QString>
#include <QTextStream>

#include <memory>

class ScriptDriver;
class ScriptedPrompter;
class Sound;

// Plays a bout's film in a game of its own: the career, the match and chance as they stood at
// the first bell, then the film's lines through a script driver of that game, each checked as
// a script's line is. The player's game, its career, saves and settings are never touched: the
// film's game keeps its settings in memory, its windows off the screen, and a film holds only
// the fight screen's inputs, so it reads and writes no file.
class FilmPlayer
{
public:
    // A player of FILM at the window scale in force (the film's game must not change it). With
    // SOUND the film's game plays its sounds there; without, it only writes them down.
    FilmPlayer(const BoutFilm &film, GameOptions::Scale scale, std::unique_ptr<Sound> sound = {});
    ~FilmPlayer();
    FilmPlayer(const FilmPlayer &) = delete;
    FilmPlayer &operator=(const FilmPlayer &) = delete;

    // Sets the bout up at its first bell; false, with the reason in error(), when the film's
    // career is not one a bout can be fought in.
    bool start();
    // Plays the film up to game time TARGET or its end; false, with the reason in error(), when a
    // line of the film cannot run.
    bool playTo(qint64 target);
    // The film's game time now, and whether every line has run (or the film's game ended).
    qint64 now() const;
    bool atEnd() const;
    QString error() const { return m_error; }
    // The driver's own words for the line that could not run, for a developer; empty when none.
    QString refusal() const { return m_refusal; }

    // From now on the transcript lines of the film's game go to OUT; null keeps them back.
    void setOutput(QTextStream *out) { m_out = out; }
    // The film's game, for what its screens show.
    Game &game() { return *m_game; }

private:
    bool runLine(const QString &line);
    void passTranscriptOn();

    BoutFilm m_film;
    QString m_text;
    QTextStream m_textStream;
    Transcript m_transcript;
    QTextStream *m_out = nullptr;
    ScriptedPrompter *m_prompter = nullptr;
    std::unique_ptr<Game> m_game;
    std::unique_ptr<ScriptDriver> m_driver;
    qsizetype m_next = 0;
    // What is left of the wait line the film stands in.
    qint64 m_waitLeft = -1;
    QString m_error;
    QString m_refusal;
};
