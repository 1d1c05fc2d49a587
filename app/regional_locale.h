// Fills the plain regional settings from a QLocale. The C and POSIX
// locales mean US English.
#pragma once

#include <QLocale>

#include "calc/regional.h"

namespace tolvane {

Regional RegionalFromLocale(const QLocale& locale);
Regional SystemRegional();  // from QLocale::system()

}  // namespace tolvane
