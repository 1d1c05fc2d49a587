// The window in each language it speaks: the catalogue chosen from the
// user's languages, every caption, list entry, menu entry and message
// translated, and everything fitting the window's fixed geometry when
// measured with the real fonts.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>

#include "gui_harness.h"
#include "platform/regional_locale.h"
#include "ui/dialogs/calendar_finder.h"
#include "ui/dialogs/calendar_names.h"
#include "ui/dialogs/frm_biz_days.h"
#include "ui/dialogs/frm_guilt.h"
#include "ui/dialogs/frm_opts.h"
#include "ui/helpers/twips.h"
#include "ui/main/file_messages.h"
#include "ui/main/message_box_sink.h"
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
  CalendarMaker calendar;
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

// A label's room ends a few pixels of air before a sibling laid over its
// right-hand part, so the text never runs into the sibling's border.
int LabelRoom(const QLabel& label) {
  constexpr int air = 3;
  int room = label.width();
  for (const QObject* object : label.parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling == nullptr || sibling == &label) {
      continue;
    }
    const QRect other = sibling->geometry();
    if (other.left() > label.x() && other.left() < label.geometry().right() &&
        other.top() < label.geometry().bottom() && other.bottom() > label.y()) {
      room = std::min(room, other.left() - label.x() - air);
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
    // Each entry in the font the closed list takes for it.
    const int chosen = list->currentIndex();
    for (int i = 0; i < list->count(); ++i) {
      list->setCurrentIndex(i);
      fits.push_back({QString("%1%2[%3]").arg(root, list->objectName()).arg(i),
                      Reach(list->fontMetrics(), list->itemText(i)), field.width()});
    }
    list->setCurrentIndex(chosen);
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

// The places inside [begin, end) of a text where a line may break.
QList<qsizetype> BreaksInside(const QString& text, qsizetype begin, qsizetype end) {
  QList<qsizetype> breaks;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
  for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
    if (at > begin && at < end) breaks << at;
  }
  return breaks;
}

// A shown text with its no-break spaces and word joiners taken out, and
// where each character of that text stands in the shown one.
struct Unglued {
  QString text;
  QList<qsizetype> at;
  explicit Unglued(const QString& shown) {
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown.at(i) == QChar(0x2060)) continue;
      text += shown.at(i) == QChar(0x00a0) ? QChar(u' ') : shown.at(i);
      at << i;
    }
    at << shown.size();
  }
};

