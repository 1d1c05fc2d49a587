#include "core/astronomy.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tolvane {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }
constexpr double kJ2000 = 2451545.0;

double Normalized(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// One term of a VSOP87 series: A cos(B + C tau), tau in Julian millennia
// from J2000.0, A in units of 1e-8 (radians or astronomical units).
struct Term {
  double a, b, c;
};

// The Earth's heliocentric longitude L0-L5, latitude B0-B1 and radius
// R0-R2 as truncated in Meeus' appendix III (about 1" over 4000 years).
constexpr Term kL0[] = {
    {175347046, 0, 0}, {3341656, 4.6692568, 6283.0758500}, {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849}, {3418, 2.8289, 3.5231}, {3136, 3.6277, 77713.7715}, {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097}, {1324, 0.7425, 11506.7698}, {1273, 2.0371, 529.6910}, {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927}, {902, 2.045, 26.298}, {857, 3.508, 398.149}, {780, 1.179, 5223.694},
    {753, 2.533, 5507.553}, {505, 4.583, 18849.228}, {492, 4.205, 775.523}, {357, 2.920, 0.067},
    {317, 5.849, 11790.629}, {284, 1.899, 796.298}, {271, 0.315, 10977.079}, {243, 0.345, 5486.778},
    {206, 4.806, 2544.314}, {205, 1.869, 5573.143}, {202, 2.458, 6069.777}, {156, 0.833, 213.299},
    {132, 3.411, 2942.463}, {126, 1.083, 20.775}, {115, 0.645, 0.980}, {103, 0.636, 4694.003},
    {102, 0.976, 15720.839}, {102, 4.267, 7.114}, {99, 6.21, 2146.17}, {98, 0.68, 155.42}, {86, 5.98, 161000.69},
    {85, 1.30, 6275.96}, {85, 3.67, 71430.70}, {80, 1.81, 17260.15}, {79, 3.04, 12036.46}, {75, 1.76, 5088.63},
    {74, 3.50, 3154.69}, {74, 4.68, 801.82}, {70, 0.83, 9437.76}, {62, 3.98, 8827.39}, {61, 1.82, 7084.90},
    {57, 2.78, 6286.60}, {56, 4.39, 14143.50}, {56, 3.47, 6279.55}, {52, 0.19, 12139.55}, {52, 1.33, 1748.02},
    {51, 0.28, 5856.48}, {49, 0.49, 1194.45}, {41, 5.37, 8429.24}, {41, 2.40, 19651.05}, {39, 6.17, 10447.39},
    {37, 6.04, 10213.29}, {37, 2.57, 1059.38}, {36, 1.71, 2352.87}, {36, 1.78, 6812.77}, {33, 0.59, 17789.85},
    {30, 0.44, 83996.85}, {30, 2.74, 1349.87}, {25, 3.16, 4690.48}};
constexpr Term kL1[] = {
    {628331966747, 0, 0}, {206059, 2.678235, 6283.075850}, {4303, 2.6351, 12566.1517}, {425, 1.590, 3.523},
    {119, 5.796, 26.298}, {109, 2.966, 1577.344}, {93, 2.59, 18849.23}, {72, 1.14, 529.69}, {68, 1.87, 398.15},
    {67, 4.41, 5507.55}, {59, 2.89, 5223.69}, {56, 2.17, 155.42}, {45, 0.40, 796.30}, {36, 0.47, 775.52},
    {29, 2.65, 7.11}, {21, 5.34, 0.98}, {19, 1.85, 5486.78}, {19, 4.97, 213.30}, {17, 2.99, 6275.96},
    {16, 0.03, 2544.31}, {16, 1.43, 2146.17}, {15, 1.21, 10977.08}, {12, 2.83, 1748.02}, {12, 3.26, 5088.63},
    {12, 5.27, 1194.45}, {12, 2.08, 4694.00}, {11, 0.77, 553.57}, {10, 1.30, 6286.60}, {10, 4.24, 1349.87},
    {9, 2.70, 242.73}, {9, 5.64, 951.72}, {8, 5.30, 2352.87}, {6, 2.65, 9437.76}, {6, 4.67, 4690.48}};
constexpr Term kL2[] = {
    {52919, 0, 0}, {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52}, {16, 5.19, 26.30},
    {16, 3.68, 155.42}, {10, 0.76, 18849.23}, {9, 2.06, 77713.77}, {7, 0.83, 775.52}, {5, 4.66, 1577.34},
    {4, 1.03, 7.11}, {4, 3.44, 5573.14}, {3, 5.14, 796.30}, {3, 6.05, 5507.55}, {3, 1.19, 242.73},
    {3, 6.12, 529.69}, {3, 0.31, 398.15}, {3, 2.28, 553.57}, {2, 4.38, 5223.69}, {2, 3.75, 0.98}};
constexpr Term kL3[] = {{289, 5.844, 6283.076}, {35, 0, 0}, {17, 5.49, 12566.15}, {3, 5.20, 155.42},
                        {1, 4.72, 3.52},        {1, 5.30, 18849.23}, {1, 5.97, 242.73}};
constexpr Term kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
constexpr Term kL5[] = {{1, 3.14, 0}};
constexpr Term kB0[] = {{280, 3.199, 84334.662}, {102, 5.422, 5507.553}, {80, 3.88, 5223.69}, {44, 3.70, 2352.87},
                        {32, 4.00, 1577.34}};
constexpr Term kB1[] = {{9, 3.90, 5507.55}, {6, 1.73, 5223.69}};
constexpr Term kR0[] = {
    {100013989, 0, 0}, {1670700, 3.0984635, 6283.0758500}, {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715}, {1628, 1.1739, 5753.3849}, {1576, 2.8469, 7860.4194}, {925, 5.453, 11506.770},
    {542, 4.564, 3930.210}, {472, 3.661, 5884.927}, {346, 0.964, 5507.553}, {329, 5.900, 5223.694},
    {307, 0.299, 5573.143}, {243, 4.273, 11790.629}, {212, 5.847, 1577.344}, {186, 5.022, 10977.079},
    {175, 3.012, 18849.228}, {110, 5.055, 5486.778}, {98, 0.89, 6069.78}, {86, 5.69, 15720.84},
    {86, 1.27, 161000.69}, {65, 0.27, 17260.15}, {63, 0.92, 529.69}, {57, 2.01, 83996.85}, {56, 5.24, 71430.70},
    {49, 3.25, 2544.31}, {47, 2.58, 775.52}, {45, 5.54, 9437.76}, {43, 6.01, 6275.96}, {39, 5.36, 4694.00},
    {38, 2.39, 8827.39}, {37, 0.83, 19651.05}, {37, 4.90, 12139.55}, {36, 1.67, 12036.46}, {35, 1.84, 2942.46},
    {33, 0.24, 7084.90}, {32, 0.18, 5088.63}, {32, 1.78, 398.15}, {28, 1.21, 6286.60}, {28, 1.90, 6279.55},
    {26, 4.59, 10447.39}};
constexpr Term kR1[] = {{103019, 1.107490, 6283.075850}, {1721, 1.0644, 12566.1517}, {702, 3.142, 0},
                        {32, 1.02, 18849.23}, {31, 2.84, 5507.55}, {25, 1.32, 5223.69}, {18, 1.42, 1577.34},
                        {10, 5.91, 10977.08}, {9, 1.42, 6275.96}, {9, 0.27, 5486.78}};
constexpr Term kR2[] = {{4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0}, {9, 3.63, 77713.77},
                        {6, 1.87, 5573.14}, {3, 5.47, 18849.23}};

template <std::size_t N>
double Series(const Term (&terms)[N], double tau) {
  double sum = 0;
  for (const Term& t : terms) sum += t.a * std::cos(t.b + t.c * tau);
  return sum;
}

// sum of series[i] * tau^i, in units of 1e-8.
template <typename... Series>
double Polynomial(double tau, Series... values) {
  double sum = 0, power = 1;
  for (double v : {values...}) {
    sum += v * power;
    power *= tau;
  }
  return sum * 1e-8;
}

// Nutation in longitude, in degrees, by the four largest terms (0.5").
double NutationInLongitude(double t) {
  const double omega = Radians(125.04452 - 1934.136261 * t);
  const double sunMean = Radians(280.4665 + 36000.7698 * t);
  const double moonMean = Radians(218.3165 + 481267.8813 * t);
  const double arcsec = -17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) - 0.23 * std::sin(2 * moonMean) +
                        0.21 * std::sin(2 * omega);
  return arcsec / 3600.0;
}

}  // namespace

