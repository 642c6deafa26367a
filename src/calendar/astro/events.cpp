// Moments of solar terms and new moons: roots of longitude differences, found by the secant
// method from a mean first guess (about four evaluations per event).
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "calendar/astro/astro.h"
#include "calendar/astro/frames.h"

namespace jilan::astro {
namespace {

using detail::kTwoPi;
constexpr double kPi = std::numbers::pi;
constexpr double kToleranceDays = 1e-7;  // about 9 ms
constexpr int kMaxIterations = 20;

// Wraps into (−π, π].
double Signed(double a) {
  a = std::fmod(a + kPi, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a - kPi;
}

// Root of f near t0, where f changes at about `rate` radians per day.
template <class F>
double SecantRoot(F f, double t0, double rate) {
  double f0 = f(t0);
  double t1 = t0 - f0 / rate;
  for (int i = 0; i < kMaxIterations; ++i) {
    const double f1 = f(t1);
    if (f1 == f0) return t1;
    const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
    if (std::fabs(t2 - t1) < kToleranceDays) return t2;
    t0 = t1; f0 = f1; t1 = t2;
  }
  throw std::runtime_error("astronomical event search did not converge");
}

constexpr double kTropicalYearDays = 365.242189;  // mean tropical year, days
constexpr double kSynodicMonthDays = 29.530588861;  // mean synodic month, days

}  // namespace

double SolarTermJdTT(int year, int term_index) {
  // Term k lies at longitude 285° + 15°k; terms 0..4 (小寒 .. 雨水) come before the March
  // equinox of the same year. Mean March equinox after Meeus, Astronomical Algorithms ch. 27.
  const double equinox = 2451623.80984 + 365.242374 * (year - 2000);
  const double angle_deg = 15.0 * term_index - 75.0;  // from the equinox, [−75, 270]
  const double target = detail::Normalize(angle_deg * kPi / 180);
  const double guess = equinox + angle_deg / 360.0 * kTropicalYearDays;
  return SecantRoot([&](double t) { return Signed(SunApparentLongitude(t) - target); }, guess,
                    kTwoPi / kTropicalYearDays);
}

double MeanNewMoonJdTT(int k) {
  // Meeus, Astronomical Algorithms ch. 49, eq. 49.1 without the small secular terms.
  return 2451550.09766 + kSynodicMonthDays * k;
}

double NewMoonJdTT(double jd_tt_guess) {
  return SecantRoot(
      [](double t) {
        return Signed(detail::MoonLongitudeWithoutNutation(t) - detail::SunLongitudeWithoutNutation(t));
      },
      jd_tt_guess, kTwoPi / kSynodicMonthDays);
}

}  // namespace jilan::astro
