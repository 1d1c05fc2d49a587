// The window in each language it speaks: the catalogue chosen from the
// user's languages, every caption, list entry, menu entry and message
// translated, and everything fitting the window's fixed geometry when
// measured with the real fonts.
#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QStyleOptionComboBox>
#include <QTranslator>

#include "gui_harness.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/twips.h"
#include "ui/main/translations.h"
#include "ui/main/window_texts.h"

using namespace tolvane;
using namespace tolvane::test;

namespace {

const QStringList kLanguages{"de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN"};

QString WithoutAccessKey(QString text) {
  text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
  return text;
}

// The window's own controls of a kind, not those of dialogs it owns.
template <typename T>
QList<T*> Own(const QWidget& window) {
  QList<T*> own;
  for (T* widget : window.template findChildren<T*>()) {
    if (widget->window() == &window) own << widget;
  }
  return own;
}

// What a person reads on each control of a window, by the control's path
// of object names: captions, list entries, menu entries, the title.
QMap<QString, QString> ShownTexts(const QWidget& window) {
  QMap<QString, QString> texts;
  const QString root = window.objectName();
  texts.insert(root + "/title", window.windowTitle());
  for (const QLabel* label : Own<QLabel>(window)) {
    if (label->objectName().startsWith("Label1")) texts.insert(root + "/" + label->objectName(), label->text());
  }
  for (const QAbstractButton* button : Own<QAbstractButton>(window)) {
    texts.insert(root + "/" + button->objectName(), button->text());
  }
  for (const QComboBox* list : Own<QComboBox>(window)) {
    for (int i = 0; i < list->count(); ++i)
      texts.insert(QString("%1/%2[%3]").arg(root, list->objectName()).arg(i), list->itemText(i));
  }
  // and what a screen reader says of each
  for (const QWidget* widget : Own<QWidget>(window)) {
    if (!widget->accessibleName().isEmpty()) {
      texts.insert(root + "/" + widget->objectName() + "/name", widget->accessibleName());
    }
    if (!widget->accessibleDescription().isEmpty()) {
      texts.insert(root + "/" + widget->objectName() + "/description", widget->accessibleDescription());
    }
  }
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    for (const QAction* action : menu->actions()) {
      texts.insert(root + "/" + menu->objectName() + "/" + action->text(), action->text());
    }
  }
  return texts;
}

// Installs a language's catalogue for the test's life in that row.
class Catalogue {
 public:
  explicit Catalogue(const QString& language) {
    loaded_ = language.isEmpty() || translator_.load(QStringLiteral(":/i18n/tolvane_%1.qm").arg(language));
    if (!language.isEmpty() && loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~Catalogue() { QCoreApplication::removeTranslator(&translator_); }
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

// The four windows, built under whatever catalogue is installed.
struct Windows {
  Harness h;
  HolidayCalendar calendar;
  std::unique_ptr<FrmOpts> options;
  std::unique_ptr<FrmGuilt> about;
  std::unique_ptr<FrmBizDays> businessDays;
  Windows() {
    h.Create();
    options = std::make_unique<FrmOpts>(h.settings, h.metrics, h.window.get());
    about = std::make_unique<FrmGuilt>(h.metrics, h.window.get(), [](const QUrl&) { return true; });
    businessDays = std::make_unique<FrmBizDays>(h.settings, h.metrics, calendar, h.messages, h.regional, FixedToday,
                                                options.get(), h.window.get());
  }
  std::vector<QWidget*> All() const { return {h.window.get(), options.get(), about.get(), businessDays.get()}; }
};

// The room a control's text has, in pixels, and what it needs; empty when
// the control has no text of its own to fit.
struct Fit {
  QString what;
  int needed = 0;
  int room = 0;
};

// A label's room ends where a sibling laid over its right-hand part begins.
int LabelRoom(const QLabel& label) {
  int room = label.width();
  for (const QObject* object : label.parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling == nullptr || sibling == &label) {
      continue;
    }
    const QRect other = sibling->geometry();
    if (other.left() > label.x() && other.left() < label.geometry().right() &&
        other.top() < label.geometry().bottom() && other.bottom() > label.y()) {
      room = std::min(room, other.left() - label.x());
    }
  }
  return room;
}

// How far a left-aligned text reaches: to the right edge of its ink.
int Reach(const QFontMetrics& metrics, const QString& text) {
  return text.isEmpty() ? 0 : metrics.tightBoundingRect(text).right() + 1;
}

std::vector<Fit> Fits(QWidget& window) {
  std::vector<Fit> fits;
  const QString root = window.objectName() + "/";
  for (QLabel* label : Own<QLabel>(window)) {
    if (label->text().isEmpty() || label->wordWrap()) continue;
    fits.push_back(
        {root + label->objectName(), label->fontMetrics().horizontalAdvance(label->text()), LabelRoom(*label)});
  }
  for (QPushButton* button : Own<QPushButton>(window)) {
    // the caption and a bevel of two pixels with a pixel of air each side
    const int needed = button->fontMetrics().horizontalAdvance(WithoutAccessKey(button->text())) + 6;
    fits.push_back({root + button->objectName(), needed, button->width()});
  }
  // An option button or a check box draws its indicator, then a gap, then
  // the caption.
  for (QAbstractButton* button : Own<QAbstractButton>(window)) {
    if (qobject_cast<QPushButton*>(button) != nullptr) continue;
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QStyle* style = button->style();
    const int indicator =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, button) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr,
                           button);
    fits.push_back({root + button->objectName(), Reach(button->fontMetrics(), WithoutAccessKey(button->text())),
                    button->width() - indicator});
  }
  for (QComboBox* list : Own<QComboBox>(window)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
      fits.push_back({QString("%1%2[%3]").arg(root, list->objectName()).arg(i),
                      Reach(list->fontMetrics(), list->itemText(i)), field.width()});
    }
  }
  return fits;
}