double SunApparentLongitude(double jde) {
  const double tau = (jde - kJ2000) / 365250.0;  // Julian millennia
  const double earthL = Polynomial(tau, Series(kL0, tau), Series(kL1, tau), Series(kL2, tau), Series(kL3, tau),
                                   Series(kL4, tau), Series(kL5, tau));
  const double radius = Polynomial(tau, Series(kR0, tau), Series(kR1, tau), Series(kR2, tau));
  const double earthB = Polynomial(tau, Series(kB0, tau), Series(kB1, tau));
  (void)earthB;  // the latitude moves the longitude by under 0.0001"
  // The Sun's geometric longitude is the Earth's plus 180 degrees; then
  // the conversion to the FK5 frame (-0.09033"), nutation, and aberration
  // (20.4898" at one astronomical unit).
  const double geometric = earthL * 180.0 / kPi + 180.0;
  const double t = tau * 10.0;  // Julian centuries
  return Normalized(geometric - 0.09033 / 3600.0 + NutationInLongitude(t) - 20.4898 / 3600.0 / radius);
}

double SolarLongitudeJde(double degrees, double jdeNear) {
  // The Sun moves about 360 degrees in 365.2422 days; Newton's steps with
  // that rate converge to well under a second in four or five.
  double jde = jdeNear;
  for (int step = 0; step < 8; ++step) {
    double behind = std::fmod(degrees - SunApparentLongitude(jde), 360.0);  // (-360, 360)
    if (behind > 180) behind -= 360;
    if (behind < -180) behind += 360;
    const double days = behind * 365.2422 / 360.0;
    jde += days;
    if (std::abs(days) < 1e-7) break;
  }
  return jde;
}

