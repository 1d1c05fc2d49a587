// bench/batch's yardstick: the least a program can do for the weekday job
// and still print tolvane-calc's three fields byte for byte. It reads
// lines of YYYY-MM-DD<TAB>10<TAB>Weekdays, walks ten weekdays with integer
// arithmetic and writes M/d/yyyy, the calendar week and the day of the
// year, as tolvane-calc --locale en_US --batch does. No locale, no options,
// no checks beyond the job's: for dates 1000..9999 and those lines only.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's
// days_from_civil).
std::int32_t DaysFromCivil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);                  // [0, 399]
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
  return era * 146097 + static_cast<std::int32_t>(doe) - 719468;
}

struct Civil {
  int y;
  unsigned m, d;
};

Civil CivilFromDays(std::int32_t z) {
  z += 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);               // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);           // [0, 365]
  const unsigned mp = (5 * doy + 2) / 153;                                // [0, 11]
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;                        // [1, 31]
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;                           // [1, 12]
  return {static_cast<int>(yoe) + era * 400 + (m <= 2), m, d};
}

// n weekdays on from day; Monday to Friday are weekdays.
std::int32_t AddWeekdays(std::int32_t day, int n) {
  int monday0 = ((day + 3) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; [0, 6], 0 Monday
  if (monday0 >= 5) {           // from a weekend, as from the Friday before
    day -= monday0 - 4;
    monday0 = 4;
  }
  const int rest = n % 5;
  return day + n / 5 * 7 + rest + (monday0 + rest >= 5 ? 2 : 0);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// [0, 99] without leading zero.
char* Small(char* p, unsigned n) {
  if (n >= 10) *p++ = kDigitPairs[2 * n];
  *p++ = kDigitPairs[2 * n + 1];
  return p;
}

// [100, 366] or a smaller number without leading zeros.
char* Number(char* p, unsigned n) {
  if (n >= 100) {
    *p++ = static_cast<char>('0' + n / 100);
    std::memcpy(p, kDigitPairs + 2 * (n % 100), 2);
    return p + 2;
  }
  return Small(p, n);
}

// [1000, 9999].
char* Year(char* p, unsigned y) {
  std::memcpy(p, kDigitPairs + 2 * (y / 100), 2);
  std::memcpy(p + 2, kDigitPairs + 2 * (y % 100), 2);
  return p + 4;
}

unsigned Digits(const char* p, int n) {
  unsigned v = 0;
  for (int i = 0; i < n; ++i) v = v * 10 + static_cast<unsigned>(p[i] - '0');
  return v;
}

char* Answer(const char* line, char* p) {
  const std::int32_t day = AddWeekdays(DaysFromCivil(static_cast<int>(Digits(line, 4)), Digits(line + 5, 2),
                                                     Digits(line + 8, 2)),
                                       10);
  const Civil c = CivilFromDays(day);
  const std::int32_t first = DaysFromCivil(c.y, 1, 1);
  const auto dayOfYear = static_cast<unsigned>(day - first);
  const auto sunday0 = static_cast<unsigned>(((first + 4) % 7 + 7) % 7);  // of 1 January; 0 Sunday
  const auto year = static_cast<unsigned>(c.y);
  p = Small(p, c.m);
  *p++ = '/';
  p = Small(p, c.d);
  *p++ = '/';
  p = Year(p, year);
  std::memcpy(p, "\tWeek ", 6);
  p = Small(p + 6, (dayOfYear + sunday0) / 7);
  std::memcpy(p, " of year ", 9);
  p = Year(p + 9, year);
  std::memcpy(p, "\tDay ", 5);
  p = Number(p + 5, dayOfYear);
  std::memcpy(p, " of year ", 9);
  p = Year(p + 9, year);
  *p++ = '\n';
  return p;
}

bool WriteAll(const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(STDOUT_FILENO, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace

int main() {
  constexpr std::size_t kBlock = std::size_t{256} << 10;
  std::vector<char> in(kBlock), out(kBlock * 3);
  std::size_t kept = 0;
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, in.data() + kept, kBlock - kept);
    if (n <= 0) break;
    const char* line = in.data();
    const char* end = in.data() + kept + n;
    char* p = out.data();
    for (const char* feed; (feed = static_cast<const char*>(std::memchr(line, '\n', end - line))) != nullptr;
         line = feed + 1) {
      p = Answer(line, p);
    }
    if (!WriteAll(out.data(), static_cast<std::size_t>(p - out.data()))) return 74;
    kept = static_cast<std::size_t>(end - line);
    std::memmove(in.data(), line, kept);
  }
  return 0;
}
