// A program that starts under the locale variables its parent chose and
// prints what SystemRegional made of them: the short date pattern and the
// decimal separator, one to a line. The regional locale tests start it,
// so that Qt meets the variables at start-up as the window does.
#include <cstdio>

#include "platform/regional_locale.h"

int main() {
  const tolvane::Regional regional = tolvane::SystemRegional();
  std::printf("%s\n%s\n", regional.shortDatePattern.c_str(), regional.decimalSeparator.c_str());
  return 0;
}