double NewMoonJde(std::int32_t k) {
  const double t = k / 1236.85;  // Julian centuries from J2000.0
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const double mean = 2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
  const double e = 1 - 0.002516 * t - 0.0000074 * t2;  // the eccentricity of the Earth's orbit
  const double m = Radians(2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3);  // the Sun's anomaly
  const double mm = Radians(201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4);
  const double f = Radians(160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4);
  const double omega = Radians(124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3);
  double sum = -0.40720 * std::sin(mm) + 0.17241 * e * std::sin(m) + 0.01608 * std::sin(2 * mm) +
               0.01039 * std::sin(2 * f) + 0.00739 * e * std::sin(mm - m) - 0.00514 * e * std::sin(mm + m) +
               0.00208 * e * e * std::sin(2 * m) - 0.00111 * std::sin(mm - 2 * f) - 0.00057 * std::sin(mm + 2 * f) +
               0.00056 * e * std::sin(2 * mm + m) - 0.00042 * std::sin(3 * mm) + 0.00042 * e * std::sin(m + 2 * f) +
               0.00038 * e * std::sin(m - 2 * f) - 0.00024 * e * std::sin(2 * mm - m) - 0.00017 * std::sin(omega) -
               0.00007 * std::sin(mm + 2 * m) + 0.00004 * std::sin(2 * mm - 2 * f) + 0.00004 * std::sin(3 * m) +
               0.00003 * std::sin(mm + m - 2 * f) + 0.00003 * std::sin(2 * mm + 2 * f) -
               0.00003 * std::sin(mm + m + 2 * f) + 0.00003 * std::sin(mm - m + 2 * f) -
               0.00002 * std::sin(mm - m - 2 * f) - 0.00002 * std::sin(3 * mm + m) + 0.00002 * std::sin(4 * mm);
  // The planetary arguments: {coefficient, A at k = 0, A's step per lunation}.
  static constexpr std::array<std::array<double, 3>, 13> kPlanetary{{{0.000165, 251.88, 0.016321},
                                                                     {0.000164, 251.83, 26.651886},
                                                                     {0.000126, 349.42, 36.412478},
                                                                     {0.000110, 84.66, 18.206239},
                                                                     {0.000062, 141.74, 53.303771},
                                                                     {0.000060, 207.14, 2.453732},
                                                                     {0.000056, 154.84, 7.306860},
                                                                     {0.000047, 34.52, 27.261239},
                                                                     {0.000042, 207.19, 0.121824},
                                                                     {0.000040, 291.34, 1.844379},
                                                                     {0.000037, 161.72, 24.198154},
                                                                     {0.000035, 239.56, 25.513099},
                                                                     {0.000023, 331.55, 3.592518}}};
  sum += 0.000325 * std::sin(Radians(299.77 + 0.107408 * k - 0.009173 * t2));
  for (const auto& [coefficient, start, step] : kPlanetary) sum += coefficient * std::sin(Radians(start + step * k));
  return mean + sum;
}

std::int32_t NewMoonAtOrBefore(double jde) {
  auto k = static_cast<std::int32_t>(std::floor((jde - 2451550.09766) / 29.530588861));
  while (NewMoonJde(k) > jde) --k;
  while (NewMoonJde(k + 1) <= jde) ++k;
  return k;
}

double DeltaTSeconds(double y) {
  // Espenak and Meeus' polynomials, each for its span of years.
  if (y < 1800 || y >= 2150) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 1860) {
    const double t = y - 1800;
    return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * t * t * t - 0.00037436 * std::pow(t, 4) +
           0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
  }
  if (y < 1900) {
    const double t = y - 1860;
    return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t - 0.0004473624 * std::pow(t, 4) +
           std::pow(t, 5) / 233174;
  }
  if (y < 1920) {
    const double t = y - 1900;
    return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * std::pow(t, 4);
  }
  if (y < 1941) {
    const double t = y - 1920;
    return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
  }
  if (y < 1961) {
    const double t = y - 1950;
    return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
  }
  if (y < 1986) {
    const double t = y - 1975;
    return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
  }
  if (y < 2005) {
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * std::pow(t, 4) +
           0.00002373599 * std::pow(t, 5);
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double UniversalJd(double jde) {
  const double year = 2000.0 + (jde - kJ2000) / 365.25;
  return jde - DeltaTSeconds(year) / 86400.0;
}

}  // namespace tolvane
