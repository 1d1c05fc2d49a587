// The stored whole numbers read as the core's types, every one of them
// (a stored number is whatever the file held), and the codes written back.
#include <QtTest>

#include <climits>
#include <cstdint>
#include <optional>

#include "platform/settings_codes.h"

using namespace tolvane;

Q_DECLARE_METATYPE(tolvane::Mode)
Q_DECLARE_METATYPE(tolvane::DateStyle)

using MaybeUnit = std::optional<tolvane::Unit>;
Q_DECLARE_METATYPE(MaybeUnit)

class TstSettingsCodes : public QObject {
  Q_OBJECT

 private slots:
  void modeOf_data();
  void modeOf();
  void dateStyleOf_data();
  void dateStyleOf();
  void codesWrittenReadBack();
  void everyStoredNumberNamesAModeAndAStyle();
  void unitOfIndex_data();
  void unitOfIndex();
  void weekendOf_data();
  void weekendOf();
  void everyWeekendStoredAndReadBack();
  void publicCalendarOf_data();
  void publicCalendarOf();
};

void TstSettingsCodes::modeOf_data() {
  QTest::addColumn<int>("intMode");
  QTest::addColumn<Mode>("mode");
  QTest::newRow("0 Interval") << 0 << Mode::Interval;
  QTest::newRow("1 End Date") << 1 << Mode::EndDate;
  QTest::newRow("2 End Date") << 2 << Mode::EndDate;
  QTest::newRow("-1 End Date") << -1 << Mode::EndDate;
  QTest::newRow("7 End Date") << 7 << Mode::EndDate;
  QTest::newRow("32767 End Date") << 32767 << Mode::EndDate;
  QTest::newRow("-32768 End Date") << -32768 << Mode::EndDate;
}

void TstSettingsCodes::modeOf() {
  QFETCH(int, intMode);
  QFETCH(Mode, mode);
  QCOMPARE(ModeOf(static_cast<std::int16_t>(intMode)), mode);
}

void TstSettingsCodes::dateStyleOf_data() {
  QTest::addColumn<int>("iDateFormat");
  QTest::addColumn<DateStyle>("style");
  QTest::newRow("0 short") << 0 << DateStyle::Short;
  QTest::newRow("1 medium") << 1 << DateStyle::Medium;
  QTest::newRow("2 long") << 2 << DateStyle::Long;
  QTest::newRow("-1 long") << -1 << DateStyle::Long;
  QTest::newRow("7 long") << 7 << DateStyle::Long;
  QTest::newRow("32767 long") << 32767 << DateStyle::Long;
  QTest::newRow("-32768 long") << -32768 << DateStyle::Long;
}

void TstSettingsCodes::dateStyleOf() {
  QFETCH(int, iDateFormat);
  QFETCH(DateStyle, style);
  QCOMPARE(DateStyleOf(static_cast<std::int16_t>(iDateFormat)), style);
}

// The numbers the window and the options dialog write are the stored
// numbers of the entries, 0, 1 and 2, and read back as what they wrote.
void TstSettingsCodes::codesWrittenReadBack() {
  QCOMPARE(IntModeOf(Mode::Interval), std::int16_t{0});
  QCOMPARE(IntModeOf(Mode::EndDate), std::int16_t{1});
  QCOMPARE(IDateFormatOf(DateStyle::Short), std::int16_t{0});
  QCOMPARE(IDateFormatOf(DateStyle::Medium), std::int16_t{1});
  QCOMPARE(IDateFormatOf(DateStyle::Long), std::int16_t{2});
  for (Mode mode : {Mode::Interval, Mode::EndDate}) QCOMPARE(ModeOf(IntModeOf(mode)), mode);
  for (DateStyle style : kDateStyles) QCOMPARE(DateStyleOf(IDateFormatOf(style)), style);
}

// Every stored number reads as a named mode and style: a plain cast of the
// number would give values outside the enumerations.
void TstSettingsCodes::everyStoredNumberNamesAModeAndAStyle() {
  for (int n = -32768; n <= 32767; ++n) {
    const auto stored = static_cast<std::int16_t>(n);
    const Mode mode = ModeOf(stored);
    const DateStyle style = DateStyleOf(stored);
    if (mode != Mode::Interval && mode != Mode::EndDate) QFAIL(qPrintable(QString("mode of %1").arg(n)));
    if (style != DateStyle::Short && style != DateStyle::Medium && style != DateStyle::Long) {
      QFAIL(qPrintable(QString("style of %1").arg(n)));
    }
  }
}

void TstSettingsCodes::unitOfIndex_data() {
  QTest::addColumn<int>("listIndex");
  QTest::addColumn<MaybeUnit>("unit");
  QTest::newRow("0 Hours") << 0 << MaybeUnit(Unit::Hours);
  QTest::newRow("1 Days") << 1 << MaybeUnit(Unit::Days);
  QTest::newRow("2 Weeks") << 2 << MaybeUnit(Unit::Weeks);
  QTest::newRow("3 Weekdays") << 3 << MaybeUnit(Unit::Weekdays);
  QTest::newRow("4 Months") << 4 << MaybeUnit(Unit::Months);
  QTest::newRow("5 Quarters") << 5 << MaybeUnit(Unit::Quarters);
  QTest::newRow("6 Years") << 6 << MaybeUnit(Unit::Years);
  QTest::newRow("-1 none chosen") << -1 << MaybeUnit();
  QTest::newRow("7 past the list") << 7 << MaybeUnit();
  QTest::newRow("largest index") << INT_MAX << MaybeUnit();
  QTest::newRow("smallest index") << INT_MIN << MaybeUnit();
}

