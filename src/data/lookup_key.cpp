// LookupKey: the crossing of a key from the core's GBK to SQLite's UTF-8.
#include "data/lookup_key.h"

namespace jilan {

LookupKey::LookupKey(const GbkText& text) {
  try {
    utf8_ = text.ToUtf8();
  } catch (const EncodingError&) {
    kind_ = Kind::kUnmatchable;
  }
}

LookupKey::LookupKey(CivilDate date) : utf8_(FormatDateLong(date)) {}

}  // namespace jilan
