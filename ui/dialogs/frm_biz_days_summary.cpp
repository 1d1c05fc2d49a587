// The business days dialog's summary: what the calendar in force gives,
// or why it cannot be had.
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include "core/civil.h"
#include "core/date_format.h"
#include "ui/dialogs/calendar_names.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/holiday_messages.h"

namespace tolvane {

// What the calendar gives, or why it cannot be had. The screen and screen
// readers get the same text: a label without a name of its own is named
// by its text, so nothing here can go stale.
void FrmBizDays::ShowSummary() {
  const PublicCalendarInfo* info = PublicCalendarInForce(settings_);
  if (HolidayFilesOf(settings_).empty() && info == nullptr) {
    ShowText(tr("No holiday files: every day but the weekend is a business day."));
    return;
  }
  const CalendarMaker::Outcome outcome = calendar_.Get(WeekendInForce(settings_), info, HolidayFilesOf(settings_));
  if (!outcome.calendar) {
    ShowText(ShortenedPaths(outcome.error ? HolidayFileMessage(*outcome.error) : QString()));
    return;
  }
  ShowText(info != nullptr ? PublicSummary(*outcome.calendar, *info) : CalendarSummary(outcome));
}

void FrmBizDays::ShowText(const QString& text) {
  summary_->setText(text);
  summary_->setAccessibleName(QString());
  summary_->setAccessibleDescription(QString());
}

// The holidays the files hold and the span they cover; the next three that
// fall on business days from today, in the results' format; and a plain
// warning when today lies outside the years the files cover, where the
// calendar knows no holidays. The span and the warning take short dates,
// so that the summary keeps its room in every language and format.
QString FrmBizDays::CalendarSummary(const CalendarMaker::Outcome& outcome) const {
  const HolidayDays& days = calendar_.Days();
  const std::optional<HolidayDays::Span> span = days.Held();
  if (!span) return tr("The holiday files hold no dates: every day but the weekend is a business day.");
  const QString count = QLocale().toString(static_cast<qulonglong>(days.Count()));
  const QString first = DateText(span->first, DateStyle::Short);
  const QString last = DateText(span->last, DateStyle::Short);
  QStringList lines{tr("Holidays: %1, from %2 to %3.").arg(count, first, last)};
  const std::int32_t today = DaysOf(today_());
  QStringList next;
  for (const std::int32_t day : outcome.calendar->HolidaysFrom(today, 3)) {
    next << DateText(day, DateStyleOf(settings_.iDateFormat));
  }
  lines << (next.isEmpty() ? tr("None of them falls on a business day from today on.")
                           : tr("Next on a business day: %1").arg(next.join(tr("; ", "between dates in a list"))));
  lines << SpanWarning(*span, today);
  return lines.join(QLatin1Char('\n'));
}

// A plain warning when today lies outside the years the files cover, where
// they know no holidays; nothing otherwise.
QStringList FrmBizDays::SpanWarning(const HolidayDays::Span& span, std::int32_t today) const {
  const auto yearOf = [](std::int32_t day) { return YearOf(DateTime{day, 0}); };
  if (yearOf(today) > yearOf(span.last)) {
    return {tr("Warning: the files hold no holidays after %1; later days count as business days.")
                .arg(DateText(span.last, DateStyle::Short))};
  }
  if (yearOf(today) < yearOf(span.first)) {
    return {tr("Warning: the files hold no holidays before %1; earlier days count as business days.")
                .arg(DateText(span.first, DateStyle::Short))};
  }
  return {};
}

// The public calendar in force; what the files add and the span they
// cover; the next three days off that fall on business days, of both, each
// with its name. The public calendar spans every year, so only the files
// can be warned about.
QString FrmBizDays::PublicSummary(const BusinessCalendar& calendar, const PublicCalendarInfo& info) const {
  QStringList lines{tr("Public holidays: %1.").arg(CalendarName(info))};
  const std::int32_t today = DaysOf(today_());
  const std::optional<HolidayDays::Span> span = calendar_.Days().Held();
  if (!HolidayFilesOf(settings_).empty()) {
    lines << (span ? tr("Dates in the holiday files: %1, from %2 to %3.")
                         .arg(QLocale().toString(static_cast<qulonglong>(calendar_.Days().Count())),
                              DateText(span->first, DateStyle::Short), DateText(span->last, DateStyle::Short))
                   : tr("Dates in the holiday files: none."));
  }
  const QStringList next = NextDaysOff(calendar, today);
  lines << (next.isEmpty() ? tr("No day off falls on a business day from today on.")
                           : tr("Next on a business day: %1").arg(next.join(tr("; ", "between dates in a list"))));
  if (span) lines << SpanWarning(*span, today);
  return lines.join(QLatin1Char('\n'));
}

// The calendar's next three holidays on business days from today, named
// from the public calendar (the names as its tables give them, through
// the catalogue) or as a file's date.
QStringList FrmBizDays::NextDaysOff(const BusinessCalendar& calendar, std::int32_t today) const {
  PublicHolidays* holidays = calendar_.Public();
  QStringList next;
  for (const std::int32_t day : calendar.HolidaysFrom(today, 3)) {
    QString name = tr("from a holiday file");
    if (holidays != nullptr) {
      for (const PublicHoliday& h : holidays->OfYear(YearOf(DateTime{day, 0}))) {
        if (h.day == day) name = HolidayName(h);
      }
    }
    next << tr("%1 (%2)", "a holiday's name and its date").arg(name, DateText(day, DateStyle::Short));
  }
  return next;
}

QString FrmBizDays::DateText(std::int32_t day, DateStyle style) const {
  return QString::fromStdString(FormatDate(DateTime{day, 0}, style, regional_));
}

// A path names a file by its end: one too long for a line is shortened in
// the middle, never cut at the end as wrapping would cut it.
QString FrmBizDays::ShortenedPaths(QString text) const {
  const QFontMetrics metrics(summary_->font());
  for (const std::string& file : HolidayFilesOf(settings_)) {
    const QString path = QString::fromStdString(file);
    if (text.contains(path)) text.replace(path, metrics.elidedText(path, Qt::ElideMiddle, summary_->width()));
  }
  return text;
}

}  // namespace tolvane
