// Apparent geocentric longitudes of the Sun and the Moon, ΔT, and the moments of solar terms
// and new moons, for the build-time calendar generator and its tests.
//
// Time scales are in the names: jd_tt is a Julian date in Terrestrial Time (TDB and TT differ
// by under 2 ms, which is ignored), jd_ut in Universal Time. Longitudes are in radians,
// referred to the true equinox and ecliptic of date.
#pragma once

namespace jilan::astro {

double SunApparentLongitude(double jd_tt);   // [0, 2π)
double MoonApparentLongitude(double jd_tt);  // [0, 2π)

// ΔT = TT − UT in seconds at a decimal Gregorian year.
double DeltaTSeconds(double decimal_year);
double TtFromUt(double jd_ut);
double UtFromTt(double jd_tt);

// SolarTermJdTT: the moment the Sun's apparent longitude reaches the term's angle.
// term_index 0..23 as in the calendar (0 小寒 at 285°, 2 立春 at 315°, 23 冬至 at 270°),
// the term that falls in Gregorian year `year`.
double SolarTermJdTT(int year, int term_index);

// NewMoonJdTT: the new moon (Moon − Sun = 0 in apparent longitude) nearest jd_tt_guess;
// the guess must be within about ten days.
double NewMoonJdTT(double jd_tt_guess);

// The mean new moon of lunation k (k = 0 near 2000-01-06), a first guess for NewMoonJdTT.
double MeanNewMoonJdTT(int k);

}  // namespace jilan::astro
