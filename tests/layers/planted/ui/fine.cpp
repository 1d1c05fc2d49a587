// Allowed: the window includes the core and the platform layer.
#include "core/calendar.h"
#include "platform/holiday_files.h"
