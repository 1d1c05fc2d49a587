// The kinds of FileProblem by name, for the helper programs' reports and
// the tests' rows.
#pragma once

#include "platform/file_problem.h"

namespace tolvane::test {

inline const char* KindName(FileProblem::Kind kind) {
  switch (kind) {
    case FileProblem::Kind::None: return "None";
    case FileProblem::Kind::Busy: return "Busy";
    case FileProblem::Kind::Link: return "Link";
    case FileProblem::Kind::Folder: return "Folder";
    case FileProblem::Kind::Special: return "Special";
    case FileProblem::Kind::NoFolder: return "NoFolder";
    case FileProblem::Kind::Damaged: return "Damaged";
    case FileProblem::Kind::System: return "System";
  }
  return "?";
}

}  // namespace tolvane::test
