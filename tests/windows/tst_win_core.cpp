// The core where a Windows build could part from the Linux one: 32-bit
// long and (on i686) size_t, the C runtime's number reading, and the
// handling of non-ASCII month names. The full tables are the Qt Test
// programs of tests/core; these cases run the same core as a Windows
// program, from calendar facts.
#include <chrono>
#include <climits>
#include <string>

#include "core/calculation.h"
#include "core/calendar.h"
#include "core/conversions.h"
#include "core/date_format.h"
#include "core/date_text.h"
#include "core/regional.h"
#include "tests/windows/check.h"

using namespace tolvane;
using namespace std::chrono;

namespace {

// Gives "year-month-day seconds" with unpadded numbers, or "none" for an empty result, so one
// string compare checks both that a date came back and what it is; for example, 2 March 2024 plus
// 3600 seconds gives "2024-3-2 3600".
std::string Ymd(std::optional<DateTime> d) {
  if (!d) return "none";
  const year_month_day ymd = DateOf(*d);
  return std::to_string(static_cast<int>(ymd.year())) + "-" + std::to_string(static_cast<unsigned>(ymd.month())) +
         "-" + std::to_string(static_cast<unsigned>(ymd.day())) + " " + std::to_string(d->seconds);
}

// A date that MakeDateTime refuses becomes a default DateTime through value_or, so a row built
// from such a date carries that value and does not stop the test.
DateTime At(int y, unsigned m, unsigned d, int h = 0) { return MakeDateTime(y, m, d, h).value_or(DateTime{}); }

// Both the full and the short name of the third month hold the non-ASCII ä, so reading "15. März"
// and "15 MÄRZ" rests on these tables; members not set here keep Regional's defaults.
Regional German() {
  Regional r;
  r.order = DateOrder::DayMonthYear;
  r.shortDatePattern = "dd.MM.yyyy";
  r.longDatePattern = "dddd, d. MMMM yyyy";
  r.monthNames = {"Januar", "Februar", "M\u00E4rz",  "April",   "Mai",      "Juni",
                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  r.monthAbbrevs = {"Jan.", "Feb.", "M\u00E4rz", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
  r.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  r.decimalSeparator = ",";
  return r;
}

// 400 Gregorian years are 146097 days, 20871 weeks: every day number of
// a cycle gives a date that gives it back, one weekday after the last.
TEST_CASE(fourHundredYearsOfDayNumbers) {
  const DateTime start = At(2000, 1, 1);
  CHECK(WeekdayOf(start) == std::chrono::Saturday);  // 1 January 2000
  int mismatches = 0;
  // The loop covers one whole cycle, and 146097 is 20871 times 7, so the weekday after the last
  // day is Saturday again and day 146097 is 1 January 2400. The sys_days comparison passes only if
  // days counts from the same epoch as std::chrono.
  for (std::int32_t n = 0; n < 146097; ++n) {
    const std::optional<DateTime> d = DateFromDays(start.days + std::int64_t{n});
    if (!d || sys_days{DateOf(*d)}.time_since_epoch().count() != start.days + n ||
        WeekdayOf(*d) != std::chrono::Saturday + std::chrono::days{n}) {
      ++mismatches;
    }
  }
  // Mismatches are counted rather than checked one by one, so a broken cycle gives one failing
  // check instead of thousands.
  CHECK_EQ(mismatches, 0);
  CHECK_EQ(Ymd(DateFromDays(start.days + std::int64_t{146097})), "2400-1-1 0");
  CHECK_EQ(DaysBetween(At(2000, 1, 1), At(2400, 1, 1)), 146097);
}

TEST_CASE(rangeEndsHold) {
  // The two constants must be exactly 1 January 100 and 31 December 9999, and one day past either
  // end gives no date.
  CHECK_EQ(At(100, 1, 1).days, kFirstDayNumber);
  CHECK_EQ(At(9999, 12, 31).days, kLastDayNumber);
  CHECK(!DateFromDays(std::int64_t{kFirstDayNumber} - 1));
  CHECK(!DateFromDays(std::int64_t{kLastDayNumber} + 1));
  CHECK(!DateFromDays(std::int64_t{INT_MAX} + 1));  // no wrap of a 32-bit long
  CHECK(!MakeDateTime(99, 12, 31));
  CHECK(!MakeDateTime(10000, 1, 1));
}

struct AddRow {
  const char* name;
  Unit unit;
  std::int32_t count;
  DateTime from;
  const char* expected;
};

TEST_CASE(addToDate) {
  // Month and year steps clamp to the month's last day: 31 January plus one month is 29 February
  // 2024, and a leap day plus one year is 28 February 2025. The INT32 extremes must give none
  // rather than wrap.
  const AddRow rows[] = {
      {"month from 31 January into a leap February", Unit::Months, 1, At(2024, 1, 31), "2024-2-29 0"},
      {"year from a leap day", Unit::Years, 1, At(2024, 2, 29), "2025-2-28 0"},
      {"quarter back over a year", Unit::Quarters, -1, At(2024, 2, 15), "2023-11-15 0"},
      {"hours over midnight", Unit::Hours, 25, At(2024, 3, 1), "2024-3-2 3600"},
      {"weeks", Unit::Weeks, 2, At(2024, 12, 25), "2025-1-8 0"},
      {"last day plus one", Unit::Days, 1, At(9999, 12, 31), "none"},
      {"first hour minus one", Unit::Hours, -1, At(100, 1, 1), "none"},
      {"9999 years is past the range", Unit::Years, 9999, At(100, 1, 1), "none"},
      {"largest count of months", Unit::Months, INT32_MAX, At(2024, 1, 1), "none"},
      {"smallest count of days", Unit::Days, INT32_MIN, At(2024, 1, 1), "none"},
  };
  for (const AddRow& row : rows) {
    ROW(row.name);
    CHECK_EQ(Ymd(AddToDate(row.unit, row.count, row.from)), std::string(row.expected));
  }
}

struct NumberRow {
  const char* name;
  const char* text;
  const char* separator;
  bool numeric;
  // The value WholeNumber should give, or nullopt when the rounded value lies outside 16 bits.
  std::optional<std::int16_t> whole;
};

// The runtime's reading of numbers is the first thing that could differ
// under another C library.
TEST_CASE(numbersReadAsOnEverySystem) {
  // Halves round to even, so 32767.5 becomes 32768, which is outside 16 bits and gives nullopt,
  // while -32768.5 becomes -32768 and stays in range. The words inf and nan and the hex form are
  // not numbers and give 0. A date is not numeric, but it gives its leading 12.
  const NumberRow rows[] = {
      {"plain", "12", ".", true, 12},
      {"exponent", "1e3", ".", true, 1000},
      {"half to even down", "2.5", ".", true, 2},
      {"half to even up", "3.5", ".", true, 4},
      {"negative half to even", "-2.5", ".", true, -2},
      {"largest double", "1.7976931348623157e308", ".", true, std::nullopt},
      {"beyond double range", "1e999", ".", false, std::nullopt},
      {"below smallest double is zero", "1e-999", ".", true, 0},
      {"just above the 16-bit range", "32767.5", ".", true, std::nullopt},
      {"bottom of the 16-bit range", "-32768.5", ".", true, -32768},
      {"infinity word: no number, so 0", "inf", ".", false, 0},
      {"nan word: no number, so 0", "nan", ".", false, 0},
      {"hex float", "0x10", ".", false, 0},
      {"comma separator", "2,5", ",", true, std::nullopt},
      {"leading number of a date", "12/15/2026", ".", false, 12},
  };
  for (const NumberRow& row : rows) {
    ROW(row.name);
    CHECK_EQ(IsNumericText(row.text, row.separator), row.numeric);
    // WholeNumber takes no separator, so it is checked only on the rows that use a dot; the comma
    // row tests IsNumericText alone.
    if (std::string_view(row.separator) == ".") CHECK_EQ(WholeNumber(row.text), row.whole);
  }
  CHECK_EQ(DecimalText(-32768), "-32768");
  // LLONG_MIN has no positive counterpart, so this checks that all of its digits come out.
  CHECK_EQ(DecimalText(LLONG_MIN), "-9223372036854775808");
  CHECK_EQ(DecimalText(LLONG_MAX), "9223372036854775807");
}

struct ReadRow {
  const char* name;
  bool german;
  const char* text;
  const char* expected;
};

TEST_CASE(dateTextsRead) {
  const Regional us;
  const Regional de = German();
  // Two-digit years split between 29, which gives 2029, and 30, which gives 1930. "1:30 PM" is
  // 13.5 hours, or 48600 seconds. The capitals row needs MÄRZ to match März even though the ä is
  // non-ASCII.
  const ReadRow rows[] = {
      {"month first", false, "3/15/2024", "2024-3-15 0"},
      {"month name", false, "March 15, 2024", "2024-3-15 0"},
      {"two-digit year 29", false, "12/31/29", "2029-12-31 0"},
      {"two-digit year 30", false, "1/1/30", "1930-1-1 0"},
      {"time PM", false, "3/15/2024 1:30 PM", "2024-3-15 48600"},
      {"ISO", false, "2024-03-15", "2024-3-15 0"},
      {"30 February", false, "2/30/2024", "none"},
      {"day first", true, "15.03.2024", "2024-3-15 0"},
      {"non-ASCII month name", true, "15. M\u00E4rz 2024", "2024-3-15 0"},
      {"non-ASCII month name in capitals", true, "15 M\u00C4RZ 2024", "2024-3-15 0"},
  };
  for (const ReadRow& row : rows) {
    ROW(row.name);
    CHECK_EQ(Ymd(ReadDateText(row.text, row.german ? de : us, 2026)), std::string(row.expected));
  }
}

TEST_CASE(datesFormatted) {
  const Regional us;
  const DateTime d = At(2024, 3, 18);
  CHECK_EQ(FormatDate(d, DateStyle::Short, us), "3/18/2024");
  // The US defaults give the medium style as day, short month name and two-digit year.
  CHECK_EQ(FormatDate(d, DateStyle::Medium, us), "18-Mar-24");
  CHECK_EQ(FormatDate(d, DateStyle::Long, us), "Monday, March 18, 2024");
  CHECK_EQ(FormatDate(At(2024, 3, 5), DateStyle::Long, German()), "Dienstag, 5. M\u00E4rz 2024");
  CHECK_EQ(FormatDate(At(100, 1, 1), DateStyle::Short, us), "1/1/0100");  // the year always in four digits
}

TEST_CASE(calculateInBothModes) {
  CalcInput in;
  in.startText = "3/15/2024";
  in.countText = "1";
  in.unit = Unit::Weekdays;
  CalcOutcome out = Calculate(in);
  CHECK(out.ok);
  // One weekday after Friday 15 March 2024 is Monday 18 March, and 31 + 29 + 18 makes it day 78...
  // day 77 counts from 31 + 29 + 17 before it, as the third line shows.
  CHECK_EQ(out.lines[0], "3/18/2024");
  CHECK_EQ(out.lines[1], "Week 11 of year 2024");
  CHECK_EQ(out.lines[2], "Day 77 of year 2024");

  // The start and the unit stay as they were, so the refusal comes from the count alone.
  in.countText = "10000";
  out = Calculate(in);
  CHECK(!out.ok);
  CHECK_EQ(out.message, Message::Number);
  CHECK_EQ(out.focus, Field::Count);

  // A fresh input, so only the start, the end and the mode differ from the defaults. End-date mode
  // gives two lines, where the add mode gives three.
  CalcInput end;
  end.startText = "1/10/2024";
  end.endDate = "1/1/2024";
  end.mode = Mode::EndDate;
  out = Calculate(end);
  CHECK(out.ok);
  CHECK_EQ(out.lineCount, 2);
  CHECK_EQ(out.lines[0], "-9 days");
  CHECK_EQ(out.lines[1], "-1 weeks and 2 days");
}

}  // namespace

TEST_MAIN()
