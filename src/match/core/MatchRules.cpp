/*
 * Pure fight arithmetic with no shared state: each function maps its numbers to one rule's result.
 * A player's punch chains three of them: punchDistance gives the distance, which picks both
 * punchDivisor and punchSound, and that divisor then goes to hitDamage. The remaining functions
 * stand alone for guard draws, arm placement, action timing, recovery, sweat, sparring, the fight
 * record and the ladder.
 */
#include "match/core/MatchRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int punchDistance(int buttonIndex, int guardHeight)
{
    // Example: button 2 against a guard at height 1 gives 1, so divisor 21 and the hit sound.
    return std::abs(buttonIndex - guardHeight);
}

std::optional<int> punchDivisor(int distance)
{
    switch (distance) {
    case 0:
        return 75;
    case 1:
        return 21;
    case 2:
        return 7;
    default:
        return std::nullopt;
    }
}

QString punchSound(int distance)
{
    switch (distance) {
    case 0:
        return QStringLiteral("punchGuard.wav");
    case 1:
        return QStringLiteral("punchHit.wav");
    case 2:
        return QStringLiteral("punchBigHit.wav");
    default:
        return {};
    }
}

int hitDamage(int power, int divisor, double r)
{
    // Both terms in double arithmetic and in this order: the second one is what makes a
    // guarded punch of power 100 still do 1 (100 / 75 × 0.8 = 1.07) while 75 does 0.
    const double drawn = r * power / divisor;
    const double base = double(power) / divisor * 0.8;
    // Each term is floored on its own before the two are added. Example: power 35, divisor 7, r
    // 0.5 gives floor(2.5) = 2 plus floor(4.0) = 4, so 6.
    return static_cast<int>(std::floor(drawn)) + static_cast<int>(std::floor(base));
}

int enemyPunchDivisor(bool playerGuards)
{
    return playerGuards ? 18 : 7;
}

int guardHeightFromDraw(double r)
{
    // A draw r in [0, 1) gives 1 to 3; r = 0.5 gives floor(1.5) + 1 = 2.
    return static_cast<int>(std::floor(r * 3)) + 1;
}

int armTop(int height, int part)
{
    // Any height other than 1 or 3 uses the middle base; height 3 with part 1 (forearm) gives 1220
    // + 240 = 1460.
    const int base = height == 1 ? 320 : height == 3 ? 1220 : 720;
    return base + 240 * part;
}

qint64 boutActionInterval(int enemyQuickness, int playerQuickness)
{
    // A quicker player lengthens the interval: enemy 30 against player 50 gives 1000 + 200 = 1200.
    return 1000 - 10 * qint64(enemyQuickness - playerQuickness);
}

qint64 sparringActionInterval(int nextEnemyQuickness)
{
    return 1000 - 3 * qint64(nextEnemyQuickness);
}

int scaled(double factor, int value)
{
    return static_cast<int>(std::floor(factor * value));
}

int intervalRecovery(int guts)
{
    return guts / 38;
}

int knockdownRecovery(int guts)
{
    return guts / 9;
}

int recoveredStrength(int strength, int gain, int cap)
{
    return std::min(strength + gain, cap);
}

bool sweatsAt(int strength, int fullStrength)
{
    // Widened so that 5 × strength cannot overflow int. At exactly a fifth (20 of 100), neither
    // this nor sweatDriesAt holds.
    return 5 * qint64(strength) < fullStrength;
}

bool sweatDriesAt(int strength, int fullStrength)
{
    return 5 * qint64(strength) > fullStrength;
}

SparringGain sparringGain(int partnerStrength, int playerStrength)
{
    // Exact fractions of the player's strength, compared without rounding.
    const qint64 lead = qint64(partnerStrength) - playerStrength;
    // Example, player 100: partner 125 leads by 25, 125 > 100, Great; partner 115 leads by 15, 75
    // fails but 150 passes, Some; a lead of 10 or less gives None.
    if (5 * lead > playerStrength)
        return SparringGain::Great;
    if (10 * lead > playerStrength)
        return SparringGain::Some;
    return SparringGain::None;
}

int resultCode(int winLose, int round, bool decision)
{
    switch (winLose) {
    case WinLoseWin:
        // Example: a win before the bell in round 4 is 4, a loss in round 4 is 17.
        return decision ? 13 : round;
    case WinLoseLoss:
        return decision ? 26 : round + 13;
    case WinLoseDraw:
        return 27;
    default:
        return 0;
    }
}

int roundsForNextEnemy(int nextEnemy, int currentRounds)
{
    switch (nextEnemy) {
    case 5:
        return 6;
    case 8:
        return 8;
    case 11:
        return 10;
    case 15:
        return 12;
    default:
        return currentRounds;
    }
}

bool careerIsOver(int wins, int losses)
{
    // Example: 3 wins and 5 losses end a career, 3 wins and 4 losses do not.
    return losses > wins + 1;
}

std::optional<int> nextRecordRow(int recordedBouts, int capacity)
{
    if (recordedBouts < 0 || recordedBouts >= capacity)
        return std::nullopt;
    return recordedBouts + 1;
}

QString clockText(int minutes, int seconds)
{
    return QString::number(minutes) + (seconds < 10 ? QStringLiteral(":0") : QStringLiteral(":")) +
           QString::number(seconds);
}

bool onGuardCircle(int x, int y)
{
    return 1800 < x && x < 2655 && 4200 < y && y < 4935;
}
