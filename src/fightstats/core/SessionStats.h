#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The punches of the fight screen, in the order of the punch buttons as the card lists them.
enum class PunchKind { LeftStraight, LeftBody, RightStraight, RightBody };
inline constexpr int PunchKindCount = 4;

// How a punch of the player ended, as the punch rule decides it from the distance to the glove:
// guarded by the opponent (0), landed (1), landed hard (2), or outside the guard table.
enum class PunchOutcome { Guarded, Landed, LandedHard, Outside };
inline constexpr int PunchOutcomeCount = 4;

// The outcome of a punch that far from the glove on its side.
PunchOutcome punchOutcomeAt(int distance);

// Who went down.
enum class BoxerSide { Player, Opponent };

// How a session ended: counted out, stopped by a third knockdown in a round, on the judges'
// decision, at the sparring's last bell, or the player collapsing in sparring.
enum class SessionEnding { None, KnockOut, Stoppage, Decision, TimeUp, Collapse };

// The most rounds a session keeps apart; later rounds of a bout whose rounds are out of range
// (a damaged save) are counted in the last.
inline constexpr int MaxSessionRounds = 99;

// Whether the session was a bout of the ladder or a sparring round.
enum class SessionKind { Bout, Sparring };

// What the rules decided in one round.
struct RoundStats
{
    // punches[kind][outcome]: the player's punches thrown.
    std::array<std::array<int, PunchOutcomeCount>, PunchKindCount> punches{};
    int damageDealt = 0;
    int opponentPunches = 0;
    int opponentPunchesGuarded = 0;
    int damageTaken = 0;
    // Both boxers' strength when the round ended; -1 until it has.
    int playerStrengthAtBell = -1;
    int opponentStrengthAtBell = -1;

    // The player's punches of that outcome, of every kind.
    int punchesWith(PunchOutcome outcome) const;
    // The player's punches of that kind, whatever their outcome.
    int punchesOf(PunchKind kind) const;
    // Every punch the player threw.
    int punchesThrown() const;
    // The punches that reached the opponent, hard or not.
    int punchesLanded() const;

    bool operator==(const RoundStats &other) const = default;
};

// A knockdown, with the round and the seconds the round clock still showed.
struct Knockdown
{
    BoxerSide side = BoxerSide::Player;
    int round = 1;
    int secondsLeft = 0;

    bool operator==(const Knockdown &other) const = default;
};

// One bout or sparring session as its rules counted it, round by round.
struct SessionStats
{
    SessionKind kind = SessionKind::Bout;
    // The day it was fought on.
    int day = 0;
    // A bout's number in the career (1 the first), set when its result is recorded; 0 for sparring.
    int boutNumber = 0;
    // The opponent's name as the table held it (empty for sparring).
    QString opponent;
    // The rounds the bout was scheduled for.
    int scheduledRounds = 1;
    // The fight screen's result (0 none, 1 win, 2 loss, 3 draw) and the fight record's code (0 for sparring).
    int winLose = 0;
    int resultCode = 0;
    SessionEnding ending = SessionEnding::None;
    // The round and the clock's seconds left when it ended.
    int endRound = 0;
    int endSecondsLeft = 0;
    QList<RoundStats> rounds;
    QList<Knockdown> knockdowns;

    // Whether the session has ended.
    bool finished() const { return ending != SessionEnding::None; }

    // Counts a punch of the player in that round, with the damage it did.
    void countPunch(int round, PunchKind punch, PunchOutcome outcome, int damage);
    // Counts a punch of the opponent in that round, guarded or not, with the damage it did.
    void countOpponentPunch(int round, bool guarded, int damage);
    // Counts a knockdown in that round with the seconds left on the clock.
    void countKnockdown(BoxerSide side, int round, int secondsLeft);
    // The bell at the end of that round, with both boxers' strength.
    void ringBell(int round, int playerStrength, int opponentStrength);
    // Ends the session in that round; a round that had no bell keeps these strengths as its last.
    void finish(int result, SessionEnding how, int round, int secondsLeft, int playerStrength,
                int opponentStrength);

    // The knockdowns of that side, in that round (0: every round).
    int knockdownsOf(BoxerSide side, int round = 0) const;
    // Every round added up; the strengths are those of the last round that has them.
    RoundStats total() const;
    // The share of the player's punches that landed, in whole per cent; none without punches.
    std::optional<int> accuracyPercent() const;

    bool operator==(const SessionStats &other) const = default;

private:
    RoundStats &roundAt(int round);
};
