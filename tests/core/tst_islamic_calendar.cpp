// The Islamic calendar: Umm al-Qura days of published years, the table's
// ends and the estimate beyond them, marked; a Gregorian year holding a
// date twice; every day there and back; the estimate against the
// published months; every month and day of 1356-1500 AH compared with the
// hijri-converter package.
#include <QTest>

#include "core/civil.h"
#include "core/islamic_calendar.h"
#include "core/umm_al_qura_table.h"
#include "oracle.h"

using namespace tolvane;

namespace {

int Day(int y, unsigned m, unsigned d) { return DaysFromCivil(y, m, d); }

}  // namespace

class TstIslamicCalendar : public QObject {
  Q_OBJECT

 private slots:
  void publishedDays_data();
  void publishedDays();
  void estimatedOutsideTheTable();
  void badDates_data();
  void badDates();
  void twiceInAGregorianYear();
  void everyDayThereAndBack();
  void estimateMostlyMeetsThePublishedMonths();
  void matchesHijriConverter();
};

// Each row: a Hijri date and its day as Saudi Arabia's calendar gives it.
void TstIslamicCalendar::publishedDays_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::addColumn<int>("expected");
  QTest::newRow("Ramadan 1445") << 1445 << 9 << 1 << Day(2024, 3, 11);
  QTest::newRow("Eid al-Fitr 1445") << 1445 << 10 << 1 << Day(2024, 4, 10);
  QTest::newRow("Eid al-Adha 1445") << 1445 << 12 << 10 << Day(2024, 6, 16);
  QTest::newRow("new year 1446") << 1446 << 1 << 1 << Day(2024, 7, 7);
  QTest::newRow("Ramadan 1446") << 1446 << 9 << 1 << Day(2025, 3, 1);
  QTest::newRow("the table's first day") << 1356 << 1 << 1 << Day(1937, 3, 14);
  QTest::newRow("the table's last day") << 1500 << 12 << 30 << Day(2077, 11, 16);
  QTest::newRow("Ramadan 1364 after a 28-day Sha'ban") << 1364 << 9 << 1 << Day(1945, 8, 8);
}

void TstIslamicCalendar::publishedDays() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QFETCH(int, expected);
  const HijriDate date{year, static_cast<unsigned>(month), static_cast<unsigned>(day)};
  const std::optional<HijriDay> found = DaysFromHijri(date);
  QVERIFY(found);
  QCOMPARE(found->day, expected);
  QVERIFY(!found->estimated);
  const std::optional<HijriDateOf> back = HijriFromDays(expected);
  QVERIFY(back);
  QCOMPARE(back->date, date);
  QVERIFY(!back->estimated);
}

// The days either side of the table: the last published day, then the
// first estimated one, and the same at its start; far years are estimated
// near the mean of the calendar (1 Muharram 1 AH: 16 July 622, Julian,
// which is 19 July in the Gregorian reckoning of day numbers).
void TstIslamicCalendar::estimatedOutsideTheTable() {
  const std::optional<HijriDateOf> after = HijriFromDays(kUmmAlQuraEnd);
  QVERIFY(after);
  QCOMPARE(after->date, (HijriDate{1501, 1, 1}));
  QVERIFY(after->estimated);
  QVERIFY(!HijriFromDays(kUmmAlQuraEnd - 1)->estimated);
  const std::optional<HijriDateOf> before = HijriFromDays(Day(1937, 3, 13));
  QVERIFY(before);
  QCOMPARE(before->date.year, 1355);
  QCOMPARE(before->date.month, 12u);
  QVERIFY(before->estimated);
  const std::optional<HijriDay> first = DaysFromHijri({1, 1, 1});
  QVERIFY(first && first->estimated);
  QVERIFY2(std::abs(first->day - Day(622, 7, 19)) <= 2, qPrintable(QString::number(first->day - Day(622, 7, 19))));
  QVERIFY(DaysFromHijri({1600, 9, 1})->estimated);
  QVERIFY(HijriDateInGregorianYear(2090, 10, 1).days[0].estimated);
  QVERIFY(!HijriDateInGregorianYear(2024, 10, 1).days[0].estimated);
}

// Each row: a date with no day.
void TstIslamicCalendar::badDates_data() {
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<int>("day");
  QTest::newRow("month 0") << 1445 << 0 << 1;
  QTest::newRow("month 13") << 1445 << 13 << 1;
  QTest::newRow("day 0") << 1445 << 9 << 0;
  QTest::newRow("30 Ramadan 1444, a month of 29 days") << 1444 << 9 << 30;
  QTest::newRow("29 Sha'ban 1364, a month of 28 days") << 1364 << 8 << 29;
  QTest::newRow("year 0") << 0 << 1 << 1;
  QTest::newRow("past the range") << kLastHijriYear + 1 << 1 << 1;
}

