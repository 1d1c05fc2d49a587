// The Hebrew years 3761-13761 (Gregorian 1-10000) as @hebcal/core reckons
// them, a line each: YEAR, the day number (days since 1970-01-01) of
// 1 Tishrei, then the lengths of the year's months from Tishrei to Elul
// (13 in a leap year, with Adar I). Exits 3 when the package is missing.
let hebcal;
try {
  hebcal = await import('@hebcal/core');
} catch (e) {
  process.stderr.write(`@hebcal/core is missing: run scripts/setup (${e.message})\n`);
  process.exit(3);
}
const {HDate, months} = hebcal;
// The package's day count is R.D. (1 January of year 1 is day 1).
const kRdOf1970 = 719163;
const lines = [];
for (let year = 3761; year <= 13761; ++year) {
  const order = [months.TISHREI, months.CHESHVAN, months.KISLEV, months.TEVET, months.SHVAT, months.ADAR_I];
  if (HDate.isLeapYear(year)) order.push(months.ADAR_II);
  order.push(months.NISAN, months.IYYAR, months.SIVAN, months.TAMUZ, months.AV, months.ELUL);
  const lengths = order.map((m) => HDate.daysInMonth(m, year));
  lines.push(`${year} ${HDate.hebrew2abs(year, months.TISHREI, 1) - kRdOf1970} ${lengths.join(' ')}`);
}
process.stdout.write(lines.join('\n') + '\n');
