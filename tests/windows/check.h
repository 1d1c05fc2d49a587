// A small self-checking test harness for the programs that run where Qt
// Test is not available (Windows builds from Debian, run under Wine).
//
//   TEST_CASE(readsBackNonAsciiValue) { ... CHECK(x); CHECK_EQ(got, expected); }
//   for (const Row& row : kRows) { ROW(row.name); CHECK_EQ(...); }
//
// Every case runs; a failed check prints the case, the row, the place and
// both values, and the program exits 1 when any check failed. Arguments
// name cases to run alone. A case that finds it cannot run here calls
// SKIP(reason), which is printed and counted apart.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolvane::check {

struct Case {
  const char* name;
  void (*run)();
};

struct State {
  std::vector<Case> cases;
  const char* current = "";
  std::string row;
  int failures = 0;       // in the current case
  bool skipped = false;   // the current case
};

inline State& Current() {
  static State state;
  return state;
}

struct Registrar {
  Registrar(const char* name, void (*run)()) { Current().cases.push_back({name, run}); }
};

// The row of a table that the checks below it belong to.
class RowScope {
 public:
  explicit RowScope(std::string name) : saved_(std::move(Current().row)) { Current().row = std::move(name); }
  ~RowScope() { Current().row = std::move(saved_); }
  RowScope(const RowScope&) = delete;
  RowScope& operator=(const RowScope&) = delete;

 private:
  std::string saved_;
};

// Bytes outside printable ASCII as \xHH, so that a wrong UTF-8 byte shows.
inline std::string Quoted(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    }
  }
  return out + "\"";
}

template <typename T>
std::string Show(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Quoted(std::string_view(value));
  } else if constexpr (std::is_same_v<T, std::wstring> || std::is_same_v<T, std::u16string>) {
    std::string out = "u\"";
    for (const auto unit : value) {
      const auto code = static_cast<std::uint32_t>(unit);
      char text[12];
      if (code >= 0x20 && code < 0x7F && code != '"' && code != '\\') {
        out += static_cast<char>(code);
      } else {
        std::snprintf(text, sizeof text, "\\u%04X", static_cast<unsigned>(code));
        out += text;
      }
    }
    return out + "\"";
  } else if constexpr (requires { value.has_value(); *value; }) {
    return value ? Show(*value) : std::string("nullopt");
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(value));
  } else if constexpr (requires(std::ostream& out) { out << value; }) {
    std::ostringstream out;
    out << value;
    return out.str();
  } else {
    return "(no text form)";
  }
}

inline void Fail(const char* file, int line, const std::string& what) {
  State& state = Current();
  ++state.failures;
  std::printf("FAIL %s%s%s\n     %s:%d: %s\n", state.current, state.row.empty() ? "" : " / ", state.row.c_str(), file,
              line, what.c_str());
  std::fflush(stdout);
}

template <typename A, typename B>
bool Equal(const A& got, const B& expected, const char* gotText, const char* expectedText, const char* file,
           int line) {
  if (got == expected) return true;
  Fail(file, line,
       std::string(gotText) + " == " + expectedText + "\n       got:      " + Show(got) +
           "\n       expected: " + Show(expected));
  return false;
}

inline int RunAll(int argc, char** argv) {
  State& state = Current();
  int failed = 0;
  int passed = 0;
  int skipped = 0;
  for (const Case& c : state.cases) {
    bool chosen = argc <= 1;
    for (int i = 1; i < argc; ++i) chosen = chosen || std::string_view(argv[i]) == c.name;
    if (!chosen) continue;
    state.current = c.name;
    state.failures = 0;
    state.skipped = false;
    try {
      c.run();
    } catch (const std::exception& e) {
      Fail(__FILE__, __LINE__, std::string("exception: ") + e.what());
    } catch (...) {
      Fail(__FILE__, __LINE__, "unknown exception");
    }
    if (state.failures > 0) {
      ++failed;
    } else if (state.skipped) {
      ++skipped;
    } else {
      ++passed;
      std::printf("PASS %s\n", c.name);
    }
  }
  std::printf("Totals: %d passed, %d failed, %d skipped\n", passed, failed, skipped);
  return failed == 0 && passed + skipped > 0 ? 0 : 1;
}

}  // namespace tolvane::check

#define TOLVANE_CHECK_JOIN2(a, b) a##b
#define TOLVANE_CHECK_JOIN(a, b) TOLVANE_CHECK_JOIN2(a, b)

#define TEST_CASE(name)                                                    \
  static void name();                                                      \
  static const ::tolvane::check::Registrar name##_registrar(#name, &name); \
  static void name()

#define ROW(name) const ::tolvane::check::RowScope TOLVANE_CHECK_JOIN(row_scope_, __LINE__)(name)

// Both give whether the check held, so that a case can stop on a failed
// precondition: if (!CHECK(ok)) return;
#define CHECK(condition) \
  ((condition) ? true : (::tolvane::check::Fail(__FILE__, __LINE__, "CHECK(" #condition ")"), false))

#define CHECK_EQ(got, expected) ::tolvane::check::Equal((got), (expected), #got, #expected, __FILE__, __LINE__)

#define SKIP(reason)                                              \
  do {                                                            \
    std::printf("SKIP %s: %s\n", ::tolvane::check::Current().current, reason); \
    ::tolvane::check::Current().skipped = true;                   \
    return;                                                       \
  } while (false)

#define TEST_MAIN() \
  int main(int argc, char** argv) { return ::tolvane::check::RunAll(argc, argv); }
