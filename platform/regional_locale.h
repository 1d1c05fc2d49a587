// Fills the plain regional settings from a QLocale. The C and POSIX
// locales mean US English.
#pragma once

#include <optional>
#include <string_view>

#include "core/regional.h"

class QLocale;

namespace tolvane {

Regional RegionalFromLocale(const QLocale& locale);
Regional SystemRegional();  // from QLocale::system()

// The regional settings of a locale named as on the command line
// ("de_DE", "ja_JP.UTF-8"); "C" and "POSIX" give US English. nullopt for a
// name QLocale does not know: it would silently give the C locale, and
// with it US English dates the user did not ask for.
std::optional<Regional> RegionalForName(std::string_view localeName);

}  // namespace tolvane
