// ComputeChart over many birth moments, on the built databases.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bazi/chart.h"
#include "bazi/chart_lookups.h"
#include "data/data_store.h"

namespace {

using jilan::BirthMoment;

// Deterministic moments spread over 1901..2099, every minute of the day equally likely.
std::vector<BirthMoment> Moments(std::size_t count) {
  std::vector<BirthMoment> out;
  out.reserve(count);
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  auto next = [&x](std::uint64_t n) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;  // Knuth's MMIX LCG
    return static_cast<int>((x >> 33) % n);
  };
  while (out.size() < count) {
    out.push_back({1901 + next(199), 1 + next(12), 1 + next(28), next(24), next(60)});
  }
  return out;
}

class ChartFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    store_ = std::make_unique<jilan::DataStore>(JILAN_DATA_BUILD_DIR);
    lookups_ = std::make_unique<jilan::ChartLookups>(*store_);
    moments_ = Moments(1 << 16);
    male_ = jilan::Gbk("男");
    female_ = jilan::Gbk("女");
  }
  void TearDown(const benchmark::State&) override {
    lookups_.reset();
    store_.reset();
  }

 protected:
  std::unique_ptr<jilan::DataStore> store_;
  std::unique_ptr<jilan::ChartLookups> lookups_;
  std::vector<BirthMoment> moments_;
  jilan::GbkText male_, female_;
};

// One ChartLookups for the whole run, as a batch uses it: after the first pass over the years
// every answer is memoised, and the loop measures the chart itself.
BENCHMARK_F(ChartFixture, ComputeChart)(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const BirthMoment& b = moments_[i & (moments_.size() - 1)];
    auto chart = jilan::ComputeChart(b, (i & 1) ? male_ : female_, *lookups_);
    benchmark::DoNotOptimize(chart);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

// A fresh ChartLookups per chart: every lookup goes to SQLite, as a single report does.
BENCHMARK_F(ChartFixture, ComputeChartColdLookups)(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    jilan::ChartLookups lookups(*store_);
    auto chart = jilan::ComputeChart(moments_[i & (moments_.size() - 1)], male_, lookups);
    benchmark::DoNotOptimize(chart);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace
