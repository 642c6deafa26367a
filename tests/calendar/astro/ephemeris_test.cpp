// The astronomy against an independent ephemeris: DE431 event times (TDBtimes.txt, computed
// with the JPL DE431 ephemeris and the IAU 2006/2000A precession-nutation; see the README
// beside it). Every solar term and new moon of 1900–2100 must lie within 5 s, RMS within 1 s.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calendar/astro/astro.h"

namespace jilan::astro {
namespace {

struct ReferenceYear {
  int year = 0;
  double jd0 = 0;               // JD(TT) of 00:00 Beijing time on 31 December of the year before
  std::vector<double> columns;  // the 25 terms then 15 × 4 lunar phases, days after jd0
};

constexpr int kFirstTermColumn = 1;  // column of 小寒 (J12) after Z11a
constexpr int kFirstPhaseColumn = 25;
constexpr int kLunations = 15;

std::vector<ReferenceYear> ReadReference(int first, int last) {
  std::ifstream in(std::string(JILAN_SHARED_DIR) + "/astro/TDBtimes.txt");
  std::vector<ReferenceYear> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::istringstream s(line);
    ReferenceYear r;
    s >> r.year >> r.jd0;
    if (r.year < first || r.year > last) continue;
    for (double v; s >> v;) r.columns.push_back(v);
    rows.push_back(std::move(r));
  }
  return rows;
}

struct ErrorStats {
  double sum_sq = 0, worst = 0;
  int count = 0, worst_year = 0;
  void Add(double err_s, int year) {
    sum_sq += err_s * err_s;
    ++count;
    if (std::fabs(err_s) > std::fabs(worst)) { worst = err_s; worst_year = year; }
  }
  double Rms() const { return std::sqrt(sum_sq / count); }
};

constexpr double kMaxErrorSeconds = 5.0;
constexpr double kMaxRmsSeconds = 1.0;

class EphemerisTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { rows_ = new std::vector<ReferenceYear>(ReadReference(1900, 2100)); }
  static void TearDownTestSuite() { delete rows_; }
  static std::vector<ReferenceYear>* rows_;
};
std::vector<ReferenceYear>* EphemerisTest::rows_ = nullptr;

TEST_F(EphemerisTest, SolarTermsMatchDe431) {
  ASSERT_EQ(rows_->size(), 201u) << "TDBtimes.txt not found or incomplete";
  ErrorStats stats;
  for (const auto& r : *rows_) {
    for (int i = 0; i < 24; ++i) {
      const double ref = r.jd0 + r.columns[kFirstTermColumn + i];
      const double err_s = (SolarTermJdTT(r.year, i) - ref) * 86400.0;
      stats.Add(err_s, r.year);
      EXPECT_LT(std::fabs(err_s), kMaxErrorSeconds) << r.year << " term " << i;
    }
  }
  EXPECT_EQ(stats.count, 201 * 24);
  EXPECT_LT(stats.Rms(), kMaxRmsSeconds);
  std::cout << "solar terms: " << stats.count << " RMS " << stats.Rms() << " s, worst "
            << stats.worst << " s in " << stats.worst_year << "\n";
}

TEST_F(EphemerisTest, NewMoonsMatchDe431) {
  ErrorStats stats;
  for (const auto& r : *rows_) {
    const double year_days = (r.year % 4 == 0 && (r.year % 100 != 0 || r.year % 400 == 0)) ? 366 : 365;
    for (int n = 0; n < kLunations; ++n) {
      const double offset = r.columns[kFirstPhaseColumn + 4 * n];
      if (offset < 1 || offset >= 1 + year_days) continue;  // counted in the neighbouring year
      const double ref = r.jd0 + offset;
      // Start from the mean lunation, as the calendar generator does, not from the answer.
      const int k = static_cast<int>(std::lround((ref - MeanNewMoonJdTT(0)) / 29.530588861));
      const double err_s = (NewMoonJdTT(MeanNewMoonJdTT(k)) - ref) * 86400.0;
      stats.Add(err_s, r.year);
      EXPECT_LT(std::fabs(err_s), kMaxErrorSeconds) << r.year << " lunation " << n;
    }
  }
  EXPECT_GT(stats.count, 2480);
  EXPECT_LT(stats.Rms(), kMaxRmsSeconds);
  std::cout << "new moons: " << stats.count << " RMS " << stats.Rms() << " s, worst "
            << stats.worst << " s in " << stats.worst_year << "\n";
}

// ΔT against values published outside this program's tables: the README's check
// (−2.7 s in 1900, +69 s in 2024) and the Espenak–Meeus polynomial far from the observations.
TEST(DeltaT, KnownValues) {
  struct Row { double year, seconds, tolerance; } rows[] = {
      {1900.0, -2.7, 0.3}, {1950.0, 29.1, 0.3}, {2000.0, 63.8, 0.1}, {2024.0, 69.2, 0.3},
      {2150.0, -20 + 32 * 3.3 * 3.3, 0.5},
  };
  for (const auto& r : rows) EXPECT_NEAR(DeltaTSeconds(r.year), r.seconds, r.tolerance) << r.year;
}

TEST(DeltaT, ContinuousAcrossItsPieces) {
  for (double y = 1800; y < 2200; y += 1.0 / 64) {
    EXPECT_LT(std::fabs(DeltaTSeconds(y + 1.0 / 64) - DeltaTSeconds(y)), 0.2) << y;
  }
}

}  // namespace
}  // namespace jilan::astro
