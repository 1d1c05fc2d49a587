// The main window's working model: the start and count texts, the chosen
// unit and the three result lines, with the changes that feed the
// calculation. No widgets: the window forwards what the user types and
// chooses here and shows the result lines through onLinesChanged.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/calendar_maker.h"
#include "platform/settings.h"
#include "core/calculation.h"
#include "core/regional.h"

namespace tolvane {

class MainModel {
 public:
  MainModel(Settings& settings, const Regional& regional, TodayFn today = LocalToday);

  // A field's text changed: the start and count texts are kept here, the
  // end date in the settings; Field::None keeps nothing. Then ClearResults.
  void FieldTextChanged(Field field, std::string_view text);
  // A unit list entry was chosen (-1: none): stored as increment, and
  // entries 0..6 choose the unit; any other index keeps the unit chosen
  // before. Then ClearResults.
  void UnitChosen(int listIndex);
  void ClearResults();
  // Runs the calculation on the working copies and the settings, writes
  // initDate, interval and the result lines; the caller shows the message,
  // moves the focus and fills the clipboard as the outcome says. A
  // calculation over the business calendar whose holiday file cannot be
  // read gives no result and clears the lines: CalendarFault then says why.
  const CalcOutcome& Calculate();
  // Empty, or why the last calculation had no calendar (names the file).
  const std::string& CalendarFault() const { return calendarFault_; }
  // The business calendar of the settings, its files read as needed.
  CalendarMaker& Calendar() { return calendar_; }

  // Set by the window, so that holiday files are never read on its
  // thread: called with the files a calculation needs read, it reads them
  // elsewhere and hands the readings to FilesRead on the model's thread.
  // Unset (the model's own tests, a model without a window), a
  // calculation reads its files in place.
  std::function<void(std::vector<std::string> files)> readElsewhere;
  // The readings readElsewhere asked for. True when a calculation was
  // waiting for them: the caller calculates again.
  bool FilesRead(std::vector<CalendarMaker::FileRead> reads);
  // True from a calculation that waits for its files until they are read.
  bool WaitingForFiles() const { return waiting_; }

  const std::string& StartText() const { return startText_; }
  const std::string& CountText() const { return countText_; }
  std::optional<Unit> ChosenUnit() const { return unit_; }  // nullopt until a unit is chosen
  const std::array<std::string, 3>& Lines() const { return lines_; }
  const Regional& RegionalSettings() const { return regional_; }
  // The words of the result lines and the messages; nullptr (the default)
  // for English. They must outlive the model.
  void SetTexts(const ResultTexts* texts) { texts_ = texts; }
  const ResultTexts& Texts() const { return texts_ != nullptr ? *texts_ : kEnglishTexts; }

  // Called after any change of the result lines.
  std::function<void()> onLinesChanged;

 private:
  Settings& settings_;
  const Regional& regional_;
  TodayFn today_;
  std::string startText_, countText_;
  std::optional<Unit> unit_;
  std::array<std::string, 3> lines_;
  CalcOutcome outcome_;
  const ResultTexts* texts_ = nullptr;
  CalendarMaker calendar_;
  std::string calendarFault_;
  bool reading_ = false;  // readElsewhere was called and has not answered
  bool waiting_ = false;  // a calculation waits for the files
};

}  // namespace tolvane
