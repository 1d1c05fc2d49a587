/*
 * Chooses the window's catalogue language by walking the user's UI languages in order of
 * preference. WindowTranslation installs the built-in catalogue and Qt's own catalogue for that
 * language, and removes both when it is destroyed.
 */
#include "ui/main/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace tolvane {

namespace {

QString CataloguePath(const QString& language) { return QStringLiteral(":/i18n/tolvane_%1.qm").arg(language); }

}  // namespace

QString CatalogueLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& has) {
  for (const QString& entry : uiLanguages) {
    const QLocale locale(entry);
    // An English or C entry ends the search empty, even when a later language has a catalogue.
    if (entry == QLatin1String("C") || locale.language() == QLocale::C || locale.language() == QLocale::English) {
      return {};
    }
    // "pt-BR" as pt_BR, "zh-Hans-CN" as zh_CN (the locale's own name), then
    // the language alone.
    QString exact = entry;
    exact.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString named = locale.name();
    const QString language = named.section(QLatin1Char('_'), 0, 0);
    // "zh-Hans-CN" tries zh_Hans_CN, then zh_CN, then zh; empty candidates never reach has.
    for (const QString& candidate : {exact, named, language}) {
      if (!candidate.isEmpty() && has(candidate)) return candidate;
    }
  }
  return {};
}

WindowTranslation::WindowTranslation(const QLocale& locale)
    : language_(CatalogueLanguage(locale.uiLanguages(),
                                  [](const QString& language) { return QFile::exists(CataloguePath(language)); })) {
  if (language_.isEmpty()) return;
  if (own_.load(CataloguePath(language_))) QCoreApplication::installTranslator(&own_);
  // Qt's catalogue is loaded independently, so either catalogue may be installed without the
  // other.
  if (qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qt_);
  }
}

WindowTranslation::~WindowTranslation() {
  // Removed in reverse order of installation.
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&own_);
}

}  // namespace tolvane
