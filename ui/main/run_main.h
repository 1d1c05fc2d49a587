// Main: the program's whole life cycle, from the single-instance test to
// the saving of the settings after the main window has closed.
#pragma once

#include <functional>

#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/screen_metrics.h"
#include "platform/startup.h"
#include "core/regional.h"

namespace tolvane {

class FrmTime;

// The process entry: 0 also when another instance already runs (that
// start ends at once, before anything is read or written).
int RunMain(int argc, char** argv);

// Main's steps from the loading of the settings on: LoadSettings, frmTime
// shown modally, SaveSettings once after it has closed, whichever way.
// When the save fails, one message says where and why, after
// beforeMessage (Main's: letting the single-instance lock go, so that a
// new start is not refused while the message waits). Needs a
// QApplication. beforeExec runs on the loaded window just before it is
// shown, for callers that drive it.
void RunMainPhase(Settings& settings, SettingsEnv& env, const ScreenMetrics& metrics, const Regional& regional,
                  const std::function<void(FrmTime&)>& beforeExec = {},
                  const std::function<void()>& beforeMessage = {});

}  // namespace tolvane
