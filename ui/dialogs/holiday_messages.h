// The window's words for a holiday file it cannot use: each problem in
// the user's language, with the file, "line 15" where there is a line,
// and the offending text as quoted (escaped, safe to show). tolvane-calc
// keeps its English "file:line: reason" for scripts.
#pragma once

#include <QString>

#include "platform/holiday_files.h"

namespace tolvane {

// The whole message about error, one language throughout.
QString HolidayFileMessage(const HolidayFileError& error);

// Said when a file that holds no dates at all is added.
QString NoHolidaysMessage(const QString& path);

// Why the settings cannot keep path as it is (StoredTextFaultOf), with
// its control characters shown as escapes; empty when they can.
QString UnkeptPathMessage(const QString& path);

}  // namespace tolvane
