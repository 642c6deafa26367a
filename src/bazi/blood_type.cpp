#include "bazi/blood_type.h"

#include <array>
#include <string>

#include "bazi/blood_type_texts.h"

namespace jilan {
namespace {

struct BloodTypeEntry {
  GbkText upper, lower, text;
};

std::string AsciiLower(std::string_view bytes) {
  std::string out(bytes);
  // Only the ASCII letters of the key: a GBK trail byte may look like a letter, but the keys'
  // letters stand before their one Chinese character, whose lead byte is >= 0x81.
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    else if (static_cast<unsigned char>(c) >= 0x81) break;
  }
  return out;
}

const std::array<BloodTypeEntry, 4>& Entries() {
  static const std::array<BloodTypeEntry, 4> entries = [] {
    std::array<BloodTypeEntry, 4> e;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const BloodTypeParagraph& p = kBloodTypeParagraphs[i];
      e[i] = {GbkText::FromBytes(std::string(p.key)), GbkText::FromBytes(AsciiLower(p.key)),
              GbkText::FromBytes(std::string(p.text))};
    }
    return e;
  }();
  return entries;
}

}  // namespace

const GbkText& BloodTypeText(const GbkText& blood_type) {
  for (const BloodTypeEntry& e : Entries()) {
    if (blood_type == e.upper || blood_type == e.lower) return e.text;
  }
  static const GbkText kUnknown = Gbk("请听下回分解!");
  return kUnknown;
}

}  // namespace jilan
