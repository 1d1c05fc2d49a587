#!/usr/bin/python3
"""Compares every built-in public holiday calendar of tolvane-calc, day by
day over 1990-2060, with Debian's python3-workalendar, a library kept by
others: our tables are written from the laws, and this is where they meet an
independent reading of the same laws.

Every day that one side lists and the other does not must be covered by a
row of DELIBERATE below, which says why; a row that covers nothing fails
the test too, so that the list stays exact.

Usage: compare_holiday_library.py TOLVANE_CALC
"""
import datetime
import subprocess
import sys
import warnings

try:
    from workalendar.registry import registry
    from workalendar.europe import FranceAlsaceMoselle, Scotland, UnitedKingdom
except ImportError:
    sys.exit("python3-workalendar is missing: run scripts/setup (this interpreter: %s)" % sys.executable)

FIRST_YEAR, LAST_YEAR = 1990, 2060

# Our codes that are no ISO code of the library's registry.
OWN_CODES = {"GB-EAW": UnitedKingdom, "GB-SCT": Scotland, "FR-AM": FranceAlsaceMoselle}

# (code, side whose day it is, that side's name of it, first year, last
# year, why). "ours": we list the day and the library does not.
LAW_NEWER = "a law newer than this version of the library"
EAST_1990 = "the eastern states' holiday laws begin in 1991; we hold no source for their days in 1990"
MX_MONDAYS = "on its Monday only from the 2006 reform of the Ley Federal del Trabajo"
CA_CODE = "in the Canada Labour Code (s. 166), not in the library's Canada, which holds the days all provinces share"
FI_SATURDAYS = "kept on Saturdays from 1973 to 1991 by the church law, which the library leaves out"
SCT_ACT = "a Scottish bank holiday (1971 act, schedule 1, and proclamations), which the library's Scotland lacks"
DELIBERATE = [
    # Days the library keeps that no law makes a public holiday.
    ("GB-EAW", "theirs", "Easter Sunday", 1990, 2060, "a Sunday no UK act names"),
    ("GB-NIR", "theirs", "Easter Sunday", 1990, 2060, "a Sunday no UK act names"),
    ("BR", "theirs", "Easter Sunday", 1990, 2060, "a Sunday no Brazilian law names"),
    ("NL", "theirs", "Good Friday", 1990, 2060, "not in the Algemene termijnenwet"),
    ("DK", "theirs", "Christmas Eve", 1990, 2060, "a custom, not a holy day of Danish law"),
    ("DE-BY", "theirs", "Assumption of Mary to Heaven", 1990, 2060,
     "a holiday only in Bavaria's mostly Catholic municipalities, not the whole state"),
    # The library's rules before the law that made them.
    ("SE", "theirs", "National Day", 1990, 2004, "a public holiday since 2005 (replacing Whit Monday)"),
    ("SE", "ours", "Whit Monday", 1990, 2004, "a public holiday until 2004, which the library leaves out"),
    ("PL", "theirs", "Trzech Kroli", 1990, 2010, "Epiphany is a holiday again only since 2011"),
    ("CZ", "theirs", "St. Wenceslas Day (Czech Statehood Day)", 1990, 1999, "act 245/2000 made it a holiday"),
    ("CZ", "theirs", "Struggle for Freedom and Democracy Day", 1990, 1999, "act 245/2000 made it a holiday"),
    ("CZ", "theirs", "Liberation Day", 1990, 1991, "9 May until 1991, 8 May from 1992"),
    ("CZ", "ours", "Liberation Day", 1990, 1991, "9 May until 1991, 8 May from 1992"),
    ("IT", "theirs", "Republic Day", 1990, 2000, "kept on the first Sunday of June from 1977 to 2000"),
    ("JP", "theirs", "Coming of Age Day", 1991, 1999, "the second Monday only from 2000"),
    ("JP", "ours", "Coming of Age Day", 1991, 1999, "15 January until 1999"),
    ("JP", "theirs", "Marine Day", 1991, 2002, "a holiday from 1996, on 20 July until 2002"),
    ("JP", "ours", "Marine Day", 1996, 2002, "20 July until 2002"),
    ("JP", "theirs", "Respect-for-the-Aged Day", 1991, 2002, "the third Monday only from 2003"),
    ("JP", "ours", "Respect for the Aged Day", 1991, 2002, "15 September until 2002"),
    ("JP", "theirs", "Health and Sports Day", 1991, 1999, "the second Monday only from 2000"),
    ("JP", "ours", "Health and Sports Day", 1991, 1999, "10 October until 1999"),
    ("JP", "theirs", "Greenery Day", 1991, 2006,
     "4 May was a citizens' holiday before 2007, never on a Sunday"),
    ("NZ", "theirs", "Waitangi Day Shift", 1990, 2013, "kept on a Monday only from 2014 (amendment act 2013)"),
    ("NZ", "theirs", "ANZAC Day Shift", 1990, 2013, "kept on a Monday only from 2014 (amendment act 2013)"),
    ("FI", "ours", "Epiphany", 1991, 1991, FI_SATURDAYS),
    ("FI", "theirs", "Epiphany", 1991, 1991, FI_SATURDAYS),
    ("FI", "ours", "Ascension Day", 1990, 1991, FI_SATURDAYS),
    ("FI", "theirs", "Ascension Thursday", 1990, 1991, FI_SATURDAYS),
    ("DE", "ours", "Day of Repentance and Prayer", 1990, 1994, "a holiday in every state until 1994"),
    ("DE", "ours", "Day of German Unity", 1990, 1990, "17 June was still the holiday in 1990"),
    # Days the library does not know of.
    ("GB-EAW", "ours", "Early May bank holiday (VE Day)", 1995, 1995, "moved to 8 May by proclamation"),
    ("GB-EAW", "theirs", "Early May Bank Holiday", 1995, 1995, "moved to 8 May by proclamation"),
    ("GB-NIR", "ours", "Early May bank holiday (VE Day)", 1995, 1995, "moved to 8 May by proclamation"),
    ("GB-NIR", "theirs", "Early May Bank Holiday", 1995, 1995, "moved to 8 May by proclamation"),
    ("GB", "ours", "Coronation of King Charles III", 2023, 2023, LAW_NEWER),
    ("GB-SCT", "ours", "Millennium celebrations", 1999, 1999, "a one-off bank holiday by proclamation"),
    ("GB-SCT", "ours", "Golden Jubilee of Queen Elizabeth II", 2002, 2002, "a one-off bank holiday by proclamation"),
    ("GB-SCT", "ours", "Wedding of Prince William and Catherine Middleton", 2011, 2011,
     "a one-off bank holiday by proclamation"),
    ("GB-SCT", "ours", "Diamond Jubilee of Queen Elizabeth II", 2012, 2012, "a one-off bank holiday by proclamation"),
    ("GB-SCT", "ours", "Platinum Jubilee of Queen Elizabeth II", 2022, 2022, "a one-off bank holiday by proclamation"),
    ("GB-SCT", "ours", "State Funeral of Queen Elizabeth II", 2022, 2022, "a one-off bank holiday by proclamation"),
    ("IE", "ours", "St Brigid's Day", 2023, 2060, LAW_NEWER),
    ("IE", "ours", "Day of remembrance and recognition", 2022, 2022, "a one-off public holiday (S.I. 2022)"),
    ("PL", "ours", "Christmas Eve", 2025, 2060, LAW_NEWER),
    ("PL", "ours", "National Holiday (centenary of independence)", 2018, 2018, "a one-off holiday, act of 2018"),
    ("DK", "theirs", "Store Bededag", 2024, 2060, "abolished by act 153 of 2023"),
    ("IT", "ours", "St. Francis of Assisi's Day", 2026, 2060, LAW_NEWER + " (law 151 of 2025)"),
    ("IT", "ours", "150th Anniversary of the Unification of Italy", 2011, 2011,
     "a one-off holiday by decree-law 5 of 2011"),
    ("BR", "ours", "Black Consciousness Day", 2024, 2060, LAW_NEWER),
    ("BR", "ours", "Good Friday", 1990, 2060, "a national holiday (law 9.093/1995), missing from the library"),
    ("US", "ours", "Juneteenth National Independence Day", 2021, 2060, LAW_NEWER),
    ("US", "ours", "Juneteenth National Independence Day (observed)", 2021, 2060, LAW_NEWER),
    ("NZ", "ours", "Matariki", 2022, 2060, LAW_NEWER),
    ("NZ", "ours", "Queen Elizabeth II Memorial Day", 2022, 2022, LAW_NEWER),
    ("AU", "ours", "National Day of Mourning for Queen Elizabeth II", 2022, 2022, LAW_NEWER),
    ("DE-BE", "ours", "80th anniversary of the end of the Second World War", 2025, 2025, LAW_NEWER),
    ("DE-MV", "ours", "International Women's Day", 2023, 2060, LAW_NEWER),
    ("DE-TH", "ours", "World Children's Day", 2019, 2060, "Thuringia's holiday law of 2019"),
    ("DE-BB", "theirs", "Easter Sunday", 1990, 1990, EAST_1990),
    ("DE-BB", "theirs", "Reformation Day", 1990, 1990, EAST_1990),
    ("DE-MV", "theirs", "Reformation Day", 1990, 1990, EAST_1990),
    ("DE-SN", "theirs", "Reformation Day", 1990, 1990, EAST_1990),
    ("DE-ST", "theirs", "Reformation Day", 1990, 1990, EAST_1990),
    ("DE-ST", "theirs", "Epiphany", 1990, 1990, EAST_1990),
    ("DE-TH", "theirs", "Reformation Day", 1990, 1990, EAST_1990),
    ("DE-BB", "ours", "Whit Sunday", 1991, 2060, "named by Brandenburg's holiday law"),
    ("MX", "ours", "Transfer of Federal Executive Power", 1990, 2060,
     "Ley Federal del Trabajo, art. 74 VII, every six years"),
    ("JP", "ours", "Wedding of Crown Prince Naruhito", 1993, 1993, "a one-off holiday by law of 1993"),
    ("JP", "ours", "Citizens' Holiday", 1991, 2060, "art. 3(3): the library has no citizens' holiday"),
    # The library's faults we can show from the law.
    ("JP", "ours", "* (substitute day)", 1991, 2060,
     "art. 3(2), the substitute holiday: the library has none for Japan"),
    ("MX", "theirs", "* substitute", 1990, 2060, "Mexican law moves no holiday off a weekend"),
    ("MX", "ours", "Constitution Day", 1990, 2005, MX_MONDAYS),
    ("MX", "theirs", "Constitution Day", 1990, 2005, MX_MONDAYS),
    ("MX", "ours", "Benito Juárez's birthday", 1990, 2005, MX_MONDAYS),
    ("MX", "theirs", "Benito Juárez's birthday", 1990, 2005, MX_MONDAYS),
    ("MX", "ours", "Revolution Day", 1990, 2005, MX_MONDAYS),
    ("MX", "theirs", "Revolution Day", 1990, 2005, MX_MONDAYS),
    ("AU", "ours", "Anzac Day", 1990, 2060, "kept on 25 April in every state, also on a weekend"),
    ("AU", "theirs", "Anzac Day", 1990, 2060, "moved off a weekend only in some states"),
    ("CA", "ours", "Good Friday", 1990, 2060, CA_CODE),
    ("CA", "ours", "Victoria Day", 1990, 2060, CA_CODE),
    ("CA", "ours", "Thanksgiving", 1990, 2060, CA_CODE),
    ("CA", "ours", "Remembrance Day", 1990, 2060, CA_CODE),
    ("CA", "ours", "Remembrance Day (substitute day)", 1990, 2060, CA_CODE),
    ("CA", "ours", "Boxing Day", 1990, 2060, CA_CODE),
    ("CA", "ours", "Boxing Day (substitute day)", 1990, 2060, CA_CODE),
    ("CA", "ours", "Christmas Day (substitute day)", 1990, 2060, CA_CODE + " (kept on the next working day)"),
    ("CA", "ours", "National Day for Truth and Reconciliation", 2021, 2060, LAW_NEWER),
    ("CA", "ours", "National Day for Truth and Reconciliation (substitute day)", 2021, 2060, LAW_NEWER),
    ("GB-SCT", "ours", "Good Friday", 1990, 2060, SCT_ACT),
    ("GB-SCT", "ours", "Spring bank holiday", 1990, 2060, SCT_ACT),
    ("GB-SCT", "ours", "Summer bank holiday", 1990, 2060, SCT_ACT),
    ("GB-SCT", "ours", "St Andrew's Day", 2007, 2060, "St Andrew's Day Bank Holiday (Scotland) Act 2007"),
    ("GB-SCT", "ours", "St Andrew's Day (substitute day)", 2007, 2060, "St Andrew's Day Bank Holiday (Scotland) Act 2007"),
    ("GB-SCT", "ours", "* (substitute day)", 1990, 2060, SCT_ACT + " (a weekend day's substitute)"),
    ("GB-SCT", "ours", "Early May bank holiday (VE Day)", 1995, 2020, "moved to 8 May by proclamation"),
    ("GB-SCT", "theirs", "May Day", 1995, 2020, "the early May bank holiday moved to 8 May in 1995 and 2020"),
]


