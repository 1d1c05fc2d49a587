// A planted fault for check_layers: tolvane-calc reading the window's settings.
#include "platform/settings_store.h"
