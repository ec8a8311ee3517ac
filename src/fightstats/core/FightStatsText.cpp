/*
 * Turns a FightLog into the statistics file's text and reads that text back. encodeFightStats
 * writes a header and then, for each finished session, a session line, its round lines, its
 * knockdown lines and an end line. decodeFightStats reads these lines back with at most one
 * session open at a time. Each field parser accepts only the exact spelling the writer produces,
 * and any line that is out of place or out of range refuses the whole file. fitsFightStatsFile
 * applies the reader's bounds before writing, so a session it passes reads back.
 */
#include "fightstats/core/FightStatsText.h"

#include <QStringList>
#include <array>
#include <utility>

namespace {
const QString FormatTag = QStringLiteral("#ringglory-bouts");
// Far longer than any name the game lets a player type or the table holds.
constexpr qsizetype MaxNameLength = 64;
// The round clock counts down from 3:00.
constexpr int MaxSecondsLeft = 180;
// Upper bound for a bout's record code, used both when writing and when reading.
constexpr int MaxResultCode = 27;
// The punch counts, the four totals from roundValues and the two strengths at the bell, which is
// every field of a round line after its tag.
constexpr int RoundValueCount = PunchKindCount * PunchOutcomeCount + 6;

// Each table pairs a value with its word in the file; wordOf and valueOf search the same table, so
// the two directions cannot drift apart.
const std::array<std::pair<SessionKind, const char *>, 2> KindWords{{
    {SessionKind::Bout, "bout"},
    {SessionKind::Sparring, "sparring"},
}};
const std::array<std::pair<SessionEnding, const char *>, 5> EndingWords{{
    {SessionEnding::KnockOut, "ko"},
    {SessionEnding::Stoppage, "tko"},
    {SessionEnding::Decision, "decision"},
    {SessionEnding::TimeUp, "time"},
    {SessionEnding::Collapse, "collapse"},
}};
const std::array<std::pair<BoxerSide, const char *>, 2> SideWords{{
    {BoxerSide::Player, "player"},
    {BoxerSide::Opponent, "opponent"},
}};

template <typename Value, std::size_t N>
QString wordOf(const std::array<std::pair<Value, const char *>, N> &words, Value value)
{
    for (const auto &[known, word] : words)
        if (known == value) return QString::fromLatin1(word);
    // A value missing from the table gives an empty word, and valueOf matches no empty word.
    return {};
}

template <typename Value, std::size_t N>
std::optional<Value> valueOf(const std::array<std::pair<Value, const char *>, N> &words, const QString &text)
{
    for (const auto &[known, word] : words)
        if (text == QLatin1String(word)) return known;
    return std::nullopt;
}

QString nameField(const QString &name)
{
    // Percent-encoding leaves only letters, digits and -._~ unescaped, so a name never brings a
    // comma, a line break or a non-ASCII byte into the file; for example, "Joe Doe" becomes
    // "Joe%20Doe".
    return QString::fromLatin1(name.toUtf8().toPercentEncoding());
}

// A name only as the writer writes one, so that no two fields read as the same name.
std::optional<QString> nameOf(const QString &field)
{
    // A QChar takes at most three UTF-8 bytes, each written as three characters, so 64 × 9 = 576
    // characters bounds any valid field; longer fields are refused before any decoding is done.
    if (field.size() > MaxNameLength * 9) return std::nullopt;
    const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(field.toLatin1()));
    // Re-encoding and comparing refuses any other spelling of the same name, such as "%41" for
    // "A", lowercase hex, or bytes that are not valid UTF-8.
    if (name.size() > MaxNameLength || nameField(name) != field) return std::nullopt;
    return name;
}

// A number only as the writer writes one: digits alone, no sign, space or leading zero.
std::optional<int> number(const QString &field, int low = 0, int high = MaxFightStatsValue)
{
    // Seven digits are enough for MaxFightStatsValue, and they keep value * 10 from overflowing an
    // int.
    constexpr qsizetype MaxDigits = 7;
    // "0" is accepted but "007" is refused.
    if (field.isEmpty() || field.size() > MaxDigits ||
        (field.size() > 1 && field.front() == QLatin1Char('0')))
        return std::nullopt;
    int value = 0;
    for (const QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        // For "305" the value grows 3, 30, 305.
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value < low || value > high) return std::nullopt;
    return value;
}

bool inRange(int value)
{
    return value >= 0 && value <= MaxFightStatsValue;
}

// A strength at the bell, or -1 for a round that has none: written as an empty field.
QString strengthField(int strength)
{
    // Any negative strength is written as an empty field, and strengthOf reads an empty field back
    // as -1.
    return strength < 0 ? QString() : QString::number(strength);
}

std::optional<int> strengthOf(const QString &field)
{
    if (field.isEmpty()) return -1;
    return number(field);
}

// The order here, the punch counts kind by kind and then the four totals, is the order roundOf
// reads them in; changing one means changing the other.
QList<int> roundValues(const RoundStats &round)
{
    QList<int> values;
    for (const auto &kind : round.punches)
        for (const int count : kind)
            values.append(count);
    values << round.damageDealt << round.opponentPunches << round.opponentPunchesGuarded << round.damageTaken;
    return values;
}

