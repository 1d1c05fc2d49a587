// Reading date texts under US English, German-, French- and Russian-like
// and year-first settings: numbers, month names, times of day, ISO dates;
// and the long and medium forms of locales whose words, names and
// punctuation the tokenizer alone does not read (Japanese, Hungarian,
// Akan, Dzongkha).
#include <QtTest>

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "core/date_text.h"

#include "calendar_fixtures.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

// Year first, the weekday after the date, month names holding digits.
Regional Japanese() {
  Regional r;
  r.order = DateOrder::YearMonthDay;
  r.shortDatePattern = "yyyy/MM/dd";
  r.longDatePattern = "yyyy年M月d日dddd";
  r.monthNames = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
  r.monthAbbrevs = r.monthNames;
  r.dayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  r.dayAbbrevs = {"日", "月", "火", "水", "木", "金", "土"};
  return r;
}

// Full stops after the year and the day, the weekday last after a comma.
Regional Hungarian() {
  Regional r;
  r.order = DateOrder::YearMonthDay;
  r.shortDatePattern = "yyyy. MM. dd.";
  r.longDatePattern = "yyyy. MMMM d., dddd";
  r.monthNames = {"január", "február", "március",   "április", "május",    "június",
                  "július", "augusztus", "szeptember", "október", "november", "december"};
  r.monthAbbrevs = {"jan.", "febr.", "márc.", "ápr.", "máj.", "jún.",
                    "júl.", "aug.",  "szept.", "okt.", "nov.", "dec."};
  r.dayNames = {"vasárnap", "hétfő", "kedd", "szerda", "csütörtök", "péntek", "szombat"};
  r.dayAbbrevs = {"V", "H", "K", "Sze", "Cs", "P", "Szo"};
  return r;
}

// Abbreviations holding hyphens, a month name holding a blank.
Regional Akan() {
  Regional r;
  r.order = DateOrder::YearMonthDay;
  r.shortDatePattern = "yyyy/MM/dd";
  r.longDatePattern = "dddd, yyyy MMMM dd";
  r.monthNames = {"Sanda-Ɔpɛpɔn", "Kwakwar-Ɔgyefuo",   "Ebɔw-Ɔbenem",   "Ebɔbira-Oforisuo",
                  "Esusow Aketseaba-Kɔtɔnimba", "Obirade-Ayɛwohomumu", "Ayɛwoho-Kitawonsa", "Difuu-Ɔsandaa",
                  "Fankwa-Ɛbɔ",   "Ɔbɛsɛ-Ahinime",      "Ɔberɛfɛw-Obubuo", "Mumu-Ɔpɛnimba"};
  r.monthAbbrevs = {"S-Ɔ", "K-Ɔ", "E-Ɔ", "E-O", "E-K", "O-A", "A-K", "D-Ɔ", "F-Ɛ", "Ɔ-A", "Ɔ-O", "M-Ɔ"};
  r.dayNames = {"Kwesida", "Dwowda", "Benada", "Wukuda", "Yawda", "Fida", "Memeneda"};
  r.dayAbbrevs = {"Kwe", "Dwo", "Ben", "Wuk", "Yaw", "Fia", "Mem"};
  return r;
}

// Year first; the December abbreviation is the number "12", the others
// are Tibetan digits, so "21-12-01" is a medium date and a numeric one.
Regional Dzongkha() {
  Regional r = YearFirst();
  r.shortDatePattern = "yyyy-MM-dd";
  r.monthAbbrevs = {"༡", "༢", "༣", "༤", "༥", "༦", "༧", "༨", "༩", "༡༠", "༡༡", "12"};
  return r;
}

Regional Fixture(const QByteArray& name) {
  if (name == "ja") return Japanese();
  if (name == "hu") return Hungarian();
  if (name == "ak") return Akan();
  if (name == "dz") return Dzongkha();
  return ByName(name);
}

}  // namespace

class TstDateText : public QObject {
  Q_OBJECT

 private slots:
  void readDateText_data();
  void readDateText();
  void readDateTextTakesCurrentYear();
  void isoDatesOverFourHundredYears();
};

