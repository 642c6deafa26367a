#include "text/gbk_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace jilan {
namespace {

using testing::HasSubstr;

// GBK bytes from the GB 2312 / GBK code charts.
struct CrossingRow {
  const char* name;
  const char* utf8;
  std::string gbk;
};
const CrossingRow kCrossingRows[] = {
    {"Empty", "", ""},
    {"Ascii", "A型 1990-1-5", "A\xd0\xcd 1990-1-5"},
    {"TwoCharacters", "立春", "\xc1\xa2\xb4\xba"},
    {"FullWidthPunctuation", "（，）！", "\xa3\xa8\xa3\xac\xa3\xa9\xa3\xa1"},
    {"GbkBeyondGb2312", "瑄", "\xac\x75"},  // a character of the GBK extension, not of GB 2312
    {"MixedWithBlanks", "子 23", "\xd7\xd3 23"},
};

class CrossingTest : public testing::TestWithParam<CrossingRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, CrossingTest, testing::ValuesIn(kCrossingRows),
                         [](const testing::TestParamInfo<CrossingRow>& i) { return std::string(i.param.name); });

TEST_P(CrossingTest, ConvertsBothWays) {
  const GbkText t = GbkText::FromUtf8(GetParam().utf8);
  EXPECT_EQ(t.bytes(), GetParam().gbk);
  EXPECT_EQ(t.ToUtf8(), GetParam().utf8);
}

struct ErrorRow {
  const char* name;
  std::string utf8;
  const char* message_part;
};
const ErrorRow kUtf8ErrorRows[] = {
    {"Emoji", "a😀b", "字符“😀”(U+1F600)无法用GBK编码表示"},
    {"Hangul", "한", "字符“한”(U+D55C)无法用GBK编码表示"},
    {"StrayContinuationByte", "ab\x80", "不是有效的UTF-8文本：第3字节起为 0x80"},
    {"TruncatedAtEnd", "\xe7\xab", "不是有效的UTF-8文本：第1字节起为 0xE7 0xAB"},
    {"OverlongSlash", "\xc0\xaf", "不是有效的UTF-8文本"},
};

class Utf8ErrorTest : public testing::TestWithParam<ErrorRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, Utf8ErrorTest, testing::ValuesIn(kUtf8ErrorRows),
                         [](const testing::TestParamInfo<ErrorRow>& i) { return std::string(i.param.name); });

TEST_P(Utf8ErrorTest, ThrowsNamingTheCharacter) {
  try {
    GbkText::FromUtf8(GetParam().utf8);
    FAIL() << "no EncodingError";
  } catch (const EncodingError& e) {
    EXPECT_THAT(e.what(), HasSubstr(GetParam().message_part));
  }
}

TEST(GbkToUtf8Test, MalformedGbkThrowsNamingTheByte) {
  EXPECT_THROW(GbkText::FromBytes("\xc1\xa2\xff\xff").ToUtf8(), EncodingError);
  try {
    GbkText::FromBytes("ab\xc1").ToUtf8();
    FAIL() << "no EncodingError";
  } catch (const EncodingError& e) {
    EXPECT_THAT(e.what(), HasSubstr("第3字节起为 0xC1"));
  }
}

TEST(GbkToUtf8Test, FailureLeavesNoStateForTheNextCall) {
  EXPECT_THROW(GbkText::FromBytes("\xc1").ToUtf8(), EncodingError);
  EXPECT_EQ(GbkText::FromBytes("\xc1\xa2").ToUtf8(), "立");
  EXPECT_THROW(Gbk("😀"), EncodingError);
  EXPECT_EQ(Gbk("春").bytes(), "\xb4\xba");
}

TEST(GbkTextTest, ConvertsOnManyThreadsAtOnce) {
  std::vector<std::thread> threads;
  std::vector<int> ok(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&ok, t] {
      for (int i = 0; i < 500; ++i) ok[t] += Gbk("霁岚八字").ToUtf8() == "霁岚八字";
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_THAT(ok, testing::Each(500));
}

struct SubRow {
  const char* name;
  std::size_t pos;
  std::size_t count;
  const char* expected;
};
// 庚午(马年) is ten bytes: the cyclic name at 1..4, "(" at 5, the animal at 6..7.
const SubRow kSubRows[] = {
    {"CyclicName", 1, 4, "庚午"},   {"Animal", 6, 2, "马"},      {"ClippedAtEnd", 10, 5, ")"},
    {"PastTheEnd", 11, 2, ""},     {"PositionZeroIsOne", 0, 2, "庚"}, {"ZeroCount", 3, 0, ""},
};

class SubTest : public testing::TestWithParam<SubRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, SubTest, testing::ValuesIn(kSubRows),
                         [](const testing::TestParamInfo<SubRow>& i) { return std::string(i.param.name); });

TEST_P(SubTest, CountsBytesFromOne) {
  EXPECT_EQ(Gbk("庚午(马年)").Sub(GetParam().pos, GetParam().count), Gbk(GetParam().expected));
}

TEST(GbkTextTest, TrimmedRemovesControlsAndBlanksOnly) {
  EXPECT_EQ(Gbk(" \t\r\n\x01午 12 \x1f").Trimmed(), Gbk("午 12"));
  EXPECT_EQ(GbkText::FromBytes(" \t ").Trimmed(), GbkText());
  EXPECT_EQ(Gbk("马").Trimmed(), Gbk("马"));  // bytes above 127 are never trimmed
}

TEST(GbkTextTest, ComparesAndJoinsBytes) {
  EXPECT_EQ(Gbk("甲") + Gbk("子"), Gbk("甲子"));
  EXPECT_EQ(Gbk("甲子").size(), 4u);
  EXPECT_LT(Gbk("A"), Gbk("B"));
}

}  // namespace
}  // namespace jilan
