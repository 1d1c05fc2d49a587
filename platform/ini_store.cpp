#include "platform/ini_store.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/text_lines.h"

namespace tolvane {

namespace {

// A file's own line ends are kept; a new file gets the system's, as the
// Windows profile functions write it.
#ifdef _WIN32
constexpr std::string_view kPlatformEol = "\r\n";
#else
constexpr std::string_view kPlatformEol = "\n";
#endif

// The section name of a "[name]" line, blanks inside the brackets ignored;
// a byte-order mark that an editor put ahead of the first line is no part
// of it.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = TrimBlanks(WithoutBom(line));
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view text;
};

// A "key = text" line; comments and lines without "=" are none.
std::optional<KeyLine> ParseKeyLine(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return KeyLine{TrimBlanks(line.substr(0, equals)), TrimStart(line.substr(equals + 1), " \t")};
}

// Where a section sits: its header line and the line after its last key
// line (the place for a new key). header is npos when it is missing.
struct SectionSpan {
  std::size_t header = std::string::npos;
  std::size_t end = 0;
};

SectionSpan FindSection(const std::vector<TextLine>& lines, std::string_view section) {
  SectionSpan span;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i].text);
    if (!name) {
      if (span.header != std::string::npos && ParseKeyLine(lines[i].text)) span.end = i + 1;
      continue;
    }
    if (span.header != std::string::npos) break;
    if (EqualsNoCase(*name, section)) span = {i, i + 1};
  }
  return span;
}

std::optional<std::size_t> FindKey(const std::vector<TextLine>& lines, SectionSpan span,
                                   std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto parsed = ParseKeyLine(lines[i].text);
    if (parsed && EqualsNoCase(parsed->key, key)) return i;
  }
  return std::nullopt;
}

// Inserts a line at index, giving an unterminated line before it an end.
void InsertLine(std::vector<TextLine>& lines, std::size_t index, std::string text,
                const std::string& eol) {
  if (index > 0 && lines[index - 1].eol.empty()) lines[index - 1].eol = eol;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), TextLine{std::move(text), eol});
}

void SetKeyLine(std::vector<TextLine>& lines, const std::string& section, const std::string& key,
                const std::string& text) {
  const std::string eol = FirstEol(lines, kPlatformEol);
  // A text holds one line: a line break pasted into a field would start a
  // line of its own in the file, which no read gives back.
  std::string line = key + "=" + text.substr(0, text.find_first_of("\r\n"));
  const SectionSpan span = FindSection(lines, section);
  if (span.header == std::string::npos) {
    if (!lines.empty() && !TrimBlanks(lines.back().text).empty()) InsertLine(lines, lines.size(), "", eol);
    InsertLine(lines, lines.size(), "[" + section + "]", eol);
    InsertLine(lines, lines.size(), std::move(line), eol);
  } else if (const auto index = FindKey(lines, span, key)) {
    lines[*index].text = std::move(line);
  } else {
    InsertLine(lines, span.end, std::move(line), eol);
  }
}

// The key's text, nullopt when the section or the key is missing.
std::optional<std::string> ProfileTextFound(std::string_view bytes, std::string_view section, std::string_view key) {
  const std::vector<TextLine> lines = SplitLines(bytes);
  const SectionSpan span = FindSection(lines, section);
  if (span.header == std::string::npos) return std::nullopt;
  const auto index = FindKey(lines, span, key);
  if (!index) return std::nullopt;
  return std::string(ParseKeyLine(lines[*index].text)->text);
}

}  // namespace

std::string ProfileTextIn(std::string_view bytes, std::string_view section, std::string_view key,
                          const std::string& defaultText) {
  return ProfileTextFound(bytes, section, key).value_or(defaultText);
}

std::string WithProfileText(std::string_view bytes, const std::string& section, const std::string& key,
                            const std::string& text) {
  std::vector<TextLine> lines = SplitLines(bytes);
  SetKeyLine(lines, section, key, text);
  return JoinLines(lines);
}

std::string GetProfileText(const std::string& section, const std::string& key,
                           const std::string& defaultText, const std::string& fileName, std::size_t* storedBytes) {
  const FileBytes file = ReadFileBytes(fileName);
  std::optional<std::string> found;
  if (file.state == FileBytes::State::Read) found = ProfileTextFound(file.bytes, section, key);
  if (storedBytes != nullptr) *storedBytes = found ? found->size() : 0;
  return std::string(Utf8Prefix(found ? *found : defaultText, kProfileReadLimit));
}

bool WriteProfileText(const std::string& section, const std::string& key, const std::string& text,
                      const std::string& fileName, std::chrono::milliseconds lockWait) {
  return !WriteProfileTexts(section, {{key, text}}, fileName, lockWait);
}

FileProblem WriteProfileTexts(const std::string& section, const ProfileTexts& texts, const std::string& fileName,
                              std::chrono::milliseconds lockWait) {
  const SettingsFileLock lock(fileName, false, lockWait);
  if (!lock.Locked()) return lock.Problem();
  FileProblem problem{FileProblem::Kind::System, fileName, fileName, {}};
  const FileBytes file = ReadFileBytes(fileName);
  if (file.state == FileBytes::State::Unreadable) {
    if (file.folder) problem.kind = FileProblem::Kind::Folder;
    problem.detail = file.reason;
    return problem;
  }
  std::string bytes = file.bytes;
  for (const auto& [key, text] : texts) bytes = WithProfileText(bytes, section, key, text);
  if (!ReplaceFileAtomically(fileName, bytes, false, &problem.detail)) return problem;
  return {};
}

}  // namespace tolvane
