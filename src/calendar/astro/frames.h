// Small helpers shared by the Sun and Moon routines: angles and the ecliptic of date.
#pragma once

#include <cmath>
#include <numbers>

namespace jilan::astro::detail {

inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kJ2000 = 2451545.0;  // JD(TT) of J2000.0

// Wraps an angle into [0, 2π).
inline double Normalize(double a) {
  a = std::fmod(a, kTwoPi);
  return a < 0 ? a + kTwoPi : a;
}

// Longitude on the mean ecliptic and equinox of date of an ICRS direction p (any length).
double MeanEclipticLongitude(const double p[3], double jd_tt);

// Longitudes on the ecliptic of date before nutation, in (−π, π]: apparent longitude minus Δψ.
// Moon − Sun needs no nutation, which cancels.
double SunLongitudeWithoutNutation(double jd_tt);
double MoonLongitudeWithoutNutation(double jd_tt);

// Nutation in longitude Δψ in radians (IAU 2006/2000A).
double NutationInLongitude(double jd_tt);

}  // namespace jilan::astro::detail