def our_holidays(calc, code):
    days = {}
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        out = subprocess.run([calc, "--holidays-of", code, str(year)], capture_output=True, text=True, check=True)
        for line in out.stdout.splitlines():
            date, name = line.split("\t", 1)
            days.setdefault(datetime.date.fromisoformat(date), name)
    return days


def their_holidays(calendar):
    days, years = {}, []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        try:
            listed = calendar.holidays(year)
        except Exception:  # a year the library knows nothing of (Japan's equinox data)
            continue
        years.append(year)
        for date, name in listed:
            days.setdefault(date, name)
    return days, years


def covering(code, side, date, name):
    for row in DELIBERATE:
        rcode, rside, rname, first, last, _ = row
        # A country's row covers its regions too: they share its days.
        if (rcode != code and not code.startswith(rcode + "-")) or rside != side or not first <= date.year <= last:
            continue
        if rname == name or rname == "*" or (rname.startswith("* ") and name.endswith(rname[2:])):
            return row
    return None


def main():
    calc = sys.argv[1]
    warnings.simplefilter("ignore")
    listing = subprocess.run([calc, "--calendar", "list"], capture_output=True, text=True, check=True).stdout
    codes = [line.split("\t")[0] for line in listing.splitlines()]
    library = registry.get_calendars(include_subregions=True)
    faults, used, compared = [], set(), 0
    for code in codes:
        calendar = (OWN_CODES.get(code) or library[code])()
        theirs, years = their_holidays(calendar)
        ours = {d: n for d, n in our_holidays(calc, code).items() if d.year in years}
        theirs = {d: n for d, n in theirs.items() if d.year in years}
        compared += len(years)
        for side, days, other in (("ours", ours, theirs), ("theirs", theirs, ours)):
            for date in sorted(set(days) - set(other)):
                row = covering(code, side, date, days[date])
                if row is None:
                    faults.append("%s %s only %s: %s" % (code, date, side, days[date]))
                else:
                    used.add(row)
    faults += ["deliberate difference that no day shows: %r" % (row,) for row in DELIBERATE if row not in used]
    print("%d calendars, %d calendar years compared" % (len(codes), compared))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
