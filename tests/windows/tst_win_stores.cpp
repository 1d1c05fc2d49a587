// The INI store and the file seam under both stores on Windows' own files
// (under Wine, the files of the host): UTF-8 paths reach the wide file
// functions, a write replaces the file whole through ReplaceFileW, and
// the write lock (LockFileEx on "<file>.lock") keeps two writing programs
// from losing each other's values, and is taken over from a program that
// died holding it.
//
// The program also plays the other writer: tst_win_stores --child ...
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/ini_store.h"
#include "platform/settings_store.h"
#include "platform/utf16_win.h"
#include "tests/windows/check.h"
#include "tests/windows/win_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

constexpr std::chrono::milliseconds kShortWait{200};

std::wstring W(const std::string& utf8) { return WideFromUtf8(utf8).value_or(L""); }

std::string ReadAll(const std::string& path) {
  const FileBytes file = ReadFileBytes(path);
  return file.state == FileBytes::State::Read ? file.bytes : "<" + std::to_string(static_cast<int>(file.state)) + ">";
}

void WriteRawFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
  out << bytes;
}

bool Exists(const std::string& path) { return GetFileAttributesW(W(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// The names in a folder, to find files left behind.
std::vector<std::string> Names(const ScratchFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// This program again, as another process, with args; UTF-8 in, passed on
// as UTF-16.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring line = L"\"" + std::wstring(self) + L"\" --child";
    for (const std::string& arg : args) line += L" \"" + W(arg) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_);
  }
  ~Child() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
    CloseHandle(info_.hProcess);
    CloseHandle(info_.hThread);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return started_; }
  DWORD ProcessId() const { return info_.dwProcessId; }
  // The exit code; -1 when it did not end within a minute.
  long Wait() {
    if (!started_ || WaitForSingleObject(info_.hProcess, 60000) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return static_cast<long>(code);
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

// Waits until path exists (a child's sign), up to ten seconds.
bool AwaitFile(const std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    if (Exists(path)) return true;
    Sleep(10);
  }
  return false;
}

TEST_CASE(iniFileUnderNonAsciiFolderRoundTrips) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  const std::string text = Bytes(u8"15 d\u00E9cembre 2026 \U0001F4C5");
  CHECK(WriteProfileText(kIniSection, "initDate", text, file));
  CHECK(WriteProfileText(kIniSection, "endDate", "", file));
  // a new file in Windows' own line ends, as the profile functions write it
  CHECK_EQ(ReadAll(file), "[Tolvane]\r\ninitDate=" + text + "\r\nendDate=\r\n");
  CHECK_EQ(GetProfileText(kIniSection, "initDate", "dflt", file), text);
  CHECK_EQ(GetProfileText(kIniSection, "endDate", "dflt", file), "");
  CHECK_EQ(GetProfileText(kIniSection, "interval", "dflt", file), "dflt");
  CHECK_EQ(Names(folder), std::vector<std::string>{"tolvane.ini"});  // no lock or temporary left
}

TEST_CASE(iniWriteKeepsTheFilesLinesAndEndings) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  WriteRawFile(file, "; kept\r\n[Other]\r\nx=1\r\n[Tolvane]\r\nintMode=0\r\n");
  CHECK(WriteProfileText(kIniSection, "intMode", "1", file));
  CHECK(WriteProfileText(kIniSection, "ClipCopy", "-1", file));
  CHECK_EQ(ReadAll(file), "; kept\r\n[Other]\r\nx=1\r\n[Tolvane]\r\nintMode=1\r\nClipCopy=-1\r\n");
  // a file brought from Linux keeps its LF lines
  const std::string fromLinux = folder.Utf8(u8"linux.ini");
  WriteRawFile(fromLinux, "[Tolvane]\nintMode=0\n");
  CHECK(WriteProfileText(kIniSection, "ClipCopy", "-1", fromLinux));
  CHECK_EQ(ReadAll(fromLinux), "[Tolvane]\nintMode=0\nClipCopy=-1\n");
}

TEST_CASE(settingsSavedAndLoadedThroughIniFile) {
  ScratchFolder folder;
  const auto registry = MakePlatformRegistry();
  RecordingSink sink;
  SettingsEnv env{*registry, sink, [] { return std::chrono::year{2026} / 12 / 15; }};
  Settings saved;
  saved.UseIni = true;
  saved.AppDir = folder.Utf8() + "\\";
  saved.initDate = Bytes(u8"2026\u5E7412\u670815\u65E5");
  saved.interval = "7";
  saved.increment = "2";
  saved.ClipCopy = -1;
  saved.iDateFormat = 1;
  SaveSettings(saved, env);
  CHECK_EQ(ReadAll(saved.AppDir + "tolvane.ini"),
           "[Tolvane]\r\ninitDate=" + saved.initDate +
               "\r\nendDate=\r\ninterval=7\r\nincrement=2\r\nDefDate=0\r\niDateFormat=1\r\nClipCopy=-1\r\nintMode=0\r\n");
  Settings loaded;
  loaded.UseIni = true;
  loaded.AppDir = saved.AppDir;
  LoadSettings(loaded, env);
  CHECK_EQ(loaded.initDate, saved.initDate);
  CHECK_EQ(loaded.endDate, "");
  CHECK_EQ(loaded.interval, "7");
  CHECK_EQ(loaded.increment, "2");
  CHECK_EQ(loaded.ClipCopy, -1);
  CHECK_EQ(loaded.iDateFormat, 1);
  CHECK(sink.shown.empty());
}

