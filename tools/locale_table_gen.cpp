// Writes cli/locale_table.cpp: the Regional of every locale Qt knows, as
// the window's adapter (platform/regional_locale) fills it, so that
// tolvane-calc can do without Qt at run time. Run by
// scripts/regenerate-locales after a change to the adapter or to Qt's
// locale data:
//   locale_table_gen OUTPUT
//
// Keys: every locale's language with and without its script and
// territory, under each of the language's codes, and every language and
// territory (or script) pair whose answer differs from the lookup's
// fallback, so that the table answers as the adapter does.
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/locale_table.h"
#include "platform/regional_locale.h"

namespace {

using tolvane::Regional;
using tolvane::cli::PackCode;

// Every field of Regional, in order: a field added to Regional stops this
// from compiling until the generator writes it.
auto Fields(const Regional& r) {
  const auto& [order, shortPattern, longPattern, months, monthAbbrevs, days, dayAbbrevs, am, pm, decimal] = r;
  return std::tie(order, shortPattern, longPattern, months, monthAbbrevs, days, dayAbbrevs, am, pm, decimal);
}

struct FieldOrder {
  bool operator()(const Regional& a, const Regional& b) const { return Fields(a) < Fields(b); }
};

std::string Code(const QString& code) { return code.toStdString(); }

class Writer {
 public:
  std::uint32_t EntryOf(const Regional& r) {
    const auto [it, added] = entries_.try_emplace(r, static_cast<std::uint32_t>(entryOrder_.size()));
    if (added) entryOrder_.push_back(r);
    return it->second;
  }

  void Add(const std::string& language, const std::string& script, const std::string& territory,
           const Regional& r) {
    keys_[{PackCode(language), PackCode(script), PackCode(territory)}] = {EntryOf(r), language, script, territory};
  }

  // The entry the lookup's fallback finds for a key, or -1.
  long Fallback(const std::string& language, const std::string& script, const std::string& territory) const {
    const std::uint32_t l = PackCode(language), s = PackCode(script), t = PackCode(territory);
    for (const auto& key : {std::tuple{l, s, t}, std::tuple{l, s, 0u}, std::tuple{l, 0u, t}, std::tuple{l, 0u, 0u}}) {
      if (const auto it = keys_.find(key); it != keys_.end()) return it->second.entry;
    }
    return -1;
  }

  void AddAlias(const std::string& code, const std::string& canonical) {
    if (code != canonical) aliases_[PackCode(code)] = {code, canonical};
  }

  std::string Source();

 private:
  std::string Ref(const std::string& text) {
    const auto [it, added] = texts_.try_emplace(text, static_cast<std::uint32_t>(pool_.size()));
    if (added) pool_ += text;
    return "{" + std::to_string(it->second) + ", " + std::to_string(text.size()) + "}";
  }
  template <std::size_t N>
  std::uint32_t SetOf(const std::array<std::string, N>& names, std::map<std::array<std::string, N>, std::uint32_t>& sets,
                      std::vector<std::string>& lines) {
    const auto [it, added] = sets.try_emplace(names, static_cast<std::uint32_t>(lines.size()));
    if (added) {
      std::string line = "    {";
      for (const std::string& name : names) line += Ref(name) + ", ";
      line.resize(line.size() - 2);
      lines.push_back(line + "},\n");
    }
    return it->second;
  }

