// ContentDescrambler and its inverse ContentScrambler.
#include "data/content_descrambler.h"

#include <cstddef>
#include <string>

namespace jilan {
namespace {

void SilentBeep() {}

BeepHook g_beep_hook = SilentBeep;

// Value of one hexadecimal digit, or -1.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void SetBeepHook(BeepHook hook) { g_beep_hook = hook != nullptr ? hook : SilentBeep; }

void Beep() { g_beep_hook(); }

GbkText ContentDescrambler(std::string_view stored, std::uint16_t key, int rounds, BeepHook beep) {
  std::string b;
  b.reserve(stored.size() / 2);
  for (std::size_t k = 0; k + 1 < stored.size(); k += 2) {
    const int high = HexDigit(stored[k]);
    const int low = HexDigit(stored[k + 1]);
    if (high < 0 || low < 0) {
      if (beep != nullptr) beep();
      continue;
    }
    b.push_back(static_cast<char>(high * 16 + low));
  }
  if (b.empty()) return {};

  const auto hi = static_cast<unsigned char>(key >> 8);
  const auto lo = static_cast<unsigned char>(key & 0xFF);
  const std::size_t n = b.size();
  // unsigned char arithmetic wraps modulo 256, which is the mixing rule.
  auto* p = reinterpret_cast<unsigned char*>(b.data());
  for (int r = 0; r < rounds; ++r) {
    for (std::size_t i = 1; i < n; ++i) p[i] = static_cast<unsigned char>((p[i - 1] + p[i]) ^ hi);
    for (std::size_t i = n - 1; i-- > 0;) p[i] = static_cast<unsigned char>((p[i + 1] + p[i]) ^ lo);
  }
  return GbkText::FromBytes(std::move(b));
}

std::string ContentScrambler(const GbkText& text, std::uint16_t key, int rounds) {
  std::string b = text.bytes();
  const auto hi = static_cast<unsigned char>(key >> 8);
  const auto lo = static_cast<unsigned char>(key & 0xFF);
  const std::size_t n = b.size();
  auto* p = reinterpret_cast<unsigned char*>(b.data());
  // Each round undone last first. Within a pass every step read a neighbour that was already
  // final, so the inverse of a step needs only final values and the order is free; going in
  // the opposite direction keeps each neighbour intact until it has been used.
  for (int r = 0; r < rounds && n > 1; ++r) {
    for (std::size_t i = 0; i + 1 < n; ++i) p[i] = static_cast<unsigned char>((p[i] ^ lo) - p[i + 1]);
    for (std::size_t i = n - 1; i >= 1; --i) p[i] = static_cast<unsigned char>((p[i] ^ hi) - p[i - 1]);
  }
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(n * 2);
  for (unsigned char c : b) {
    hex.push_back(kDigits[c >> 4]);
    hex.push_back(kDigits[c & 0x0F]);
  }
  return hex;
}

}  // namespace jilan
