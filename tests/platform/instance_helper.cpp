// A stand-in for a starting program in the instance lock tests.
//   instance_helper hold LOCK  - reports ACQUIRED or REFUSED (or UNGUARDED
//                                and the problem's kind when the lock
//                                cannot be used and the program would run
//                                unguarded), then keeps the lock until its
//                                input is closed
//   instance_helper die LOCK   - reports, then ends at once without
//                                releasing the lock, like a crash
//   instance_helper hold|die --store APPDIR [ARGS...]
//                              - the same with the lock the program takes
//                                when started from APPDIR with ARGS, in
//                                this process's environment
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/startup.h"
#include "tests/platform/problem_names.h"

namespace {

std::string LockPath(int argc, char** argv) {
  if (std::strcmp(argv[2], "--store") != 0) return argv[2];
  QStringList words;
  for (int i = 4; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
  return tolvane::InstanceLockPath(tolvane::UseIniSwitch(words.join(' ').toStdString()),
                                   tolvane::AppDirFrom(argv[3]));
}

}  // namespace

int main(int argc, char** argv) {
  const bool store = argc >= 4 && std::strcmp(argv[2], "--store") == 0;
  if (argc != 3 && !store) return 2;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Tolvane?");  // unlike the file name, as in the program
  tolvane::InstanceGuard guard(LockPath(argc, argv));
  if (guard.Problem()) {
    std::printf("UNGUARDED %s\n", tolvane::test::KindName(guard.Problem().kind));
  } else {
    std::printf("%s\n", guard.Acquired() ? "ACQUIRED" : "REFUSED");
  }
  std::fflush(stdout);
  if (std::strcmp(argv[1], "die") == 0) ::_exit(0);
  if (guard.Acquired()) {
    while (std::getchar() != EOF) {
    }
  }
  return 0;
}
