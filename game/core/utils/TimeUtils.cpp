/*
 * Turns the engine clock into seconds counted from 1970 on the local wall clock, shifts dates, and
 * writes them as text from patterns. Shifts by a number of seconds run through AddSeconds, which
 * holds both the step and the result to the date range. FormatDate splits a time into DateFields
 * once, then walks the pattern, hands each run of one pattern letter to FormatToken and copies the
 * rest. Nothing here keeps state between calls.
 */
#include "game/core/utils/TimeUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/text/Format.h"

namespace Veltrane {
namespace {

using namespace std::chrono;
using Duration = TimeUtils::Ticks;

// Indexed by the C weekday number, Sunday 0 to Saturday 6, so the order must stay.
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The widest step between two dates of the range, in seconds: any addition
// is first held to it, so that the tick count cannot overflow.
constexpr double kRangeSeconds = duration<double>(TimeUtils::kMaxDate - TimeUtils::kMinDate).count();

// Seconds as ticks, for a count already held within the range's width.
Duration FromSeconds(double seconds) { return duration_cast<Duration>(duration<double>(seconds)); }

TimeUtils::LocalTime ClampToRange(TimeUtils::LocalTime time) {
    return std::clamp(time, TimeUtils::kMinDate, TimeUtils::kMaxDate);
}

// An empty result means the letter is no standard pattern; FormatDate then reads it as an ordinary
// one-letter pattern, so a lone H gives the hour without padding.
std::string_view StandardPattern(char letter) {
    switch (letter) {
    case 't':
        return "HH:mm";
    case 'T':
        return "HH:mm:ss";
    case 'd':
        return "MM/dd/yyyy";
    case 'D':
        return "dddd, dd MMMM yyyy";
    case 'g':
        return "MM/dd/yyyy HH:mm";
    case 'G':
        return "MM/dd/yyyy HH:mm:ss";
    default:
        return {};
    }
}

std::string Padded(long long value, int digits) {
    return engine::Format("{0:D" + std::to_string(digits) + "}", static_cast<int64_t>(value));
}

struct DateFields {
    explicit DateFields(TimeUtils::LocalTime time) {
        // floor and not a cast, because ticks before 1970 are negative and a cast rounds toward
        // zero. Half a second before 1970 gives the day 1969-12-31 and 23:59:59.5 since midnight,
        // not a negative time of day.
        const auto day = floor<days>(time);
        date = year_month_day(day);
        weekday = std::chrono::weekday(day).c_encoding();
        const Duration sinceMidnight = time - day;
        clock = hh_mm_ss<Duration>(sinceMidnight);
        fraction = duration<double>(sinceMidnight - floor<seconds>(sinceMidnight)).count();
    }
    year_month_day date;
    unsigned weekday;
    hh_mm_ss<Duration> clock{Duration::zero()};
    double fraction;
};

// One run of the same pattern letter.
std::string FormatToken(const DateFields& f, char letter, int count) {
    const int year = static_cast<int>(f.date.year());
    const unsigned month = static_cast<unsigned>(f.date.month());
    const unsigned day = static_cast<unsigned>(f.date.day());
    const long long hour = f.clock.hours().count();
    switch (letter) {
    case 'd':
        if (count >= 4) return std::string(kDayNames[f.weekday]);
        if (count == 3) return std::string(kDayNames[f.weekday].substr(0, 3));
        return Padded(day, count);
    case 'M':
        if (count >= 4) return std::string(kMonthNames[month - 1]);
        if (count == 3) return std::string(kMonthNames[month - 1].substr(0, 3));
        return Padded(month, count);
    case 'y':
        return count <= 2 ? Padded(year % 100, count) : Padded(year, count);
    case 'H':
        return Padded(hour, count > 2 ? 2 : count);
    case 'h':
        // Midnight and noon both read 12 on the twelve-hour clock; 15 gives 3.
        return Padded(hour % 12 == 0 ? 12 : hour % 12, count > 2 ? 2 : count);
    case 'm':
        return Padded(f.clock.minutes().count(), count > 2 ? 2 : count);
    case 's':
        return Padded(f.clock.seconds().count(), count > 2 ? 2 : count);
    case 'f':
    case 'F': {
        const int digits = count > 7 ? 7 : count;
        // Cut, not rounded: 0.96 of a second with one digit gives 9, where rounding would give 10
        // and spoil the width.
        const auto scaled = static_cast<long long>(std::floor(f.fraction * std::pow(10.0, digits)));
        return Padded(scaled, digits);
    }
    case 't':
        return count == 1 ? std::string(1, hour < 12 ? 'A' : 'P') : std::string(hour < 12 ? "AM" : "PM");
    default:
        return std::string(static_cast<std::size_t>(count), letter);
    }
}

// Must name the same letters as the cases of FormatToken: one found only here would be echoed by
// the default branch, one found only there would be copied as plain text.
bool IsPatternLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 'f' || c == 'F' ||
        c == 't';
}

}  // namespace

