// The blood-type reading: which text answers which input, and that each compiled paragraph
// opens as the reports expect.
#include "bazi/blood_type.h"

#include <gtest/gtest.h>

#include <string>

namespace jilan {
namespace {

// The opening sentence of each paragraph.
constexpr const char* kOpeningA = "内心单纯，只是由于天性谨慎才刻意掩饰着自己的热情。";
constexpr const char* kOpeningB = "在恋爱方面有独特的一套，即当与心仪的人相见的一瞬，魅力会自然而然的发挥出来。";
constexpr const char* kOpeningO = "热情，富有浪漫气息，大方爽朗的个性很容易受到异性的欢迎！";
constexpr const char* kOpeningAB = "既幻想浪漫又理性现实，自尊心极强，所以容易害怕受伤。";

struct BloodRow {
  const char* name;
  const char* input;
  const char* opening;  // nullptr: the fixed answer for an unknown type
};
const BloodRow kBloodRows[] = {
    {"UpperA", "A型", kOpeningA},     {"LowerA", "a型", kOpeningA},
    {"UpperB", "B型", kOpeningB},     {"LowerB", "b型", kOpeningB},
    {"UpperO", "O型", kOpeningO},     {"LowerO", "o型", kOpeningO},
    {"UpperAB", "AB型", kOpeningAB},  {"LowerAB", "ab型", kOpeningAB},
    {"Empty", "", nullptr},           {"MixedCase", "Ab型", nullptr},
    {"LetterOnly", "A", nullptr},     {"LeadingBlank", " A型", nullptr},
    {"Unknown", "不详", nullptr},
};

class BloodTypeTest : public testing::TestWithParam<BloodRow> {};
INSTANTIATE_TEST_SUITE_P(Rows, BloodTypeTest, testing::ValuesIn(kBloodRows),
                         [](const testing::TestParamInfo<BloodRow>& i) { return std::string(i.param.name); });

TEST_P(BloodTypeTest, AnswersByExactText) {
  const GbkText text = BloodTypeText(Gbk(GetParam().input));
  if (GetParam().opening == nullptr) {
    EXPECT_EQ(text, Gbk("请听下回分解!"));
  } else {
    const GbkText opening = Gbk(GetParam().opening);
    EXPECT_EQ(text.Sub(1, opening.size()), opening);
  }
}

// Each paragraph is one line of about 150 characters, its own, and no placeholder.
TEST(BloodTypeParagraphsTest, OneDistinctLineOfAboutOneHundredFiftyCharacters) {
  const GbkText texts[] = {BloodTypeText(Gbk("A型")), BloodTypeText(Gbk("B型")), BloodTypeText(Gbk("O型")),
                           BloodTypeText(Gbk("AB型"))};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(texts[i].size(), 2u * 130);
    EXPECT_LE(texts[i].size(), 2u * 180);
    EXPECT_EQ(texts[i].bytes().find_first_of("\t\r\n"), std::string::npos);
    EXPECT_EQ(texts[i].bytes().find(Gbk("请听下回分解").bytes()), std::string::npos);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(texts[i], texts[j]);
  }
}

}  // namespace
}  // namespace jilan
