// The line above the results that names the business calendar in force,
// shown while a result counts by it: the Weekdays unit in Interval mode,
// and End Date mode with its third line of business days. The plain week
// (Saturday and Sunday off, no holidays) is what Weekdays have always
// counted, and needs no line; nothing else on the window moves for it.
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>

#include "platform/settings_codes.h"
#include "ui/dialogs/calendar_names.h"
#include "ui/main/frm_time.h"

namespace tolvane {

bool FrmTime::CalendarLineWanted() const {
  if (IsPlainWeek(settings_)) return false;
  if (Option1(Mode::Interval)->isChecked()) return model_.ChosenUnit() == Unit::Weekdays;
  return settings_.bizEndDate != 0;
}

// What sets this calendar apart from the plain week: the public calendar,
// the holiday files by name, and a weekend other than Saturday and Sunday,
// its days named in the given form (short on the window, long for screen
// readers).
QString FrmTime::CalendarLineText(QLocale::FormatType dayNames) const {
  const QLocale locale;
  QStringList parts;
  if (const PublicCalendarInfo* info = PublicCalendarInForce(settings_)) parts << CalendarName(*info);
  QStringList files;
  for (const std::string& file : HolidayFilesOf(settings_)) files << QFileInfo(QString::fromStdString(file)).fileName();
  if (!files.isEmpty()) parts << locale.createSeparatedList(files);
  if (const WeekendSet weekend = WeekendInForce(settings_); weekend != kSaturdaySunday) {
    QStringList days;
    for (const std::chrono::weekday day : kWeekMondayFirst) {
      if (weekend.Contains(day)) days << locale.dayName(static_cast<int>(day.iso_encoding()), dayNames);
    }
    parts << (days.isEmpty() ? tr("no weekend") : tr("%1 off", "the days of the weekend").arg(locale.createSeparatedList(days)));
  }
  return tr("Business days: %1", "the calendar the Weekdays unit counts by")
      .arg(parts.join(tr("; ", "between the parts of the calendar line")));
}

// Shown cut with an ellipsis where it is wider than the window; the whole
// line is its tooltip's first line and what a screen reader reads.
void FrmTime::ShowCalendarLine() {
  if (calendarLine_ == nullptr || combo1_ == nullptr) return;
  if (!CalendarLineWanted()) {
    calendarLine_->hide();
    calendarLine_->clear();
    return;
  }
  const QString shown = CalendarLineText(QLocale::ShortFormat);
  calendarLine_->setText(QFontMetrics(calendarLine_->font()).elidedText(shown, Qt::ElideRight, calendarLine_->width()));
  calendarLine_->setToolTip(combo1_->toolTip());
  const QString spoken = CalendarLineText(QLocale::LongFormat);
  if (calendarLine_->accessibleName() != spoken) calendarLine_->setAccessibleName(spoken);
  calendarLine_->setAccessibleDescription(combo1_->toolTip());
  calendarLine_->show();
}

}  // namespace tolvane
