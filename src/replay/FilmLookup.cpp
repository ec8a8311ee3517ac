/*
 * Looks a bout's film up among the game's stored films, unpacks it and checks it against that
 * bout's row of the career's fight record. Problems come back as a FilmProblem, which
 * filmProblemText turns into the sentence the player sees.
 */
#include "replay/FilmLookup.h"

#include "app/Game.h"

#include <QCoreApplication>

FilmProblem filmOfBout(Game &game, int bout, BoutFilm &film)
{
    const GameState &state = game.state();
    // Rows are numbered from 1 and bounded by both the record's count and its capacity: with a
    // count of 40 and a capacity of 30, bout 31 is NoSuchBout.
    if (bout < 1 || bout > std::min(state.varSensekiCount, GameState::SensekiCapacity))
        return FilmProblem::NoSuchBout;
    const auto packed = game.films().constFind(bout);
    if (packed == game.films().cend()) return FilmProblem::NoFilm;
    BoutFilm read;
    switch (unpackFilm(*packed, read)) {
    case FilmRefusal::None:
        break;
    case FilmRefusal::TooLarge:
        return FilmProblem::TooLarge;
    case FilmRefusal::Damaged:
        return FilmProblem::Damaged;
    case FilmRefusal::Layout:
        return FilmProblem::Layout;
    }
    const auto &row = state.varSenseki[static_cast<size_t>(bout)];
    // The film must name this bout, this boxer, and the row's opponent and result; any mismatch
    // makes it Foreign.
    if (read.bout != bout ||
        read.boxerName != state.Chara(CharaTable::PlayerRow, CharaTable::Name).toText() ||
        read.opponentName != row[0].toText() || read.result != row[1].toInt())
        return FilmProblem::Foreign;
    // Only a film that passes every check is written out; on any problem the caller's film is left
    // as it was.
    film = read;
    return FilmProblem::None;
}

QString filmProblemText(FilmProblem problem)
{
    switch (problem) {
    case FilmProblem::None:
        return {};
    case FilmProblem::NoSuchBout:
        return QCoreApplication::translate("FilmLookup", "その試合は戦績にありません。");
    case FilmProblem::NoFilm:
        return QCoreApplication::translate("FilmLookup", "この試合の記録映像はありません。");
    case FilmProblem::TooLarge:
        return QCoreApplication::translate("FilmLookup",
                                           "この試合の記録映像は大きすぎるため再生できません。");
    case FilmProblem::Damaged:
        return QCoreApplication::translate("FilmLookup",
                                           "この試合の記録映像は壊れているため再生できません。");
    case FilmProblem::Foreign:
        return QCoreApplication::translate("FilmLookup",
                                           "この記録映像は別の試合のものなので再生できません。");
    case FilmProblem::Layout:
        return QCoreApplication::translate(
            "FilmLookup", "この記録映像は別のバージョンのゲームで作られたため再生できません。");
    }
    return {};
}

bool isFilmOfThisVersion(const BoutFilm &film)
{
    // The film's version must match this build's version text exactly.
    return film.gameVersion == QLatin1String(RINGGLORY_VERSION);
}
