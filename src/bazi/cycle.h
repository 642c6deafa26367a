// The sexagenary cycle as the chart uses it: stems, branches, pairs, hidden stems.
//
// Two numberings meet here. Indexes are 0-based (甲 = 0, 子 = 0) and are what GanZhi stores.
// Cycle codes put the first element at 1 and the last at 0 (甲 = 1 … 癸 = 0, 子 = 1 … 亥 = 0);
// the classical chart formulas are written in codes. Everything here is constant data.
#pragma once

#include <compare>

#include "text/gbk_text.h"

namespace jilan {

// GanZhi: one sexagenary pair. Stem and branch have equal parity, so only the 60 pairs of the
// cycle exist; the text is the stem character followed by the branch character (four bytes).
struct GanZhi {
  int stem = 0;    // 0..9, 甲 = 0
  int branch = 0;  // 0..11, 子 = 0
  // Pair of sexagenary index n (0..59, 甲子 = 0, 乙丑 = 1 … 癸亥 = 59; any n is taken mod 60).
  static constexpr GanZhi FromIndex(int n) noexcept {
    n = ((n % 60) + 60) % 60;
    return GanZhi{n % 10, n % 12};
  }
  constexpr int Index() const noexcept { return ((6 * stem - 5 * branch) % 60 + 60) % 60; }
  // Moves k places along the cycle (k may be negative).
  constexpr GanZhi Step(int k) const noexcept { return FromIndex(Index() + k); }
  GbkText Text() const;  // e.g. 甲子
  friend constexpr auto operator<=>(const GanZhi&, const GanZhi&) = default;
};
static_assert(GanZhi::FromIndex(59).Index() == 59 && GanZhi::FromIndex(0).Step(-1).Index() == 59);

constexpr int StemCode(int stem_index) noexcept { return (stem_index + 1) % 10; }
constexpr int BranchCode(int branch_index) noexcept { return (branch_index + 1) % 12; }
constexpr int StemIndexOfCode(int code) noexcept { return (code + 9) % 10; }
constexpr int BranchIndexOfCode(int code) noexcept { return (code + 11) % 12; }

// CycleIndexOf: 0..9 for the stem character equal to the whole text, 0..11 for the branch
// character when is_branch; any other text gives 0, the same as 甲 or 子.
int CycleIndexOf(const GbkText& text, bool is_branch);
// CycleCharOf: the stem (0..9) or branch (0..11) character; empty text for other indexes.
GbkText CycleCharOf(int index, bool is_branch);
// HiddenStemsOf: the stems hidden in a branch (遁藏), one to three characters in table order.
GbkText HiddenStemsOf(int branch_index);
// Yin stems are 乙 丁 己 辛 癸 (odd indexes).
constexpr bool IsYinStem(int stem_index) noexcept { return stem_index % 2 == 1; }

}  // namespace jilan
