#include "ui/dialogs/holiday_messages.h"

#include <QCoreApplication>

#include "core/quoted_line.h"
#include "platform/stored_text.h"

namespace tolvane {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }
// A file's name, or the system's words about it, quoted as every outside
// text is (core/quoted_line.h).
QString Name(const std::string& name) { return QString::fromStdString(QuotedName(name)); }
QString Name(const QString& name) { return Name(name.toStdString()); }

// Why, in the user's words; each text stands in its own call, where
// lupdate finds it.
QString Reason(const HolidayFileError& error) {
  switch (error.problem) {
    case HolidayProblem::Missing:
      return QCoreApplication::translate("HolidayMessages", "there is no such file.");
    case HolidayProblem::NoAccess:
      return QCoreApplication::translate("HolidayMessages", "you have no permission to read it.");
    case HolidayProblem::NotRegularFile:
      return QCoreApplication::translate("HolidayMessages", "it is a folder, a pipe, a device or a socket, not a file.");
    case HolidayProblem::ReadFailed:
      return QCoreApplication::translate("HolidayMessages", "it cannot be read (%1).").arg(Name(error.detail));
    case HolidayProblem::TooLarge:
      return QCoreApplication::translate("HolidayMessages", "it is larger than 64 MiB, the most a holiday file may hold.");
    case HolidayProblem::Utf16:
      return QCoreApplication::translate("HolidayMessages", "it is saved as UTF-16 text. Save it as UTF-8 and add it again.");
    case HolidayProblem::Utf32:
      return QCoreApplication::translate("HolidayMessages", "it is saved as UTF-32 text. Save it as UTF-8 and add it again.");
    case HolidayProblem::NoLibrary:
      return QCoreApplication::translate("HolidayMessages", "iCalendar files cannot be read here: the iCalendar library (%1) cannot be loaded.").arg(Name(error.detail));
    case HolidayProblem::NotADate:
      return QCoreApplication::translate("HolidayMessages", "this line is not a date from 0100-01-01 to 9999-12-31 written as YYYY-MM-DD: %1").arg(Text(error.quote));
    case HolidayProblem::NotCalendar:
      return QCoreApplication::translate("HolidayMessages", "the calendar is not complete: the BEGIN on this line has no END.");
    case HolidayProblem::BadPropertyName:
      return QCoreApplication::translate("HolidayMessages", "the name of this property cannot be read: %1").arg(Text(error.quote));
    case HolidayProblem::BadParameter:
      return QCoreApplication::translate("HolidayMessages", "a parameter of this property cannot be read: %1").arg(Text(error.quote));
    case HolidayProblem::BadValue:
      return QCoreApplication::translate("HolidayMessages", "the value of this property cannot be read: %1").arg(Text(error.quote));
    case HolidayProblem::BadLine:
      return QCoreApplication::translate("HolidayMessages", "this line cannot be read: %1").arg(Text(error.quote));
    case HolidayProblem::StartNoDate:
      return QCoreApplication::translate("HolidayMessages", "the start (DTSTART) is not a valid date: %1").arg(Text(error.quote));
    case HolidayProblem::ExcludedNoDate:
      return QCoreApplication::translate("HolidayMessages", "an excluded date (EXDATE) is not a valid date: %1").arg(Text(error.quote));
    case HolidayProblem::ExtraNoDate:
      return QCoreApplication::translate("HolidayMessages", "an added date (RDATE) is not a valid date or period: %1").arg(Text(error.quote));
    case HolidayProblem::ExtraEndsEarly:
      return QCoreApplication::translate("HolidayMessages", "an added period (RDATE) ends before it starts: %1").arg(Text(error.quote));
    case HolidayProblem::RuleUnreadable:
      return QCoreApplication::translate("HolidayMessages", "the repeat rule (RRULE) cannot be read: %1").arg(Text(error.quote));
    case HolidayProblem::RuleTooFrequent:
      return QCoreApplication::translate("HolidayMessages", "the repeat rule (RRULE) repeats more often than daily, which an all-day event cannot: %1").arg(Text(error.quote));
    case HolidayProblem::RuleOutsideYears:
      return QCoreApplication::translate("HolidayMessages", "the repeat rule (RRULE) repeats only over more than 400 years and reaches outside the years 1583 to 2582: %1").arg(Text(error.quote));
    case HolidayProblem::CountPastYears:
      return QCoreApplication::translate("HolidayMessages", "the repeat rule's COUNT reaches past the year 2582: %1").arg(Text(error.quote));
    case HolidayProblem::RuleNeverMatches:
      return QCoreApplication::translate("HolidayMessages", "the repeat rule (RRULE) never falls on any day, so the event would have no dates: %1").arg(Text(error.quote));
    case HolidayProblem::OverrideNoDate:
      return QCoreApplication::translate("HolidayMessages", "the date of the occurrence this event replaces (RECURRENCE-ID) is not a valid date: %1").arg(Text(error.quote));
    case HolidayProblem::OverrideRange:
      return QCoreApplication::translate("HolidayMessages", "this event replaces an occurrence and every one after it (RANGE), which is not read here. Save the series as two series and add the file again: %1").arg(Text(error.quote));
    case HolidayProblem::TooManySteps:
      return QCoreApplication::translate("HolidayMessages", "its events repeat too often, in too many ways, to be laid out in time; reading stopped at this rule: %1").arg(Text(error.quote));
    case HolidayProblem::TooManyEvents:
      return QCoreApplication::translate("HolidayMessages", "it holds too much to be read in time; reading stopped here.");
    case HolidayProblem::EventTooLarge:
      return QCoreApplication::translate("HolidayMessages", "the event that begins here is larger than 1 MiB.");
    case HolidayProblem::None:
      break;
  }
  // Faults of no kind of their own (the calendar's) keep their words.
  return Text(error.message);
}

}  // namespace

QString HolidayFileMessage(const HolidayFileError& error) {
  const QString file = Name(error.file), reason = Reason(error);
  if (error.problem == HolidayProblem::None) return reason;
  if (error.line == 0) return QCoreApplication::translate("HolidayMessages", "%1: %2").arg(file, reason);
  return QCoreApplication::translate("HolidayMessages", "%1, line %2: %3").arg(file, QString::number(error.line), reason);
}

QString NoHolidaysMessage(const QString& path) { return QCoreApplication::translate("HolidayMessages", "This holiday file holds no dates; it is kept in the list, but changes nothing:\n%1").arg(Name(path)); }

QString UnkeptPathMessage(const QString& path) {
  const QString shown = Name(path);
  switch (StoredTextFaultOf(path.toStdString())) {
    case StoredTextFault::None:
      return {};
    case StoredTextFault::TooLong:
      return QCoreApplication::translate("tolvane::FrmBizDays", "The path of this holiday file is too long to be kept:\n%1")
          .arg(shown);
    case StoredTextFault::ControlCharacter:
      return QCoreApplication::translate("HolidayMessages", "The path of this holiday file holds a line break or another control character, which the settings cannot keep:\n%1").arg(shown);
    case StoredTextFault::EdgeBlank:
      return QCoreApplication::translate("HolidayMessages", "The path of this holiday file begins or ends with a space, which the settings cannot keep:\n%1").arg(shown);
    case StoredTextFault::NotUtf8:
    case StoredTextFault::ReservedWord:
      break;
  }
  return QCoreApplication::translate("HolidayMessages", "The path of this holiday file cannot be kept in the settings as it is:\n%1").arg(shown);
}

}  // namespace tolvane
