/*
 * Collects one bout or sparring session round by round. Every counting call first reaches its
 * round through roundAt, which clamps the round number into 1..MaxSessionRounds and grows the
 * round list with fresh RoundStats as needed. So rounds can be counted in any order, and a skipped
 * round stays as an empty one. Knockdowns go in their own list, tagged with the clamped round.
 * total folds every round into one RoundStats, whose punch table (kind rows, outcome columns)
 * feeds the sums and accuracyPercent.
 */
#include "fightstats/core/SessionStats.h"

#include <algorithm>

// Distances 0, 1 and 2 map in order to guarded, landed and landed hard; any other value, negative
// ones included, falls outside.
PunchOutcome punchOutcomeAt(int distance)
{
    switch (distance) {
    case 0:
        return PunchOutcome::Guarded;
    case 1:
        return PunchOutcome::Landed;
    case 2:
        return PunchOutcome::LandedHard;
    default:
        return PunchOutcome::Outside;
    }
}

// Adds up one outcome's column across the four kind rows of the table.
int RoundStats::punchesWith(PunchOutcome outcome) const
{
    int sum = 0;
    for (const auto &kind : punches)
        sum += kind[static_cast<std::size_t>(outcome)];
    return sum;
}

int RoundStats::punchesOf(PunchKind kind) const
{
    const auto &outcomes = punches[static_cast<std::size_t>(kind)];
    int sum = 0;
    for (const int count : outcomes)
        sum += count;
    return sum;
}

int RoundStats::punchesThrown() const
{
    int sum = 0;
    for (int kind = 0; kind < PunchKindCount; ++kind)
        sum += punchesOf(static_cast<PunchKind>(kind));
    return sum;
}

// Guarded and Outside punches count as thrown but never as landed.
int RoundStats::punchesLanded() const
{
    return punchesWith(PunchOutcome::Landed) + punchesWith(PunchOutcome::LandedHard);
}

// Round 0 or less becomes round 1, and any round past 99 becomes 99. For example, round 3 on an
// empty list appends three rounds with strengths -1 and returns the third.
RoundStats &SessionStats::roundAt(int round)
{
    const int kept = std::clamp(round, 1, MaxSessionRounds);
    while (rounds.size() < kept)
        rounds.append(RoundStats());
    return rounds[kept - 1];
}

void SessionStats::countPunch(int round, PunchKind punch, PunchOutcome outcome, int damage)
{
    RoundStats &stats = roundAt(round);
    ++stats.punches[static_cast<std::size_t>(punch)][static_cast<std::size_t>(outcome)];
    stats.damageDealt += damage;
}

void SessionStats::countOpponentPunch(int round, bool guarded, int damage)
{
    RoundStats &stats = roundAt(round);
    ++stats.opponentPunches;
    if (guarded) ++stats.opponentPunchesGuarded;
    stats.damageTaken += damage;
}

void SessionStats::countKnockdown(BoxerSide side, int round, int secondsLeft)
{
    // Called only so that the round exists in rounds even when nothing else was counted in it.
    roundAt(round);
    knockdowns.append({side, std::clamp(round, 1, MaxSessionRounds), secondsLeft});
}

void SessionStats::ringBell(int round, int playerStrength, int opponentStrength)
{
    RoundStats &stats = roundAt(round);
    stats.playerStrengthAtBell = playerStrength;
    stats.opponentStrengthAtBell = opponentStrength;
}

void SessionStats::finish(int result, SessionEnding how, int round, int secondsLeft, int playerStrength,
                          int opponentStrength)
{
    RoundStats &last = roundAt(round);
    // A bell already rung for this round keeps its strengths; only an unbelled last round takes
    // the final ones.
    if (last.playerStrengthAtBell < 0) {
        last.playerStrengthAtBell = playerStrength;
        last.opponentStrengthAtBell = opponentStrength;
    }
    winLose = result;
    ending = how;
    endRound = std::clamp(round, 1, MaxSessionRounds);
    endSecondsLeft = secondsLeft;
}

int SessionStats::knockdownsOf(BoxerSide side, int round) const
{
    return static_cast<int>(std::count_if(knockdowns.begin(), knockdowns.end(), [&](const Knockdown &down) {
        return down.side == side && (round == 0 || down.round == round);
    }));
}

RoundStats SessionStats::total() const
{
    RoundStats sum;
    for (const RoundStats &round : rounds) {
        for (std::size_t punch = 0; punch < sum.punches.size(); ++punch)
            for (std::size_t outcome = 0; outcome < sum.punches[punch].size(); ++outcome)
                sum.punches[punch][outcome] += round.punches[punch][outcome];
        sum.damageDealt += round.damageDealt;
        sum.opponentPunches += round.opponentPunches;
        sum.opponentPunchesGuarded += round.opponentPunchesGuarded;
        sum.damageTaken += round.damageTaken;
        // Rounds without a bell (strength -1) leave the sum's strengths as they were, so the last
        // belled round in the list decides them.
        if (round.playerStrengthAtBell >= 0) {
            sum.playerStrengthAtBell = round.playerStrengthAtBell;
            sum.opponentStrengthAtBell = round.opponentStrengthAtBell;
        }
    }
    return sum;
}

std::optional<int> SessionStats::accuracyPercent() const
{
    const RoundStats sum = total();
    const int thrown = sum.punchesThrown();
    if (thrown == 0) return std::nullopt;
    // Integer division truncates: 2 landed of 3 thrown gives 200 / 3 = 66.
    return sum.punchesLanded() * 100 / thrown;
}
