// A stand-in for a starting program in the instance lock tests.
//   instance_helper hold LOCK  - reports ACQUIRED or REFUSED, then keeps
//                                the lock until its input is closed
//   instance_helper die LOCK   - reports, then ends at once without
//                                releasing the lock, like a crash
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/startup.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("Tolvane?");  // unlike the file name, as in the program
  tolvane::InstanceGuard guard(argv[2]);
  std::printf("%s\n", guard.Acquired() ? "ACQUIRED" : "REFUSED");
  std::fflush(stdout);
  if (std::strcmp(argv[1], "die") == 0) ::_exit(0);
  if (guard.Acquired()) {
    while (std::getchar() != EOF) {
    }
  }
  return 0;
}