QString line(const QStringList &fields)
{
    // Every line ends in CRLF, the last one included; decodeFightStats refuses text that does not
    // end this way.
    return fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

std::optional<RoundStats> roundOf(const QStringList &fields)
{
    if (fields.size() != RoundValueCount + 1) return std::nullopt;
    RoundStats round;
    // Field 0 holds the "round" tag.
    int field = 1;
    for (auto &kind : round.punches)
        for (int &count : kind) {
            const std::optional<int> value = number(fields[field++]);
            if (!value) return std::nullopt;
            count = *value;
        }
    int *const totals[] = {&round.damageDealt, &round.opponentPunches, &round.opponentPunchesGuarded,
                           &round.damageTaken};
    for (int *total : totals) {
        const std::optional<int> value = number(fields[field++]);
        if (!value) return std::nullopt;
        *total = *value;
    }
    const std::optional<int> mine = strengthOf(fields[field++]);
    const std::optional<int> his = strengthOf(fields[field++]);
    // Both strengths are taken at the same bell, or neither.
    if (!mine || !his || (*mine < 0) != (*his < 0) || round.opponentPunchesGuarded > round.opponentPunches)
        return std::nullopt;
    round.playerStrengthAtBell = *mine;
    round.opponentStrengthAtBell = *his;
    return round;
}

std::optional<SessionStats> sessionHeadOf(const QStringList &fields)
{
    // The tag and ten values.
    if (fields.size() != 11) return std::nullopt;
    SessionStats session;
    const std::optional<SessionKind> kind = valueOf(KindWords, fields[1]);
    // Days start at 1.
    const std::optional<int> day = number(fields[2], 1);
    const std::optional<int> bout = number(fields[3]);
    const std::optional<int> rounds = number(fields[4], 1, MaxSessionRounds);
    const std::optional<int> winLose = number(fields[5], 0, 3);
    const std::optional<int> code = number(fields[6], 0, MaxResultCode);
    const std::optional<SessionEnding> ending = valueOf(EndingWords, fields[7]);
    const std::optional<int> endRound = number(fields[8], 1, MaxSessionRounds);
    const std::optional<int> endSeconds = number(fields[9], 0, MaxSecondsLeft);
    const std::optional<QString> opponent = nameOf(fields[10]);
    if (!kind || !day || !bout || !rounds || !winLose || !code || !ending || !endRound || !endSeconds ||
        !opponent)
        return std::nullopt;
    // A bout has its number in the career and its record's code; sparring has neither.
    const bool bout_ = *kind == SessionKind::Bout;
    // A bout with number 0, or a sparring session with a nonzero code, is refused.
    if (bout_ != (*bout > 0) || bout_ != (*code > 0)) return std::nullopt;
    session.kind = *kind;
    session.day = *day;
    session.boutNumber = *bout;
    session.scheduledRounds = *rounds;
    session.winLose = *winLose;
    session.resultCode = *code;
    session.ending = *ending;
    session.endRound = *endRound;
    session.endSecondsLeft = *endSeconds;
    session.opponent = *opponent;
    return session;
}

std::optional<Knockdown> knockdownOf(const QStringList &fields, int rounds)
{
    if (fields.size() != 4) return std::nullopt;
    const std::optional<BoxerSide> side = valueOf(SideWords, fields[1]);
    // Knockdown lines come only after every round line of their session, so rounds is the final
    // count and a knockdown can only name a round that was read.
    const std::optional<int> round = number(fields[2], 1, rounds);
    const std::optional<int> seconds = number(fields[3], 0, MaxSecondsLeft);
    if (!side || !round || !seconds) return std::nullopt;
    return Knockdown{*side, *round, *seconds};
}

// Whether a session read back is one the game could have written, and follows the one before.
bool fitsAfter(const SessionStats &session, const SessionStats *previous)
{
    // A session that ended in round 3 must have exactly three round lines.
    if (session.rounds.isEmpty() || session.endRound != session.rounds.size()) return false;
    if (!previous) return true;
    // Days never go back, though several sessions may share one day; a bout's number must be
    // greater than that of a bout directly before it.
    if (session.day < previous->day) return false;
    return session.kind != SessionKind::Bout || previous->kind != SessionKind::Bout ||
           session.boutNumber > previous->boutNumber;
}
} // namespace

