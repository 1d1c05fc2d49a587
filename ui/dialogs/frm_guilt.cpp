#include "ui/dialogs/frm_guilt.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <qdrawutil.h>
#include <array>
#include <utility>

#include "ui/dialogs/dialog_controls.h"
#include "ui/helpers/bevel.h"
#include "ui/helpers/fit_caption.h"
#include "ui/helpers/contrast.h"
#include "ui/helpers/twips.h"

namespace tolvane {
namespace {

constexpr int kClientWidth = 3150;  // twips
constexpr int kClientHeight = 2805;
constexpr int kDonate = 0;
constexpr int kClose = 1;
constexpr int kWebSite = 2;
const QColor kLinkBlue(0, 0, 255);  // &HFF0000, red in the lowest byte
const QColor kLinkBlack(0, 0, 0);
const QColor kPictureGrey(192, 192, 192);  // &HC0C0C0

QFont BoldDialogFont() {
  QFont font = DialogFont();
  font.setBold(true);
  return font;
}

constexpr Qt::Alignment kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

// Every control lies on the dialog itself.
constexpr std::array<ControlPlace, 3> kLayout{{
    {"DispPic", 120, 300, 2880, 1680},
    {"Label1(0)", 120, 45, 2895, 255},
    {"Label1(1)", 120, 2040, 2895, 255},
}};
static_assert(NamesDistinct(kLayout));

// Command1 by index: Donate, Close, Web site.
constexpr std::array<ControlPlace, 3> kCommand1{{
    {"Command1(0)", 1260, 2400, 900, 315},
    {"Command1(1)", 2280, 2400, 750, 315},
    {"Command1(2)", 120, 2400, 975, 315},
}};
static_assert(NamesDistinct(kCommand1));

}  // namespace

UrlOpener DefaultUrlOpener() {
  return [](const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return false;
    return QDesktopServices::openUrl(url);  // hands the address to the browser; does not wait for it
  };
}

QUrl HomePageUrl() { return QUrl(QStringLiteral(TOLVANE_HOME_URL)); }

QUrl DonationPageUrl() { return QUrl(QStringLiteral(TOLVANE_DONATE_URL)); }

FrmGuilt::FrmGuilt(const ScreenMetrics& metrics, QWidget* mainWindow, UrlOpener opener)
    : BaseDialog(metrics, mainWindow, kClientWidth, kClientHeight), opener_(std::move(opener)) {
  setObjectName("frmGuilt");
  // No caption and no control box: a fixed frame without a title bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
  setFont(BoldDialogFont());
  setMouseTracking(true);
  CreateControls();
  FitCaptions(*this);
  Load(*dispPic_, 1, kBevelSunken, 1);
  DrawOwnEdge();
}

void FrmGuilt::CreateControls() {
  const ScreenMetrics& metrics = Metrics();
  // The logo unscaled at the top left.
  dispPic_ = AddLabel(*this, PlaceOf(kLayout, "DispPic"), QString(), metrics, kTopLeft);
  dispPic_->setPixmap(QPixmap(":/res/logo.bmp"));
  dispPic_->setAutoFillBackground(true);
  QPalette picturePalette = dispPic_->palette();
  picturePalette.setColor(QPalette::Window, kPictureGrey);
  dispPic_->setPalette(picturePalette);
  dispPic_->hide();  // shown when the dialog is activated
  WatchPointer(*dispPic_);

  const std::array<const char*, 3> captions = {QT_TR_NOOP("&Donate"), QT_TR_NOOP("&Close"), QT_TR_NOOP("&Web site")};
  for (int i : {kWebSite, kClose, kDonate}) {  // creation order is the tab order
    QPushButton* button = AddButton(*this, kCommand1[i], tr(captions[i]), metrics, CaptionWeight::Regular);
    WatchPointer(*button);
    connect(button, &QPushButton::clicked, this, [this, i] { CommandClicked(i); });
    command1_[i] = button;
  }
  command1_[kWebSite]->setCursor(Qt::UpArrowCursor);

  label1_[0] = AddLabel(*this, PlaceOf(kLayout, "Label1(0)"), tr("Tolvane? was created by:"), metrics, kTopCentre,
                        CaptionWeight::Regular);
  label1_[1] = AddLabel(*this, PlaceOf(kLayout, "Label1(1)"), HomePageUrl().toString(), metrics, kTopCentre);
  label1_[1]->setCursor(Qt::UpArrowCursor);
  for (QLabel* label : label1_) WatchPointer(*label);
  SetLinkColour(kLinkBlack);
  NameControls();
  setTabOrder(command1_[kWebSite], command1_[kClose]);
  setTabOrder(command1_[kClose], command1_[kDonate]);
}

// The controls the pointer colours the address label over report every
// movement, not only those with a button held.
void FrmGuilt::WatchPointer(QWidget& control) {
  control.setMouseTracking(true);
  control.installEventFilter(this);
}

// What a screen reader reads. The dialog has no caption to be named by.
void FrmGuilt::NameControls() {
  setAccessibleName(tr("About Tolvane"));
  dispPic_->setAccessibleName(tr("Maker's logo"));
  label1_[0]->setAccessibleDescription(tr("Opens the home page in the web browser"));
  label1_[1]->setAccessibleDescription(tr("The home page; opens it in the web browser"));
  command1_[kDonate]->setAccessibleName(tr("Donate"));
  command1_[kDonate]->setAccessibleDescription(tr("Opens the donation page in the web browser"));
  command1_[kClose]->setAccessibleName(tr("Close"));
  command1_[kClose]->setAccessibleDescription(tr("Closes this window"));
  command1_[kWebSite]->setAccessibleName(tr("Web site"));
  command1_[kWebSite]->setAccessibleDescription(tr("Opens the home page in the web browser"));
}

// Without a title bar the window system draws no frame around the dialog,
// so it edges its kept surface with the raised frame of a dialog.
void FrmGuilt::DrawOwnEdge() {
  QPainter painter(&KeptSurface());
  qDrawWinPanel(&painter, KeptSurface().rect(), palette(), false);
}

bool FrmGuilt::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      dispPic_->show();
      break;
    case QEvent::MouseMove:
    case QEvent::Enter:
      SetLinkColour(kLinkBlack);  // the dialog's own surface, outside its controls
      break;
    default:
      break;
  }
  return BaseDialog::event(event);
}

