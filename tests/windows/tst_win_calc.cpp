// tolvane-calc as a Windows program, run as a separate process: its
// arguments arrive as UTF-16 and are read as UTF-8 (non-ASCII month
// names), standard input and output carry bytes as they are (no CR LF
// added or taken away), large batches cross the read buffer without the
// POSIX poll(), and the exit codes are those of every other system.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/windows/check.h"
#include "tests/windows/win_fixtures.h"

using namespace tolvane::test;

namespace {

struct Result {
  long exitCode = -1;
  std::string out;
  std::string err;
};

std::wstring CalcPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  path.resize(path.find_last_of(L'\\') + 1);
  for (const char c : std::string(TOLVANE_CALC_RELATIVE)) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return path;
}

std::string ReadAllFrom(HANDLE pipe) {
  std::string bytes;
  char block[65536];
  DWORD got = 0;
  while (ReadFile(pipe, block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
  return bytes;
}

// A pipe whose one end the child inherits.
struct Pipe {
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  explicit Pipe(bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    CreatePipe(&read, &write, &inherit, 0);
    SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
  }
};

// The PATH without the folders that hold a file of the given name, for
// as long as it lives: the programs started meanwhile inherit it.
class PathWithout {
 public:
  explicit PathWithout(const std::wstring& file) {
    const DWORD size = GetEnvironmentVariableW(L"PATH", nullptr, 0);
    saved_.resize(size);
    saved_.resize(GetEnvironmentVariableW(L"PATH", saved_.data(), size));
    std::wstring kept;
    std::size_t start = 0;
    while (start <= saved_.size()) {
      const std::size_t end = std::min(saved_.find(L';', start), saved_.size());
      const std::wstring folder = saved_.substr(start, end - start);
      if (!folder.empty() && !std::filesystem::exists(std::filesystem::path(folder) / file)) {
        kept += (kept.empty() ? L"" : L";") + folder;
      }
      start = end + 1;
    }
    SetEnvironmentVariableW(L"PATH", kept.c_str());
  }
  ~PathWithout() { SetEnvironmentVariableW(L"PATH", saved_.c_str()); }
  PathWithout(const PathWithout&) = delete;
  PathWithout& operator=(const PathWithout&) = delete;

 private:
  std::wstring saved_;
};

// Runs tolvane-calc with args (UTF-8, given to it as UTF-16), input on
// its standard input.
Result Run(const std::vector<std::u8string>& args, const std::string& input = {}) {
  std::wstring line = L"\"" + CalcPath() + L"\"";
  for (const std::u8string& arg : args) {
    const std::string utf8(arg.begin(), arg.end());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), units);
    line += L" \"" + wide + L"\"";
  }
  Pipe in(true);
  Pipe out(false);
  Pipe err(false);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.read;
  startup.hStdOutput = out.write;
  startup.hStdError = err.write;
  PROCESS_INFORMATION process{};
  Result result;
  const BOOL started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                                      &process);
  CloseHandle(in.read);
  CloseHandle(out.write);
  CloseHandle(err.write);
  if (!started) {
    CloseHandle(in.write);
    CloseHandle(out.read);
    CloseHandle(err.read);
    result.err = "cannot start tolvane-calc";
    return result;
  }
  // Input, output and errors at once: a large batch fills every pipe.
  std::thread writer([&] {
    std::size_t done = 0;
    DWORD written = 0;
    while (done < input.size() &&
           WriteFile(in.write, input.data() + done, static_cast<DWORD>(input.size() - done), &written, nullptr)) {
      done += written;
    }
    CloseHandle(in.write);
  });
  std::thread errors([&] { result.err = ReadAllFrom(err.read); });
  result.out = ReadAllFrom(out.read);
  writer.join();
  errors.join();
  CloseHandle(out.read);
  CloseHandle(err.read);
  if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitCode = static_cast<long>(code);
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return result;
}

struct OneRow {
  const char* name;
  std::vector<std::u8string> args;
  std::u8string out;
};