// As a POSIX replacement keeps the file's mode: a hidden file stays
// hidden, whichever way the new bytes took.
TEST_CASE(replacementKeepsTheOldFilesAttributes) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  CHECK(ReplaceFileAtomically(file, "[Tolvane]\nintMode=0\n", false));
  CHECK(SetFileAttributesW(W(file).c_str(), FILE_ATTRIBUTE_HIDDEN));
  CHECK(ReplaceFileAtomically(file, "[Tolvane]\nintMode=1\n", false));
  CHECK_EQ(ReadAll(file), "[Tolvane]\nintMode=1\n");
  CHECK((GetFileAttributesW(W(file).c_str()) & FILE_ATTRIBUTE_HIDDEN) != 0);
  CHECK_EQ(Names(folder), std::vector<std::string>{"tolvane.ini"});
}

TEST_CASE(missingFoldersAreMade) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"a\\\u00E9\\c/tolvane.ini");
  CHECK(ReplaceFileAtomically(file, "x", false));
  CHECK_EQ(ReadAll(file), "x");
}

TEST_CASE(readOnlyFileIsLeftAsItWas) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  WriteRawFile(file, "[Tolvane]\nintMode=0\n");
  CHECK(SetFileAttributesW(W(file).c_str(), FILE_ATTRIBUTE_READONLY));
  CHECK(!WriteProfileText(kIniSection, "intMode", "1", file));
  CHECK_EQ(ReadAll(file), "[Tolvane]\nintMode=0\n");
  CHECK_EQ(Names(folder), std::vector<std::string>{"tolvane.ini"});
  SetFileAttributesW(W(file).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_CASE(folderInPlaceOfTheFileIsUnreadable) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  std::filesystem::create_directory(folder.Path() / u8"tolvane.ini");
  const FileBytes read = ReadFileBytes(file);
  CHECK_EQ(read.state, FileBytes::State::Unreadable);
  CHECK_EQ(read.description, "Not a file: " + file);
  CHECK(!WriteProfileText(kIniSection, "intMode", "1", file));
  CHECK_EQ(ReadFileBytes(folder.Utf8(u8"none.ini")).state, FileBytes::State::Missing);
  CHECK_EQ(ReadFileBytes(folder.Utf8(u8"no folder\\none.ini")).state, FileBytes::State::Missing);
}

TEST_CASE(heldLockMakesWriteGiveUp) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  CHECK(WriteProfileText(kIniSection, "interval", "before", file));
  {
    const SettingsFileLock held(file, false);
    CHECK(held.Locked());
    CHECK(Exists(WriteLockPath(file)));
    CHECK(!WriteProfileText(kIniSection, "interval", "after", file, kShortWait));
  }
  CHECK(!Exists(WriteLockPath(file)));  // removed with the lock
  CHECK_EQ(GetProfileText(kIniSection, "interval", "dflt", file), "before");
  CHECK(WriteProfileText(kIniSection, "interval", "after", file, kShortWait));
  CHECK_EQ(GetProfileText(kIniSection, "interval", "dflt", file), "after");
}

TEST_CASE(lockHeldByAnotherProgramIsWaitedFor) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  const std::string ready = folder.Utf8(u8"ready");
  Child holder({"hold", file, ready, "1500"});
  if (!CHECK(holder.Started())) return;
  if (!CHECK(AwaitFile(ready))) return;
  CHECK(!SettingsFileLock(file, false, kShortWait).Locked());
  // The holder lets go after 1.5 s, well inside the usual wait.
  const SettingsFileLock waited(file, false);
  CHECK(waited.Locked());
  CHECK_EQ(holder.Wait(), 0L);
}

TEST_CASE(lockOfAProgramThatDiedIsTakenOver) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  Child dead({"die-holding", file});
  if (!CHECK(dead.Started())) return;
  CHECK_EQ(dead.Wait(), 3L);
  CHECK(Exists(WriteLockPath(file)));  // left behind
  CHECK(WriteProfileText(kIniSection, "interval", "taken over", file, kShortWait));
  CHECK_EQ(GetProfileText(kIniSection, "interval", "dflt", file), "taken over");
  CHECK(!Exists(WriteLockPath(file)));
}

TEST_CASE(twoWritingProgramsLoseNothing) {
  constexpr int kEach = 60;
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  const std::string go = folder.Utf8(u8"go");
  Child first({"write", file, "a", std::to_string(kEach), go});
  Child second({"write", file, "b", std::to_string(kEach), go});
  if (!CHECK(first.Started() && second.Started())) return;
  WriteRawFile(go, "");
  CHECK_EQ(first.Wait(), 0L);
  CHECK_EQ(second.Wait(), 0L);
  int lost = 0;
  for (const char* prefix : {"a", "b"}) {
    for (int i = 0; i < kEach; ++i) {
      const std::string name = prefix + std::to_string(i);
      const std::string expected = std::string(prefix) + "-" + std::to_string(i) + "-value";
      if (GetProfileText(kIniSection, name, "<missing>", file) != expected) ++lost;
    }
  }
  CHECK_EQ(lost, 0);
}

