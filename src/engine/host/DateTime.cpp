/*
 * Keeps a point in time as one count of microseconds from the start of year 1, and works out
 * calendar and clock fields from it on demand. Text and separate fields both come in through
 * `From`, which refuses what is no real date, while arithmetic goes through `AddSeconds`, which
 * stops at the ends of the range instead of failing. The current time comes from the running
 * `Platform`, so a host must exist before it is asked for.
 */
#include "engine/host/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/host/Platform.h"

namespace Engine {
namespace {

namespace chrono = std::chrono;
using chrono::microseconds;

constexpr int LAST_YEAR = 9999;
constexpr double PER_SECOND = 1e6;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr int64_t UNIX_EPOCH = microseconds(chrono::sys_days() - FIRST_DAY).count();
// Exclusive: the first microsecond of year 10000, so the last valid count is END - 1.
constexpr int64_t END = microseconds(chrono::sys_days(chrono::year(LAST_YEAR + 1) / 1 / 1) - FIRST_DAY).count();

chrono::year_month_day Calendar(int64_t time) { return FIRST_DAY + chrono::floor<chrono::days>(microseconds(time)); }
chrono::hh_mm_ss<microseconds> TimeOfDay(int64_t time) {
  // The remainder is a time of day because a count is not negative.
  return chrono::hh_mm_ss(microseconds(time) % chrono::days(1));
}

/// Eats a text from the front.
struct Scanner {
  std::string_view rest;

  bool Take(std::string_view literal) {
    const bool matches = rest.starts_with(literal);
    if (matches) rest.remove_prefix(literal.size());
    return matches;
  }

  /// Up to four digits; -1, which fits no part of a date, when there is none.
  int Number() {
    // Stays -1 until a digit is met, which `max` then lifts to 0. A fifth digit is left in `rest`,
    // where the next separator fails to match it.
    int number = -1;
    for (int digits = 0; digits < 4 && !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; ++digits) {
      number = std::max(number, 0) * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    return number;
  }
  int NumberAfter(std::string_view separator) { return Take(separator) ? Number() : -1; }
};

}  // namespace

std::optional<DateTime> DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
  if (!within(year, 1, LAST_YEAR) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  // Catches days that pass the plain range above but not the calendar, such as April 31 or
  // February 29 in a common year.
  if (!date.ok()) return std::nullopt;
  const chrono::seconds time((hour * 60 + minute) * 60 + second);
  return DateTime(microseconds(chrono::sys_days(date) - FIRST_DAY + time).count());
}

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(UNIX_EPOCH).AddSeconds(seconds); }
DateTime DateTime::Now() { return Platform::Current().LocalNow(); }
DateTime DateTime::UtcNow() { return Platform::Current().UtcNow(); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner scanner{text};
  const int first = scanner.Number();
  // The first separator decides the order of the parts: a dash means year first, anything else is
  // read as month/day/year.
  const bool isIso = scanner.rest.starts_with('-');
  const int middle = scanner.NumberAfter(isIso ? "-" : "/");
  const int last = scanner.NumberAfter(isIso ? "-" : "/");

  int hour = 0, minute = 0, second = 0;
  // Missing or malformed parts become -1 here and are not checked one by one, since `From` refuses
  // them at the end.
  if (scanner.Take("T") || scanner.Take(" ")) {
    hour = scanner.Number();
    minute = scanner.NumberAfter(":");
    if (scanner.Take(":")) second = scanner.Number();
    if (const bool isAfternoon = scanner.Take(" PM"); isAfternoon || scanner.Take(" AM")) {
      // 12 AM becomes 0, 12 PM stays 12 and 4 PM becomes 16. An hour outside 1 to 12 makes no
      // sense with the suffix and becomes -1.
      hour = hour < 1 || hour > 12 ? -1 : hour % 12 + (isAfternoon ? 12 : 0);
    }
  }
  if (!scanner.rest.empty()) return std::nullopt;
  return isIso ? From(first, middle, last, hour, minute, second) : From(last, first, middle, hour, minute, second);
}

std::string DateTime::ToString() const {
  // The hour runs from 12 through 11: 0 gives 11 % 12 + 1 = 12, and 16 gives 27 % 12 + 1 = 4.
  // Fractions of a second are dropped.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", Month(), Day(), Year(), (Hour() + 11) % 12 + 1, Minute(),
                     Second(), Hour() < 12 ? "AM" : "PM");
}

std::string DateTime::ToIsoString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const { return static_cast<int>(Calendar(_microseconds).year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar(_microseconds).month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar(_microseconds).day()); }
int DateTime::Hour() const { return TimeOfDay(_microseconds).hours().count(); }
int DateTime::Minute() const { return TimeOfDay(_microseconds).minutes().count(); }
int DateTime::Second() const { return TimeOfDay(_microseconds).seconds().count(); }
DateTime DateTime::Date() const { return DateTime(_microseconds - TimeOfDay(_microseconds).to_duration().count()); }
double DateTime::SecondsSince(DateTime earlier) const { return (_microseconds - earlier._microseconds) / PER_SECOND; }

DateTime DateTime::AddSeconds(double seconds) const {
  // `clamp` would let a NaN through, and rounding that has no defined result.
  if (std::isnan(seconds)) return *this;
  // Clamped before rounding, so that even an infinite step fits an int64 and the sum below cannot
  // overflow.
  const int64_t step = std::llround(std::clamp<double>(seconds * PER_SECOND, -END, END));
  return DateTime(std::clamp<int64_t>(_microseconds + step, 0, END - 1));
}

}  // namespace Engine