void TstDateText::readDateText_data() {
  QTest::addColumn<QByteArray>("regional");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("expected");
  const QString mar15 = "2024-3-15 0:0:0";
  const auto row = [](const char* name, const char* regional, const QByteArray& text, const QString& expected) {
    QTest::newRow(name) << QByteArray(regional) << text << expected;
  };
  row("us month first", "us", "03-05-2024", "2024-3-5 0:0:0");
  row("us slashes", "us", "3/15/2024", mar15);
  row("us full stops", "us", "3.15.2024", mar15);
  row("us mixed separators", "us", "3/15-2024", mar15);
  row("us blanks around", "us", "  \t3/15/2024  ", mar15);
  row("us name first", "us", "March 15, 2024", mar15);
  row("us name after day", "us", "15 Mar 2024", mar15);
  row("us hyphens two-digit year", "us", "15-Mar-24", mar15);
  row("us name upper case", "us", "MARCH 15 2024", mar15);
  row("us name lower case abbreviation", "us", "15 mar 2024", mar15);
  row("us abbreviation with dot", "us", "Mar. 15, 2024", mar15);
  row("us name without year", "us", "Mar 15", mar15);
  row("us numbers without year", "us", "3/15", mar15);
  row("us year four-digit padded", "us", "3/5/0100", "100-3-5 0:0:0");
  row("us year three digits", "us", "3/5/100", "100-3-5 0:0:0");
  row("window 00 is 2000", "us", "1/1/00", "2000-1-1 0:0:0");
  row("window 29 is 2029", "us", "12/31/29", "2029-12-31 0:0:0");
  row("window 30 is 1930", "us", "1/1/30", "1930-1-1 0:0:0");
  row("window 99 is 1999", "us", "1/1/99", "1999-1-1 0:0:0");
  row("leap day", "us", "2/29/2024", "2024-2-29 0:0:0");
  row("last day", "us", "12/31/9999", "9999-12-31 0:0:0");
  row("iso under us", "us", "2024-03-15", mar15);
  row("iso under de", "de", "2024-03-15", mar15);
  row("iso under ymd", "ymd", "2024-03-15", mar15);
  row("de day first", "de", "15.03.2024", mar15);
  row("de short", "de", "5.3.24", "2024-3-5 0:0:0");
  row("de without year", "de", "15.3", mar15);
  row("de day first slashes", "de", "03-05-2024", "2024-5-3 0:0:0");
  row("de month name", "de", "15. März 2024", mar15);
  row("de month name upper case", "de", "15 MÄRZ 2024", mar15);
  row("de three letters", "de", "15-mär-24", mar15);
  row("de abbreviation", "de", "15. Sept. 2024", "2024-9-15 0:0:0");
  row("de closing dot", "de", "15. 3. 2024.", mar15);
  row("fr abbreviation juil.", "fr", "14 juil. 1789", "1789-7-14 0:0:0");
  row("fr accented full name", "fr", "1 FÉVRIER 2024", "2024-2-1 0:0:0");
  row("ru upper-case Cyrillic", "ru", "15 МАРТА 2024", mar15);
  row("ymd year first", "ymd", "24/3/15", mar15);
  row("ymd today's date text", "ymd", "03-15-2024", mar15);
  row("ymd four-digit year last, slashes", "ymd", "3/15/2024", mar15);
  row("ymd two-digit year stays first", "ymd", "03-05-24", "2003-5-24 0:0:0");
  row("time 24-hour", "us", "3/15/2024 13:05", "2024-3-15 13:5:0");
  row("time with seconds", "us", "3/15/2024 1:02:03", "2024-3-15 1:2:3");
  row("12 AM is midnight", "us", "3/15/2024 12:00 AM", mar15);
  row("12 PM is noon", "us", "3/15/2024 12:00 PM", "2024-3-15 12:0:0");
  row("11:59:59 pm", "us", "3/15/2024 11:59:59 pm", "2024-3-15 23:59:59");
  row("PM attached", "us", "March 15, 2024 1:30PM", "2024-3-15 13:30:0");
  row("de regional pm text", "de", "15.03.2024 1:30 NACHM.", "2024-3-15 13:30:0");
  row("de english pm text", "de", "15.03.2024 1:30 pm", "2024-3-15 13:30:0");
  row("iso with time", "de", "2024-03-15 23:59:59", "2024-3-15 23:59:59");
  row("iso first day", "us", "0100-01-01", "100-1-1 0:0:0");
  row("iso last day", "de", "9999-12-31", "9999-12-31 0:0:0");
  row("iso blanks around", "us", " 2024-03-15\t", mar15);
  row("iso without zeros", "de", "2024-3-15", mar15);
  row("iso slashes", "us", "2024/03/15", mar15);
  row("iso closing dot", "de", "2024-03-15.", mar15);
  row("iso leap day", "us", "2024-02-29", "2024-2-29 0:0:0");
  row("iso 29 February common year", "us", "2023-02-29", "");
  row("iso month 13", "us", "2024-13-01", "");
  row("iso day 00", "us", "2024-03-00", "");
  row("iso year 0099", "us", "0099-12-31", "");
  row("iso letter in day", "us", "2024-03-1x", "");
  row("iso five-digit year", "us", "12024-03-15", "");
  row("iso sign ahead", "us", "+2024-03-15", "");
  row("numbers five-digit field", "de", "15.03.20245", "");
  row("numbers two separators", "us", "3//15/2024", "");
  row("us long date", "us", "Friday, March 15, 2024", mar15);
  row("us weekday abbreviation", "us", "fri 3/15/2024", mar15);
  row("us weekday abbreviation with dot", "us", "Fri., 15 Mar 2024 10:30", "2024-3-15 10:30:0");
  row("de long date", "de", "Freitag, 15. März 2024", mar15);
  row("wrong weekday", "us", "Monday, March 15, 2024", "");
  row("weekday alone", "us", "Friday", "");
  row("weekday glued to date", "us", "Friday3/15/2024", "");
  row("30 February", "us", "2/30/2024", "");
  row("month 13", "us", "13/13/2024", "");
  row("year 10000", "us", "1/1/10000", "");
  row("year 99", "us", "12/31/099", "");
  row("29 February common year", "us", "2/29/2023", "");
  row("day first under us", "us", "15.03.2024", "");
  row("empty", "us", "", "");
  row("blanks only", "us", "   ", "");
  row("garbage", "us", "hello", "");
  row("unknown word", "us", "15 Marx 2024", "");
  row("english name under de", "de", "March 15, 2024", "");
  row("fr ambiguous three letters", "fr", "1 jui 2024", "");
  row("two month names", "us", "March May 2024", "");
  row("month name last", "us", "15 2024 March", "");
  row("four numbers", "us", "1/2/3/4", "");
  row("one number", "us", "2024", "");
  row("month and year only", "us", "3/2024", "");
  row("three-digit day", "us", "3/015/2024", "");
  row("blank between numbers", "us", "3 15 2024", "");
  row("comma between numbers", "us", "3,15,2024", "");
  row("trailing slash", "us", "3/15/2024/", "");
  row("name glued to day", "us", "Mar15 2024", "");
  row("time only", "us", "10:30", "");
  row("time glued to date", "us", "3/15/2024/10:30", "");
  row("hour 24", "us", "3/15/2024 24:00", "");
  row("minute 60", "us", "3/15/2024 10:60", "");
  row("three-digit minute", "us", "3/15/2024 10:030", "");
  row("13 PM", "us", "3/15/2024 13:00 PM", "");
  row("0 AM", "us", "3/15/2024 0:30 AM", "");
  row("unknown marker", "us", "3/15/2024 10:30 XM", "");
  row("hour without minutes", "us", "3/15/2024 10:", "");
  row("embedded NUL", "us", QByteArray("3/15\0/2024", 10), "");
  row("trailing NUL", "us", QByteArray("3/15/2024\0", 10), "");
  row("long digit run", "us", "3/15/" + QByteArray(100000, '2'), "");
  row("long word", "us", QByteArray(100000, 'M') + " 15 2024", "");
  row("long separator run", "us", "3" + QByteArray(100000, '/') + "15/2024", "");
  row("long blank runs around", "us", QByteArray(100000, ' ') + "3/15/2024" + QByteArray(100000, ' '), mar15);
  row("invalid UTF-8", "de", "15 M\xE4rz 2024", "");
  row("ja long date", "ja", "2024年3月15日金曜日", mar15);
  row("ja long date two-digit month", "ja", "2024年12月31日火曜日", "2024-12-31 0:0:0");
  row("ja long date short weekday", "ja", "2024年3月15日金", mar15);
  row("ja long date with time", "ja", "2024年3月15日金曜日 13:05", "2024-3-15 13:5:0");
  row("ja long date first day", "ja", "0100年1月1日金曜日", "100-1-1 0:0:0");
  row("ja medium date", "ja", "15-3月-24", mar15);
  row("ja medium date two-digit month", "ja", "15-12月-24", "2024-12-15 0:0:0");
  row("ja medium date window", "ja", "01-1月-30", "1930-1-1 0:0:0");
  row("hu long date", "hu", "2024. március 15., péntek", mar15);
  row("hu long date upper case", "hu", "2024. MÁRCIUS 15., PÉNTEK", mar15);
  row("hu long date blanks widened", "hu", "2024.  március\t15., péntek", mar15);
  row("hu long date abbreviated", "hu", "2024. márc. 15., P", mar15);
  row("hu medium date", "hu", "15-márc.-24", mar15);
  row("ak long date, blank in the name", "ak", "Yawda, 2024 Esusow Aketseaba-Kɔtɔnimba 02", "2024-5-2 0:0:0");
  row("ak medium date, hyphens in the name", "ak", "15-E-Ɔ-24", mar15);
  row("dz medium date, numeric abbreviation", "dz", "21-12-01", "2001-12-21 0:0:0");
  row("dz numbers of another shape by order", "dz", "01/12/21", "2001-12-21 0:0:0");
  row("dz iso date", "dz", "2001-12-21", "2001-12-21 0:0:0");
  row("dz medium shape of no month", "dz", "21-11-01", "2021-11-1 0:0:0");
  row("us long date upper case", "us", "FRIDAY, MARCH 15, 2024", mar15);
  row("ja long date without weekday", "ja", "2024年3月15日", mar15);
  row("ja long date without weekday, with time", "ja", "2024年3月15日 9:30", "2024-3-15 9:30:0");
  row("hu long date without weekday", "hu", "2024. március 15.", mar15);
  row("ak long date without weekday", "ak", "2024 Esusow Aketseaba-Kɔtɔnimba 02", "2024-5-2 0:0:0");
  row("ja long date wrong weekday", "ja", "2024年3月15日木曜日", "");
  row("ja long date wrong short weekday", "ja", "2024年3月15日木", "");
  row("hu long date wrong weekday", "hu", "2024. március 15., csütörtök", "");
  row("de long date wrong weekday", "de", "Montag, 15. März 2024", "");
  row("ak long date wrong weekday", "ak", "Fida, 2024 Esusow Aketseaba-Kɔtɔnimba 02", "");
  row("ja long date trailing junk", "ja", "2024年3月15日金曜日x", "");
  row("ja long date time glued", "ja", "2024年3月15日金曜日13:05", "");
  row("ja long date bad time", "ja", "2024年3月15日金曜日 25:00", "");
  row("ja long date cut short", "ja", "2024年3月", "");
  row("ja long date without day", "ja", "2024年3月金曜日", "");
  row("ja long date 30 February", "ja", "2024年2月30日金曜日", "");
  row("ja long date year 0000", "ja", "0000年3月15日金曜日", "");
  row("ja long date year 0099", "ja", "0099年12月31日木曜日", "");
  row("ja long date without weekday, year 000", "ja", "000年3月15日", "");
  row("ja long date five-digit year", "ja", "20245年3月15日金曜日", "");
  row("ja long date three-digit day", "ja", "2024年3月015日金曜日", "");
  row("ja medium date unknown month", "ja", "15-13月-24", "");
  row("ja medium date four-digit year", "ja", "15-3月-2024", "");
  row("ja medium date one-digit day glued", "ja", "153月-24", "");
  row("hu long date without its comma", "hu", "2024. március 15. péntek", "");
  row("hu long date name cut", "hu", "2024. márci 15., péntek", "");
  row("ak long date month name split", "ak", "Yawda, 2024 Esusow 02", "");
  row("dz medium date 30 February", "dz", "30-༢-24", "");
  row("ja long date without weekday, trailing junk", "ja", "2024年3月15日x", "");
  row("ja long date without weekday, 30 February", "ja", "2024年2月30日", "");
  row("ja long date without weekday or day mark", "ja", "2024年3月15", "");
  row("hu long date without weekday, comma kept", "hu", "2024. március 15.,", "");
}

