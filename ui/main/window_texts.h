// The window's words that come from elsewhere: the result lines' templates
// and the three messages the calculation gives, and the unit list's
// entries, each through Qt's translation system. Under English (no
// catalogue loaded) every text is the calculation's own.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "core/calculation.h"

namespace tolvane {

class TranslatedResultTexts {
 public:
  // Reads the installed translation now.
  TranslatedResultTexts();
  TranslatedResultTexts(const TranslatedResultTexts&) = delete;
  TranslatedResultTexts& operator=(const TranslatedResultTexts&) = delete;

  // The texts for the calculation; nullptr when they are all the English
  // ones, so that the calculation keeps its English short path.
  const ResultTexts* Texts() const { return english_ ? nullptr : &texts_; }

 private:
  std::array<std::string, 9> words_;
  ResultTexts texts_;
  bool english_ = true;
};

// The unit list's entry for a unit, translated.
QString UnitLabel(Unit unit);

// The first and the last date of the calendar as the date and range
// messages write them, translated: the phrases a message box keeps whole.
QStringList MessageDates();

}  // namespace tolvane
