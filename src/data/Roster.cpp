/*
 * Builds the starting character table of a new career from a constant roster and turns roster
 * texts into the language in force. subCharaDataLoad writes one caption per column into row 0,
 * then one row per Roster entry from CharaTable::PlayerRow down: the player's row first, then the
 * seventeen opponents in table order. The Japanese texts are marked with QT_TRANSLATE_NOOP under
 * the "Roster" context, so they are collected for translation but stored untranslated. rosterText
 * looks a stored text up under that same context when it is shown, so the table keeps the source
 * text.
 */
#include "data/Roster.h"

#include <QCoreApplication>

namespace {

// One row of the starting table, its fields in the order of the table's columns, with the two
// columns that start empty left out.
struct RosterRow
{
    // For the player's row these two texts are not marked for translation, so rosterText shows
    // them unchanged in every language.
    const char *name;
    const char *birthplace;
    int strength;
    const char *description; // the opponent's description; the player's row holds a number there instead
    int punch;
    int quick;
    int guts;
    int wins;
    int losses;
    int draws;
    const char *ranking;
};

// Goes into the player's MaxStrength cell, equal to the player's starting strength in the first
// Roster row.
constexpr int PlayerMaxStrength = 500;

// Eighteen rows: the player, then the opponents. The loop below writes them in this order onto
// consecutive rows, so the table must have a row for each of them from PlayerRow on.
constexpr RosterRow Roster[] = {
    {"主人公", "出身地", 500, nullptr, 40, 40, 40, 0, 0, 0, QT_TRANSLATE_NOOP("Roster", "ノーランカー")},
    {QT_TRANSLATE_NOOP("Roster", "タイガー銀川"), QT_TRANSLATE_NOOP("Roster", "石川県"), 540,
     QT_TRANSLATE_NOOP("Roster",
                       "駆け出しのボクサー。これといって特徴はなく、負けも続いているので引退も考えている。"),
     38, 36, 32, 4, 6, 1, QT_TRANSLATE_NOOP("Roster", "日本ランキング１０位")},
    {QT_TRANSLATE_NOOP("Roster", "森下圭吾"), QT_TRANSLATE_NOOP("Roster", "静岡県"), 570,
     QT_TRANSLATE_NOOP("Roster",
                       "自分よりも強い相手が苦手で、弱い相手に強いのでランキングを上がれないでいる。"),
     46, 44, 45, 8, 4, 0, QT_TRANSLATE_NOOP("Roster", "日本ランキング６位")},
    {QT_TRANSLATE_NOOP("Roster", "加藤翔"), QT_TRANSLATE_NOOP("Roster", "福岡県"), 600,
     QT_TRANSLATE_NOOP("Roster", "勝負所で力を発揮できず、スランプ気味に陥っている。"), 50, 58, 56, 10, 4, 2,
     QT_TRANSLATE_NOOP("Roster", "日本ランキング４位")},
    {QT_TRANSLATE_NOOP("Roster", "高城正晴"), QT_TRANSLATE_NOOP("Roster", "鹿児島県"), 615,
     QT_TRANSLATE_NOOP("Roster", "もう一度日本チャンピョンに返り咲こうと躍起になっている。"), 71, 63, 64, 15,
     6, 0, QT_TRANSLATE_NOOP("Roster", "日本ランキング１位")},
    {QT_TRANSLATE_NOOP("Roster", "岩田浩二"), QT_TRANSLATE_NOOP("Roster", "愛知県"), 640,
     QT_TRANSLATE_NOOP("Roster", "運を味方に付けてチャンピョンになれた新米チャンピョン。防衛回数は１回"), 68,
     68, 64, 12, 2, 3, QT_TRANSLATE_NOOP("Roster", "日本チャンピョン")},
    {QT_TRANSLATE_NOOP("Roster", "朴東昇"), QT_TRANSLATE_NOOP("Roster", "ソウル"), 670,
     QT_TRANSLATE_NOOP("Roster",
                       "韓国の星といわれたベテランボクサー。力がないぶんテクニックで相手を圧倒する。"),
     70, 87, 73, 24, 13, 1, QT_TRANSLATE_NOOP("Roster", "ＯＰＢＦ９位")},
    {QT_TRANSLATE_NOOP("Roster", "野尻英明"), QT_TRANSLATE_NOOP("Roster", "島根県"), 694,
     QT_TRANSLATE_NOOP("Roster", "元日本チャンピョン。東洋太平洋で花を咲かそうとしているがいまひとつ。"), 82,
     84, 81, 19, 4, 2, QT_TRANSLATE_NOOP("Roster", "ＯＰＢＦ５位")},
    {QT_TRANSLATE_NOOP("Roster", "プラサート・ウォン"), QT_TRANSLATE_NOOP("Roster", "タイ"), 794,
     QT_TRANSLATE_NOOP("Roster", "ムエタイから転向してきたボクサー。打たれ強さを武器としている。"), 90, 89,
     112, 28, 5, 1, QT_TRANSLATE_NOOP("Roster", "ＯＰＢＦ３位")},
    {QT_TRANSLATE_NOOP("Roster", "趙剛烈"), QT_TRANSLATE_NOOP("Roster", "北京"), 768,
     QT_TRANSLATE_NOOP(
         "Roster",
         "ＯＰＢＦのタイトルに何回も挑戦しているが、あとちょっとのところでどうしてもなれないでいる。"),
     98, 101, 97, 27, 2, 0, QT_TRANSLATE_NOOP("Roster", "ＯＰＢＦ１位")},
    {QT_TRANSLATE_NOOP("Roster", "松永俊介"), QT_TRANSLATE_NOOP("Roster", "岐阜県"), 800,
     QT_TRANSLATE_NOOP("Roster", "４年も防衛し続けている長期政権チャンピョン。オールンドなボクサータイプ。"),
     112, 110, 115, 31, 3, 0, QT_TRANSLATE_NOOP("Roster", "ＯＰＢＦチャンピョン")},
    {QT_TRANSLATE_NOOP("Roster", "諸葛文元"), QT_TRANSLATE_NOOP("Roster", "洛陽"), 862,
     QT_TRANSLATE_NOOP("Roster", "中国の英雄といわれた名ボクサー。華麗なステップで相手を翻弄する。"), 124,
     140, 119, 48, 7, 2, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ８位")},
    {QT_TRANSLATE_NOOP("Roster", "マイク・ストーン"), QT_TRANSLATE_NOOP("Roster", "ワシントンDC"), 882,
     QT_TRANSLATE_NOOP("Roster",
                       "上を目指しているが、世界ランカーの厚い層に阻まれていて思うようにいかないでいる。"),
     131, 134, 137, 39, 4, 2, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ６位")},
    {QT_TRANSLATE_NOOP("Roster", "ダリル・ヘイズ"), QT_TRANSLATE_NOOP("Roster", "ニューヨーク"), 907,
     QT_TRANSLATE_NOOP("Roster", "アメリカの天才ボクサー。ヒットアンドアウェイのアウトボクサー。"), 140, 157,
     141, 41, 4, 0, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ４位")},
    {QT_TRANSLATE_NOOP("Roster", "陳志豪"), QT_TRANSLATE_NOOP("Roster", "サンフランシスコ"), 1180,
     QT_TRANSLATE_NOOP("Roster", "連打を武器とするチャイニーズタウン育ちの香港人ボクサー。"), 162, 154, 180,
     72, 4, 0, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ３位")},
    {QT_TRANSLATE_NOOP("Roster", "宮坂剣一"), QT_TRANSLATE_NOOP("Roster", "京都府"), 1450,
     QT_TRANSLATE_NOOP("Roster", "鋭いストレートは日本刀のようだと記者から騒がれている日本人ボクサー。"), 192,
     190, 166, 37, 4, 0, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ２位")},
    {QT_TRANSLATE_NOOP("Roster", "ハンス・ベルガー"), QT_TRANSLATE_NOOP("Roster", "ドイツ"), 1850,
     QT_TRANSLATE_NOOP("Roster",
                       "唯一敗北した相手であるサラサールに対抗意識を燃やしているサウスポーボクサー。"),
     237, 260, 215, 102, 1, 0, QT_TRANSLATE_NOOP("Roster", "ＷＢＣ１位")},
    {QT_TRANSLATE_NOOP("Roster", "ミゲル・サラサール"), QT_TRANSLATE_NOOP("Roster", "メキシコ"), 2000,
     QT_TRANSLATE_NOOP("Roster",
                       "１０年間世界チャンピョンの座にありながら、いまだ無敗を誇る超天才ボクサー。"),
     250, 245, 247, 114, 0, 0, QT_TRANSLATE_NOOP("Roster", "ＷＢＣチャンピョン")},
};

// Sized by CharaTable::Columns and indexed by column number, so each caption must stand at its
// column's index.
constexpr const char *Captions[CharaTable::Columns] = {
    "ボクサー名", "出身地", "体力2",    "Max体力3", "パンチ力", "瞬発力",      "根性",
    "白星7",      "黒星",   "引き分け", "肌色",     "顔ファイル", "ランキング12",
};

} // namespace

void subCharaDataLoad(CharaTable &chara)
{
    // Row 0 holds the captions, so the boxers start at PlayerRow.
    for (int column = 0; column < CharaTable::Columns; ++column)
        chara(0, column) = Cell(Captions[column]);

    int row = CharaTable::PlayerRow;
    for (const RosterRow &entry : Roster) {
        chara(row, CharaTable::Name) = Cell(entry.name);
        chara(row, CharaTable::Birthplace) = Cell(entry.birthplace);
        chara(row, CharaTable::Strength) = Cell(entry.strength);
        // An opponent's MaxStrength cell holds its description text, while the player's row, whose
        // description is null, gets the number 500.
        chara(row, CharaTable::MaxStrength) =
            entry.description ? Cell(entry.description) : Cell(PlayerMaxStrength);
        chara(row, CharaTable::Punch) = Cell(entry.punch);
        chara(row, CharaTable::Quick) = Cell(entry.quick);
        chara(row, CharaTable::Guts) = Cell(entry.guts);
        chara(row, CharaTable::Wins) = Cell(entry.wins);
        chara(row, CharaTable::Losses) = Cell(entry.losses);
        chara(row, CharaTable::Draws) = Cell(entry.draws);
        // Skin colour and face file start empty for every row.
        chara(row, CharaTable::SkinColour) = Cell(QString());
        chara(row, CharaTable::FaceFile) = Cell(QString());
        chara(row, CharaTable::Ranking) = Cell(entry.ranking);
        ++row;
    }
}

// Translation is keyed on the exact stored Japanese text. QCoreApplication::translate returns the
// source text when it has no entry, so a text that was never marked, such as the player's own
// name, shows unchanged.
QString rosterText(const Cell &cell)
{
    QString text = cell.toText();
    // An empty cell is no entry of the translation.
    if (text.isEmpty())
        return text;
    // The key is passed as UTF-8, the same encoding as the source literals that QT_TRANSLATE_NOOP
    // marked.
    return QCoreApplication::translate("Roster", text.toUtf8().constData());
}
