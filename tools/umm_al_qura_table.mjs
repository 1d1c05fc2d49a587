// Writes core/umm_al_qura_table.cpp from the month starts of the Umm
// al-Qura calendar as the hijri-converter package holds them (scripts/setup
// installs it; run from the top of the sources):
//   node tools/umm_al_qura_table.mjs > core/umm_al_qura_table.cpp
// tst_islamic_calendar compares every month of the table with the package.
import {createRequire} from 'node:module';
import {homedir} from 'node:os';

const folder = process.env.TOLVANE_ORACLES || `${process.env.XDG_CACHE_HOME || homedir() + '/.cache'}/tolvane/oracles`;
const {toGregorian} = createRequire(folder + '/')('hijri-converter');

const kFirst = 1356, kLast = 1500;
const dayNumber = (hy, hm) => {
  const g = toGregorian(hy, hm, 1);
  return Math.round(Date.UTC(g.gy, g.gm - 1, g.gd) / 86400000);
};
const rows = [];
for (let year = kFirst; year <= kLast; ++year) {
  let packed = 0;
  for (let month = 1; month <= 12; ++month) {
    const next = month === 12 ? dayNumber(year + 1, 1) : dayNumber(year, month + 1);
    const length = next - dayNumber(year, month);
    if (length < 28 || length > 31) throw new Error(`${year}-${month} has ${length} days`);
    if (length !== 29 && length !== 30) process.stderr.write(`note: ${year}-${month} has ${length} days\n`);
    packed += (length - 28) * 4 ** (month - 1);
  }
  rows.push(`    {${dayNumber(year, 1)}, 0x${packed.toString(16).padStart(6, '0')}},  // ${year}`);
}
process.stdout.write(`// Written by tools/umm_al_qura_table.mjs: do not edit by hand.
#include "core/umm_al_qura_table.h"

namespace tolvane {

const std::array<UmmAlQuraYear, kLastUmmAlQuraYear - kFirstUmmAlQuraYear + 1> kUmmAlQuraYears{{
${rows.join('\n')}
}};

const std::int32_t kUmmAlQuraEnd = ${dayNumber(kLast + 1, 1)};

}  // namespace tolvane
`);
