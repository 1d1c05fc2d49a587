#include "ui/main/message_box_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/helpers/twips.h"

namespace tolvane {

void MessageBoxSink::Show(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kAppTitle), QString::fromStdString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("messageBox"));
  box.setTextFormat(Qt::PlainText);
  box.setFont(DialogFont());
  box.exec();
}

}  // namespace tolvane
