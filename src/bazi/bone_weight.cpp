#include "bazi/bone_weight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/data_store.h"
#include "report/result_pane.h"

namespace jilan {
namespace {

// A stored weight beyond this many liang is no 称骨 weight; clamping it keeps the qian
// arithmetic inside integers, and any such total is far outside the codes anyway.
constexpr double kWeightLimitLiang = 1e6;

// A weight in whole qian: the stored decimal rounded at its one decimal place.
std::int64_t QianOf(const std::optional<Row>& row) {
  if (!row || row->size() == 0) return 0;
  const double liang = std::clamp(row->Number(0), -kWeightLimitLiang, kWeightLimitLiang);
  return std::llround(liang * 10);
}

struct BoneWeightReading {
  GbkText lines[3];  // by BoneWeightMode
};

BoneWeightReading ReadBoneWeight(DataStore& store, const GbkText& lunar_year, const GbkText& lunar_month,
                                 const GbkText& lunar_day, const GbkText& hour) {
  // Every table is asked, in this order, before anything is judged: a missing one aborts here.
  std::int64_t total = QianOf(store.First(Stmt::kChengguYear, {lunar_year}));
  total += QianOf(store.First(Stmt::kChengguMonth, {lunar_month}));
  total += QianOf(store.First(Stmt::kChengguDay, {lunar_day}));
  total += QianOf(store.First(Stmt::kChengguHour, {hour}));

  BoneWeightReading reading;
  const std::optional<GbkText> code = total >= 0 && total <= 99 ? BoneWeightCode(static_cast<int>(total))
                                                                  : std::nullopt;
  // A total without a code still asks chenggu, so that a missing table ends the reading here
  // too; byte FF is no GBK text, so that key matches no row, not even one with an empty code.
  static const GbkText kNoCode = GbkText::FromBytes("\xFF");
  const std::optional<Row> row = store.First(Stmt::kChengguText, {code ? *code : kNoCode});
  if (!code || !row) return reading;

  static const GbkText kWeightHead = Gbk("你的骨重为："), kLiang = Gbk("两"), kQian = Gbk("钱"),
                       kVerseHead = Gbk("骨重诗评："), kExplanationHead = Gbk("骨重解评：");
  const GbkText liang = code->Sub(1, 1), qian = code->Sub(2, 1);
  reading.lines[0] = kWeightHead + liang + kLiang;
  if (qian.bytes() != "0") reading.lines[0] += qian + kQian;
  reading.lines[1] = kVerseHead + (*row)[0];
  reading.lines[2] = kExplanationHead + (row->size() > 1 ? (*row)[1] : GbkText());
  return reading;
}

}  // namespace

std::optional<GbkText> BoneWeightCode(int total_qian) {
  if (total_qian < 0 || total_qian > 99) return std::nullopt;
  return GbkText::FromBytes({static_cast<char>('0' + total_qian / 10), static_cast<char>('0' + total_qian % 10)});
}

GbkText BoneWeightLine(DataStore& store, const GbkText& lunar_year, const GbkText& lunar_month,
                       const GbkText& lunar_day, BoneWeightMode mode, const GbkText& hour) {
  const int slot = static_cast<int>(mode);
  if (slot < 0 || slot > 2) return {};
  return ReadBoneWeight(store, lunar_year, lunar_month, lunar_day, hour).lines[slot];
}

void WriteBoneWeightLines(ResultPane& pane, DataStore& store, const GbkText& lunar_year,
                          const GbkText& lunar_month, const GbkText& lunar_day, const GbkText& hour) {
  const BoneWeightReading reading = ReadBoneWeight(store, lunar_year, lunar_month, lunar_day, hour);
  for (const GbkText& line : reading.lines) pane.AddLine(line);
}

}  // namespace jilan
