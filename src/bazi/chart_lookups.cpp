// ChartLookups: the Tgcode lookups of the chart, each distinct key asked once per object.
//
// The keys are few (100 stem pairs, 60 cycle pairs, 22 characters, a year's twelve terms), so
// the memo is a set of small arrays: after the first chart of a batch, a chart costs no
// query at all. Empty answers are remembered too; that is the ignore policy's result, not a
// transient state, and a repaired installation is seen by the next object.
#include "bazi/chart_lookups.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bazi/cycle.h"
#include "calendar/calendar.h"
#include "data/data_store.h"

namespace jilan {
namespace {

// Years whose term moments live in a flat array; others (never asked by a chart) in a map.
constexpr int kFlatFirstYear = 1700;
constexpr int kFlatLastYear = 2399;

// The twelve month-opening moments of one year, by term index / 2 (0 小寒 … 11 大雪);
// kNoMoment where JQ has no row.
struct YearJie {
  static constexpr std::int64_t kNoMoment = INT64_MIN;
  bool loaded = false;
  std::array<std::int64_t, 12> seconds{};
};

}  // namespace

struct ChartLookups::Impl {
  explicit Impl(DataStore& s) : store(s), flat_jie(kFlatLastYear - kFlatFirstYear + 1) {}

  YearJie& JieOf(int year) {
    YearJie& y = (year >= kFlatFirstYear && year <= kFlatLastYear)
                     ? flat_jie[static_cast<std::size_t>(year - kFlatFirstYear)]
                     : other_jie[year];
    if (!y.loaded) Load(year, y);
    return y;
  }

  void Load(int year, YearJie& y) {
    y.seconds.fill(YearJie::kNoMoment);
    static const auto names = [] {
      std::array<GbkText, 12> n;
      for (int k = 0; k < 12; ++k) n[k] = SolarTermName(2 * k);
      return n;
    }();
    for (const Row& row : store.All(Stmt::kJieMoments, {year})) {
      for (int k = 0; k < 12; ++k) {
        if (row[0] != names[k] || y.seconds[k] != YearJie::kNoMoment) continue;
        // A moment that does not read as one is no row: the fixed table decides.
        if (const auto moment = row.Moment(1)) y.seconds[k] = moment->seconds;
      }
    }
    y.loaded = true;
  }

  DataStore& store;
  std::array<std::optional<GbkText>, 100> ten_gods;  // day stem * 10 + other stem
  std::array<std::optional<GbkText>, 60> sounds;
  std::array<std::optional<GbkText>, 60> strengths;
  std::map<std::string, GbkText> elements;  // by the character's bytes
  std::vector<YearJie> flat_jie;
  std::map<int, YearJie> other_jie;
};

ChartLookups::ChartLookups(DataStore& store) : impl_(new Impl(store)) {}
ChartLookups::~ChartLookups() { delete impl_; }

GbkText ChartLookups::TenGodOf(int day_stem, int other_stem) {
  return TenGodText(day_stem, other_stem);
}

GbkText ChartLookups::SoundElementOf(int cycle_index) { return SoundElementText(cycle_index); }

GbkText ChartLookups::StrengthOf(int cycle_index) {
  if (cycle_index < 0 || cycle_index >= 60) return {};
  auto& slot = impl_->strengths[static_cast<std::size_t>(cycle_index)];
  if (!slot) {
    // One- and two-character words take the same width in the report's columns.
    GbkText word = impl_->store.Text(Stmt::kJiaziWs, {CycleName(cycle_index)});
    if (word.size() == 2) word += GbkText::FromBytes("  ");
    slot = std::move(word);
  }
  return *slot;
}

GbkText ChartLookups::ElementOfChar(const GbkText& character) {
  auto [it, inserted] = impl_->elements.try_emplace(character.bytes());
  if (inserted) it->second = impl_->store.Text(Stmt::kHzwh, {character});
  return it->second;
}

std::optional<DateTime> ChartLookups::JieMoment(int year, int term_index) {
  if (term_index < 0 || term_index >= kTermCount || term_index % 2 != 0) return std::nullopt;
  const std::int64_t s = impl_->JieOf(year).seconds[static_cast<std::size_t>(term_index / 2)];
  if (s == YearJie::kNoMoment) return std::nullopt;
  return DateTime{s};
}

const GbkText& ChartLookups::TenGodText(int day_stem, int other_stem) {
  static const GbkText kEmpty;
  if (day_stem < 0 || day_stem >= 10 || other_stem < 0 || other_stem >= 10) return kEmpty;
  auto& slot = impl_->ten_gods[static_cast<std::size_t>(day_stem * 10 + other_stem)];
  if (!slot) {
    slot = impl_->store.Text(Stmt::kShishen,
                             {CycleCharOf(day_stem, false) + CycleCharOf(other_stem, false)});
  }
  return *slot;
}

const GbkText& ChartLookups::SoundElementText(int cycle_index) {
  static const GbkText kEmpty;
  if (cycle_index < 0 || cycle_index >= 60) return kEmpty;
  auto& slot = impl_->sounds[static_cast<std::size_t>(cycle_index)];
  if (!slot) slot = impl_->store.Text(Stmt::kJiaziLayin, {CycleName(cycle_index)});
  return *slot;
}

}  // namespace jilan
