// tolvane-calc --batch on any input: one answer line per input line,
// whatever the bytes; a runner that has answered other lines (and so has
// a unit looked up already) answers each line exactly as a fresh one;
// every answer is blank, an error with its message, or result fields.
//   input: regional setting (1 byte), style (1 byte), the lines
#include <cstdint>
#include <string>

#include "cli/batch.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/regionals.h"

using namespace tolvane;
using namespace tolvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input(data, size);
  cli::BatchOptions options;
  options.regional = &RegionalAt(input.Byte());
  options.dateStyle = kDateStyles[input.Byte() % kDateStyleCount];
  options.currentYear = 2024;
  const std::string_view text = input.Rest();

  std::string all;
  cli::BatchRunner(options).RunLines(text, all);

  std::string oneByOne;
  std::size_t lines = 0;
  for (std::size_t start = 0; start < text.size(); ++lines) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    std::string answer;
    cli::BatchRunner(options).RunLine(line, answer);
    FUZZ_CHECK(!answer.empty() && answer.back() == '\n' && answer.find('\n') == answer.size() - 1,
               Shown(line) + " answered " + Shown(answer));
    FUZZ_CHECK(answer == "\n" || answer.starts_with("error\t") || answer.find('\t') != std::string::npos ||
                   answer.find(' ') != std::string::npos,
               Shown(line) + " answered " + Shown(answer));
    oneByOne += answer;
    start = end + 1;
  }
  FUZZ_CHECK(all == oneByOne, Shown(text) + ": " + Shown(all) + " against " + Shown(oneByOne));
  std::size_t answers = 0;
  for (const char c : all) answers += c == '\n';
  FUZZ_CHECK(answers == lines, Shown(text));
  return 0;
}