  struct Key {
    std::uint32_t entry;
    std::string language, script, territory;
  };
  std::map<Regional, std::uint32_t, FieldOrder> entries_;
  std::vector<Regional> entryOrder_;
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>, Key> keys_;
  std::map<std::uint32_t, std::pair<std::string, std::string>> aliases_;
  std::map<std::string, std::uint32_t> texts_;
  std::string pool_;
};

std::string Quoted(std::string_view code) { return code.empty() ? "0" : "PackCode(\"" + std::string(code) + "\")"; }

// The pool as string literals of about 100 bytes a line; bytes outside
// printable ASCII as three-digit octal escapes.
std::string PoolLiteral(const std::string& pool) {
  std::string out = "    \"";
  std::size_t width = 0;
  for (const char c : pool) {
    const auto byte = static_cast<unsigned char>(c);
    char escaped[8];
    if (byte == '"' || byte == '\\') std::snprintf(escaped, sizeof escaped, "\\%c", c);
    else if (byte < 0x20 || byte >= 0x7f || byte == '?') std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
    else std::snprintf(escaped, sizeof escaped, "%c", c);
    out += escaped;
    width += std::char_traits<char>::length(escaped);
    if (width >= 100) {
      out += "\"\n    \"";
      width = 0;
    }
  }
  return out + "\"";
}

std::string Writer::Source() {
  std::map<std::array<std::string, 12>, std::uint32_t> monthSets;
  std::map<std::array<std::string, 7>, std::uint32_t> daySets;
  std::vector<std::string> monthLines, dayLines;
  std::ostringstream entries;
  for (const Regional& r : entryOrder_) {
    const auto& [order, shortPattern, longPattern, months, monthAbbrevs, days, dayAbbrevs, am, pm, decimal] = r;
    entries << "    {" << static_cast<int>(order) << ", " << Ref(shortPattern) << ", " << Ref(longPattern) << ", "
            << SetOf(months, monthSets, monthLines) << ", " << SetOf(monthAbbrevs, monthSets, monthLines) << ", "
            << SetOf(days, daySets, dayLines) << ", " << SetOf(dayAbbrevs, daySets, dayLines) << ", " << Ref(am)
            << ", " << Ref(pm) << ", " << Ref(decimal) << "},\n";
  }
  std::ostringstream out;
  out << "// Generated by tools/locale_table_gen (scripts/regenerate-locales) from Qt "
      << qVersion() << "'s locale data\n// through platform/regional_locale. Do not edit.\n"
      << "#include <iterator>\n\n#include \"cli/locale_table.h\"\n\nnamespace tolvane::cli {\nnamespace {\n\n"
      << "constexpr char kPool[] =\n" << PoolLiteral(pool_) << ";\n\n"
      << "constexpr TextRef kMonthSets[][12] = {\n";
  for (const std::string& line : monthLines) out << line;
  out << "};\n\nconstexpr TextRef kDaySets[][7] = {\n";
  for (const std::string& line : dayLines) out << line;
  out << "};\n\n// order, short and long pattern, month names and abbreviations, weekday names\n"
      << "// and abbreviations, AM, PM, decimal separator\nconstexpr RegionalEntry kEntries[] = {\n"
      << entries.str() << "};\n\nconstexpr LanguageAlias kAliases[] = {\n";
  for (const auto& [packed, alias] : aliases_) {
    out << "    {" << Quoted(alias.first) << ", " << Quoted(alias.second) << "},\n";
  }
  out << "};\n\nconstexpr LocaleKey kLocales[] = {\n";
  for (const auto& [packed, key] : keys_) {
    out << "    {" << Quoted(key.language) << ", " << Quoted(key.script) << ", " << Quoted(key.territory) << ", "
        << key.entry << "},\n";
  }
  out << "};\n\n}  // namespace\n\n"
      << "constinit const LocaleTable kLocaleTable{std::string_view(kPool, std::size(kPool) - 1), kMonthSets, kDaySets,\n"
      << "                                         kEntries, kAliases, kLocales};\n\n}  // namespace tolvane::cli\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: locale_table_gen OUTPUT\n");
    return 64;
  }
  Writer writer;
  std::set<std::string> languages;
  std::set<QLocale::Language> seen;
  const auto all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  for (const QLocale& locale : all) {
    if (locale.language() == QLocale::C) continue;
    const std::string language = Code(QLocale::languageToCode(locale.language()));
    const std::string script = Code(QLocale::scriptToCode(locale.script()));
    const std::string territory = Code(QLocale::territoryToCode(locale.territory()));
    languages.insert(language);
    if (seen.insert(locale.language()).second) {
      for (const auto type : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T, QLocale::ISO639Part3}) {
        const QString code = QLocale::languageToCode(locale.language(), type);
        if (!code.isEmpty() && QLocale::codeToLanguage(code) == locale.language()) writer.AddAlias(Code(code), language);
      }
    }
    for (const auto& [s, t] : {std::pair{script, territory}, {std::string(), territory}, {script, std::string()},
                               {std::string(), std::string()}}) {
      std::string name = language;
      if (!s.empty()) name += "_" + s;
      if (!t.empty()) name += "_" + t;
      const std::optional<Regional> r = tolvane::RegionalForName(name);
      if (!r) {
        std::fprintf(stderr, "locale_table_gen: Qt lists %s but the adapter does not know it\n", name.c_str());
        return 1;
      }
      writer.Add(language, s, t, *r);
    }
  }
  // Pairs the fallback would answer otherwise than the adapter does.
  std::vector<std::string> territories, scripts;
  for (int t = 1; t <= QLocale::LastTerritory; ++t) {
    const QString code = QLocale::territoryToCode(static_cast<QLocale::Territory>(t));
    if (!code.isEmpty()) territories.push_back(Code(code));
  }
  for (int s = 1; s <= QLocale::LastScript; ++s) {
    const QString code = QLocale::scriptToCode(static_cast<QLocale::Script>(s));
    if (!code.isEmpty()) scripts.push_back(Code(code));
  }
  int added = 0;
  for (const std::string& language : languages) {
    for (const auto& [parts, isScript] : {std::pair{&territories, false}, {&scripts, true}}) {
      for (const std::string& part : *parts) {
        const std::optional<Regional> r = tolvane::RegionalForName(language + "_" + part);
        if (!r) continue;
        const std::string script = isScript ? part : std::string(), territory = isScript ? std::string() : part;
        const long fallback = writer.Fallback(language, script, territory);
        if (fallback >= 0 && fallback == writer.EntryOf(*r)) continue;
        writer.Add(language, script, territory, *r);
        ++added;
      }
    }
  }
  std::ofstream(argv[1], std::ios::binary) << writer.Source();
  std::fprintf(stderr, "locale_table_gen: %lld locales, %d pairs beyond the fallback\n",
               static_cast<long long>(all.size()), added);
  return 0;
}
