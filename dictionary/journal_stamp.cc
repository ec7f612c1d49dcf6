#include "dictionary/journal_stamp.h"

#include <chrono>
#include <ctime>

namespace {

constexpr std::uint64_t kUnitsPerMillisecond = 10000;
constexpr std::uint64_t kUnitsPerSecond = 1000 * kUnitsPerMillisecond;
constexpr std::uint64_t kUnitsPerDay = 86400 * kUnitsPerSecond;
constexpr double kHighWordFactor = 4294967296.0;
constexpr double kStampOffset = 1196026560.0;

// Days from 1 January 1601 to the date.
std::int64_t DaysSince1601(const CLocalTime& time) {
    using namespace std::chrono;
    const sys_days date{year{time.year} / month{static_cast<unsigned>(time.month)} /
                        day{static_cast<unsigned>(time.day)}};
    const sys_days epoch{year{1601} / January / 1};
    return (date - epoch).count();
}

} // namespace

CLocalTime CurrentLocalTime() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millisecond =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // A time that cannot be converted leaves the fields zero.
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        local = std::tm{};
    }
    CLocalTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    // A leap second counts as the last second of its minute.
    time.second = local.tm_sec < 60 ? local.tm_sec : 59;
    time.millisecond = static_cast<int>(millisecond < 0 ? millisecond + 1000 : millisecond);
    return time;
}

std::uint32_t JournalStamp(const CLocalTime& time) {
    const auto clock =
        static_cast<std::uint64_t>((time.hour * 60 + time.minute) * 60 + time.second);
    const std::uint64_t units = static_cast<std::uint64_t>(DaysSince1601(time)) * kUnitsPerDay +
                                clock * kUnitsPerSecond +
                                static_cast<std::uint64_t>(time.millisecond) * kUnitsPerMillisecond;
    // The count goes through a double as two 32-bit halves, rounding as it
    // does, so that stamps match those of files written before.
    double count = static_cast<double>(units >> 32) * kHighWordFactor +
                   static_cast<double>(units & 0xFFFFFFFFu);
    count -= kStampOffset;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(count));
}

CDynString JournalStampText(std::uint32_t stamp) {
    return CDynString::FromULong(stamp, kJournalStampLength, 0, ' ');
}
