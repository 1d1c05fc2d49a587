#include "ui/main/window_texts.h"

#include <QCoreApplication>

namespace tolvane {

namespace {

constexpr const char* kContext = "FrmTime";

// The English source texts, as the translation catalogues know them,
// written out for lupdate to find; each is the calculation's own (checked
// below).
constexpr std::array<const char*, 9> kSources{
    QT_TRANSLATE_NOOP("FrmTime", "Week %1 of year %2"),
    QT_TRANSLATE_NOOP("FrmTime", "Day %1 of year %2"),
    QT_TRANSLATE_NOOP("FrmTime", "%1 days"),
    QT_TRANSLATE_NOOP("FrmTime", "%1 weeks and %2 days"),
    QT_TRANSLATE_NOOP("FrmTime",
                      "Please enter a valid date between January 1, "
                      "100 A.D. and December 31, 9999 A.D."),
    QT_TRANSLATE_NOOP("FrmTime", "Please enter a number between -9999 and 9999"),
    QT_TRANSLATE_NOOP("FrmTime",
                      "Sorry, the resulting date is out of range.  I can only "
                      "calculate dates between January 1, "
                      "100 A.D. and December 31, 9999 A.D."),
    QT_TRANSLATE_NOOP("FrmTime", "%1 weekdays"),
    QT_TRANSLATE_NOOP("FrmTime", "There is no business day from this date within 0100\u20139999 on this calendar."),
};

constexpr std::array<const char*, kUnitCount> kUnitSources{
    QT_TRANSLATE_NOOP("FrmTime", "Hours"),  QT_TRANSLATE_NOOP("FrmTime", "Days"),
    QT_TRANSLATE_NOOP("FrmTime", "Weeks"),  QT_TRANSLATE_NOOP("FrmTime", "Weekdays"),
    QT_TRANSLATE_NOOP("FrmTime", "Months"), QT_TRANSLATE_NOOP("FrmTime", "Quarters"),
    QT_TRANSLATE_NOOP("FrmTime", "Years"),
};

// The two dates inside the date and range messages, each translated
// exactly as the translated messages write it.
constexpr std::array<const char*, 2> kMessageDates{
    //: the first date as the date and range messages write it, word for word
    QT_TRANSLATE_NOOP("FrmTime", "January 1, 100 A.D."),
    //: the last date as the date and range messages write it, word for word
    QT_TRANSLATE_NOOP("FrmTime", "December 31, 9999 A.D."),
};

constexpr bool SameAsTheCalculation() {
  const ResultTexts& e = kEnglishTexts;
  const std::array<std::string_view, 9> own{e.weekOfYear,    e.dayOfYear,     e.days,
                                            e.weeksAndDays,  e.dateMessage,   e.numberMessage,
                                            e.rangeMessage,  e.businessDays,  e.noBusinessDayMessage};
  for (std::size_t i = 0; i < own.size(); ++i) {
    if (own[i] != kSources[i]) return false;
  }
  for (std::size_t i = 0; i < kUnitCount; ++i) {
    if (kUnitEntries[i] != kUnitSources[i]) return false;
  }
  for (const std::string_view date : kMessageDates) {
    if (e.dateMessage.find(date) == std::string_view::npos || e.rangeMessage.find(date) == std::string_view::npos) {
      return false;
    }
  }
  return true;
}
static_assert(SameAsTheCalculation(), "the catalogues' English texts are the calculation's own");

}  // namespace

TranslatedResultTexts::TranslatedResultTexts() {
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    words_[i] = QCoreApplication::translate(kContext, kSources[i]).toStdString();
    english_ = english_ && words_[i] == kSources[i];
  }
  texts_ = ResultTexts{words_[0], words_[1], words_[2], words_[3], words_[4],
                       words_[5], words_[6], words_[7], words_[8]};
}

QString UnitLabel(Unit unit) { return QCoreApplication::translate(kContext, kUnitSources[Index(unit)]); }

QStringList MessageDates() {
  QStringList dates;
  for (const char* date : kMessageDates) dates << QCoreApplication::translate(kContext, date);
  return dates;
}

}  // namespace tolvane
