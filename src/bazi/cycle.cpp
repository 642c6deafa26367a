// The cycle's characters and the hidden-stem table, as GBK texts built once on first use.
#include "bazi/cycle.h"

#include <array>
#include <string_view>

#include "calendar/calendar.h"

namespace jilan {
namespace {

const std::array<GbkText, 10>& Stems() {
  static const auto t = [] {
    std::array<GbkText, 10> s;
    for (int i = 0; i < 10; ++i) s[i] = StemName(i);
    return s;
  }();
  return t;
}

const std::array<GbkText, 12>& Branches() {
  static const auto t = [] {
    std::array<GbkText, 12> b;
    for (int i = 0; i < 12; ++i) b[i] = BranchName(i);
    return b;
  }();
  return t;
}

// 遁藏, by branch index. The order is the table's, which is what the report prints: the first
// character is not always the branch's main stem (午 starts with 己).
const std::array<GbkText, 12>& HiddenStems() {
  static const auto t = [] {
    constexpr std::array<std::string_view, 12> kUtf8 = {
        "癸", "癸辛己", "甲丙戊", "乙", "乙戊癸", "庚丙戊", "己丁", "乙己丁", "戊庚壬", "辛", "辛丁戊", "壬甲"};
    std::array<GbkText, 12> h;
    for (std::size_t i = 0; i < h.size(); ++i) h[i] = Gbk(kUtf8[i]);
    return h;
  }();
  return t;
}

}  // namespace

GbkText GanZhi::Text() const { return CycleName(Index()); }

int CycleIndexOf(const GbkText& text, bool is_branch) {
  if (is_branch) {
    for (int i = 0; i < 12; ++i) {
      if (Branches()[i] == text) return i;
    }
  } else {
    for (int i = 0; i < 10; ++i) {
      if (Stems()[i] == text) return i;
    }
  }
  return 0;
}

GbkText CycleCharOf(int index, bool is_branch) {
  if (index < 0 || index >= (is_branch ? 12 : 10)) return {};
  return is_branch ? Branches()[index] : Stems()[index];
}

GbkText HiddenStemsOf(int branch_index) {
  if (branch_index < 0 || branch_index >= 12) return {};
  return HiddenStems()[branch_index];
}

}  // namespace jilan
