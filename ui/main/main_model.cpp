#include "ui/main/main_model.h"

#include <utility>

#include "core/conversions.h"
#include "platform/settings_codes.h"

namespace tolvane {

MainModel::MainModel(Settings& settings, const Regional& regional, TodayFn today)
    : settings_(settings), regional_(regional), today_(today ? std::move(today) : TodayFn(LocalToday)) {}

void MainModel::FieldTextChanged(Field field, std::string_view text) {
  switch (field) {
    case Field::Start:
      startText_.assign(text);
      break;
    case Field::Count:
      countText_.assign(text);
      break;
    case Field::End:
      settings_.endDate.assign(text);
      break;
    case Field::None:
      break;
  }
  waiting_ = false;
  ClearResults();
}

// Any index is written to increment; only 0..6 choose a unit, so -1 (no
// entry chosen) keeps the unit as it was.
void MainModel::UnitChosen(int listIndex) {
  settings_.increment = DecimalText(listIndex);
  if (const std::optional<Unit> unit = UnitOfIndex(listIndex)) unit_ = unit;
  waiting_ = false;
  ClearResults();
}

void MainModel::ClearResults() {
  for (std::string& line : lines_) line.clear();
  if (onLinesChanged) onLinesChanged();
}

// A rejected calculation leaves the lines as they were; End Date mode
// writes only the first two.
const CalcOutcome& MainModel::Calculate() {
  CalcInput in;
  in.startText = startText_;
  in.countText = countText_;
  in.unit = unit_;
  in.endDate = settings_.endDate;
  in.mode = ModeOf(settings_.intMode);
  in.dateStyle = DateStyleOf(settings_.iDateFormat);
  in.clipCopy = settings_.ClipCopy != 0;
  in.regional = &regional_;
  in.currentYear = static_cast<int>(today_().year());
  in.texts = texts_;
  // The calendar is read only for a calculation that uses it, and only
  // when it is other than Monday to Friday.
  calendarFault_.clear();
  in.businessDaysLine = in.mode == Mode::EndDate && settings_.bizEndDate != 0;
  const bool walks = in.mode == Mode::Interval && unit_ == Unit::Weekdays;
  if ((walks || in.businessDaysLine) && !IsPlainWeek(settings_)) {
    // Files to read are read elsewhere when the window says how; the
    // calculation waits for them with its lines cleared.
    if (readElsewhere) {
      std::vector<std::string> unread = calendar_.Unread(HolidayFilesOf(settings_));
      if (!unread.empty()) {
        waiting_ = true;
        if (!reading_) {
          reading_ = true;
          readElsewhere(std::move(unread));
        }
        outcome_ = CalcOutcome{};
        ClearResults();
        return outcome_;
      }
    }
    waiting_ = false;
    const CalendarMaker::Outcome calendar = calendar_.Get(WeekendInForce(settings_), PublicCalendarInForce(settings_),
                                                                 HolidayFilesOf(settings_));
    if (!calendar.calendar) {
      calendarFault_ = calendar.error ? calendar.error->message : std::string();
      outcome_ = CalcOutcome{};
      ClearResults();
      return outcome_;
    }
    in.calendar = calendar.calendar;
  }
  waiting_ = false;
  tolvane::Calculate(in, outcome_);
  if (outcome_.initDateWritten) settings_.initDate.assign(outcome_.initDate);
  if (outcome_.intervalWritten) settings_.interval.assign(outcome_.interval);
  if (outcome_.ok) {
    for (int k = 0; k < outcome_.lineCount; ++k) {
      lines_[static_cast<std::size_t>(k)].assign(outcome_.lines[static_cast<std::size_t>(k)]);
    }
    if (onLinesChanged) onLinesChanged();
  }
  return outcome_;
}

bool MainModel::FilesRead(std::vector<CalendarMaker::FileRead> reads) {
  reading_ = false;
  for (CalendarMaker::FileRead& read : reads) calendar_.Adopt(std::move(read));
  const bool waited = waiting_;
  waiting_ = false;
  return waited;
}

}  // namespace tolvane
