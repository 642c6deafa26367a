// The scrambled text columns (zhiwen.content, zhuge.content, sancai.content, namefx.content).
//
// A stored value is a string of hexadecimal digit pairs, one pair per byte. The bytes are GBK
// text mixed by `rounds` rounds of two chained passes: a forward pass that adds each byte's
// left neighbour and XORs the key's high byte, then a backward pass that adds the right
// neighbour and XORs the low byte, all modulo 256. A text of one byte has no neighbour and so
// is stored as it is. The mix hides the texts from casual reading; it is no protection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/gbk_text.h"

namespace jilan {

// The key and round count every stored column was written with.
inline constexpr std::uint16_t kContentKey = 5813;  // 0x16B5: high byte 0x16, low byte 0xB5
inline constexpr int kContentRounds = 7;

// ---- The beep for an unreadable pair -------------------------------------------------
// The window sounds the system beep (QApplication::beep); the command line and the tests
// keep the default, which does nothing. Not thread-safe: set it once at start-up.
using BeepHook = void (*)();
void SetBeepHook(BeepHook hook);  // nullptr restores the silent default
void Beep();                      // calls the hook that is set

// ContentDescrambler: stored hexadecimal text to readable text.
// Given:    stored  hex digit pairs, either case (Note 1); callers trim it first
//           key     16-bit key (kContentKey)
//           rounds  number of rounds (kContentRounds); 0 or less leaves the bytes as decoded
//           beep    called once for each pair that is not two hex digits (Note 2)
// Returned: the GBK text; empty when no pair decodes.
// Notes:    1) An odd last character is ignored.
//           2) Such a pair is skipped and decoding goes on with the next pair.
GbkText ContentDescrambler(std::string_view stored, std::uint16_t key, int rounds,
                           BeepHook beep = Beep);

// ContentScrambler: the inverse, for the database build. Upper-case hex, two digits per byte;
// ContentDescrambler(ContentScrambler(t, k, r), k, r) == t for every text t.
std::string ContentScrambler(const GbkText& text, std::uint16_t key, int rounds);

}  // namespace jilan
