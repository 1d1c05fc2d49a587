#include "platform/hive_text.h"

#include <algorithm>
#include <cstdint>

namespace tolvane {

namespace {


// A quoted text from pos (at the opening quote) to just past the closing
// one. \\ and \" are escapes; a backslash before anything else is kept as
// written, as hand-written files often have it.
bool ReadQuoted(std::string_view s, std::size_t& pos, std::string& out) {
  if (pos >= s.size() || s[pos] != '"') return false;
  for (++pos; pos < s.size(); ++pos) {
    const char c = s[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"')) ++pos;
    out += s[pos];
  }
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "xx,xx,..." (possibly empty) to bytes.
bool ReadHexList(std::string_view s, std::string& out) {
  s = TrimBlanks(s);
  if (s.empty()) return true;
  std::size_t start = 0;
  while (start <= s.size()) {
    const std::size_t comma = std::min(s.find(',', start), s.size());
    const std::string_view token = TrimBlanks(s.substr(start, comma - start));
    if (token.empty() || token.size() > 2) return false;
    int value = 0;
    for (const char c : token) {
      if (HexDigit(c) < 0) return false;
      value = value * 16 + HexDigit(c);
    }
    out += static_cast<char>(value);
    start = comma + 1;
  }
  return true;
}

// dword:xxxxxxxx, stored little-endian as the registry keeps it.
bool ReadDword(std::string_view s, std::string& out) {
  s = TrimBlanks(s);
  if (s.empty() || s.size() > 8) return false;
  std::uint32_t value = 0;
  for (const char c : s) {
    if (HexDigit(c) < 0) return false;
    value = value * 16 + static_cast<std::uint32_t>(HexDigit(c));
  }
  for (int i = 0; i < 4; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
  return true;
}

// The data after "=": a quoted string, hex:/hex(n): bytes, dword: or "-".
bool ReadData(std::string_view s, std::optional<std::string>& data) {
  s = TrimBlanks(s);
  if (s == "-") {
    data.reset();
    return true;
  }
  std::string bytes;
  if (!s.empty() && s.front() == '"') {
    std::size_t pos = 0;
    if (!ReadQuoted(s, pos, bytes) || !TrimBlanks(s.substr(pos)).empty()) return false;
    bytes += '\0';
  } else if (s.starts_with("dword:")) {
    if (!ReadDword(s.substr(6), bytes)) return false;
  } else if (s.starts_with("hex") && s.find(':') != std::string_view::npos) {
    const std::string_view kind = s.substr(3, s.find(':') - 3);
    const bool typed = kind.size() > 2 && kind.front() == '(' && kind.back() == ')';
    if (!kind.empty() && !typed) return false;
    if (!ReadHexList(s.substr(s.find(':') + 1), bytes)) return false;
  } else {
    return false;
  }
  data = std::move(bytes);
  return true;
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

bool HasControlBytes(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return true;
  }
  return false;
}

// A string value as one line. A text with line breaks or other control
// bytes cannot stand between quotes, so it goes as the bytes of a string
// value (hex(1)), which reads back the same.
std::string ValueLine(const std::string& name, const std::string& text) {
  const std::string left = name.empty() ? "@=" : Quote(name) + "=";
  if (!HasControlBytes(text)) return left + Quote(text);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string line = left + "hex(1):";
  const std::string bytes = text + '\0';
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto u = static_cast<unsigned char>(bytes[i]);
    if (i > 0) line += ',';
    line += kDigits[u >> 4];
    line += kDigits[u & 0xF];
  }
  return line;
}

}  // namespace

std::optional<HiveText> HiveText::Parse(std::string_view bytes) {
  HiveText hive;
  hive.lines_ = SplitLines(bytes);
  if (!hive.ParseLines()) return std::nullopt;
  return hive;
}

bool HiveText::ParseLines() {
  sections_.clear();
  entries_.clear();
  std::size_t i = 0;
  while (i < lines_.size() && TrimBlanks(lines_[i].text).empty()) ++i;
  if (i == lines_.size()) return true;
  const std::string_view header = WithoutBom(lines_[i].text);
  if (TrimBlanks(header) != kHiveHeader) return false;
  for (++i; i < lines_.size();) {
    const std::string_view text = TrimBlanks(lines_[i].text);
    if (text.empty() || text.front() == ';') {
      ++i;
    } else if (text.front() == '[') {
      if (text.back() != ']') return false;
      sections_.push_back({std::string(text.substr(1, text.size() - 2)), i, i + 1});
      ++i;
    } else if ((text.front() == '"' || text.front() == '@') && !sections_.empty()) {
      if (!ParseValue(i)) return false;
    } else {
      return false;
    }
  }
  return true;
}

// One value from line i on; hex data may go on over lines ending in "\".
// Leaves i on the line after the value.
bool HiveText::ParseValue(std::size_t& i) {
  Entry entry{sections_.size() - 1, {}, {}, i, i};
  const std::string_view text = TrimBlanks(lines_[i].text);
  std::size_t pos = 0;
  if (text.front() == '@') {
    pos = 1;
  } else if (!ReadQuoted(text, pos, entry.name)) {
    return false;
  }
  const std::size_t equals = text.find_first_not_of(" \t", pos);
  if (equals == std::string_view::npos || text[equals] != '=') return false;
  std::string data(TrimBlanks(text.substr(equals + 1)));
  if (data.starts_with("hex")) {
    while (!data.empty() && data.back() == '\\' && entry.last + 1 < lines_.size()) {
      data.pop_back();
      data += TrimBlanks(lines_[++entry.last].text);
    }
  }
  if (!ReadData(data, entry.data)) return false;
  sections_.back().end = entry.last + 1;
  entries_.push_back(std::move(entry));
  i = entries_.back().last + 1;
  return true;
}

bool HiveText::HasKey(std::string_view keyPath) const {
  for (const Section& section : sections_) {
    const std::string_view path = section.keyPath;
    if (EqualsNoCase(path, keyPath)) return true;
    if (path.size() > keyPath.size() && path[keyPath.size()] == '\\' &&
        EqualsNoCase(path.substr(0, keyPath.size()), keyPath)) {
      return true;
    }
  }
  return false;
}

std::optional<std::size_t> HiveText::LastSection(std::string_view keyPath) const {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    if (EqualsNoCase(sections_[i].keyPath, keyPath)) found = i;
  }
  return found;
}

// The last mention counts, as when the file is imported.
const HiveText::Entry* HiveText::FindEntry(std::string_view keyPath, std::string_view name) const {
  const Entry* found = nullptr;
  for (const Entry& entry : entries_) {
    if (EqualsNoCase(sections_[entry.section].keyPath, keyPath) && EqualsNoCase(entry.name, name)) {
      found = &entry;
    }
  }
  return found;
}

std::optional<std::string> HiveText::Value(std::string_view keyPath, std::string_view name) const {
  const Entry* entry = FindEntry(keyPath, name);
  if (entry == nullptr) return std::nullopt;
  return entry->data;
}

void HiveText::InsertLine(std::size_t index, std::string text) {
  const std::string eol = FirstEol(lines_);
  if (index > 0 && lines_[index - 1].eol.empty()) lines_[index - 1].eol = eol;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), TextLine{std::move(text), eol});
}

