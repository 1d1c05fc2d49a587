// The window's messages about its files: a single-instance lock it could
// not take or check, and settings it could not save. Each names the file
// and says why, in the user's language.
#pragma once

#include <QString>

#include "platform/file_problem.h"

namespace tolvane {

// The program starts anyway; the message says so.
QString InstanceLockMessage(const FileProblem& problem);

// The settings of this run are lost; the message says where they were to
// go and why they did not.
QString SaveFailedMessage(const FileProblem& problem);

// The settings file is there but holds no settings the program can read:
// the program starts with the defaults, and the file is kept aside.
QString DamagedStoreMessage(const std::string& path);

}  // namespace tolvane
