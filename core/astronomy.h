// The Sun and the Moon as calendars that follow them need them: the
// instants of the new moons and of the Sun's apparent longitude reaching a
// given value, in Julian Ephemeris Days (JDE, Terrestrial Time), after
// J. Meeus, Astronomical Algorithms (2nd ed., 1998): the mean lunation with
// its periodic and planetary terms (chapter 49), the Earth's heliocentric
// longitude from the truncated VSOP87 series (chapter 32 and appendix III),
// nutation in longitude (chapter 22) and aberration (chapter 25); and the
// difference between Terrestrial and Universal Time, Delta T, by the
// polynomials of Espenak and Meeus (2006). The instants are good to about
// a minute over 1800-2200 (Delta T is the largest error after 2030); a
// calendar that turns them into days says where that matters.
#pragma once

#include <cmath>
#include <cstdint>

namespace tolvane {

// The JDE of new moon number k; k = 0 is the new moon of 6 January 2000,
// k = 1 the next one, k = -1 the one before.
double NewMoonJde(std::int32_t k);
// The number of the last new moon at or before a JDE.
std::int32_t NewMoonAtOrBefore(double jde);

// The Sun's apparent geocentric longitude at a JDE, in degrees [0, 360).
double SunApparentLongitude(double jde);
// The JDE at which the Sun's apparent longitude is `degrees`, the one
// nearest to jdeNear (within half a year of it).
double SolarLongitudeJde(double degrees, double jdeNear);

// Terrestrial minus Universal Time in seconds, at a year with its fraction.
double DeltaTSeconds(double year);
// The Universal Time (as a Julian Day) of a JDE.
double UniversalJd(double jde);

// The Julian Day at midnight (UT) starting 1 January 1970, day number 0 of
// civil.h.
inline constexpr double kJdOfDayZero = 2440587.5;

// The day number (civil.h) of a Universal Time instant in a zone
// `minutesEast` of Greenwich.
inline std::int32_t LocalDayOf(double jdUt, int minutesEast) {
  return static_cast<std::int32_t>(std::floor(jdUt - kJdOfDayZero + minutesEast / 1440.0));
}

}  // namespace tolvane