// The longest lines the calculation can write with the catalogue's words.
QStringList LongestResultLines() {
  const TranslatedResultTexts translated;
  const ResultTexts& texts = translated.Texts() != nullptr ? *translated.Texts() : kEnglishTexts;
  const auto fill = [](std::string_view pattern, const QString& first, const QString& second) {
    QString line = QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size()));
    return line.replace("%1", first).replace("%2", second);
  };
  return {fill(texts.weekOfYear, "53", "9999"), fill(texts.dayOfYear, "366", "9999"),
          fill(texts.days, "-3615899", QString()), fill(texts.weeksAndDays, "-516557", "6")};
}

}  // namespace

class TstTranslations : public QObject {
  Q_OBJECT

 private slots:
  void languageChosen_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("European Portuguese has none") << QStringList{"pt-PT"} << "";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C first") << QStringList{"C", "fr-FR"} << "";
    QTest::newRow("first with a catalogue") << QStringList{"sv-SE", "fr-FR", "de-DE"} << "fr";
    QTest::newRow("none") << QStringList{} << "";
  }
  void languageChosen() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    const auto has = [](const QString& candidate) { return kLanguages.contains(candidate); };
    QCOMPARE(CatalogueLanguage(uiLanguages, has), language);
  }

  // The program's own start-up path finds the built-in catalogues.
  void builtInCatalogueInstalled() {
    {
      const WindowTranslation translation{QLocale(QStringLiteral("de_DE"))};
      QCOMPARE(translation.Language(), QString("de"));
      QCOMPARE(QCoreApplication::translate("FrmTime", "E&xit"), QString("&Schluss"));
    }
    QCOMPARE(QCoreApplication::translate("FrmTime", "E&xit"), QString("E&xit"));
    const WindowTranslation english{QLocale(QStringLiteral("en_US"))};
    QVERIFY(english.Language().isEmpty());
  }

  // The window's calculation writes its lines and messages in the
  // language: the distance to Christmas and a refused count, in German.
  void resultLinesAndMessagesInTheLanguage() {
    const Catalogue catalogue(QStringLiteral("de"));
    QVERIFY(catalogue.Loaded());
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "3/13/2024");
    h.Type(1, "10");
    h.Find<QComboBox>("Combo1")->setCurrentIndex(static_cast<int>(Index(Unit::Weekdays)));
    h.Calculate();
    QCOMPARE(h.LineText(1), QString("Woche 12 des Jahres 2024"));
    QCOMPARE(h.LineText(2), QString("Tag 86 des Jahres 2024"));
    h.Type(1, "10000");
    h.Calculate();
    QCOMPARE(h.messages.texts.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(h.messages.texts[0]),
             QString("Bitte geben Sie eine Zahl zwischen -9999 und 9999 ein."));
    h.Click("Option1(1)");
    h.Type(2, "12/25/2024");
    h.Calculate();
    QCOMPARE(h.LineText(0), QString("287 Tage"));
    QCOMPARE(h.LineText(1), QString("41 Wochen und 0 Tage"));
  }

  void languages_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }

  // Every text a person reads differs from the English one, but for the
  // few words a language shares with English.
  void everyTextTranslated_data() { languages_data(); }
  void everyTextTranslated() {
    QFETCH(QString, language);
    QMap<QString, QString> english;
    {
      const Windows windows;
      for (QWidget* window : windows.All()) english.insert(ShownTexts(*window));
    }
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const Windows windows;
    QMap<QString, QString> translated;
    for (QWidget* window : windows.All()) translated.insert(ShownTexts(*window));
    // words some of the languages share with English
    const QSet<QString> shared{"",          "OK",        "&OK", "Tolvane?", "Options",   "&Options", "Info", "&Info",
                               "Intervallo", "Intervalo", "Mois", "No",     "Resultados", "Web"};
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      if (it.key().contains("/mnu")) continue;  // menu entries are keyed by their text: compared below
      // The weekend's day names are the locale's, as the dates are.
      const bool dayName = it.key().startsWith("frmBizDays/chkWeekend(") && !it.key().contains("/name") &&
                           !it.key().contains("/description");
      if (translated.value(it.key()) == it.value() && !shared.contains(it.value()) &&
          !it.key().startsWith("frmGuilt/Label1(1)") && !dayName) {
        untranslated << it.key() + " = " + it.value();
      }
    }
    QStringList englishMenus, translatedMenus;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
      if (it.key().contains("/mnu")) englishMenus << it.value();
    }
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
      if (it.key().contains("/mnu") && englishMenus.contains(it.value()) && !shared.contains(it.value())) {
        untranslated << it.key();
      }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join("; ")));
    const TranslatedResultTexts texts;
    QVERIFY(texts.Texts() != nullptr);
    for (const Message m : {Message::Date, Message::Number, Message::Range}) {
      QVERIFY(MessageText(m, *texts.Texts()) != MessageText(m));
    }
  }

  // With the real fonts, every caption, list entry and the longest result
  // lines fit their controls (or need no more than the English text, which
  // in a font wider than the window was drawn for can overrun by a pixel),
  // and each message fits the screen.
  void everythingFits_data() { languages_data(); }
  void everythingFits() {
    QFETCH(QString, language);
    QMap<QString, int> englishNeeds;
    {
      const Windows windows;
      for (QWidget* window : windows.All()) {
        for (const Fit& fit : Fits(*window)) englishNeeds.insert(fit.what, fit.needed);
      }
    }
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const Windows windows;
    QStringList tooLong;
    for (QWidget* window : windows.All()) {
      for (const Fit& fit : Fits(*window)) {
        if (fit.needed > std::max(fit.room, englishNeeds.value(fit.what))) {
          tooLong << QString("%1 needs %2 px of %3").arg(fit.what).arg(fit.needed).arg(fit.room);
        }
      }
    }
    const QLabel* line = windows.h.Line(0);
    for (const QString& text : LongestResultLines()) {
      const int needed = Reach(line->fontMetrics(), text);
      if (needed > line->width())
        tooLong << QString("result line \"%1\" needs %2 px of %3").arg(text).arg(needed).arg(line->width());
    }
    const TranslatedResultTexts texts;
    for (const Message m : {Message::Date, Message::Number, Message::Range}) {
      QMessageBox box(
          QMessageBox::NoIcon, "Tolvane?",
          QString::fromStdString(std::string(MessageText(m, texts.Texts() ? *texts.Texts() : kEnglishTexts))),
          QMessageBox::Ok);
      box.setFont(DialogFont());
      const QSize size = box.sizeHint();
      if (size.width() > 1024 || size.height() > 768)
        tooLong << QString("message %1 is %2x%3").arg(int(m)).arg(size.width()).arg(size.height());
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join("\n")));
  }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
