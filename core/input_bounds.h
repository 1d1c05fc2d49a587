// Fixed bounds on what the programs read from outside, so that no input,
// however long or endless, makes them wait or grow without end.
#pragma once

#include <cstddef>

namespace tolvane {

// The longest line tolvane-calc --batch reads whole; a longer line is an
// error for that line, and the lines after it are still answered.
inline constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;

// The most characters of a line a message quotes; the rest is cut with "...".
inline constexpr std::size_t kMaxQuotedChars = 80;
// The most characters of a file's name a message quotes: more than any
// path a settings store keeps, so that a path is shown whole unless it is
// absurd.
inline constexpr std::size_t kMaxQuotedNameChars = 1024;

// The largest holiday file read; a larger one, or one that keeps growing
// past this (a pipe, /dev/zero), is refused.
inline constexpr std::size_t kMaxHolidayFileMiB = 64;
inline constexpr std::size_t kMaxHolidayFileBytes = kMaxHolidayFileMiB * 1024 * 1024;

}  // namespace tolvane
