// LookupKey: one key of a catalogue statement, as the caller has it.
//
// A key is bound to its statement's parameter, never written into the SQL text. Text keys are
// GBK and cross to UTF-8 here, where they meet SQLite. The constructors are implicit so that
// a lookup reads as store.First(Stmt::kSjrs, {element, season}).
#pragma once

#include <cstdint>
#include <string>

#include "calendar/day_number.h"
#include "text/gbk_text.h"

namespace jilan {

class LookupKey {
 public:
  enum class Kind { kText, kInteger, kUnmatchable };

  // A text key. Bytes that are not GBK (half a character cut from a name, say) can equal no
  // stored text, so such a key matches no row.
  LookupKey(const GbkText& text);  // NOLINT(google-explicit-constructor)
  // A number, bound as an integer; a text column compares it as its decimal digits.
  LookupKey(int number) : kind_(Kind::kInteger), number_(number) {}  // NOLINT
  // A date, bound as "yyyy-MM-dd", the form in which date columns are stored.
  LookupKey(CivilDate date);  // NOLINT

  Kind kind() const noexcept { return kind_; }
  const std::string& utf8() const noexcept { return utf8_; }  // for kText
  std::int64_t number() const noexcept { return number_; }    // for kInteger

 private:
  Kind kind_ = Kind::kText;
  std::string utf8_;
  std::int64_t number_ = 0;
};

}  // namespace jilan