void HiveText::Reindex() { ParseLines(); }

bool HiveText::IsWritableName(std::string_view name) { return !HasControlBytes(name); }

bool HiveText::AddKey(const std::string& keyPath) {
  if (!IsWritableName(keyPath)) return false;
  if (LastSection(keyPath)) return true;
  const bool hasHeader = std::any_of(lines_.begin(), lines_.end(),
                                     [](const TextLine& line) { return !TrimBlanks(line.text).empty(); });
  if (!hasHeader) InsertLine(0, kHiveHeader);
  if (!TrimBlanks(lines_.back().text).empty()) InsertLine(lines_.size(), "");
  InsertLine(lines_.size(), "[" + keyPath + "]");
  Reindex();
  return true;
}

bool HiveText::SetString(const std::string& keyPath, const std::string& name, const std::string& text) {
  if (!IsWritableName(keyPath) || !IsWritableName(name)) return false;
  if (const Entry* entry = FindEntry(keyPath, name)) {
    const auto first = static_cast<std::ptrdiff_t>(entry->first);
    const auto last = static_cast<std::ptrdiff_t>(entry->last);
    lines_[entry->first] = TextLine{ValueLine(name, text), lines_[entry->last].eol};
    lines_.erase(lines_.begin() + first + 1, lines_.begin() + last + 1);
  } else {
    AddKey(keyPath);
    InsertLine(sections_[*LastSection(keyPath)].end, ValueLine(name, text));
  }
  Reindex();
  return true;
}

}  // namespace tolvane
