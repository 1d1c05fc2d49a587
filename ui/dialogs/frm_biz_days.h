// The "Business days" dialog: the weekend, the public holidays of a
// country or region, the holiday files and whether
// End Date mode counts business days. Reached from the options dialog;
// every change is written to the settings at once, as there.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "core/date_format.h"
#include "core/regional.h"
#include "platform/clock.h"
#include "platform/calendar_maker.h"
#include "platform/messages.h"
#include "platform/settings_codes.h"
#include "platform/settings.h"
#include "platform/screen_metrics.h"
#include "ui/dialogs/base_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace tolvane {

class CalendarFinder;

class FrmBizDays : public BaseDialog {
  Q_OBJECT

 public:
  // The dialog opens over parent (the options dialog) and is centred over
  // centreOver (the main window), as the options dialog is. calendar reads
  // the files for the summary line; a file that is refused when added is
  // reported through messages.
  FrmBizDays(Settings& settings, const ScreenMetrics& metrics, CalendarMaker& calendar, MessageSink& messages,
             const Regional& regional, TodayFn today, QWidget* parent, QWidget* centreOver);

  // Asks for a holiday file to add, starting in folder (empty: the
  // working folder); the empty text when none was chosen. A file chooser
  // unless replaced (tests replace it).
  std::function<QString(QWidget& over, const QString& folder)> chooseFile;

 signals:
  // The weekend, the files or the End Date box changed in the settings.
  void settingsChanged();

 private:
  void CreateControls();
  void CreateWeekend();
  void CreatePublic();
  void CreateFiles();
  void SetTabOrder();
  void NameControls();
  void FillControls();
  void ConnectControls();
  void EnableWeekendBoxes();
  void WeekendSwitched();
  void PublicSwitched();
  void AddFile();
  bool Refused(const QString& path, const std::string& file);
  void AddListEntry(const QString& path);
  void RemoveFile();
  void EnableRemove();
  void EndDateSwitched(int state);
  void Changed();
  void ShowSummary();
  void ShowText(const QString& text);
  QString CalendarSummary(const CalendarMaker::Outcome& outcome) const;
  QStringList SpanWarning(const HolidayDays::Span& span, std::int32_t today) const;
  QString PublicSummary(const BusinessCalendar& calendar, const PublicCalendarInfo& info) const;
  QStringList NextDaysOff(const BusinessCalendar& calendar, std::int32_t today) const;
  QString DateText(std::int32_t day, DateStyle style) const;
  QString ShortenedPaths(QString text) const;

  Settings& settings_;
  CalendarMaker& calendar_;
  MessageSink& messages_;
  const Regional& regional_;
  TodayFn today_;
  QWidget* picture1_ = nullptr;
  QCheckBox* weekend_[7] = {};
  QLabel* weekendLabel_ = nullptr;
  QWidget* weekendFocus_ = nullptr;  // the label's buddy: focuses the first box, never ticks it
  QLabel* publicLabel_ = nullptr;
  QComboBox* publicList_ = nullptr;
  CalendarFinder* finder_ = nullptr;  // the search in publicList_
  QLabel* filesLabel_ = nullptr;
  QListWidget* files_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QLabel* summary_ = nullptr;
  QCheckBox* endDate_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace tolvane
