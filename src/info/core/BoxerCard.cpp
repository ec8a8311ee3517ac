/*
 * Builds a boxer card's texts from the Chara table of the game state. commonCard fills the fields
 * both cards share (ranking, punch, quick, guts, record) from one row. playerCard and opponentCard
 * then add the name, birthplace and strength each in its own way, and only opponentCard sets the
 * chairman's note. The opponent's texts and every ranking go through rosterText; the player's
 * typed texts do not.
 */
#include "info/core/BoxerCard.h"

#include "data/Roster.h"

#include <QCoreApplication>

namespace {
BoxerCard commonCard(const CharaTable &chara, int row)
{
    BoxerCard card;
    card.ranking = rosterText(chara(row, CharaTable::Ranking));
    card.punch = chara(row, CharaTable::Punch).toText();
    card.quick = chara(row, CharaTable::Quick).toText();
    card.guts = chara(row, CharaTable::Guts).toText();
    card.record = recordText(chara(row, CharaTable::Wins), chara(row, CharaTable::Losses), chara(row, CharaTable::Draws));
    return card;
}
} // namespace

// The counts fill %1, %2 and %3 in that order: 3 wins, 1 loss and 0 draws give 3勝1敗0分.
QString recordText(const Cell &wins, const Cell &losses, const Cell &draws)
{
    return QCoreApplication::translate("BoxerCard", "%1勝%2敗%3分")
        .arg(wins.toText(), losses.toText(), draws.toText());
}

BoxerCard playerCard(const GameState &state)
{
    const CharaTable &chara = state.Chara;
    BoxerCard card = commonCard(chara, CharaTable::PlayerRow);
    // The player typed these two; they are never translated.
    card.name = chara(CharaTable::PlayerRow, CharaTable::Name).toText();
    card.birthplace = chara(CharaTable::PlayerRow, CharaTable::Birthplace).toText();
    // A current strength of 80 with a maximum of 100 reads 80/100.
    card.strength = chara(CharaTable::PlayerRow, CharaTable::Strength).toText() + QStringLiteral("/") +
                    chara(CharaTable::PlayerRow, CharaTable::MaxStrength).toText();
    return card;
}

BoxerCard opponentCard(const GameState &state, int row)
{
    // A loaded career could name a row the table does not have; the card then stays blank
    // rather than reading outside the table.
    if (row < 0 || row >= CharaTable::Rows)
        return {};
    const CharaTable &chara = state.Chara;
    BoxerCard card = commonCard(chara, row);
    card.name = rosterText(chara(row, CharaTable::Name));
    card.birthplace = rosterText(chara(row, CharaTable::Birthplace));
    card.strength = chara(row, CharaTable::Strength).toText();
    card.message = rosterText(chara(row, CharaTable::Description));
    return card;
}