// The date and range messages in the installed language.
QStringList DateMessages() {
  const TranslatedResultTexts translated;
  const ResultTexts& texts = translated.Texts() != nullptr ? *translated.Texts() : kEnglishTexts;
  QStringList messages;
  for (const Message m : {Message::Date, Message::Range}) {
    const std::string_view text = MessageText(m, texts);
    messages << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return messages;
}

// Each way a settings file or the lock file can be at fault, with a lock
// file beside the settings file as the place at fault.
std::vector<FileProblem> FileProblems() {
  using Kind = FileProblem::Kind;
  std::vector<FileProblem> problems;
  for (const Kind kind : {Kind::Busy, Kind::Link, Kind::Folder, Kind::Special, Kind::NoFolder, Kind::Damaged,
                          Kind::System}) {
    problems.push_back({kind, "/cfg/user.reg", "/cfg/user.reg.lock", "Read-only file system"});
  }
  return problems;
}

// The reason a file message gives: its paragraph between the others.
QString MiddleParagraph(const QString& message) {
  const QStringList paragraphs = message.split(QStringLiteral("\n\n"));
  return paragraphs.size() == 3 ? paragraphs.at(1) : QString();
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
      QCOMPARE(QCoreApplication::translate("FrmTime", "E&xit"), QString("&Beenden"));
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

  // No two controls of a window share an access key, in any language.
  void accessKeysDifferWithinAWindow_data() {
    languages_data();
    QTest::newRow("English") << QString();
  }
  void accessKeysDifferWithinAWindow() {
    QFETCH(QString, language);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const Windows windows;
    const QRegularExpression accessKey(QStringLiteral("&([^&])"));
    for (QWidget* window : windows.All()) {
      QMap<QString, QString> keys;
      for (const QAbstractButton* button : Own<QAbstractButton>(*window)) {
        const QRegularExpressionMatch match = accessKey.match(button->text());
        if (!match.hasMatch()) continue;
        const QString key = match.captured(1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(QString("%1: \"%2\" and \"%3\" both take Alt+%4")
                                                      .arg(window->objectName(), keys.value(key), button->text(), key)));
        keys.insert(key, button->text());
      }
    }
  }

  // The week and day lines count from 1 January, which is day 0 and in
  // week 0: in Japanese and Chinese they say how long after 1 January the
  // date lies, so the numbers read true rather than one short of an
  // ordinal.
  void weekAndDayLinesReadTrue_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("day");
    QTest::newRow("Japanese, 1 January") << "ja" << "1/1/2024" << "2024年1月1日から0週後" << "2024年1月1日から0日後";
    QTest::newRow("Japanese, 27 March") << "ja" << "3/27/2024" << "2024年1月1日から12週後" << "2024年1月1日から86日後";
    QTest::newRow("Chinese, 1 January") << "zh_CN" << "1/1/2024" << "2024年1月1日后0周" << "2024年1月1日后0天";
    QTest::newRow("Chinese, 31 December") << "zh_CN" << "12/31/2024" << "2024年1月1日后52周" << "2024年1月1日后365天";
  }
  void weekAndDayLinesReadTrue() {
    QFETCH(QString, language);
    QFETCH(QString, date);
    QFETCH(QString, week);
    QFETCH(QString, day);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, date);
    h.Type(1, "0");
    h.Find<QComboBox>("Combo1")->setCurrentIndex(static_cast<int>(Index(Unit::Days)));
    h.Calculate();
    QCOMPARE(h.LineText(1), week);
    QCOMPARE(h.LineText(2), day);
  }

  // A message box never breaks a line inside one of the messages' dates:
  // each date is in each message as the catalogue writes it, and the text
  // the box shows has no place to break inside it, but is otherwise the
  // message itself.
  void messageDatesKeptWhole_data() {
    languages_data();
    QTest::newRow("English") << QString();
  }
  void messageDatesKeptWhole() {
    QFETCH(QString, language);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const QStringList dates = MessageDates();
    QCOMPARE(dates.size(), 2);
    for (const QString& message : DateMessages()) {
      const QString shown = KeptTogether(message, dates);
      const Unglued unglued(shown);
      QCOMPARE(unglued.text, message);
      for (const QString& date : dates) {
        const qsizetype at = message.indexOf(date);
        QVERIFY2(at >= 0, qPrintable(QString("\"%1\" is not in \"%2\"").arg(date, message)));
        QVERIFY2(!BreaksInside(message, at, at + date.size()).isEmpty(), "a date the layout would not break anyway");
        const QList<qsizetype> breaks = BreaksInside(shown, unglued.at[at], unglued.at[at + date.size()]);
        QVERIFY2(breaks.isEmpty(), qPrintable(QString("\"%1\" may break in \"%2\"").arg(date, shown)));
      }
    }
  }

  // The box itself, in Polish (whose dates broke as "od 1 / stycznia"):
  // its text laid out at the box's width, and narrower as on a larger
  // font, has every date whole on one line.
  void messageBoxLinesHoldWholeDates() {
    const Catalogue catalogue(QStringLiteral("pl"));
    QVERIFY(catalogue.Loaded());
    const QStringList dates = MessageDates();
    const QString message = DateMessages().at(1);
    QString shown;
    QFont font;
    int width = 0;
    OnNextModal([&](QWidget* modal) {
      const auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label != nullptr);
      shown = label->text();
      font = label->font();
      width = label->contentsRect().width();
    });
    MessageBoxSink sink;
    sink.Show(message.toStdString());
    QCOMPARE(Unglued(shown).text, message);
    for (const int lineWidth : {width, 320, 260, 200, 150}) {
      QStringList lines;
      QTextLayout layout(shown, font);
      layout.beginLayout();
      for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        lines << Unglued(shown.mid(line.textStart(), line.textLength())).text.trimmed();
      }
      layout.endLayout();
      QVERIFY2(lines.size() > 1, qPrintable(lines.join(" / ")));
      for (const QString& date : dates) {
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(date); }),
                 qPrintable(QString("%1 px: \"%2\" is split: %3").arg(lineWidth).arg(date, lines.join(" / "))));
      }
    }
  }

  // Text selected in the box and copied is the message as written, with
  // plain spaces; a copy from elsewhere is left alone.
  void messageBoxCopiesThePlainMessage() {
    const Catalogue catalogue(QStringLiteral("fr"));
    QVERIFY(catalogue.Loaded());
    const QString message = DateMessages().at(0);
    QString copied, selection, foreign;
    OnNextModal([&](QWidget* modal) {
      auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label != nullptr);
      QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
      label->setSelection(0, static_cast<int>(label->text().size()));
      QVERIFY(label->hasSelectedText());
      // as the label's own copy does it
      QGuiApplication::clipboard()->setText(label->selectedText());
      copied = QGuiApplication::clipboard()->text();
      if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(label->selectedText(), QClipboard::Selection);
        selection = QGuiApplication::clipboard()->text(QClipboard::Selection);
      }
      QGuiApplication::clipboard()->setText(QString::fromUtf8("Prix\u00a0: 10\u00a0€"));
      foreign = QGuiApplication::clipboard()->text();
    });
    MessageBoxSink sink;
    sink.Show(message.toStdString());
    QCOMPARE(copied, message);
    if (QGuiApplication::clipboard()->supportsSelection()) QCOMPARE(selection, message);
    QCOMPARE(foreign, QString::fromUtf8("Prix\u00a0: 10\u00a0€"));
  }

  // Beyond the messages' dates, a number keeps the word after it (its
  // unit) on its line, in Chinese and Japanese the character after it;
  // text without numbers is left as it is.
  void numbersKeepTheirUnits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("a count of days") << "Wait for 10 business days" << "10 business";
    QTest::newRow("a negative number") << "between -9999 days and now" << "-9999 days";
    QTest::newRow("a unit with a point") << "in 9999 A.D. or later" << "9999 A.D.";
    QTest::newRow("Japanese months") << "3か月後にもう一度" << "3か月";
    QTest::newRow("Chinese with blanks") << "请在 10 天内" << "10 天";
    QTest::newRow("no number") << "Nothing to keep here at all" << "";
  }
  void numbersKeepTheirUnits() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    const QString shown = KeptTogether(text, {});
    const Unglued unglued(shown);
    QCOMPARE(unglued.text, text);
    if (kept.isEmpty()) {
      QCOMPARE(shown, text);
      return;
    }
    const qsizetype at = text.indexOf(kept);
    QVERIFY(!BreaksInside(text, at, at + kept.size()).isEmpty());
    QVERIFY2(BreaksInside(shown, unglued.at[at], unglued.at[at + kept.size()]).isEmpty(), qPrintable(shown));
    // the rest may still break: a line can end before the number
    QVERIFY(!BreaksInside(shown, 0, unglued.at[at] + 1).isEmpty() || at == 0);
  }

  // A result line shows all the ink of its text: a French "Jour", whose
  // J hooks left of where the text starts, keeps its hook at the line's
  // left edge. The line's pixels are counted against the same text drawn
  // with room all round.
  void resultLinesShowAllTheirInk_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("French") << "fr" << "Jour 86 de l'année 2024";
    QTest::newRow("English") << "" << "Day 86 of year 2024";
  }
  void resultLinesShowAllTheirInk() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    Harness h;
    QVERIFY(h.Open());
    h.Type(0, "3/27/2024");
    h.Type(1, "0");
    h.Calculate();
    QLabel* line = h.Line(2);
    QCOMPARE(line->text(), expected);
    const QImage shown = line->grab().toImage();
    const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
    QImage free(shown.width() + 20, shown.height(), QImage::Format_ARGB32);
    free.fill(background);
    {
      QPainter painter(&free);
      painter.setFont(line->font());
      painter.setPen(line->palette().color(QPalette::WindowText));
      painter.drawText(QPoint(10, line->fontMetrics().ascent()), expected);
    }
    const auto inked = [background](const QImage& image) {
      int count = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != background ? 1 : 0;
      }
      return count;
    };
    QVERIFY(inked(free) > 0);
    QCOMPARE(inked(shown), inked(free));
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
                               "Intervallo", "Intervalo", "Mois", "No",     "Resultados", "Web",
                               // countries some of the languages name as English does
                               "Australia", "Austria", "Canada", "France", "France — Alsace-Moselle", "Japan",
                               "Luxembourg", "Portugal"};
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

  // The messages about a lock file that cannot be used and settings that
  // could not be saved, for each fault: in the language, each with the
  // files it names, the reason in the middle and no placeholder left.
  // Only the system's own words may stay as they are.
  void fileMessagesTranslated_data() { languages_data(); }
  void fileMessagesTranslated() {
    QFETCH(QString, language);
    const std::vector<FileProblem> problems = FileProblems();
    std::vector<std::pair<QString, QString>> english;
    for (const FileProblem& problem : problems)
      english.emplace_back(InstanceLockMessage(problem), SaveFailedMessage(problem));
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    for (std::size_t i = 0; i < problems.size(); ++i) {
      const FileProblem& problem = problems[i];
      const QString guard = InstanceLockMessage(problem);
      const QString save = SaveFailedMessage(problem);
      const QString what = QString("kind %1: ").arg(int(problem.kind));
      QVERIFY2(guard != english[i].first, qPrintable(what + guard));
      QVERIFY2(save != english[i].second, qPrintable(what + save));
      QVERIFY2(guard.contains("Tolvane") && guard.contains("/cfg/user.reg.lock"), qPrintable(what + guard));
      QVERIFY2(save.contains("/cfg/user.reg") && save.contains("/cfg/user.reg.lock"), qPrintable(what + save));
      for (const QString& message : {guard, save}) {
        QVERIFY2(!message.contains("%1") && !message.contains("%2"), qPrintable(what + message));
        const QString reason = MiddleParagraph(message);
        QVERIFY2(reason.contains("/cfg/user.reg.lock"), qPrintable(what + message));
        if (problem.kind == FileProblem::Kind::System) {
          QVERIFY2(reason.contains("Read-only file system"), qPrintable(what + reason));
        } else {
          QVERIFY2(reason != MiddleParagraph(english[i].first), qPrintable(what + reason));
        }
        if (problem.kind == FileProblem::Kind::Busy) QVERIFY2(reason.contains("5"), qPrintable(what + reason));
      }
    }
  }

  // The calendar line names the calendar in force in the window's
  // language, on the window and to a screen reader.
  void calendarLineInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("en") << QString() << "Business days: Germany — Bavaria";
    QTest::newRow("de") << "de" << "Arbeitstage: Deutschland — Bayern";
    QTest::newRow("ja") << "ja" << "営業日: ドイツ・バイエルン州";
  }
  void calendarLineInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, line);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    Harness h;
    h.settings.bizCalendar = "DE-BY";
    h.settings.increment = "3";  // Weekdays
    h.Create();
    auto* shown = h.Find<QLabel>("lblCalendar");
    QVERIFY(shown->isVisibleTo(h.window.get()));
    QCOMPARE(shown->text(), line);
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->text(QAccessible::Name), line);
  }

  // Typing a word of a name, or its reading, finds the calendar in the
  // window's language.
  void calendarFoundInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("en Sco") << QString() << "Sco" << "United Kingdom — Scotland";
    QTest::newRow("de Bay") << "de" << "Bay" << "Deutschland — Bayern";
    QTest::newRow("de Schott") << "de" << "schott" << "Vereinigtes Königreich — Schottland";
    QTest::newRow("fr eco, without the accent") << "fr" << "eco" << "Royaume-Uni — Écosse";
    QTest::newRow("ja by reading") << "ja" << "にほん" << "日本";
    QTest::newRow("ja katakana typed in hiragana") << "ja" << "すこ" << "イギリス・スコットランド";
    QTest::newRow("zh inside a name") << "zh_CN" << "苏格" << "英国 — 苏格兰";
  }
  void calendarFoundInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    const Windows windows;
    auto* list = windows.businessDays->findChild<QComboBox*>("cboCalendar");
    auto* finder = list->findChild<CalendarFinder*>();
    QVERIFY(finder != nullptr);
    const int found = finder->FirstFound(typed);
    QVERIFY2(found > 0, qPrintable(typed));
    QCOMPARE(list->itemText(found), entry);
  }

  // The countries sort by the rules of the window's language: Ö as O in
  // German, 日本 by its reading にほん among the kana in Japanese, by pinyin
  // (rìběn) in Chinese.
  void calendarsSortedInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("de Österreich") << "de" << "Österreich" << "Norwegen" << "Polen";
    QTest::newRow("ja 日本") << "ja" << "日本" << "ドイツ" << "ニュージーランド";
    QTest::newRow("zh_CN 日本") << "zh_CN" << "日本" << "葡萄牙" << "瑞典";
  }
  void calendarsSortedInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, country);
    QFETCH(QString, before);
    QFETCH(QString, after);
