/*
 * Turns a BoutFilm into compressed JSON and back, with the reading side refusing anything outside
 * its bounds. packFilm writes each field under a fixed key, with the 64-bit random position as
 * hexadecimal text and the save as Base64, then compresses the compact text. unpackFilm checks the
 * packed size and the size header before uncompressing, then the kind, the layout, each field's
 * type and range, and each script line. Only after all of that does it fill a fresh film and
 * assign it, so a refusal leaves the caller's film as it was.
 */
#include "replay/core/BoutFilm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

#include <limits>

namespace {
const QString Kind = QStringLiteral("ringglory bout film");

// True only for a JSON number within low..high and without a fraction; the round trip through
// qint64 finds the fraction, so 3.0 passes for 1..1000 while 3.5 and the string "3" fail.
bool isWholeNumber(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble()) return false;
    const double number = value.toDouble();
    return number >= low && number <= high && number == static_cast<double>(static_cast<qint64>(number));
}

// Names and the version share the line limit, counted in QString units.
bool isShortText(const QJsonValue &value)
{
    return value.isString() && value.toString().size() <= BoutFilm::MaxLineLength;
}
} // namespace

bool isFilmLine(const QString &line)
{
    // Static, so the pattern is built once. The anchors make a line match one alternative whole:
    // waits of up to nine digits, so "wait 1000000000" fails, punch clicks with argument 1 or 3,
    // the WakeUp inputs, moves of up to six digits of either sign, key events and bindings named
    // in printable ASCII, and three settings with fixed values.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(?:wait|catchup) [0-9]{1,9}"
                       "|click Spar\\.(?:LeftPunch|RightPunch)\\([13]\\)"
                       "|click Spar\\.WakeUp|press Spar\\.WakeUp|release Spar\\.WakeUp(?: away)?"
                       "|move Spar -?[0-9]{1,6} -?[0-9]{1,6}"
                       "|key(?:down|up|repeat) Spar [!-~]{1,20}"
                       "|bind (?:guard|getUp) [!-~]{1,20}(?: pad:[a-z]{1,20}){0,4}"
                       "|setting riseAssist (?:off|hold)|setting guardCue (?:colour|outline)|setting "
                       "fightStats (?:off|on))$"));
    return line.size() <= BoutFilm::MaxLineLength && pattern.match(line).hasMatch();
}

QByteArray packFilm(const BoutFilm &film)
{
    QJsonArray match;
    for (const int value : film.match)
        match.append(value);
    QJsonArray knockdowns;
    // QJsonArray holds numbers as doubles; unpackFilm keeps times under 9.0e15, below 2^53, so
    // each one comes back whole.
    for (const qint64 at : film.knockdowns)
        knockdowns.append(static_cast<double>(at));
    const QJsonObject json{
        {"kind", Kind},
        {"layout", BoutFilm::Layout},
        {"version", film.gameVersion},
        {"bout", film.bout},
        {"boxer", film.boxerName},
        {"opponent", film.opponentName},
        {"start", static_cast<double>(film.startMs)},
        {"end", static_cast<double>(film.endMs)},
        // 64 bits do not fit a JSON number whole.
        {"random", QString::number(film.randomPosition, 16)},
        {"afterInstructions", film.afterInstructions},
        {"wakeUp", film.wakeUpCaption},
        {"punches", film.punchesShown},
        {"save", QString::fromLatin1(film.save.toBase64())},
        {"match", match},
        {"script", film.script.join(QLatin1Char('\n'))},
        {"knockdowns", knockdowns},
        {"result", film.result},
    };
    // qCompress puts the unpacked size first as four big-endian bytes, which unpackFilm reads
    // before inflating.
    return qCompress(QJsonDocument(json).toJson(QJsonDocument::Compact), 9);
}

