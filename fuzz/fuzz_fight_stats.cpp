// Feeds arbitrary bytes to the fight statistics file's reader, as a hand-edited, damaged or
// foreign file would reach it: whatever it takes must write out again byte for byte and read
// back to the same boxer and sessions.
#include "fightstats/core/FightStatsText.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<DecodedFightStats> decoded = decodeFightStats(bytes);
    if (!decoded) return 0;
    const QByteArray written =
        encodeFightStats(FightLog::fromSessions(decoded->sessions), decoded->boxerName);
    const std::optional<DecodedFightStats> again = decodeFightStats(written);
    if (written != bytes || !again || again->boxerName != decoded->boxerName ||
        again->sessions != decoded->sessions)
        std::abort();
    return 0;
}
