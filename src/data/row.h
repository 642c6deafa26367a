// Row: one row a lookup read, its values as the readers see them.
//
// Values are GBK text, trimmed of every byte of code 32 or below at both ends; a NULL is the
// empty text, and a scrambled column arrives descrambled. Columns are those the statement
// names, in its order, and can be taken by position or by name. Numbers are read from the
// text the way the readers read them: Number for weights and other decimals, Int for counts
// and grades, Moment for the stored date-times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/day_number.h"
#include "text/gbk_text.h"

namespace jilan {

class Row {
 public:
  using ColumnNames = std::vector<std::string>;

  Row(std::shared_ptr<const ColumnNames> names, std::vector<GbkText> values);

  std::size_t size() const noexcept { return values_.size(); }
  // By position, 0-based. Out of range throws std::out_of_range.
  const GbkText& operator[](std::size_t column) const { return values_.at(column); }
  // By name, ignoring ASCII case as the files' engine does; a name the statement does not
  // read throws std::out_of_range (a wrong name is a bug, not a data problem).
  const GbkText& operator[](std::string_view column) const;

  // The value as a decimal number; 0 when it is empty or not a number.
  double Number(std::size_t column) const;
  // The value as an integer (a decimal is cut toward zero); 0 when empty or not a number.
  std::int64_t Int(std::size_t column) const;
  // A stored date-time "yyyy-MM-dd HH:MM:SS" (or a date alone, at midnight); nullopt when
  // the text is neither.
  std::optional<DateTime> Moment(std::size_t column) const;

 private:
  std::shared_ptr<const ColumnNames> names_;
  std::vector<GbkText> values_;
};

}  // namespace jilan
