// The window's language: its own catalogue (built in under :/i18n) and Qt's
// catalogue for Qt's standard texts, chosen from the user's UI languages.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

class QLocale;

namespace tolvane {

// The catalogue language for the first of the user's UI languages ("de-DE",
// "pt-BR", "zh-Hans-CN", in order of preference) that has a catalogue
// (has("de"), has("pt_BR"), has("zh_CN")); empty when English or C comes
// first, since the window speaks English without one, or when none has.
QString CatalogueLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& has);

// Installs the catalogues for the locale's UI languages into the running
// application for as long as it lives.
class WindowTranslation {
 public:
  explicit WindowTranslation(const QLocale& locale);
  ~WindowTranslation();
  WindowTranslation(const WindowTranslation&) = delete;
  WindowTranslation& operator=(const WindowTranslation&) = delete;

  QString Language() const { return language_; }  // empty: English

 private:
  QString language_;
  QTranslator own_, qt_;
};

}  // namespace tolvane
