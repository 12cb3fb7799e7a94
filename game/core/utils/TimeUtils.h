#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <string_view>

namespace Veltrane {

// Seconds (with fractions) since 1970-01-01 00:00:00 counted on the local
// wall clock, and date texts. The clock is engine::Clock, so tests can fix it.
class TimeUtils {
public:
    // 100 ns ticks: a 64-bit count of them spans every date from year 1 to
    // 9999 (the clock's own nanoseconds would end in 2262).
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A calendar date and time without a time zone.
    using LocalTime = std::chrono::local_time<Ticks>;
    using UtcTime = std::chrono::system_clock::time_point;

    static constexpr LocalTime DEFAULT_DATE_UNIX{};
    // The dates a LocalTime made here may hold: 0001-01-01 00:00:00 to
    // 9999-12-31 23:59:59.9999999. Results beyond them stop at the bound.
    static constexpr LocalTime kMinDate{Ticks(-621'355'968'000'000'000)};
    static constexpr LocalTime kMaxDate{Ticks(2'534'023'007'999'999'999)};
    static constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
    static constexpr std::string_view FORMAT_SHORT = "t";

    static LocalTime Now();
    static double GetCurrentUnixTimestamp();
    // Now plus 7 * weeks days, then days, hours, minutes and seconds, each
    // step kept within kMinDate and kMaxDate.
    static double GetCurrentUnixTimestampWithExtraTime(double weeks, double days, double hours, double minutes,
                                                       double seconds);
    // Today's midnight plus the fraction of the current second.
    static double GetCurrentDayUnixTimestamp();
    // Seconds from 1970-01-01 00:00:00 in the target's own kind of time.
    static double GetUnixTimestampFromDateTime(LocalTime target);
    static double GetUnixTimestampFromDateTime(UtcTime target);
    // DEFAULT_DATE_UNIX plus the seconds, kept within kMinDate and kMaxDate
    // (NaN gives DEFAULT_DATE_UNIX); a value beyond them is logged.
    static LocalTime GetDateTimeFromUnixTime(double unixTime);

    static std::string GetCurrentDateString(std::string_view format);
    // Date patterns as the game's data writes them: d dd ddd dddd, M MM MMM
    // MMMM, y yy yyyy, H HH h hh, m mm, s ss, f.. (fractions), t tt, quoted
    // '...' or \-escaped literals; a single letter is a standard pattern
    // ("t" short time, "T" long time, "d" short date, "D" long date, "g",
    // "G"). Names and patterns are those of the invariant culture, so the
    // text is the same on every device.
    static std::string FormatDate(LocalTime time, std::string_view format);

private:
    template <class Rep, class Period>
    static double Seconds(std::chrono::duration<Rep, Period> sinceEpoch) {
        return std::chrono::duration<double>(sinceEpoch).count();
    }
    // `time` plus `seconds`, kept within kMinDate and kMaxDate.
    static LocalTime AddSeconds(LocalTime time, double seconds);
};

}  // namespace Veltrane
