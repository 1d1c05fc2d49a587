// The Umm al-Qura calendar as the hijri-converter package gives it over
// its whole range, 1356-1500 AH: a line "M YEAR MONTH FIRSTDAY" for each
// month and "D DAY YEAR MONTH DAY" for each day, FIRSTDAY and DAY day
// numbers (days since 1970-01-01). Exits 3 when the package is missing.
let hijri;
try {
  hijri = (await import('hijri-converter')).default;
} catch (e) {
  process.stderr.write(`hijri-converter is missing: run scripts/setup (${e.message})\n`);
  process.exit(3);
}
const dayNumber = (g) => Math.round(Date.UTC(g.gy, g.gm - 1, g.gd) / 86400000);
const lines = [];
for (let year = 1356; year <= 1500; ++year) {
  for (let month = 1; month <= 12; ++month) lines.push(`M ${year} ${month} ${dayNumber(hijri.toGregorian(year, month, 1))}`);
}
const first = dayNumber(hijri.toGregorian(1356, 1, 1)), end = dayNumber(hijri.toGregorian(1501, 1, 1));
for (let day = first; day < end; ++day) {
  const d = new Date(day * 86400000);
  const h = hijri.toHijri(d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate());
  lines.push(`D ${day} ${h.hy} ${h.hm} ${h.hd}`);
}
process.stdout.write(lines.join('\n') + '\n');
