#include "ui/helpers/xpm_pixmap.h"

#include <QByteArray>
#include <QFile>
#include <vector>

namespace tolvane {

// XPM text is a C array of strings; the pixmap constructor takes the
// strings themselves, one per quoted line (header, colours, rows).
QPixmap XpmPixmap(const QString& resourcePath) {
  QFile file(resourcePath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray text = file.readAll();
  std::vector<QByteArray> lines;
  for (const QByteArray& line : text.split('\n')) {
    const qsizetype first = line.indexOf('"');
    const qsizetype last = line.lastIndexOf('"');
    if (first >= 0 && last > first) lines.push_back(line.mid(first + 1, last - first - 1));
  }
  if (lines.empty()) return {};
  std::vector<const char*> strings;
  strings.reserve(lines.size());
  for (const QByteArray& line : lines) strings.push_back(line.constData());
  return QPixmap(strings.data());
}

}  // namespace tolvane
