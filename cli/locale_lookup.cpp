// Reads a locale name as Qt does and finds its entry in the compiled-in
// table: language[_script][_territory] with '_' or '-' between the parts,
// letter case of the language and territory ignored, a codeset (".UTF-8")
// and a modifier ("@euro") dropped, parts after the territory ignored.
// A script or territory the table does not hold with the language falls
// back as Qt's does: first the territory is dropped, then the script; the
// generator lists every language and territory pair whose answer differs
// from that fallback.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "cli/locale_table.h"
#include "core/utf8_letters.h"

namespace tolvane::cli {
namespace {

using letters::AsciiLower;
using letters::AsciiUpper;

bool IsLetters(std::string_view s) { return std::all_of(s.begin(), s.end(), letters::IsAsciiLetter); }
bool IsDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), letters::IsDigit); }

// The next part of a name, up to '_' or '-'. An empty part ("de__AT")
// ends the name, as in Qt.
std::string_view NextPart(std::string_view& rest) {
  const std::size_t end = std::min(rest.find_first_of("_-"), rest.size());
  const std::string_view part = rest.substr(0, end);
  rest.remove_prefix(part.empty() ? rest.size() : std::min(end + 1, rest.size()));
  return part;
}

std::uint32_t PackCase(std::string_view code, char (*convert)(char)) {
  std::array<char, 4> text{};
  if (code.empty() || code.size() > text.size()) return 0;
  // An indexed loop the compiler sees bounded by the array (GCC 12 warns
  // of an overflow through std::transform that the size test rules out).
  const std::size_t size = std::min(code.size(), text.size());
  for (std::size_t i = 0; i < size; ++i) text[i] = convert(code[i]);
  return PackCode({text.data(), size});
}

std::uint32_t CanonicalLanguage(const LocaleTable& table, std::uint32_t code) {
  const auto it = std::lower_bound(table.aliases.begin(), table.aliases.end(), code,
                                   [](const LanguageAlias& a, std::uint32_t c) { return a.code < c; });
  return it != table.aliases.end() && it->code == code ? it->canonical : code;
}

const LocaleKey* Find(const LocaleTable& table, const LocaleKey& key) {
  const auto it = std::lower_bound(table.locales.begin(), table.locales.end(), key);
  return it != table.locales.end() && *it == key ? &*it : nullptr;
}

std::string Text(const LocaleTable& table, TextRef ref) { return std::string(table.pool.substr(ref.at, ref.size)); }

}  // namespace

std::optional<std::uint32_t> EntryForName(std::string_view localeName, const LocaleTable& table) {
  std::string_view rest = localeName.substr(0, localeName.find_first_of(".@"));
  const std::string_view language = NextPart(rest);
  if (!IsLetters(language)) return std::nullopt;
  LocaleKey key{CanonicalLanguage(table, PackCase(language, AsciiLower)), 0, 0, 0};
  std::string_view part = NextPart(rest);
  if (part.size() == 4 && IsLetters(part)) {
    key.script = PackCode(part);  // as written: Qt knows "Latn", not "latn"
    part = NextPart(rest);
  }
  if ((part.size() == 2 && IsLetters(part)) || (part.size() == 3 && IsDigits(part))) {
    key.territory = PackCase(part, AsciiUpper);
  }
  const LocaleKey tries[] = {key, {key.language, key.script, 0, 0}, {key.language, 0, key.territory, 0},
                             {key.language, 0, 0, 0}};
  for (const LocaleKey& k : tries) {
    if (const LocaleKey* found = Find(table, k)) return found->entry;
  }
  return std::nullopt;
}

// Every field of Regional is named here: a field added to it stops this
// from compiling until the table and its generator carry the field too.
Regional RegionalOfEntry(const LocaleTable& table, std::uint32_t entry) {
  const RegionalEntry& e = table.entries[entry];
  Regional r;
  auto& [order, shortPattern, longPattern, months, monthAbbrevs, days, dayAbbrevs, am, pm, decimal] = r;
  order = static_cast<DateOrder>(e.order);
  shortPattern = Text(table, e.shortDatePattern);
  longPattern = Text(table, e.longDatePattern);
  for (std::size_t i = 0; i < months.size(); ++i) {
    months[i] = Text(table, table.monthSets[e.monthNames][i]);
    monthAbbrevs[i] = Text(table, table.monthSets[e.monthAbbrevs][i]);
  }
  for (std::size_t i = 0; i < days.size(); ++i) {
    days[i] = Text(table, table.daySets[e.dayNames][i]);
    dayAbbrevs[i] = Text(table, table.daySets[e.dayAbbrevs][i]);
  }
  am = Text(table, e.amText);
  pm = Text(table, e.pmText);
  decimal = Text(table, e.decimalSeparator);
  return r;
}

std::optional<Regional> RegionalForName(std::string_view localeName, const LocaleTable& table) {
  const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
  if (base == "C" || base == "POSIX") return Regional{};
  const std::optional<std::uint32_t> entry = EntryForName(localeName, table);
  if (!entry) return std::nullopt;
  return RegionalOfEntry(table, *entry);
}

namespace {

// The first of the variables that is set and not empty.
std::string_view FirstSet(std::initializer_list<const char*> variables) {
  for (const char* variable : variables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

Regional EnvironmentRegional() {
  const std::optional<std::uint32_t> time = EntryForName(FirstSet({"LC_ALL", "LC_TIME", "LANG"}));
  Regional r = time ? RegionalOfEntry(kLocaleTable, *time) : Regional{};
  const std::optional<std::uint32_t> numbers = EntryForName(FirstSet({"LC_ALL", "LC_NUMERIC", "LANG"}));
  if (numbers) {
    r.decimalSeparator = Text(kLocaleTable, kLocaleTable.entries[*numbers].decimalSeparator);
  } else {
    r.decimalSeparator = Regional{}.decimalSeparator;
  }
  return r;
}

}  // namespace tolvane::cli
