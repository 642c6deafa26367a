// Throughput of the table-driven calendar: conversions, term lookups and a day-by-day walk.
//
// Run: build-x/bench/calendar_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "calendar/calendar.h"

namespace jilan {
namespace {

constexpr int kInputCount = 4096;  // inputs per timed pass, spread over the whole range

std::vector<DayNumber> SpreadDays() {
  std::vector<DayNumber> days;
  const std::int32_t first = kFirstConvertibleDay.serial;
  const std::int32_t span = kLastConvertibleDay.serial - first + 1;
  std::uint32_t x = 12345;
  for (int i = 0; i < kInputCount; ++i) {
    x = x * 1664525u + 1013904223u;  // fixed LCG: the same inputs on every run
    days.push_back(
        DayNumber(first + static_cast<std::int32_t>(x % static_cast<std::uint32_t>(span))));
  }
  return days;
}

void BM_SolarToLunar(benchmark::State& state) {
  const std::vector<DayNumber> days = SpreadDays();
  for (auto _ : state) {
    for (DayNumber d : days) {
      LunarDate l = SolarToLunar(d);
      benchmark::DoNotOptimize(l);
    }
  }
  state.SetItemsProcessed(state.iterations() * kInputCount);
}
BENCHMARK(BM_SolarToLunar);

void BM_LunarToSolar(benchmark::State& state) {
  std::vector<LunarDate> dates;
  for (DayNumber d : SpreadDays()) {
    const LunarDate l = SolarToLunar(d);
    if (IsValidLunarDate(l)) dates.push_back(l);
  }
  for (auto _ : state) {
    for (const LunarDate& l : dates) {
      DayNumber d = LunarToSolar(l);
      benchmark::DoNotOptimize(d);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_LunarToSolar);

void BM_SolarTermTimeYear(benchmark::State& state) {
  int year = 1900;
  for (auto _ : state) {
    for (int i = 0; i < kTermCount; ++i) {
      DateTime t = SolarTermTime(year, i);
      benchmark::DoNotOptimize(t);
    }
    year = year == 2100 ? 1900 : year + 1;
  }
  state.SetItemsProcessed(state.iterations() * kTermCount);
}
BENCHMARK(BM_SolarTermTimeYear);

// What a day-per-line listing needs: lunar date, day and month pillars, the term of the day.
void BM_DaysListing(benchmark::State& state) {
  const DayNumber first = DaysFromCivil({1901, 1, 1});
  const DayNumber last = DaysFromCivil({2099, 12, 31});
  for (auto _ : state) {
    for (DayNumber d = first; d <= last; ++d) {
      LunarDate l = SolarToLunar(d);
      int day_pillar = DayCycleIndex(d);
      int month_pillar = MonthCycleIndexAt(DateTime::FromDay(d, 12));
      int term = SolarTermIndexOn(d);
      benchmark::DoNotOptimize(l);
      benchmark::DoNotOptimize(day_pillar);
      benchmark::DoNotOptimize(month_pillar);
      benchmark::DoNotOptimize(term);
    }
  }
  state.SetItemsProcessed(state.iterations() * (last - first + 1));
  state.SetLabel("days 1901..2099");
}
BENCHMARK(BM_DaysListing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace jilan
