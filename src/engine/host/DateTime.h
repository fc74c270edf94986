#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A reading of a wall clock, to the microsecond, in no particular time zone. It lies in the years 1 to 9999, and
/// arithmetic stops at those ends. The default is the earliest there is.
class DateTime {
 public:
  constexpr DateTime() = default;
  /// None unless it is a real date and time of day.
  static std::optional<DateTime> From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixSeconds(double seconds);
  /// The host's clock, in local time and in UTC.
  static DateTime Now();
  static DateTime UtcNow();

  /// Reads what `ToString` and `ToIsoString` write; the time of day, or its seconds, may be left out.
  static std::optional<DateTime> Parse(std::string_view text);
  /// The general en-US form: "12/17/2026 4:47:13 PM".
  std::string ToString() const;
  /// "2026-12-17T16:47:13".
  std::string ToIsoString() const;

  int Year() const;
  /// From 1.
  int Month() const;
  /// Of the month, from 1.
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// The midnight that begins this day.
  DateTime Date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  /// Negative when `earlier` is not. Too large for an int when it is far away: cut it with `TruncateToInt`.
  double SecondsSince(DateTime earlier) const;
  double MinutesSince(DateTime earlier) const { return SecondsSince(earlier) / 60; }
  double DaysSince(DateTime earlier) const { return MinutesSince(earlier) / (24 * 60); }

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit constexpr DateTime(int64_t microseconds) : _microseconds(microseconds) {}

  int64_t _microseconds = 0;  // Since the year 1 began.
};

}  // namespace Engine
