#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace Veltrane {

// Seconds (with fractions) since 1970-01-01 00:00:00 counted on the local
// wall clock, and date texts. The clock is engine::Clock, so tests can fix it.
class TimeUtils {
public:
    // A calendar date and time without a time zone.
    using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;
    using UtcTime = std::chrono::system_clock::time_point;

    static constexpr LocalTime DEFAULT_DATE_UNIX{};
    static constexpr std::string_view FORMAT_FULL = "d/M/yyyy HH:mm:ss";
    static constexpr std::string_view FORMAT_SHORT = "t";

    static LocalTime Now();
    static double GetCurrentUnixTimestamp();
    // Now plus 7 * weeks days, then days, hours, minutes and seconds.
    static double GetCurrentUnixTimestampWithExtraTime(double weeks, double days, double hours, double minutes,
                                                       double seconds);
    // Today's midnight plus the fraction of the current second.
    static double GetCurrentDayUnixTimestamp();
    // Seconds from 1970-01-01 00:00:00 in the target's own kind of time.
    static double GetUnixTimestampFromDateTime(LocalTime target);
    static double GetUnixTimestampFromDateTime(UtcTime target);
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
    static double Seconds(std::chrono::system_clock::duration sinceEpoch);
};

}  // namespace Veltrane
