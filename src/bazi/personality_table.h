// The personality table as the build generates it: one GBK text per slot.
//
// tools/gen/gen_personality compiles data/texts/personality.tsv into
// ${build}/generated/personality_table.cpp and checks it on the way (see its header).
//
// Representation: slot d (1..31) holds the text of the day of the month d; slot
// month * 100 + day holds the text of that calendar date, for every date of a leap year
// (101 .. 1231, 229 included). Every other slot is empty. The texts are constant data with
// static storage, so views into them stay valid for the whole run.
#pragma once

#include <array>
#include <string_view>

namespace jilan::tables {

// Slots 0 .. 1231; the last one is 31 December.
inline constexpr int kPersonalitySlotCount = 12 * 100 + 31 + 1;

extern const std::array<std::string_view, kPersonalitySlotCount> kPersonalitySlots;

}  // namespace jilan::tables