// Whatever is left where the write lock belongs: a file no program holds
// is taken over whatever it holds, a folder is refused at once with its
// problem and left alone. The whole save is one write.
TEST_CASE(saveThroughEachLockKind) {
  struct Row {
    const char* name;
    const char* content;  // nullptr: a folder
    FileProblem::Kind problem;
  };
  const Row rows[] = {
      {"empty file", "", FileProblem::Kind::None},
      {"garbage", "\xff\x01garbage\r\n-1", FileProblem::Kind::None},
      {"another host's process", "4242\nTolvane?\nanother-host.example\n", FileProblem::Kind::None},
      {"folder", nullptr, FileProblem::Kind::Folder},
  };
  for (const Row& row : rows) {
    ROW(row.name);
    ScratchFolder folder;
    const std::string file = folder.Utf8(u8"tolvane.ini");
    if (row.content != nullptr) {
      WriteRawFile(WriteLockPath(file), row.content);
    } else {
      CHECK(CreateDirectoryW(W(WriteLockPath(file)).c_str(), nullptr));
    }
    Settings settings;
    settings.UseIni = true;
    settings.AppDir = folder.Utf8() + "\\";
    settings.interval = "42";
    const auto registry = MakePlatformRegistry();
    RecordingSink messages;
    SettingsEnv env{*registry, messages};
    const auto started = std::chrono::steady_clock::now();
    const FileProblem problem = SaveSettings(settings, env);
    CHECK_EQ(static_cast<int>(problem.kind), static_cast<int>(row.problem));
    CHECK(messages.shown.empty());
    if (row.problem == FileProblem::Kind::None) {
      CHECK_EQ(GetProfileText(kIniSection, "interval", "dflt", file), "42");
      CHECK(!Exists(WriteLockPath(file)));
    } else {
      // Refused at once, not after the wait for a busy lock.
      CHECK(std::chrono::steady_clock::now() - started < kSettingsLockWait / 2);
      CHECK_EQ(problem.path, WriteLockPath(file));
      CHECK(!Exists(file));
      CHECK(Exists(WriteLockPath(file)));
    }
  }
}

// A writer that died in the middle of a save left half a temporary file:
// the next write removes it, and nothing else.
TEST_CASE(leftoverOfAGoneWriterRemoved) {
  ScratchFolder folder;
  const std::string file = folder.Utf8(u8"tolvane.ini");
  Child gone({"exit"});
  if (!CHECK(gone.Started())) return;
  CHECK_EQ(gone.Wait(), 0L);
  const std::string left = file + "." + std::to_string(gone.ProcessId()) + "-3.tmp";
  const std::string running = file + "." + std::to_string(GetCurrentProcessId()) + "-900.tmp";
  const std::string other = folder.Utf8(u8"other.ini.") + std::to_string(gone.ProcessId()) + "-3.tmp";
  for (const std::string& path : {left, running, other}) WriteRawFile(path, "[Tolvane]\ninterv");
  CHECK(WriteProfileText(kIniSection, "interval", "after", file));
  CHECK(!Exists(left));
  CHECK(Exists(running));
  CHECK(Exists(other));
}

// The other program's parts. Exit codes: 0 done, 1 a write failed, 2 bad
// arguments, 3 died holding the lock.
int RunChild(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "exit") return 0;
  if (args.size() == 2 && args[0] == "die-holding") {
    const SettingsFileLock lock(args[1], false);
    // Ends without the destructor, as a killed writer would.
    if (lock.Locked()) ExitProcess(3);
    return 1;
  }
  if (args.size() == 4 && args[0] == "hold") {
    const SettingsFileLock lock(args[1], false);
    if (!lock.Locked()) return 1;
    WriteRawFile(args[2], "");
    Sleep(static_cast<DWORD>(std::stoi(args[3])));
    return 0;
  }
  if (args.size() == 5 && args[0] == "write") {
    if (!AwaitFile(args[4])) return 2;
    int failed = 0;
    for (int i = 0; i < std::stoi(args[3]); ++i) {
      const std::string name = args[2] + std::to_string(i);
      if (!WriteProfileText(kIniSection, name, args[2] + "-" + std::to_string(i) + "-value", args[1])) ++failed;
    }
    return failed == 0 ? 0 : 1;
  }
  return 2;
}

}  // namespace

// Arguments come as UTF-16 from the command line: the narrow argv would
// be in the ANSI code page, which cannot hold every path.
int main(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) args.push_back(Utf8FromWide(wide[i]).value_or(""));
  LocalFree(wide);
  if (args.size() >= 2 && args[1] == "--child") return RunChild({args.begin() + 2, args.end()});
  return check::RunAll(argc, argv);
}
