// The days off of every week: any set of the seven weekdays, the empty set
// included. Weekdays are std::chrono::weekday throughout; a number stands
// for one only at the edges that need it (the stored code, a table index).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace tolvane {

// The week as the dialog and the stored code list it: Monday first.
inline constexpr std::array<std::chrono::weekday, 7> kWeekMondayFirst{
    std::chrono::Monday, std::chrono::Tuesday,  std::chrono::Wednesday, std::chrono::Thursday,
    std::chrono::Friday, std::chrono::Saturday, std::chrono::Sunday};

class WeekendSet {
 public:
  constexpr WeekendSet() = default;  // no day off
  constexpr WeekendSet(std::initializer_list<std::chrono::weekday> days) {
    for (const std::chrono::weekday day : days) bits_ |= Bit(day);
  }

  // The set from its code, bit k for kWeekMondayFirst[k]; nullopt for any
  // number outside [0, 127].
  static constexpr std::optional<WeekendSet> FromBits(std::int64_t bits) {
    if (bits < 0 || bits > kWholeWeek) return std::nullopt;
    WeekendSet set;
    set.bits_ = static_cast<std::uint8_t>(bits);
    return set;
  }
  constexpr unsigned Bits() const { return bits_; }

  // False for a weekday that is not ok().
  constexpr bool Contains(std::chrono::weekday day) const { return (bits_ & Bit(day)) != 0; }
  // The set with day taken in (off) or out; unchanged for a weekday that
  // is not ok().
  constexpr WeekendSet With(std::chrono::weekday day, bool off = true) const {
    WeekendSet set = *this;
    set.bits_ = static_cast<std::uint8_t>(off ? bits_ | Bit(day) : bits_ & ~Bit(day));
    return set;
  }
  constexpr int Size() const {
    int n = 0;
    for (unsigned b = bits_; b != 0; b &= b - 1) ++n;
    return n;
  }
  // Every day off: no business day would be left.
  constexpr bool IsWholeWeek() const { return bits_ == kWholeWeek; }

  friend constexpr bool operator==(WeekendSet, WeekendSet) = default;

 private:
  static constexpr unsigned kWholeWeek = 0x7f;
  static constexpr unsigned Bit(std::chrono::weekday day) {
    return day.ok() ? 1u << (day.iso_encoding() - 1) : 0u;
  }
  std::uint8_t bits_ = 0;
};

inline constexpr WeekendSet kNoWeekend{};
inline constexpr WeekendSet kSaturdaySunday{std::chrono::Saturday, std::chrono::Sunday};

static_assert(kSaturdaySunday.Bits() == 0x60 && kSaturdaySunday.Size() == 2);
static_assert(!kNoWeekend.Contains(std::chrono::Monday) && kNoWeekend.With(std::chrono::Sunday).Bits() == 0x40);

}  // namespace tolvane
