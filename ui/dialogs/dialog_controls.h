// The dialogs' controls, each placed from a row of its dialog's layout
// table: the control's name and its bounds in twips, as the main window's
// controls are (ui/main/layout.cpp).
#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/screen_metrics.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tolvane {

// One row of a layout table: the control's objectName and its bounds in
// twips, relative to its parent (a panel's controls to the panel).
struct ControlPlace {
  const char* name;
  int left, top, width, height;
};

// The place of the control named name in table. A name the table lacks
// is no constant expression, so a misspelt name stops the build.
template <std::size_t N>
consteval const ControlPlace& PlaceOf(const std::array<ControlPlace, N>& table, std::string_view name) {
  for (const ControlPlace& row : table) {
    if (std::string_view(row.name) == name) return row;
  }
  throw "no row of that name";
}

// True when no two rows share a name, so each row places one control.
template <std::size_t N>
consteval bool NamesDistinct(const std::array<ControlPlace, N>& table) {
  for (std::size_t i = 0; i < N; ++i) {
    for (std::size_t j = i + 1; j < N; ++j) {
      if (std::string_view(table[i].name) == table[j].name) return false;
    }
  }
  return true;
}

// The font of a caption: the one the control inherits from its dialog, or
// the regular dialog font where the dialog's own is bold (the about dialog).
enum class CaptionWeight { Inherited, Regular };

inline constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Names control after its row and puts it at the row's bounds.
void PlaceControl(QWidget& control, const ControlPlace& place, const ScreenMetrics& metrics);

// A label that takes no focus, its caption at alignment.
QLabel* AddLabel(QWidget& parent, const ControlPlace& place, const QString& caption, const ScreenMetrics& metrics,
                 Qt::Alignment alignment = kTopLeft, CaptionWeight weight = CaptionWeight::Inherited);
QPushButton* AddButton(QWidget& parent, const ControlPlace& place, const QString& caption,
                       const ScreenMetrics& metrics, CaptionWeight weight = CaptionWeight::Inherited);
QCheckBox* AddCheckBox(QWidget& parent, const ControlPlace& place, const QString& caption,
                       const ScreenMetrics& metrics);
// A drop-down list to pick from: not editable.
QComboBox* AddList(QWidget& parent, const ControlPlace& place, const ScreenMetrics& metrics);

}  // namespace tolvane
