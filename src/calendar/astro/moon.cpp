// The Moon's apparent geocentric longitude: libnova's ELP2000-82B, put on the ecliptic of date.
//
// libnova returns the geometric position on the mean ecliptic and equinox of J2000 (km). We
// retard it by the Moon's light-time (about 1.3 s), turn it to the J2000 mean equator, remove
// the frame bias to reach ICRS, and then take the ecliptic of date exactly as for the Sun, so
// that precession and nutation cancel in Moon − Sun. No annual aberration: the Moon travels
// with the Earth. Finally the mean longitude is corrected towards DE405 (ELP/MPP02 fit of
// Chapront & Francou 2003, A&A 404, 735, ΔW1), which halves the error of new-moon times.
#include <cmath>

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include "calendar/astro/astro.h"
#include "calendar/astro/frames.h"

namespace jilan::astro {
namespace {

constexpr double kSeriesPrecision = 1e-8;        // truncation of the ELP series, radians
constexpr double kKmPerSecondOfLight = 299792.458;
constexpr double kObliquityJ2000 = 84381.406 * ERFA_DAS2R;  // IAU 2006 ε0, radians

// ΔW1 of Chapront & Francou (2003), arcseconds, T in Julian centuries from J2000 (TT).
double MeanLongitudeCorrection(double t) {
  return -0.07008 + t * (-0.35106 + t * (-0.95753 + t * (-0.00018865 + t * -0.00001024)));
}

}  // namespace

double detail::MoonLongitudeWithoutNutation(double jd_tt) {
  ln_rect_posn m{};
  ln_get_lunar_geo_posn(jd_tt, &m, kSeriesPrecision);
  const double dist_km = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
  ln_get_lunar_geo_posn(jd_tt - dist_km / kKmPerSecondOfLight / ERFA_DAYSEC, &m, kSeriesPrecision);

  // J2000 ecliptic -> J2000 mean equator.
  const double ce = std::cos(kObliquityJ2000), se = std::sin(kObliquityJ2000);
  double eq[3] = {m.X, m.Y * ce - m.Z * se, m.Y * se + m.Z * ce};
  // J2000 mean equator -> ICRS: the transpose of the frame bias.
  double rb[3][3], rp[3][3], rbp[3][3], icrs[3];
  eraBp06(detail::kJ2000, jd_tt - detail::kJ2000, rb, rp, rbp);
  eraTrxp(rb, eq, icrs);

  const double t = (jd_tt - detail::kJ2000) / ERFA_DJC;
  return detail::MeanEclipticLongitude(icrs, jd_tt) + MeanLongitudeCorrection(t) * ERFA_DAS2R;
}

double MoonApparentLongitude(double jd_tt) {
  return detail::Normalize(detail::MoonLongitudeWithoutNutation(jd_tt) +
                           detail::NutationInLongitude(jd_tt));
}

}  // namespace jilan::astro
