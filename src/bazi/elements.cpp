// FiveElementText and ElementCountText.
#include "bazi/elements.h"

#include <array>
#include <string>

#include "bazi/chart.h"
#include "bazi/chart_lookups.h"

namespace jilan {

GbkText FiveElementText(const BaziChart& chart, ChartLookups& lookups) {
  const GbkText gap = GbkText::FromBytes("   ");
  GbkText out;
  const GanZhi pillars[] = {chart.year_pillar, chart.month_pillar, chart.day_pillar,
                            chart.hour_pillar};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) out += gap;
    out += lookups.ElementOfChar(CycleCharOf(pillars[i].stem, false));
    out += lookups.ElementOfChar(CycleCharOf(pillars[i].branch, true));
  }
  return out;
}

GbkText ElementCountText(const GbkText& text) {
  static const std::array<GbkText, 5> kElements = {Gbk("金"), Gbk("木"), Gbk("水"), Gbk("火"),
                                                   Gbk("土")};
  static const GbkText kShare = Gbk(":占");
  static const GbkText kPieces = Gbk("个 ");
  // count / 8 in the shortest decimal form, for the nine counts 0..8.
  static constexpr std::array<const char*, 9> kEighths = {"0",     "0.125", "0.25",  "0.375", "0.5",
                                                          "0.625", "0.75",  "0.875", "1"};
  constexpr std::size_t kPositions[] = {1, 3, 8, 10, 15, 17, 22, 24};
  GbkText out;
  for (std::size_t e = 0; e < kElements.size(); ++e) {
    int count = 0;
    for (std::size_t pos : kPositions) count += text.Sub(pos, 2) == kElements[e] ? 1 : 0;
    if (e > 0) out += GbkText::FromBytes(", ");
    out += kElements[e] + kShare + GbkText::FromBytes(std::to_string(count)) + kPieces +
           GbkText::FromBytes(kEighths[static_cast<std::size_t>(count)]);
  }
  return out + GbkText::FromBytes(".");
}

}  // namespace jilan
