/*
 * Turns the game state's fight record into the texts the record grid shows. header gives the
 * translated column names. For each bout, rows gives its number, the opponent's name and a result
 * text made from the bout's code, reading the record from index 1 up to the clamped count.
 */
#include "info/core/FightRecord.h"

#include "data/Roster.h"

#include <QCoreApplication>

#include <algorithm>

namespace FightRecord {

namespace {
constexpr int LastKoWin = 12;
constexpr int DecisionWin = 13;
constexpr int LastKoLoss = 25;
constexpr int DecisionLoss = 26;
constexpr int Draw = 27;
} // namespace

QStringList header()
{
    return {QCoreApplication::translate("FightRecord", "対戦No"),
            QCoreApplication::translate("FightRecord", "ボクサー名"),
            QCoreApplication::translate("FightRecord", "結果")};
}

QString resultText(int code)
{
    if (code >= 1 && code <= LastKoWin)
        return QCoreApplication::translate("FightRecord", "%1RKO勝ち").arg(code);
    if (code == DecisionWin)
        return QCoreApplication::translate("FightRecord", "判定勝ち");
    // Codes 14 to 25 are KO losses, and the round is the code less 13: code 15 reads 2RKO負け.
    if (code > DecisionWin && code <= LastKoLoss)
        return QCoreApplication::translate("FightRecord", "%1RKO負け").arg(code - DecisionWin);
    if (code == DecisionLoss)
        return QCoreApplication::translate("FightRecord", "判定負け");
    if (code == Draw)
        return QCoreApplication::translate("FightRecord", "ドロー");
    return {};
}

QList<QStringList> rows(const GameState &state)
{
    // A damaged save file may carry any count; the grid never reads past the record's rows.
    const int count = std::clamp(state.varSensekiCount, 0, GameState::SensekiCapacity);
    QList<QStringList> result;
    result.reserve(count);
    for (int k = 1; k <= count; ++k) {
        const auto &bout = state.varSenseki[static_cast<std::size_t>(k)];
        result.append({QString::number(k), rosterText(bout[0]), resultText(bout[1].toInt())});
    }
    return result;
}

} // namespace FightRecord