void TstDateText::readDateText() {
  QFETCH(QByteArray, regional);
  QFETCH(QByteArray, text);
  QFETCH(QString, expected);
  const auto dt = ReadDateText(std::string_view(text.constData(), text.size()), Fixture(regional), kCurrentYear);
  QCOMPARE(dt.has_value(), !expected.isEmpty());
  if (dt) QCOMPARE(*dt, ParseFixture(expected));
  QCOMPARE(IsDateText(std::string_view(text.constData(), text.size()), Fixture(regional), kCurrentYear),
           !expected.isEmpty());
}

// A missing year is the current year the caller passes, whatever year
// that is; a text with a year ignores it.
void TstDateText::readDateTextTakesCurrentYear() {
  QCOMPARE(ReadDateText("12/31", Regional{}, 2031), MakeDateTime(2031, 12, 31));
  QCOMPARE(ReadDateText("2/29", Regional{}, 2031), std::nullopt);
  QCOMPARE(ReadDateText("2/29", Regional{}, 2032), MakeDateTime(2032, 2, 29));
  QCOMPARE(ReadDateText("2/29/2024 1:00 pm", Regional{}, 2031), MakeDateTime(2024, 2, 29, 13));
}

// Every day of a 400-year cycle written as YYYY-MM-DD by the standard
// library reads back as its own day number, under every numeric order.
void TstDateText::isoDatesOverFourHundredYears() {
  const Regional regionals[] = {Regional{}, German(), YearFirst()};
  char text[16];
  for (std::int32_t n = At(1600, 1, 1).days; n <= At(1999, 12, 31).days; ++n) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{n}}};
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    for (const Regional& r : regionals) {
      if (ReadDateText(text, r, kCurrentYear) != DateTime{n, 0}) QFAIL(text);
    }
  }
}

QTEST_APPLESS_MAIN(TstDateText)
#include "tst_date_text.moc"
