// What every fuzz target shares: a check that stops the run with a message
// (libFuzzer then keeps the input; the replay names the file), and a
// reader that cuts one input into the fields a target needs.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tolvane::fuzz {

// Set by the replay program to the corpus file being fed.
inline const char* currentInput = nullptr;

[[noreturn]] inline void Fail(const char* condition, const std::string& what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition, what.c_str());
  if (currentInput != nullptr) std::fprintf(stderr, "  input: %s\n", currentInput);
  std::abort();
}

// Leading fields of an input: single bytes, and texts that end at a zero
// byte (or at the end of the input). What is left is the main text.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}

  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }
  std::uint32_t Word() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return value;
  }
  std::string Field() {
    const std::size_t end = std::min(rest_.find('\0'), rest_.size());
    std::string field(rest_.substr(0, end));
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return field;
  }
  std::string_view Rest() const { return rest_; }

 private:
  std::string_view rest_;
};

// Printable form of a text for failure messages.
inline std::string Shown(std::string_view text) {
  std::string shown = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
      shown += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      shown += hex;
    }
  }
  return shown + "\"";
}

}  // namespace tolvane::fuzz

#define FUZZ_CHECK(condition, what)                                                   \
  do {                                                                                \
    if (!(condition)) ::tolvane::fuzz::Fail(#condition, (what), __FILE__, __LINE__); \
  } while (false)