// Pointer movement over a control colours the address label; a click on
// either label opens the home page. Movement over the labels is consumed
// so that it does not reach the dialog's surface as well.
bool FrmGuilt::eventFilter(QObject* watched, QEvent* event) {
  const bool isLabel = watched == label1_[0] || watched == label1_[1];
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::Enter) {
    SetLinkColour(isLabel ? kLinkBlue : kLinkBlack);
    return isLabel && type == QEvent::MouseMove;
  }
  if (isLabel && type == QEvent::MouseButtonDblClick) {
    labelDoubleClicked_ = true;
    return true;
  }
  if (isLabel && type == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* label = static_cast<QLabel*>(watched);
    const bool click = !std::exchange(labelDoubleClicked_, false);
    if (click && mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      CommandClicked(kWebSite);
    }
    return true;
  }
  return BaseDialog::eventFilter(watched, event);
}

void FrmGuilt::CommandClicked(int index) {
  if (index == kDonate) {
    Open(DonationPageUrl());
  } else if (index == kClose) {
    accept();
  } else if (index == kWebSite) {
    Open(HomePageUrl());
  }
}

// A failed opening leaves the dialog as it was and shows nothing.
void FrmGuilt::Open(const QUrl& url) {
  if (opener_) opener_(url);
}

// Black and the link blue as they are on a light scheme; lighter shades of
// them where the scheme's background is too dark to read them on.
void FrmGuilt::SetLinkColour(const QColor& colour) {
  QPalette pal = label1_[1]->palette();
  pal.setColor(QPalette::WindowText, ReadableColor(colour, pal.color(QPalette::Window)));
  label1_[1]->setPalette(pal);
}

}  // namespace tolvane
