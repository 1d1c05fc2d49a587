"""Orthodox Easter Sunday of every year python3-dateutil reckons it for
(1583-4099), a line each: YEAR YYYY-MM-DD (Gregorian). Exits 3 when the
module is missing."""
import sys

try:
    from dateutil.easter import EASTER_ORTHODOX, easter
except ImportError:
    sys.stderr.write("python3-dateutil is missing: run scripts/setup (interpreter %s)\n" % sys.executable)
    sys.exit(3)

for year in range(1583, 4100):
    print(year, easter(year, EASTER_ORTHODOX).isoformat())
