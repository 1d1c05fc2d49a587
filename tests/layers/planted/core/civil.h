// A planted fault for check_layers: the core's ground floor reaching up to
// the calendar that stands on it.
#pragma once
#include "core/calendar.h"
