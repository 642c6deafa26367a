// ΔT = TT − UT, in seconds.
//
// Choice, in order of the years:
//  - 1620..2000: observed values at the start of every even year, from J. Meeus, Astronomical
//    Algorithms, 2nd ed. (Willmann-Bell 1998), Table 10.A (telescopic observations; from 1955
//    atomic time), interpolated linearly.
//  - 2000..2025: observed yearly values, ΔT = 32.184 s + (TAI − UTC) − (UT1 − UTC) with the
//    IERS Bulletin A/C values at the start of each year, rounded to 0.01 s.
//  - after 2025: the polynomials of F. Espenak and J. Meeus, "Five Millennium Canon of Solar
//    Eclipses" (NASA/TP-2006-214141), section "Polynomial Expressions for Delta T". Their
//    2005–2050 polynomial already runs about 5 s above the observed 2025 value, so it is shifted
//    to meet the last observation and the shift fades out linearly by 2100, where their
//    2050–2150 expression takes over unchanged.
//  - before 1620 (not used by the calendar): Espenak–Meeus 1600–1700 and earlier long-term form.
// ΔT after 2025 is a forecast; by 2100 its uncertainty is of the order of a minute, which can move
// a solar term or new moon that falls within a minute of midnight to the neighbouring day.
#include <array>
#include <cmath>

#include "calendar/astro/astro.h"

namespace jilan::astro {
namespace {

constexpr int kEvenYearTableStart = 1620;  // first year of kEvenYearDeltaT
// Meeus Table 10.A, ΔT in seconds at the start of the even years 1620, 1622, ..., 1998.
constexpr std::array<double, 190> kEvenYearDeltaT = {
    121,   112,   103,   95,    88,    82,    77,    72,    68,    63,     // 1620–1638
    60,    56,    53,    51,    48,    46,    44,    42,    40,    38,     // 1640–1658
    35,    33,    31,    29,    26,    24,    22,    20,    18,    16,     // 1660–1678
    14,    12,    11,    10,    9,     8,     7,     7,     7,     7,      // 1680–1698
    7,     7,     8,     8,     9,     9,     9,     9,     9,     10,     // 1700–1718
    10,    10,    10,    10,    10,    10,    10,    11,    11,    11,     // 1720–1738
    11,    11,    12,    12,    12,    12,    13,    13,    13,    14,     // 1740–1758
    14,    14,    14,    15,    15,    15,    15,    15,    16,    16,     // 1760–1778
    16,    16,    16,    16,    16,    16,    15,    15,    14,    13,     // 1780–1798
    13.1,  12.5,  12.2,  12.0,  12.0,  12.0,  12.0,  12.0,  12.0,  11.9,   // 1800–1818
    11.6,  11.0,  10.2,  9.2,   8.2,   7.1,   6.2,   5.6,   5.4,   5.3,    // 1820–1838
    5.4,   5.6,   5.9,   6.2,   6.5,   6.8,   7.1,   7.3,   7.5,   7.6,    // 1840–1858
    7.7,   7.3,   6.2,   5.2,   2.7,   1.4,   -1.2,  -2.8,  -3.8,  -4.8,   // 1860–1878
    -5.5,  -5.3,  -5.6,  -5.7,  -5.9,  -6.0,  -6.3,  -6.5,  -6.2,  -4.7,   // 1880–1898
    -2.8,  -0.1,  2.6,   5.3,   7.7,   10.4,  13.3,  16.0,  18.2,  20.2,   // 1900–1918
    21.2,  22.4,  23.5,  23.8,  24.3,  24.0,  23.9,  23.9,  23.7,  24.0,   // 1920–1938
    24.3,  25.3,  26.2,  27.3,  28.2,  29.1,  30.0,  30.7,  31.4,  32.2,   // 1940–1958
    33.1,  34.0,  35.0,  36.5,  38.3,  40.18, 42.2,  44.5,  46.5,  48.5,   // 1960–1978
    50.54, 52.2,  53.8,  54.9,  55.8,  56.86, 58.31, 59.99, 61.63, 62.97,  // 1980–1998
};

constexpr int kYearlyTableStart = 2000;  // first year of kYearlyDeltaT
// ΔT in seconds at the start of 2000, 2001, ..., 2025 (IERS: TAI−UTC and UT1−UTC).
constexpr std::array<double, 26> kYearlyDeltaT = {
    63.83, 64.09, 64.30, 64.47, 64.57, 64.69, 64.85, 65.15, 65.46, 65.78,  // 2000–2009
    66.07, 66.32, 66.60, 66.91, 67.28, 67.64, 68.10, 68.59, 68.97, 69.22,  // 2010–2019
    69.36, 69.36, 69.29, 69.20, 69.18, 69.14,                              // 2020–2025
};
constexpr double kLastObservedYear = kYearlyTableStart + kYearlyDeltaT.size() - 1;  // 2025
constexpr double kFadeEndYear = 2100;  // where the shift onto the observations has faded out

double EspenakMeeus(double y) {
  if (y < 1600) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 1700) {
    const double t = y - 1600;
    return 120 - 0.9808 * t - 0.01532 * t * t + t * t * t / 7129;
  }
  if (y < 2050) {
    const double t = y - 2000;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
  }
  const double u = (y - 1820) / 100;
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}

}  // namespace

double DeltaTSeconds(double y) {
  if (y < kEvenYearTableStart) return EspenakMeeus(y);
  if (y < kYearlyTableStart) {
    const double x = (y - kEvenYearTableStart) / 2;  // [0, 190)
    const auto i = static_cast<std::size_t>(x);
    const double next = i + 1 < kEvenYearDeltaT.size() ? kEvenYearDeltaT[i + 1] : kYearlyDeltaT[0];
    return kEvenYearDeltaT[i] + (x - i) * (next - kEvenYearDeltaT[i]);
  }
  if (y < kLastObservedYear) {
    const double x = y - kYearlyTableStart;  // [0, 25)
    const auto i = static_cast<std::size_t>(x);
    return kYearlyDeltaT[i] + (x - i) * (kYearlyDeltaT[i + 1] - kYearlyDeltaT[i]);
  }
  const double shift = kYearlyDeltaT.back() - EspenakMeeus(kLastObservedYear);
  const double fade = std::max(0.0, (kFadeEndYear - y) / (kFadeEndYear - kLastObservedYear));
  return EspenakMeeus(y) + shift * fade;
}

namespace {
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.2425;  // Gregorian mean year
double YearOf(double jd) { return 2000.0 + (jd - kJ2000) / kDaysPerYear; }
}  // namespace

double TtFromUt(double jd_ut) { return jd_ut + DeltaTSeconds(YearOf(jd_ut)) / 86400.0; }

double UtFromTt(double jd_tt) {
  // ΔT changes by well under a second a day, so evaluating it at TT instead of UT is exact.
  return jd_tt - DeltaTSeconds(YearOf(jd_tt)) / 86400.0;
}

}  // namespace jilan::astro
