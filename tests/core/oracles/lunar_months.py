"""Every lunar month of 1900-2099 as python3-lunardate gives it (from the
calendars published for those years), a line each:
YEAR MONTH LEAP FIRSTDAY LENGTH, LEAP 0 or 1, FIRSTDAY a day number (days
since 1970-01-01). Exits 3 when the module is missing."""
import datetime
import sys

try:
    from lunardate import LunarDate
except ImportError:
    sys.stderr.write("python3-lunardate is missing: run scripts/setup (interpreter %s)\n" % sys.executable)
    sys.exit(3)

EPOCH = datetime.date(1970, 1, 1)


def first_day(year, month, leap, day=1):
    try:
        return (LunarDate(year, month, day, leap).toSolarDate() - EPOCH).days
    except ValueError:
        return None


for year in range(1900, 2100):
    for month in range(1, 13):
        for leap in (False, True):
            day = first_day(year, month, leap)
            if day is not None:
                length = 30 if first_day(year, month, leap, 30) is not None else 29
                print(year, month, int(leap), day, length)