TEST_CASE(nonAsciiArgumentsAndOutput) {
  const OneRow rows[] = {
      {"English, bytes as on Linux", {u8"3/13/2024", u8"10", u8"Weekdays"},
       u8"3/27/2024\nWeek 12 of year 2024\nDay 86 of year 2024\n"},
      {"German month name in", {u8"-l", u8"de_DE", u8"15. M\u00E4rz 2024", u8"1", u8"w"},
       u8"18.03.2024\nWeek 11 of year 2024\nDay 77 of year 2024\n"},
      {"French month names in and out", {u8"-l", u8"fr_FR", u8"--format", u8"long", u8"1 F\u00C9VRIER 2024", u8"0", u8"d"},
       u8"jeudi 1 f\u00E9vrier 2024\nWeek 4 of year 2024\nDay 31 of year 2024\n"},
      {"Russian month name", {u8"-l", u8"ru_RU", u8"15 \u043C\u0430\u0440\u0442\u0430 2024", u8"1", u8"d"},
       u8"16.03.2024\nWeek 10 of year 2024\nDay 75 of year 2024\n"},
      {"distance", {u8"--end", u8"1/1/2024", u8"1/31/2024"}, u8"30 days\n4 weeks and 2 days\n"},
  };
  for (const OneRow& row : rows) {
    ROW(row.name);
    const Result r = Run(row.args);
    CHECK_EQ(r.err, "");
    CHECK_EQ(r.out, Bytes(row.out));
    CHECK_EQ(r.exitCode, 0L);
  }
}

TEST_CASE(batchReadsCrLfAsLf) {
  const std::string lf = "3/15/2024\t10\tWeekdays\n\n1/10/2024\t1/1/2024\n";
  std::string crlf;
  for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Result fromLf = Run({u8"--locale", u8"en_US", u8"--batch"}, lf);
  const Result fromCrlf = Run({u8"--locale", u8"en_US", u8"--batch"}, crlf);
  CHECK_EQ(fromLf.out, "3/29/2024\tWeek 12 of year 2024\tDay 88 of year 2024\n\n-9 days\t-1 weeks and 2 days\n");
  CHECK_EQ(fromCrlf.out, fromLf.out);
  CHECK_EQ(fromCrlf.exitCode, 0L);
}

// Several times the 256 KiB read buffer through a pipe: lines cut at the
// block ends stay whole, and every answer stays with its line.
TEST_CASE(largeBatchCrossesTheReadBuffer) {
  constexpr int kPairs = 40000;
  const std::string friday = "3/15/2024\t1\tWeekdays\n";
  const std::string january = "1/1/2024\t1/31/2024\r\n";
  std::string input;
  for (int i = 0; i < kPairs; ++i) input += friday + january;
  const Result r = Run({u8"--locale", u8"en_US", u8"--batch"}, input);
  CHECK_EQ(r.exitCode, 0L);
  std::string expected;
  for (int i = 0; i < kPairs; ++i) {
    expected += "3/18/2024\tWeek 11 of year 2024\tDay 77 of year 2024\n30 days\t4 weeks and 2 days\n";
  }
  CHECK(r.out == expected);
  CHECK_EQ(r.out.size(), expected.size());
}

struct ExitRow {
  const char* name;
  std::vector<std::u8string> args;
  long exitCode;
  std::string errStart;
};

TEST_CASE(exitCodesAndMessages) {
  const ExitRow rows[] = {
      {"date rejected", {u8"2/30/2024", u8"1", u8"d"}, 2, "Please enter a valid date"},
      {"beyond the range", {u8"12/31/9999", u8"1", u8"d"}, 3, ""},
      {"unknown locale", {u8"-l", u8"xx_YY", u8"1/1/2024", u8"1", u8"d"}, 64, "tolvane-calc: unknown locale: xx_YY"},
      {"missing holiday file", {u8"--holidays", u8"C:\\no such folder\\h.txt", u8"2024-03-15", u8"1", u8"w"}, 66,
       "tolvane-calc: "},
  };
  for (const ExitRow& row : rows) {
    ROW(row.name);
    const Result r = Run(row.args);
    CHECK_EQ(r.exitCode, row.exitCode);
    CHECK_EQ(r.out, "");
    CHECK(r.err.starts_with(row.errStart));
  }
}

