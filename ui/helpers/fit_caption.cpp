#include "ui/helpers/fit_caption.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <vector>

namespace tolvane {

namespace {

// A push button's two-pixel bevel and a pixel of air each side.
constexpr int kMinButtonEdges = 6;
// The air between a label's text and a control laid over its end.
constexpr int kAirBeforeSibling = 3;
// A caption may reach a pixel beyond its room before it is narrowed, as a
// font wider than the one the window was laid out for makes the English
// "End Date" do: the window's own texts keep their look.
constexpr int kTolerance = 1;
// Where a narrowed control keeps its own font.
constexpr char kOwnFont[] = "tolvaneOwnFont";

QString WithoutAccessKey(QString text) {
  text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
  return text;
}

// A label draws its text inside its contents rectangle less its margin.
int LabelRoom(const QLabel& label) {
  const QRect inside = label.contentsRect().adjusted(label.margin(), 0, -label.margin(), 0);
  int room = inside.width();
  const QWidget* parent = label.parentWidget();
  if (parent == nullptr) return room;
  const QRect own = label.geometry();
  for (const QObject* object : parent->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (sibling == nullptr || sibling == &label) continue;
    const QRect other = sibling->geometry();
    if (other.left() > own.left() && other.left() <= own.right() && other.top() <= own.bottom() &&
        other.bottom() >= own.top()) {
      room = std::min(room, other.left() - own.left() - inside.left() - kAirBeforeSibling);
    }
  }
  return room;
}

// The options a button is drawn with, as the button itself fills them in
// (its own initStyleOption is protected): the features decide whether the
// style keeps room for a default-button frame.
QStyleOptionButton ButtonOption(const QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
    if (push->menu() != nullptr) option.features |= QStyleOptionButton::HasMenu;
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  }
  return option;
}

// The rectangle the button's style draws its caption in: a push button's
// face inside its bevel, an option button's or check box's row right of
// its indicator. Styles differ here (Qt's Windows style keeps two pixels
// more than Fusion), so the style is asked rather than assumed.
int ButtonRoom(const QAbstractButton& button) {
  QStyle::SubElement element = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QPushButton*>(&button) != nullptr) element = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QRadioButton*>(&button) != nullptr) element = QStyle::SE_RadioButtonContents;
  const QStyleOptionButton option = ButtonOption(button);
  const int room = button.style()->subElementRect(element, &option, &button).width();
  // A push button's caption keeps at least a pixel of air inside a bevel
  // of two, however little a style draws: the look the window's
  // translations were fitted to.
  return element == QStyle::SE_PushButtonContents ? std::min(room, button.width() - kMinButtonEdges) : room;
}

QString Caption(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) return list->currentText();
  return {};
}

}  // namespace

#ifdef Q_OS_WIN
// Windows has no condensed face of its dialog fonts and squeezes their
// outlines instead, which blurs them at dialog sizes ("D" comes out as
// "O"). The letters are moved closer first, then the size steps down a
// whole pixel at a time (half sizes come out blotchy), each drawn with the
// font's own hinting.
std::vector<QFont> NarrowerFonts(const QFont& own) {
  std::vector<QFont> fonts;
  QFont font = own;
  for (const qreal spacing : {-0.5, -1.0}) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    fonts.push_back(font);
  }
  const int pixels = QFontInfo(own).pixelSize();
  for (int smaller = pixels - 1; smaller * 100 >= pixels * kNarrowestStretch; --smaller) {
    font.setPixelSize(smaller);
    fonts.push_back(font);
  }
  return fonts;
}
#else
// Fontconfig offers the family's condensed face (DejaVu Sans Condensed)
// for a narrower width, drawn as its designer drew it.
std::vector<QFont> NarrowerFonts(const QFont& own) {
  std::vector<QFont> fonts;
  for (const int stretch : kStretchesTried) {
    QFont font = own;
    font.setStretch(stretch);
    fonts.push_back(font);
  }
  return fonts;
}
#endif

int CaptionRoom(const QWidget& control) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return ButtonRoom(*button);
  if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelRoom(*label);
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.rect = list->rect();
    // the style draws the entry a pixel inside its field on either side
    return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width() - 2;
  }
  return 0;
}

int CaptionNeed(const QWidget& control, const QString& caption, const QFont& font) {
  const QFontMetrics metrics(font);
  const QString text = qobject_cast<const QAbstractButton*>(&control) != nullptr ? WithoutAccessKey(caption) : caption;
  // the advance, or the ink where a last letter reaches beyond it
  return std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right() + 1);
}

void FitCaption(QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control); label != nullptr && label->wordWrap()) return;
  const QString caption = Caption(control);
  // The control's own font, kept aside the first time it is narrowed.
  const QVariant kept = control.property(kOwnFont);
  const QFont own = kept.isValid() ? kept.value<QFont>() : control.font();
  const int room = CaptionRoom(control);
  // A centred caption that overflows loses ink on both sides: no tolerance.
  const int tolerance = qobject_cast<const QPushButton*>(&control) != nullptr ? 0 : kTolerance;
  if (caption.isEmpty() || room <= 0 || CaptionNeed(control, caption, own) <= room + tolerance) {
    if (kept.isValid()) control.setFont(own);
    return;
  }
  if (!kept.isValid()) control.setProperty(kOwnFont, own);
  const std::vector<QFont> fonts = NarrowerFonts(own);
  const auto fits = [&](const QFont& font) { return CaptionNeed(control, caption, font) <= room; };
  const auto narrowest = std::find_if(fonts.begin(), std::prev(fonts.end()), fits);
  control.setFont(*narrowest);
  if (auto* list = qobject_cast<QComboBox*>(&control)) {
    // The open list has room: its entries keep the normal width, set
    // outright so that the view does not take the list's narrower one.
    QFont normal = own;
    normal.setStretch(own.stretch() == QFont::AnyStretch ? QFont::Unstretched : own.stretch());
    normal.setLetterSpacing(own.letterSpacingType(), own.letterSpacing());
    if (own.pixelSize() > 0) normal.setPixelSize(own.pixelSize());
    else normal.setPointSizeF(own.pointSizeF());
    list->view()->setFont(normal);
  }
}

void KeepInkInside(QLabel& label) {
  if (!(label.alignment() & Qt::AlignLeft)) return;
  const int overhang = label.text().isEmpty() ? 0 : -QFontMetrics(label.font()).tightBoundingRect(label.text()).left();
  // a left margin: an indent would move a top-aligned text down as well
  const QMargins margins = label.contentsMargins();
  label.setContentsMargins(std::max(0, overhang), margins.top(), margins.right(), margins.bottom());
}

void FitCaptions(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window) continue;
    if (qobject_cast<QLabel*>(control) == nullptr && qobject_cast<QAbstractButton*>(control) == nullptr &&
        qobject_cast<QComboBox*>(control) == nullptr) {
      continue;
    }
    FitCaption(*control);
    if (auto* label = qobject_cast<QLabel*>(control); label != nullptr && !label->wordWrap()) KeepInkInside(*label);
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] { FitCaption(*list); });
    }
  }
}

}  // namespace tolvane