void TstSettingsCodes::unitOfIndex() {
  QFETCH(int, listIndex);
  QFETCH(MaybeUnit, unit);
  QCOMPARE(UnitOfIndex(listIndex), unit);
}

void TstSettingsCodes::weekendOf_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<int>("bits");  // -1: no weekend
  QTest::newRow("no key: Saturday and Sunday") << "" << 0x60;
  QTest::newRow("0: no day off") << "0" << 0;
  QTest::newRow("1: Monday") << "1" << 0x01;
  QTest::newRow("48: Friday and Saturday") << "48" << 0x30;
  QTest::newRow("64: Sunday") << "64" << 0x40;
  QTest::newRow("96: Saturday and Sunday written out") << "96" << 0x60;
  QTest::newRow("126: all but Monday") << "126" << 0x7e;
  QTest::newRow("leading zero") << "048" << 0x30;
  QTest::newRow("127: every day off") << "127" << -1;
  QTest::newRow("128: past the week") << "128" << -1;
  QTest::newRow("-1") << "-1" << -1;
  QTest::newRow("2^40") << "1099511627776" << -1;
  QTest::newRow("2^40 + 96, which an int16 would wrap to 96") << "1099511627872" << -1;
  QTest::newRow("65632, 96 in 16 bits") << "65632" << -1;
  QTest::newRow("letters") << "abc" << -1;
  QTest::newRow("a fraction") << "4.8" << -1;
  QTest::newRow("a blank ahead") << " 48" << -1;
  QTest::newRow("a sign") << "+48" << -1;
}

// What a store holds is a weekend only when it names one; anything else,
// however close to a number, is no weekend and is said so at start-up.
void TstSettingsCodes::weekendOf() {
  QFETCH(QString, stored);
  QFETCH(int, bits);
  const std::optional<WeekendSet> weekend = WeekendOf(stored.toStdString());
  QCOMPARE(weekend.has_value(), bits >= 0);
  if (weekend) QCOMPARE(int(weekend->Bits()), bits);
  Settings settings;
  settings.bizWeekend = stored.toStdString();
  QCOMPARE(int(WeekendInForce(settings).Bits()), bits >= 0 ? bits : 0x60);
}

// Each weekend a user can choose, none included, is written as a code
// that reads back as the same days; Saturday and Sunday as no key.
void TstSettingsCodes::everyWeekendStoredAndReadBack() {
  for (int bits = 0; bits < 0x7f; ++bits) {
    const WeekendSet weekend = WeekendSet::FromBits(bits).value();
    const std::string code = BizWeekendOf(weekend);
    QCOMPARE(code.empty(), weekend == kSaturdaySunday);
    QVERIFY2(WeekendOf(code) == weekend, code.c_str());
    for (const std::chrono::weekday day : kWeekMondayFirst) {
      // Monday is bit 0, Sunday bit 6, as the code has always been read.
      QCOMPARE(weekend.Contains(day), ((bits >> (day.iso_encoding() - 1)) & 1) != 0);
    }
  }
}

void TstSettingsCodes::publicCalendarOf_data() {
  QTest::addColumn<QString>("stored");
  QTest::addColumn<bool>("names");     // taken as a stored code
  QTest::addColumn<QString>("inForce");  // the calendar's code, "" none
  QTest::newRow("no key") << "" << true << "";
  QTest::newRow("a country") << "US" << true << "US";
  QTest::newRow("a region") << "DE-BY" << true << "DE-BY";
  QTest::newRow("small letters") << "gb-sct" << true << "GB-SCT";
  QTest::newRow("a region the country lacks") << "DE-XX" << false << "";
  QTest::newRow("a region without its country") << "BY" << false << "";
  QTest::newRow("blank after the code") << "DE-BY " << false << "";
  QTest::newRow("a name, not a code") << "Germany" << false << "";
}

// Only a built-in calendar's code puts public holidays in force, and only
// then is the week other than the plain one.
void TstSettingsCodes::publicCalendarOf() {
  QFETCH(QString, stored);
  QFETCH(bool, names);
  QFETCH(QString, inForce);
  Settings settings;
  settings.bizCalendar = stored.toStdString();
  QCOMPARE(NamesPublicCalendar(settings.bizCalendar), names);
  const PublicCalendarInfo* info = PublicCalendarInForce(settings);
  QCOMPARE(info == nullptr ? QString() : QString::fromUtf8(info->code.data(), qsizetype(info->code.size())), inForce);
  QCOMPARE(IsPlainWeek(settings), inForce.isEmpty());
}

QTEST_APPLESS_MAIN(TstSettingsCodes)
#include "tst_settings_codes.moc"