TimeUtils::LocalTime TimeUtils::Now() { return LocalTime(floor<Ticks>(engine::Clock::Now().time_since_epoch())); }

TimeUtils::LocalTime TimeUtils::AddSeconds(LocalTime time, double seconds) {
    // NaN has no tick count and converting it to an integer is undefined, so the date is returned
    // unchanged.
    if (std::isnan(seconds)) return time;
    // For a time within the range the sum may pass the bounds but not 64 bits: at most about
    // 2.53e18 + 3.16e18 = 5.69e18 ticks, under the limit of about 9.22e18. It is then brought back
    // to the bound.
    return ClampToRange(time + FromSeconds(std::clamp(seconds, -kRangeSeconds, kRangeSeconds)));
}

double TimeUtils::GetCurrentUnixTimestamp() { return Seconds(Now() - DEFAULT_DATE_UNIX); }

double TimeUtils::GetCurrentUnixTimestampWithExtraTime(double weeks, double daysToAdd, double hoursToAdd,
                                                       double minutesToAdd, double secondsToAdd) {
    LocalTime time = Now();
    // Weeks may be fractional: 1.5 gives 10.5 days or 907,200 seconds. Each step stops at the
    // bound by itself, so a later negative step counts back from the bound.
    time = AddSeconds(time, 7.0 * weeks * 86400.0);
    time = AddSeconds(time, daysToAdd * 86400.0);
    time = AddSeconds(time, hoursToAdd * 3600.0);
    time = AddSeconds(time, minutesToAdd * 60.0);
    time = AddSeconds(time, secondsToAdd);
    return Seconds(time - DEFAULT_DATE_UNIX);
}

double TimeUtils::GetCurrentDayUnixTimestamp() {
    const LocalTime now = Now();
    const auto midnight = floor<days>(now);
    const Duration sinceMidnight = now - midnight;
    // Keeps just the part below one second: at 15:30:20.75 the result is midnight plus 0.75.
    return Seconds(midnight + (sinceMidnight - floor<seconds>(sinceMidnight)) - DEFAULT_DATE_UNIX);
}

double TimeUtils::GetUnixTimestampFromDateTime(LocalTime target) { return Seconds(target.time_since_epoch()); }

double TimeUtils::GetUnixTimestampFromDateTime(UtcTime target) { return Seconds(target.time_since_epoch()); }

TimeUtils::LocalTime TimeUtils::GetDateTimeFromUnixTime(double unixTime) {
    const double lowest = Seconds(kMinDate - DEFAULT_DATE_UNIX);
    const double highest = Seconds(kMaxDate - DEFAULT_DATE_UNIX);
    // Written as a negated test so that NaN, which fails both comparisons, is logged too.
    if (!(unixTime >= lowest && unixTime <= highest))
        engine::Log::Warning(engine::Format(
            "[TimeUtils]: Unix time {0} lies outside the years 1 to 9999; the nearest date is used.", unixTime));
    return AddSeconds(DEFAULT_DATE_UNIX, unixTime);
}

std::string TimeUtils::GetCurrentDateString(std::string_view format) { return FormatDate(Now(), format); }

std::string TimeUtils::FormatDate(LocalTime time, std::string_view format) {
    // A lone t therefore means HH:mm, while t inside a longer pattern gives A or P. The view stays
    // valid because StandardPattern returns string literals.
    if (format.size() == 1 && !StandardPattern(format[0]).empty()) format = StandardPattern(format[0]);
    const DateFields fields(time);
    std::string text;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\'' || c == '"') {
            // A quote without its partner takes the rest of the pattern; i then ends one past the
            // size and the loop stops.
            const std::size_t close = format.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            text += format.substr(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == '\\' && i + 1 < format.size()) {
            text += format[i + 1];
            i += 2;
        } else if (IsPatternLetter(c)) {
            std::size_t run = 1;
            while (i + run < format.size() && format[i + run] == c) ++run;
            text += FormatToken(fields, c, static_cast<int>(run));
            i += run;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}

}  // namespace Veltrane
