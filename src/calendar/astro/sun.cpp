// The Sun's apparent geocentric longitude from ERFA.
//
// Earth from eraEpv00 (VSOP2000-based, ICRS-aligned), the Sun's direction corrected for
// light-time and for annual aberration with the Earth's barycentric velocity (eraAb), turned
// onto the ecliptic of date with the IAU 2006 bias-precession (eraEcm06), plus the nutation in
// longitude. Against DE431 this keeps solar terms within a fraction of a second for 1600–2400.
#include <cmath>

#include <erfa.h>
#include <erfam.h>

#include "calendar/astro/astro.h"
#include "calendar/astro/frames.h"

namespace jilan::astro {
namespace detail {

double MeanEclipticLongitude(const double p[3], double jd_tt) {
  double rm[3][3];
  eraEcm06(kJ2000, jd_tt - kJ2000, rm);
  double e[3];
  eraRxp(rm, const_cast<double*>(p), e);
  return std::atan2(e[1], e[0]);
}

double NutationInLongitude(double jd_tt) {
  double dpsi = 0, deps = 0;
  eraNut06a(kJ2000, jd_tt - kJ2000, &dpsi, &deps);
  return dpsi;
}

}  // namespace detail

double detail::SunLongitudeWithoutNutation(double jd_tt) {
  double pvh[2][3], pvb[2][3];  // Earth heliocentric and barycentric, au and au/day
  eraEpv00(detail::kJ2000, jd_tt - detail::kJ2000, pvh, pvb);

  // The Sun's barycentric position is pvb − pvh; light left it about 8.3 minutes ago. Its
  // barycentric speed is some 13 m/s, so a linear step back is exact enough.
  double p[3];
  const double dist = eraPm(pvh[0]);
  const double tau_days = dist * ERFA_AULT / ERFA_DAYSEC;
  for (int i = 0; i < 3; ++i) {
    const double sun_b = pvb[0][i] - pvh[0][i];
    const double sun_v = pvb[1][i] - pvh[1][i];
    p[i] = sun_b - sun_v * tau_days - pvb[0][i];
  }
  double s = 0, pnat[3];
  eraPn(p, &s, pnat);

  double v[3];  // Earth's barycentric velocity in units of c
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  const double bm1 = std::sqrt(1.0 - eraPm(v) * eraPm(v));
  double ppr[3];
  eraAb(pnat, v, s, bm1, ppr);

  return detail::MeanEclipticLongitude(ppr, jd_tt);
}

double SunApparentLongitude(double jd_tt) {
  return detail::Normalize(detail::SunLongitudeWithoutNutation(jd_tt) +
                           detail::NutationInLongitude(jd_tt));
}

}  // namespace jilan::astro
