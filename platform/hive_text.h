// The text form of a registry export ("REGEDIT4"): key sections of
// "name"=data lines. HiveText reads such a file, answers what a key holds
// and changes single values, keeping every other line (comments, blank
// lines, other keys, values of other types) byte for byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_lines.h"

namespace tolvane {

inline constexpr const char* kHiveHeader = "REGEDIT4";

class HiveText {
 public:
  // nullopt when the bytes are not a registry export (no "REGEDIT4" first,
  // a line of no known kind, a malformed value). Empty bytes are an empty
  // hive.
  static std::optional<HiveText> Parse(std::string_view bytes);

  // Key paths are full ("HKEY_CURRENT_USER\\SOFTWARE\\..."); key and
  // value names match without regard to letter case.
  // True for a key with a section of its own or below it.
  bool HasKey(std::string_view keyPath) const;
  // The value's data bytes as the registry holds them (a string with its
  // zero byte); nullopt when the key or the value is missing.
  std::optional<std::string> Value(std::string_view keyPath, std::string_view name) const;

  // A key path or value name with a control byte (a line break above
  // all) has no form in the file: between brackets or quotes it would
  // end the line. Quotes and backslashes in names are escaped, and a "]"
  // inside a key path is read back to the line's last "]".
  static bool IsWritableName(std::string_view name);

  // False, and nothing changed, for a key path that is not writable.
  bool AddKey(const std::string& keyPath);
  // Stores text plus its zero byte as a string value, adding the key when
  // missing. The value keeps its place when it exists; otherwise it
  // becomes the last value of its key. Any text is stored. False, and
  // nothing changed, for a key path or name that is not writable.
  bool SetString(const std::string& keyPath, const std::string& name, const std::string& text);

  std::string Render() const { return JoinLines(lines_); }

 private:
  struct Section {
    std::string keyPath;
    std::size_t header = 0;  // line index
    std::size_t end = 0;     // line after its last value
  };
  struct Entry {
    std::size_t section = 0;  // index into sections_
    std::string name;
    std::optional<std::string> data;  // nullopt: a deletion mark ("name"=-)
    std::size_t first = 0;            // line index
    std::size_t last = 0;
  };

  bool ParseLines();
  bool ParseValue(std::size_t& line);
  std::optional<std::size_t> LastSection(std::string_view keyPath) const;
  const Entry* FindEntry(std::string_view keyPath, std::string_view name) const;
  void InsertLine(std::size_t index, std::string text);
  void Reindex();

  std::vector<TextLine> lines_;
  std::vector<Section> sections_;
  std::vector<Entry> entries_;
};

}  // namespace tolvane