void TstIslamicCalendar::badDates() {
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(int, day);
  QVERIFY(!DaysFromHijri({year, static_cast<unsigned>(month), static_cast<unsigned>(day)}));
}

// Eid al-Fitr fell on 8 January and 27 December 2000; in 2001 once.
void TstIslamicCalendar::twiceInAGregorianYear() {
  const HijriDaysInYear twice = HijriDateInGregorianYear(2000, 10, 1);
  QCOMPARE(twice.count, 2);
  QCOMPARE(twice.days[0].day, Day(2000, 1, 8));
  QCOMPARE(twice.days[1].day, Day(2000, 12, 27));
  QCOMPARE(HijriDateInGregorianYear(2001, 10, 1).count, 1);
  QCOMPARE(HijriDateInGregorianYear(2023, 9, 30).count, 0);  // 30 Ramadan 1444 is no day
}

// Every day from 1 Muharram 1 AH to the end of 2000 AH is one date, the
// day after the one before, and turns back into the same day; every month
// has 29 or 30 days but the one of the table's that has 28.
void TstIslamicCalendar::everyDayThereAndBack() {
  const std::int32_t first = DaysFromHijri({1, 1, 1})->day;
  const std::int32_t end = DaysFromHijri({kLastHijriYear, 12, 1})->day + int(HijriMonthOf(kLastHijriYear, 12)->length);
  QVERIFY(!HijriFromDays(first - 1));
  QVERIFY(!HijriFromDays(end));
  HijriDate before{0, 12, 30};
  for (std::int32_t days = first; days < end; ++days) {
    const std::optional<HijriDateOf> d = HijriFromDays(days);
    if (!d || DaysFromHijri(d->date)->day != days) QFAIL(qPrintable(QString("day %1 does not come back").arg(days)));
    const HijriDate& h = d->date;
    const bool next = h.year == before.year && h.month == before.month && h.day == before.day + 1;
    const bool newMonth = h.day == 1 && ((h.year == before.year && h.month == before.month + 1) ||
                                         (h.year == before.year + 1 && h.month == 1 && before.month == 12));
    if (!next && !newMonth) QFAIL(qPrintable(QString("day %1 does not follow the one before").arg(days)));
    before = h;
  }
  for (int year = kFirstHijriYear; year <= kLastHijriYear; ++year) {
    for (unsigned month = 1; month <= 12; ++month) {
      const unsigned length = HijriMonthOf(year, month)->length;
      const bool odd = year == 1364 && month == 8;
      QVERIFY2(odd ? length == 28 : (length == 29 || length == 30), qPrintable(QString("%1-%2").arg(year).arg(month)));
    }
  }
}

// The estimate's rule against the months published under that rule (from
// 1423 AH): seven in eight begin on the same day (824 of 936), none more
// than a day apart.
void TstIslamicCalendar::estimateMostlyMeetsThePublishedMonths() {
  int same = 0, months = 0;
  for (int year = 1423; year <= kLastUmmAlQuraYear; ++year) {
    for (unsigned month = 1; month <= 12; ++month, ++months) {
      const std::int32_t published = HijriMonthOf(year, month)->firstDay;
      const std::int32_t estimated = *EstimatedHijriMonthStart(year, month);
      QVERIFY2(std::abs(estimated - published) <= 1, qPrintable(QString("%1-%2").arg(year).arg(month)));
      same += estimated == published;
    }
  }
  qInfo("the estimate meets %d of %d published months", same, months);
  QVERIFY(same * 100 >= months * 85);
}

// Every month's first day and every day's date, 1356-1500 AH.
void TstIslamicCalendar::matchesHijriConverter() {
  const test::OracleRun run = test::RunNodeOracle("umm_al_qura.mjs");
  if (!run.missing.isEmpty()) QSKIP(qPrintable(run.missing));
  QVERIFY(run.lines.size() > 145 * 12 + 145 * 354);
  for (const QString& line : run.lines) {
    const QStringList p = line.split(' ');
    if (p[0] == "M") {
      const std::optional<HijriMonth> m = HijriMonthOf(p[1].toInt(), p[2].toUInt());
      QVERIFY2(m && m->firstDay == p[3].toInt() && !m->estimated, qPrintable(line));
    } else {
      const std::optional<HijriDateOf> d = HijriFromDays(p[1].toInt());
      QVERIFY2(d && d->date == (HijriDate{p[2].toInt(), p[3].toUInt(), p[4].toUInt()}) && !d->estimated,
               qPrintable(line));
    }
  }
}

QTEST_GUILESS_MAIN(TstIslamicCalendar)
#include "tst_islamic_calendar.moc"