FilmRefusal unpackFilm(QByteArrayView packed, BoutFilm &film)
{
    if (packed.size() > BoutFilm::MaxPackedBytes) return FilmRefusal::TooLarge;
    // qCompress puts the unpacked size first: a film that would unpack past its bound is never unpacked.
    if (packed.size() < 4) return FilmRefusal::Damaged;
    // A packed film of a few kilobytes that claims more than MaxScriptBytes unpacked is refused
    // here without being inflated.
    if (qFromBigEndian<quint32>(packed.data()) > BoutFilm::MaxScriptBytes) return FilmRefusal::TooLarge;
    const QByteArray text = qUncompress(reinterpret_cast<const uchar *>(packed.data()), packed.size());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // An empty text covers both a failed qUncompress and an empty document.
    if (text.isEmpty() || parseError.error != QJsonParseError::NoError || !document.isObject())
        return FilmRefusal::Damaged;
    const QJsonObject json = document.object();
    if (json.value("kind").toString() != Kind) return FilmRefusal::Damaged;
    // Checked after the kind, so a film of the right kind but another layout is told apart from a
    // damaged one.
    if (json.value("layout") != QJsonValue(BoutFilm::Layout)) return FilmRefusal::Layout;

    constexpr double MaxInt = std::numeric_limits<int>::max();
    constexpr double MaxTime = 9.0e15;
    const QJsonValue start = json.value("start");
    const QJsonValue end = json.value("end");
    const QJsonArray match = json.value("match").toArray();
    const QJsonArray knockdowns = json.value("knockdowns").toArray();
    bool randomOk = false;
    // A missing or non-hexadecimal value leaves randomOk false.
    const quint64 random = json.value("random").toString().toULongLong(&randomOk, 16);
    // The end must lie between start and start plus MaxDurationMs, so an end before its start
    // fails. A missing wakeUp reads as "?", which is not in the list, so absence is refused while
    // an empty caption is accepted.
    if (!isShortText(json.value("version")) || !isWholeNumber(json.value("bout"), 1, 1000) ||
        !isShortText(json.value("boxer")) || !isShortText(json.value("opponent")) ||
        !isWholeNumber(start, 0, MaxTime) ||
        !isWholeNumber(end, start.toDouble(), start.toDouble() + BoutFilm::MaxDurationMs) || !randomOk ||
        !json.value("afterInstructions").isBool() || !json.value("punches").isBool() ||
        !QStringList{QString(), QStringLiteral("立て！"), QStringLiteral("休め！")}.contains(
            json.value("wakeUp").toString(QStringLiteral("?"))) ||
        !json.value("save").isString() || !json.value("script").isString() ||
        match.size() != BoutFilm::MatchValueCount || !isWholeNumber(json.value("result"), 0, 99))
        return FilmRefusal::Damaged;
    for (const auto &value : match)
        if (!isWholeNumber(value, -MaxInt, MaxInt)) return FilmRefusal::Damaged;
    // Each knockdown must fall within start..end, ends included; an empty list passes.
    for (const auto &at : knockdowns)
        if (!isWholeNumber(at, start.toDouble(), end.toDouble())) return FilmRefusal::Damaged;
    const auto save = QByteArray::fromBase64Encoding(json.value("save").toString().toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    // The decoding result converts to false when the Base64 text held a bad character.
    if (!save) return FilmRefusal::Damaged;
    const QString script = json.value("script").toString();
    // An empty script means no lines rather than one empty line, which isFilmLine would refuse.
    const QStringList lines = script.isEmpty() ? QStringList() : script.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (!isFilmLine(line)) return FilmRefusal::Damaged;

    // Filled apart from film, so the caller's film changes only when everything above passed.
    BoutFilm read;
    read.gameVersion = json.value("version").toString();
    read.bout = json.value("bout").toInt();
    read.boxerName = json.value("boxer").toString();
    read.opponentName = json.value("opponent").toString();
    read.startMs = static_cast<qint64>(start.toDouble());
    read.endMs = static_cast<qint64>(end.toDouble());
    read.randomPosition = random;
    read.afterInstructions = json.value("afterInstructions").toBool();
    read.wakeUpCaption = json.value("wakeUp").toString();
    read.punchesShown = json.value("punches").toBool();
    read.save = *save;
    for (int i = 0; i < BoutFilm::MatchValueCount; ++i)
        read.match[static_cast<size_t>(i)] = match.at(i).toInt();
    read.script = lines;
    for (const auto &at : knockdowns)
        read.knockdowns.append(static_cast<qint64>(at.toDouble()));
    read.result = json.value("result").toInt();
    film = read;
    return FilmRefusal::None;
}
