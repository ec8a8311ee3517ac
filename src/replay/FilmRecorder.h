#pragma once

#include "match/Spar.h"
#include "replay/core/BoutFilm.h"

#include <QBuffer>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class Game;
class RecordWriter;

// Films every bout of the career as it is fought: at the first bell it notes the career, the
// match and chance, then every input the fight screen takes (its buttons' clicks, a held
// 立て！, Space, the mouse crossing the guard circle) at its game time, and at the result it
// puts the film among the career's films. Sparring is not filmed.
class FilmRecorder : public QObject
{
    Q_OBJECT
public:
    explicit FilmRecorder(Game &game);
    ~FilmRecorder() override;

    // The clock caught up after the machine stalled; a timer that skipped ahead is in the film.
    void clockCaughtUp(qint64 from, qint64 target, bool skipped);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(bool afterInstructions);
    void attach(Spar &spar);
    void note(const QString &line);
    // A mouse button let go of 立て！ is a click or a release away from it: known once its click came or did
    // not.
    void settleRelease();
    void finish();
    void stop();

    Game &m_game;
    QPointer<Spar> m_attached;
    BoutFilm m_film;
    QBuffer m_script;
    std::unique_ptr<RecordWriter> m_writer;
    bool m_overflowed = false;
    Spar::MouseGuard m_lastGuard = Spar::MouseGuard::Unset;
    std::optional<qint64> m_releaseAt;
    bool m_releaseClicked = false;
};
