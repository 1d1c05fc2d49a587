// The first day of each of the 24 solar terms of 1900-2100 as the
// chinese-days package gives it for China, a line each: DEGREES
// YYYY-MM-DD, DEGREES the Sun's apparent longitude the term begins at.
// Exits 3 when the package is missing.
let days;
try {
  days = (await import('chinese-days')).default;
} catch (e) {
  process.stderr.write(`chinese-days is missing: run scripts/setup (${e.message})\n`);
  process.exit(3);
}
// The package's names of the terms, from the spring equinox (0 degrees)
// in steps of 15 degrees.
const order = ['the_spring_equinox', 'pure_brightness', 'grain_rain', 'the_beginning_of_summer',
  'lesser_fullness_of_grain', 'grain_in_beard', 'the_summer_solstice', 'lesser_heat', 'greater_heat',
  'the_beginning_of_autumn', 'the_end_of_heat', 'white_dew', 'the_autumn_equinox', 'code_dew', 'frost_descent',
  'the_beginning_of_winter', 'lesser_snow', 'greater_snow', 'the_winter_solstice', 'lesser_cold', 'greater_cold',
  'the_beginning_of_spring', 'rain_water', 'the_waking_of_insects'];
const lines = [];
for (const t of days.getSolarTermsInRange('1900-01-01', '2100-12-31')) {
  if (t.index !== 1) continue;  // the term's first day; the others are its later days
  const at = order.indexOf(t.term);
  if (at < 0) {
    process.stderr.write(`unknown term ${t.term}\n`);
    process.exit(1);
  }
  lines.push(`${at * 15} ${t.date}`);
}
process.stdout.write(lines.join('\n') + '\n');
