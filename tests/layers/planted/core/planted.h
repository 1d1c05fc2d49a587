// A planted fault for check_layers: the core reaching up into the window.
#pragma once
#include "ui/dialogs/frm_opts.h"
