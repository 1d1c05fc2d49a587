// A picture kept as XPM text in the program's resources, turned into a
// pixmap by Qt Gui's own XPM reader: no image reader is asked, so no
// image plugin is looked for (which would cost the start-up a scan of the
// plugin folder).
#pragma once

#include <QPixmap>
#include <QString>

namespace tolvane {

// A null pixmap when the resource is missing or holds no XPM text.
QPixmap XpmPixmap(const QString& resourcePath);

}  // namespace tolvane
