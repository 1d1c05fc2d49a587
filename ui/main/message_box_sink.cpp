#include "ui/main/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "ui/helpers/twips.h"

namespace tolvane {

void MessageBoxSink::Show(const std::string& text) {
  const QPointer<QWidget> owner = QApplication::activeWindow();
  {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setFont(DialogFont());
    box.exec();
  }
  // Without a window manager nothing hands the keyboard back when the box
  // goes: the X server gives it to the root window. Ask for it again.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace tolvane