#ifdef Q_OS_WIN
    // Windows orders Chinese by pinyin; Wine, where these tests run, does not.
    if (language == QLatin1String("zh_CN")) QSKIP("Wine's collation has no pinyin order");
#endif
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    QStringList countries;
    for (const PublicCalendarInfo* info : CalendarsByName()) {
      if (info->region.empty()) countries << CalendarName(*info);
    }
    const qsizetype at = countries.indexOf(country);
    QVERIFY2(at > 0 && at + 1 < countries.size(), qPrintable(countries.join(", ")));
    QCOMPARE(countries.at(at - 1), before);
    QCOMPARE(countries.at(at + 1), after);
  }

  // "Tolvane?" is the caption of the window and its message boxes, not a
  // name: no message or screen-reader text puts it inside a sentence. The
  // about dialog's "Tolvane? was created by:" is the one caption that
  // shows it as the window does.
  void captionNeverInASentence_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
  }
  void captionNeverInASentence() {
    QFETCH(QString, language);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    QMap<QString, QString> texts;
    {
      const Windows windows;
      for (QWidget* window : windows.All()) texts.insert(ShownTexts(*window));
    }
    for (const FileProblem& problem : FileProblems()) {
      texts.insert(QString("lock message %1").arg(int(problem.kind)), InstanceLockMessage(problem));
    }
    texts.insert("damaged store message", DamagedStoreMessage("/cfg/user.reg"));
    QStringList named, inSentence;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
      if (it.value() == "Tolvane?" || it.key() == "frmGuilt/Label1(0)") continue;
      if (it.value().contains("Tolvane?")) inSentence << it.key() + " = " + it.value();
      if (it.value().contains("Tolvane")) named << it.key();
    }
    QVERIFY2(inSentence.isEmpty(), qPrintable(inSentence.join("\n")));
    // The texts that name the program are still there to be checked.
    QVERIFY2(named.size() >= 5, qPrintable(named.join(", ")));
  }

  // With the real fonts, every caption, list entry and the longest result
  // lines fit their controls (or need no more than the English text, which
  // in a font wider than the window was drawn for can overrun by a pixel),
  // and each message fits the screen.
  // The business days summary at its longest (long dates in the
  // language's own locale, a warning line) is wholly visible in its place:
  // no wrapped line wider than it, no more lines than it holds.
  void businessDaysSummaryFits_data() { languages_data(); }
  void businessDaysSummaryFits() {
    QFETCH(QString, language);
    const Catalogue catalogue(language);
    QVERIFY(catalogue.Loaded());
    QTemporaryDir dir;
    QFile file(dir.filePath("holidays.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2025-09-17\n2025-09-20\n2025-12-24\n2025-12-27\n2025-12-31\n");
    file.close();
    Harness h;
    h.Create();
    h.settings.iDateFormat = 2;
    h.settings.bizWeekend.assign(1, '0');  // no day off: every next holiday counts
    h.settings.bizHolidays[0] = file.fileName().toStdString();
    const Regional regional = RegionalFromLocale(QLocale(language));
    CalendarMaker calendar;
    FrmBizDays days(h.settings, h.metrics, calendar, h.messages, regional, FixedToday, h.window.get(), h.window.get());
    const auto* summary = days.findChild<QLabel*>("lblSummary");
    const QString text = summary->text();
    QCOMPARE(text.count('\n'), 2);
    const QRect needed = summary->fontMetrics().boundingRect(QRect(0, 0, summary->width(), 10000),
                                                             Qt::AlignLeft | Qt::TextWordWrap, text);
    QVERIFY2(needed.width() <= summary->width() && needed.height() <= summary->height(),
             qPrintable(QString("%1x%2 of %3x%4: %5")
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(summary->width())
                            .arg(summary->height())
                            .arg(text)));
  }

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
    for (const FileProblem& problem : FileProblems()) {
      for (const QString& message : {InstanceLockMessage(problem), SaveFailedMessage(problem)}) {
        QMessageBox box(QMessageBox::NoIcon, "Tolvane?", message, QMessageBox::Ok);
        box.setFont(DialogFont());
        const QSize size = box.sizeHint();
        if (size.width() > 1024 || size.height() > 768)
          tooLong << QString("file message \"%1\" is %2x%3").arg(message).arg(size.width()).arg(size.height());
      }
    }
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join("\n")));
  }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
