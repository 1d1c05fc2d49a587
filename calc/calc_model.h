// The main window's working copies and the notifications that feed the
// calculation. The window forwards its field and list notifications here
// and shows the result lines through onLinesChanged.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "app/conversions.h"
#include "app/settings.h"
#include "calc/calculation.h"
#include "calc/regional.h"

namespace tolvane {

class CalcModel {
 public:
  CalcModel(Settings& settings, const Regional& regional, TodayFn today = LocalToday);

  // Text1 Change: index 0 start, 1 count, 2 end date; then ClearResults.
  void TextChanged(int index, std::string_view text);
  // Combo1 Click: writes increment, sets UnitCode for 0..6; then ClearResults.
  void UnitClicked(int listIndex);
  void ClearResults();
  // Runs the calculation on the working copies and the settings, writes
  // initDate, interval and the result lines; the caller shows the message,
  // moves the focus and fills the clipboard as the outcome says.
  const CalcOutcome& Calculate();

  const std::string& StartText() const { return startText_; }
  const std::string& CountText() const { return countText_; }
  const std::string& UnitCode() const { return unitCode_; }
  const std::array<std::string, 3>& Lines() const { return lines_; }

  // Called after any change of the result lines.
  std::function<void()> onLinesChanged;

 private:
  Settings& settings_;
  const Regional& regional_;
  TodayFn today_;
  std::string startText_, countText_, unitCode_;
  std::array<std::string, 3> lines_;
  CalcOutcome outcome_;
};

}  // namespace tolvane
