#include "ui/dialogs/dialog_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "ui/helpers/twips.h"

namespace tolvane {
namespace {

void Weigh(QWidget& control, CaptionWeight weight) {
  if (weight == CaptionWeight::Regular) control.setFont(DialogFont());
}

}  // namespace

void PlaceControl(QWidget& control, const ControlPlace& place, const ScreenMetrics& metrics) {
  control.setObjectName(QString::fromLatin1(place.name));
  SetTwipsGeometry(control, place.left, place.top, place.width, place.height, metrics);
}

QLabel* AddLabel(QWidget& parent, const ControlPlace& place, const QString& caption, const ScreenMetrics& metrics,
                 Qt::Alignment alignment, CaptionWeight weight) {
  auto* label = new QLabel(caption, &parent);
  label->setAlignment(alignment);
  label->setFocusPolicy(Qt::NoFocus);
  Weigh(*label, weight);
  PlaceControl(*label, place, metrics);
  return label;
}

QPushButton* AddButton(QWidget& parent, const ControlPlace& place, const QString& caption,
                       const ScreenMetrics& metrics, CaptionWeight weight) {
  auto* button = new QPushButton(caption, &parent);
  Weigh(*button, weight);
  PlaceControl(*button, place, metrics);
  return button;
}

QCheckBox* AddCheckBox(QWidget& parent, const ControlPlace& place, const QString& caption,
                       const ScreenMetrics& metrics) {
  auto* box = new QCheckBox(caption, &parent);
  PlaceControl(*box, place, metrics);
  return box;
}

QComboBox* AddList(QWidget& parent, const ControlPlace& place, const ScreenMetrics& metrics) {
  auto* list = new QComboBox(&parent);
  PlaceControl(*list, place, metrics);
  return list;
}

}  // namespace tolvane
