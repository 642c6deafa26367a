#include "cli/commands.h"

#include <array>
#include <cstdio>

namespace jilan::cli {

std::span<const CliCommand> CliCommands() {
  static constexpr std::array<CliCommand, 5> kCommands = {{
      {"lunar", "公历日期转农历：日期、年、月、闰月(0/1)、日、农历文字", BuildLunarCommand},
      {"solar", "农历日期转公历 yyyy-MM-dd", BuildSolarCommand},
      {"days", "逐日列出农历、年月日干支和节气", BuildDaysCommand},
      {"terms", "列出各年二十四节气的时刻（北京时间）", BuildTermsCommand},
      {"header", "按出生资料生成报告抬头一行", BuildHeaderCommand},
  }};
  return kCommands;
}

CivilDate DateArgument(std::string_view text) {
  const auto date = ParseDate(text);
  if (!date) throw InputError("日期无效：" + std::string(text) + "（应为 yyyy-MM-dd 且确实存在）");
  return *date;
}

void WriteOut(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
    throw std::runtime_error("写标准输出失败");
  }
}

}  // namespace jilan::cli