TEST_CASE(holidayFilesRead) {
  const std::filesystem::path text = std::filesystem::temp_directory_path() /
                                     ("tolvane-holidays-" + std::to_string(GetCurrentProcessId()) + ".txt");
  {
    std::ofstream out(text, std::ios::binary);
    out << "# Easter Monday\r\n2024-04-01\r\n";
  }
  const std::u8string path = text.u8string();
  const Result r = Run({u8"--holidays", path, u8"2024-03-29", u8"1", u8"w"});
  CHECK_EQ(r.out, "4/2/2024\nWeek 13 of year 2024\nDay 92 of year 2024\n");
  CHECK_EQ(r.exitCode, 0L);
  std::filesystem::remove(text);

  // iCalendar files are read through libical.dll where the program finds
  // it (beside it in the packages, on the PATH in these tests); where it
  // finds none, the message says so.
  const std::filesystem::path ics =
      std::filesystem::temp_directory_path() / ("tolvane-" + std::to_string(GetCurrentProcessId()) + ".ics");
  {
    std::ofstream out(ics, std::ios::binary);
    out << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:1@t\r\n"
           "DTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20240401\r\nSUMMARY:Easter Monday\r\n"
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
  }
  if (HMODULE library = LoadLibraryW(L"libical.dll")) {
    FreeLibrary(library);
    const Result read = Run({u8"--holidays", ics.u8string(), u8"2024-03-29", u8"1", u8"w"});
    // the same day as the plain list with the same holiday gives above
    CHECK_EQ(read.out, "4/2/2024\nWeek 13 of year 2024\nDay 92 of year 2024\n");
    CHECK_EQ(read.exitCode, 0L);
  } else {
    std::fputs("note: no libical.dll on the PATH: the iCalendar file is not read here\n", stderr);
  }
  {
    const PathWithout hidden(L"libical.dll");
    const Result noLibrary = Run({u8"--holidays", ics.u8string(), u8"2024-03-29", u8"1", u8"w"});
    CHECK_EQ(noLibrary.exitCode, 66L);
    CHECK(noLibrary.err.find("cannot read iCalendar files: libical.dll cannot be loaded") != std::string::npos);
  }
  std::filesystem::remove(ics);
}

// A holiday file in a folder whose name the ANSI code page cannot hold:
// read through the wide-character functions, as every user's profile
// folder with an accent needs.
TEST_CASE(holidayFileInNonAsciiFolder) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       std::filesystem::path(u8"Daten-" + std::u8string(u8"J\u00fcrgen \u65e5\u4ed8-")) /
                                       std::to_string(GetCurrentProcessId());
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / std::filesystem::path(u8"feiertage-\u00e9t\u00e9.txt");
  {
    std::ofstream out(file, std::ios::binary);
    out << "2024-04-01\r\n";
  }
  const Result r = Run({u8"--holidays", file.u8string(), u8"2024-03-29", u8"1", u8"w"});
  CHECK_EQ(r.err, "");
  CHECK_EQ(r.out, "4/2/2024\nWeek 13 of year 2024\nDay 92 of year 2024\n");
  CHECK_EQ(r.exitCode, 0L);
  // A folder there is refused by its kind, not misread as missing.
  const Result folderGiven = Run({u8"--holidays", folder.u8string(), u8"2024-03-29", u8"1", u8"w"});
  CHECK_EQ(folderGiven.exitCode, 66L);
  CHECK(folderGiven.err.find("Is a directory") != std::string::npos);
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace

TEST_MAIN()
