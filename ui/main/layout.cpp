// The window's controls in tab order, placed from one table in twips, and
// their notifications wired to the handlers.
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstddef>
#include <utility>

#include "ui/helpers/option_indicator.h"
#include "ui/helpers/twips.h"
#include "ui/main/frm_time.h"

namespace tolvane {

namespace {

enum class Slot { Label1, Text1, Option1, Combo1, CalendarLine, Label2, Command1, Label4 };

struct ControlSpec {
  const char* name;
  Slot slot;
  std::size_t index;    // member of the control array
  const char* caption;  // empty for none
  int left, top, width, height;  // twips, relative to the client area
};

constexpr std::array<ControlSpec, 18> kControls{{
    {"Label1(0)", Slot::Label1, Index(Caption::StartDate), QT_TRANSLATE_NOOP("FrmTime", "Start Date"), 180, 240, 1050, 195},
    {"Text1(0)", Slot::Text1, Index(Field::Start), "", 1320, 180, 3000, 285},
    {"Option1(0)", Slot::Option1, Index(Mode::Interval), QT_TRANSLATE_NOOP("FrmTime", "Interval"), 180, 720, 1050, 195},
    {"Text1(1)", Slot::Text1, Index(Field::Count), "", 1320, 660, 600, 315},
    {"Combo1", Slot::Combo1, 0, "", 1995, 660, 1260, 315},
    {"Label1(1)", Slot::Label1, Index(Caption::Or), QT_TRANSLATE_NOOP("FrmTime", "or"), 180, 990, 1050, 255},
    {"Option1(1)", Slot::Option1, Index(Mode::EndDate), QT_TRANSLATE_NOOP("FrmTime", "End Date"), 180, 1260, 1050, 195},
    {"Text1(2)", Slot::Text1, Index(Field::End), "", 1320, 1200, 3000, 285},
    // Ours: the business calendar the Weekdays unit or the End Date mode's
    // third line counts by, in the free band above the results.
    {"lblCalendar", Slot::CalendarLine, 0, "", 180, 1530, 4140, 225},
    {"Label1(2)", Slot::Label1, Index(Caption::Results), QT_TRANSLATE_NOOP("FrmTime", "Results"), 180, 1860, 975, 195},
    {"Label2(0)", Slot::Label2, 0, "", 1320, 1800, 3000, 255},
    {"Label2(1)", Slot::Label2, 1, "", 1320, 2100, 3000, 255},
    {"Label2(2)", Slot::Label2, 2, "", 1320, 2400, 3000, 255},
    {"Command1(0)", Slot::Command1, Index(Command::Calculate), QT_TRANSLATE_NOOP("FrmTime", "&Calculate"), 780, 2880, 975, 345},
    {"Command1(3)", Slot::Command1, Index(Command::Options), QT_TRANSLATE_NOOP("FrmTime", "&Options"), 1830, 2880, 900, 345},
    {"Command1(1)", Slot::Command1, Index(Command::About), QT_TRANSLATE_NOOP("FrmTime", "&About"), 2820, 2880, 825, 345},
    {"Command1(2)", Slot::Command1, Index(Command::Exit), QT_TRANSLATE_NOOP("FrmTime", "E&xit"), 3720, 2880, 750, 345},
    {"Label4", Slot::Label4, 0, "", 90, 60, 4365, 2715},
}};

// Labels show plain text only: a result line must never be read as markup.
QLabel* MakeLabel(QWidget* parent, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

void FrmTime::CreateControls() {
  QWidget* previous = nullptr;
  for (const ControlSpec& spec : kControls) {
    const QString caption = QCoreApplication::translate("FrmTime", spec.caption);
    QWidget* widget = nullptr;
    switch (spec.slot) {
      case Slot::Label1:
        widget = label1_[spec.index] = MakeLabel(this, caption);
        break;
      case Slot::Text1:
        widget = text1_[spec.index] = new QLineEdit(this);
        break;
      case Slot::Option1:
        widget = option1_[spec.index] = new QRadioButton(caption, this);
        FitOptionIndicator(*widget);
        break;
      case Slot::Combo1:
        widget = combo1_ = new QComboBox(this);
        break;
      case Slot::CalendarLine:
        widget = calendarLine_ = MakeLabel(this, caption);
        break;
      case Slot::Label2:
        widget = label2_[spec.index] = MakeLabel(this, caption);
        break;
      case Slot::Command1:
        widget = command1_[spec.index] = new QPushButton(caption, this);
        command1_[spec.index]->setAutoDefault(false);
        break;
      case Slot::Label4:
        widget = label4_ = MakeLabel(this, caption);
        break;
    }
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setGeometry(TwipsRect(spec.left, spec.top, spec.width, spec.height, metrics_));
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }

  label1_[Index(Caption::Or)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  SetLineColor(1, kResultLineColor);
  // The panel only gives the rectangle of the raised bevel.
  label4_->setAttribute(Qt::WA_TransparentForMouseEvents);
  label4_->hide();
  label4_->lower();
  Option1(Mode::Interval)->setChecked(true);
  // The fields appear with the first activation.
  for (QLineEdit* field : text1_) field->hide();
  combo1_->hide();
  for (QLabel* line : label2_) line->setMouseTracking(true);
  // Reached by Tab while it is shown, and read as a label is.
  calendarLine_->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  calendarLine_->setFocusPolicy(Qt::StrongFocus);
  calendarLine_->hide();
}

void FrmTime::ConnectControls() {
  for (const Field field : kFields) {
    connect(Text1(field), &QLineEdit::textChanged, this,
            [this, field](const QString& text) { model_.FieldTextChanged(field, text.toStdString()); });
    Text1(field)->installEventFilter(this);
  }
  for (QLabel* caption : label1_) caption->installEventFilter(this);
  for (QLabel* line : label2_) line->installEventFilter(this);
  for (QRadioButton* option : option1_) option->installEventFilter(this);
  connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.UnitChosen(index);
    ShowCalendarLine();
  });
  // Selecting an option, from code as by the user, runs the mode step;
  // so does a click on the option already selected, which toggles nothing.
  for (QRadioButton* option : option1_) {
    connect(option, &QAbstractButton::toggled, this, [this](bool checked) {
      if (!checked) return;
      ModeStep();
      modeStepByToggle_ = true;
    });
    connect(option, &QAbstractButton::clicked, this, &FrmTime::OptionClicked);
  }
  for (const Command command : kCommands) {
    connect(Command1(command), &QAbstractButton::clicked, this, [this, command] { CommandClicked(command); });
  }
  model_.onLinesChanged = [this] { ShowResultLines(); };
}

// A click toggles before it reports the click: the mode step has run
// already when the click selected the other option.
void FrmTime::OptionClicked() {
  if (!std::exchange(modeStepByToggle_, false)) ModeStep();
}

}  // namespace tolvane