bool fitsFightStatsFile(const SessionStats &session)
{
    // These are the same bounds the reader applies, so writeFightStatsFile can refuse a session
    // before writing a file that would not load.
    if (!session.finished() || session.day < 1 || session.day > MaxFightStatsValue ||
        session.rounds.isEmpty() || session.rounds.size() > MaxSessionRounds ||
        session.endRound != session.rounds.size() || session.scheduledRounds < 1 ||
        session.scheduledRounds > MaxSessionRounds || session.endSecondsLeft < 0 ||
        session.endSecondsLeft > MaxSecondsLeft || session.winLose < 0 || session.winLose > 3 ||
        session.opponent.size() > MaxNameLength)
        return false;
    const bool bout = session.kind == SessionKind::Bout;
    // The bout number must also fit the seven digits that number() accepts.
    if (bout != (session.boutNumber > 0) || !inRange(session.boutNumber) ||
        bout != (session.resultCode > 0) || session.resultCode > MaxResultCode)
        return false;
    for (const RoundStats &round : session.rounds) {
        for (const int value : roundValues(round))
            if (!inRange(value)) return false;
        // Only an upper bound applies to strengths, because any negative strength is written as
        // empty; both sides must have a strength, or neither.
        if (round.playerStrengthAtBell > MaxFightStatsValue ||
            round.opponentStrengthAtBell > MaxFightStatsValue ||
            (round.playerStrengthAtBell < 0) != (round.opponentStrengthAtBell < 0) ||
            round.opponentPunchesGuarded > round.opponentPunches)
            return false;
    }
    // A knockdown must fall in a round the session holds, within the clock's range.
    for (const Knockdown &down : session.knockdowns)
        if (down.round < 1 || down.round > session.rounds.size() || down.secondsLeft < 0 ||
            down.secondsLeft > MaxSecondsLeft)
            return false;
    return true;
}

QByteArray encodeFightStats(const FightLog &log, const QString &boxerName)
{
    // The header carries the format tag, the version and the percent-encoded boxer's name.
    QString text = line({FormatTag, QString::number(FightStatsFormatVersion), nameField(boxerName)});
    for (const SessionStats &session : log.sessions()) {
        // The session still being fought is not written.
        if (!session.finished()) continue;
        text +=
            line({QStringLiteral("session"), wordOf(KindWords, session.kind), QString::number(session.day),
                  QString::number(session.boutNumber), QString::number(session.scheduledRounds),
                  QString::number(session.winLose), QString::number(session.resultCode),
                  wordOf(EndingWords, session.ending), QString::number(session.endRound),
                  QString::number(session.endSecondsLeft), nameField(session.opponent)});
        for (const RoundStats &round : session.rounds) {
            QStringList fields{QStringLiteral("round")};
            for (const int value : roundValues(round))
                fields.append(QString::number(value));
            fields << strengthField(round.playerStrengthAtBell)
                   << strengthField(round.opponentStrengthAtBell);
            text += line(fields);
        }
        for (const Knockdown &down : session.knockdowns)
            text += line({QStringLiteral("down"), wordOf(SideWords, down.side), QString::number(down.round),
                          QString::number(down.secondsLeft)});
        text += line({QStringLiteral("end")});
    }
    // The text is ASCII, so its UTF-8 bytes are the same characters as Latin-1.
    return text.toUtf8();
}

std::optional<DecodedFightStats> decodeFightStats(const QByteArray &bytes)
{
    if (bytes.size() > MaxFightStatsFileBytes) return std::nullopt;
    // The file is written in ASCII alone: anything else is not this file.
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) > 0x7F) return std::nullopt;
    const QString text = QString::fromLatin1(bytes);
    if (!text.endsWith(QStringLiteral("\r\n"))) return std::nullopt;
    QStringList lines = text.split(QStringLiteral("\r\n"));
    // Splitting after the final CRLF leaves an empty last element, which is not a line.
    lines.removeLast();
    if (lines.isEmpty()) return std::nullopt;
    const QStringList head = lines.first().split(QLatin1Char(','));
    // Any other version is refused as a whole; nothing from it is read.
    if (head.size() != 3 || head[0] != FormatTag || head[1] != QString::number(FightStatsFormatVersion))
        return std::nullopt;
    const std::optional<QString> boxer = nameOf(head[2]);
    if (!boxer) return std::nullopt;

    DecodedFightStats decoded{*boxer, {}};
    // Holds the session whose lines are being read, or nothing between an end line and the next
    // session line.
    std::optional<SessionStats> open;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(QLatin1Char(','));
        // split keeps empty parts, so even an empty line gives one field, an empty tag that is
        // then refused.
        const QString &tag = fields.first();
        if (!open) {
            if (tag != QLatin1String("session")) return std::nullopt;
            open = sessionHeadOf(fields);
            if (!open) return std::nullopt;
        } else if (tag == QLatin1String("round") && open->knockdowns.isEmpty()) {
            const std::optional<RoundStats> round = roundOf(fields);
            // A session holding more than MaxSessionRounds rounds is refused.
            if (!round || open->rounds.size() >= MaxSessionRounds) return std::nullopt;
            open->rounds.append(*round);
        } else if (tag == QLatin1String("down")) {
            const std::optional<Knockdown> down = knockdownOf(fields, static_cast<int>(open->rounds.size()));
            if (!down) return std::nullopt;
            open->knockdowns.append(*down);
        } else if (tag == QLatin1String("end") && fields.size() == 1) {
            if (!fitsAfter(*open, decoded.sessions.isEmpty() ? nullptr : &decoded.sessions.last()))
                return std::nullopt;
            decoded.sessions.append(*open);
            open.reset();
        } else {
            return std::nullopt;
        }
    }
    // A file that stops inside a session, for example one cut short, is refused.
    if (open) return std::nullopt;
    return decoded;
}
