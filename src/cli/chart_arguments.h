// Arguments of the chart verbs: a birth moment typed as one word, the sex, the 子-hour school.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>

#include "bazi/chart.h"
#include "text/gbk_text.h"

namespace jilan::cli {

// MomentArgument: 'yyyy-M-d H:MM' (leading zeros optional, blanks between date and time) as a
// BirthMoment; throws InputError for anything else or a date that does not exist.
BirthMoment MomentArgument(std::string_view text);

// SexArgument: 男 or 女 as GBK; throws InputError for anything else.
GbkText SexArgument(std::string_view text);

// AddZiHourOption: --zi-hour late|next-day into `zi_hour` (default late: 23:00 keeps its day).
void AddZiHourOption(CLI::App& command, ZiHour& zi_hour);

// What the verbs that read one birth moment take: the moment and the sex as positional words,
// and --zi-hour.
struct MomentArguments {
  std::string moment;  // 'yyyy-MM-dd HH:MM', UTF-8 as typed
  std::string sex;
  ZiHour zi_hour = ZiHour::kLate;
};
void AddMomentArguments(CLI::App& command, MomentArguments& args);

}  // namespace jilan::cli
