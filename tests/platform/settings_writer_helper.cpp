// A second program writing the same settings file, for the concurrent
// writer tests.
//   settings_writer_helper hive|ini FILE PREFIX COUNT
//   settings_writer_helper die-holding FILE
//   settings_writer_helper save hive|ini FILE
//   settings_writer_helper die-mid-save FILE
// Waits for one line on its input, so that two helpers can be started
// together, then writes COUNT values named PREFIX0, PREFIX1, ... each
// holding "PREFIX-<n>-value" through the store's own write function.
// Exits 0 when every write reported success, 1 otherwise, 2 on bad
// arguments. die-holding takes FILE's write lock, reports LOCKED and ends
// at once without releasing it, like a writer killed in mid-write. save
// saves a settings record (interval 42, intMode 1) as the program does at
// exit, to the hive FILE or the INI file FILE (named tolvane.ini), and
// reports SAVED, or FAILED and the problem's kind. die-mid-save leaves
// half a temporary file beside FILE under the name a write of this
// process would give it, reports its name and ends at once, like a writer
// killed in the middle of a save.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file_lock.h"
#include "platform/ini_store.h"
#include "platform/registry_file.h"
#include "platform/settings_store.h"
#include "tests/platform/problem_names.h"

namespace {

class StderrSink : public tolvane::MessageSink {
 public:
  void Show(const std::string& text) override {
    std::fprintf(stderr, "message: %s\n", text.c_str());
    shown = true;
  }
  bool shown = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "die-holding") == 0) {
    const tolvane::SettingsFileLock lock(argv[2], false);
    std::printf("%s\n", lock.Locked() ? "LOCKED" : "BUSY");
    std::fflush(stdout);
    ::_exit(0);
  }
  if (argc == 3 && std::strcmp(argv[1], "die-mid-save") == 0) {
    const std::string name = std::string(argv[2]) + "." + std::to_string(::getpid()) + "-0.tmp";
    std::FILE* half = std::fopen(name.c_str(), "w");
    if (half == nullptr) return 1;
    std::fputs("[Tolvane]\ninterv", half);
    std::fclose(half);
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    ::_exit(0);
  }
  if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
    const std::string file = argv[3];
    tolvane::RegistryFile registry(file);
    StderrSink sink;
    tolvane::SettingsEnv env{registry, sink};
    tolvane::Settings settings;
    settings.UseIni = std::strcmp(argv[2], "ini") == 0;
    settings.AppDir = file.substr(0, file.find_last_of('/') + 1);
    settings.interval = "42";
    settings.intMode = 1;
    const tolvane::FileProblem problem = tolvane::SaveSettings(settings, env);
    if (problem) {
      std::printf("FAILED %s\n", tolvane::test::KindName(problem.kind));
    } else {
      std::printf("SAVED\n");
    }
    return sink.shown ? 1 : 0;
  }
  if (argc != 5) return 2;
  const bool hive = std::strcmp(argv[1], "hive") == 0;
  if (!hive && std::strcmp(argv[1], "ini") != 0) return 2;
  const std::string file = argv[2];
  const std::string prefix = argv[3];
  const int count = std::atoi(argv[4]);

  char go[16];
  if (std::fgets(go, sizeof go, stdin) == nullptr) return 2;

  tolvane::RegistryFile registry(file);
  StderrSink sink;
  int failed = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    const std::string value = prefix + "-" + std::to_string(i) + "-value";
    const bool written =
        hive ? tolvane::SetRegvalue(registry, sink, tolvane::kHKeyCurrentUser, tolvane::kRegistryPath, name, value,
                                    false) == tolvane::kErrorSuccess
             : tolvane::WriteProfileText(tolvane::kIniSection, name, value, file);
    if (!written) {
      std::fprintf(stderr, "write of %s failed\n", name.c_str());
      ++failed;
    }
  }
  return failed == 0 && !sink.shown ? 0 : 1;
}
