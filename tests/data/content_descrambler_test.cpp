#include "data/content_descrambler.h"

#include <gtest/gtest.h>

#include <string>

namespace jilan {
namespace {

int g_beeps = 0;
void CountBeep() { ++g_beeps; }

GbkText Bytes(std::initializer_list<unsigned char> bytes) {
  return GbkText::FromBytes(std::string(bytes.begin(), bytes.end()));
}

struct DescrambleRow {
  const char* name;
  const char* stored;
  std::uint16_t key;
  int rounds;
  GbkText expected;
  int beeps;
};

// Expected bytes worked by hand (the one-round rows) and by an independent script that
// follows the rule step by step (the seven-round row).
const DescrambleRow kDescrambleRows[] = {
    {"Empty", "", kContentKey, kContentRounds, {}, 0},
    {"OneRoundByHand", "0102", kContentKey, 1, Bytes({0xA3, 0x15}), 0},
    // forward: 02 -> (01+02)^16 = 15; backward: 01 -> (15+01)^B5 = A3
    {"LowerCaseDigits", "0a0B", 0x0000, 1, Bytes({0x1F, 0x15}), 0},
    {"OddLastCharIgnored", "0102F", kContentKey, 1, Bytes({0xA3, 0x15}), 0},
    {"BadPairSkippedWithOneBeep", "01zz02", kContentKey, 1, Bytes({0xA3, 0x15}), 1},
    {"HalfBadPairSkipped", "0G0102", kContentKey, 1, Bytes({0xA3, 0x15}), 1},
    {"OnlyBadPairsGiveEmpty", "xy-1", kContentKey, kContentRounds, {}, 2},
    {"OneByteUnchanged", "41", kContentKey, kContentRounds, GbkText::FromBytes("A"), 0},
    {"SevenRounds", "00112233445566778899AABBCCDDEEFF", kContentKey, kContentRounds,
     Bytes({0x71, 0x65, 0x38, 0x47, 0x5B, 0xFE, 0x5F, 0x64, 0x56, 0xF4, 0x81, 0x57, 0x9E, 0xB9, 0x69,
            0xDC}),
     0},
};

class DescrambleTest : public testing::TestWithParam<DescrambleRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, DescrambleTest, testing::ValuesIn(kDescrambleRows),
                         [](const testing::TestParamInfo<DescrambleRow>& i) { return std::string(i.param.name); });

TEST_P(DescrambleTest, DecodesMixesAndBeeps) {
  const DescrambleRow& row = GetParam();
  g_beeps = 0;
  EXPECT_EQ(ContentDescrambler(row.stored, row.key, row.rounds, CountBeep), row.expected);
  EXPECT_EQ(g_beeps, row.beeps);
}

TEST(ContentScramblerTest, RoundTrips) {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes.push_back(static_cast<char>(b));
  const GbkText texts[] = {Gbk("甲子"), Gbk("大吉：天地人三才配置良好，一生平安。"), GbkText::FromBytes("x"),
                           GbkText::FromBytes(all_bytes), GbkText::FromBytes(std::string(3, '\0'))};
  const std::uint16_t keys[] = {kContentKey, 0x0000, 0xFFFF};
  for (const GbkText& text : texts) {
    for (std::uint16_t key : keys) {
      for (int rounds : {0, 1, kContentRounds}) {
        SCOPED_TRACE(testing::Message() << text << " key " << key << " rounds " << rounds);
        const std::string stored = ContentScrambler(text, key, rounds);
        EXPECT_EQ(stored.size(), text.size() * 2);
        EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(ContentDescrambler(stored, key, rounds, nullptr), text);
      }
    }
  }
  EXPECT_EQ(ContentScrambler({}, kContentKey, kContentRounds), "");
}

TEST(BeepHookTest, DefaultIsSilentAndHookIsCalled) {
  g_beeps = 0;
  ContentDescrambler("zz", kContentKey, kContentRounds);  // default hook: nothing happens
  SetBeepHook(CountBeep);
  ContentDescrambler("zz01zz", kContentKey, kContentRounds);
  SetBeepHook(nullptr);
  ContentDescrambler("zz", kContentKey, kContentRounds);
  EXPECT_EQ(g_beeps, 2);
}

}  // namespace
}  // namespace jilan
