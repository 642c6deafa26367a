// data-check: lists every key a reference table cannot answer with real text.
//
// Output, one line per missing key: check, key (key columns joined by a blank), problem, all
// tab-separated; a table that cannot be read gives one line with the key "-". Then, on stderr,
// one summary line per check. Exit code 0 when every checked table is complete, else 2 with
// the counts on stderr.
#include <fmt/format.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "data/data_dir.h"
#include "data/key_domains.h"

namespace jilan::cli {

std::filesystem::path DataDirectory(const CliContext& context) {
  return jilan::DataDirectory(context.data_dir);
}

namespace {

// The checks --tables names: a check's own name (sancai.djc) or its table (sancai: all of them).
std::vector<const KeyCheck*> SelectChecks(const std::vector<std::string>& names) {
  std::vector<const KeyCheck*> selected;
  if (names.empty()) {
    for (const KeyCheck& c : KeyChecks()) selected.push_back(&c);
    return selected;
  }
  for (const std::string& name : names) {
    bool found = false;
    for (const KeyCheck& c : KeyChecks()) {
      if (name == c.name || name == c.table) {
        selected.push_back(&c);
        found = true;
      }
    }
    if (!found) throw InputError("没有这个表：" + name);
  }
  return selected;
}

std::string KeyText(const std::vector<GbkText>& key) {
  std::string out;
  for (const GbkText& part : key) out += (out.empty() ? "" : " ") + part.ToUtf8();
  return out.empty() ? "-" : out;
}

}  // namespace

void BuildDataCheckCommand(CLI::App& command, CliContext& context) {
  auto tables = std::make_shared<std::vector<std::string>>();
  command.add_option("--tables", *tables, "只查这些表，逗号分隔（表名或 表名.列名）")->delimiter(',');
  command.callback([tables, &context] {
    const auto checks = SelectChecks(*tables);
    const auto dir = DataDirectory(context);
    std::size_t missing = 0, unreadable = 0;
    std::string summary;
    for (const KeyCheck* check : checks) {
      const KeyCheckResult result = CheckKeys(dir, *check);
      std::string out;
      if (!result.failure.empty()) {
        fmt::format_to(std::back_inserter(out), "{}\t-\t{}\n", check->name, result.failure);
        ++unreadable;
        fmt::format_to(std::back_inserter(summary), "{}：无法读取\n", check->name);
      } else {
        for (const MissingKey& m : result.missing)
          fmt::format_to(std::back_inserter(out), "{}\t{}\t{}\n", check->name, KeyText(m.key), m.problem);
        missing += result.missing.size();
        fmt::format_to(std::back_inserter(summary), "{}：{}，共 {} 个键，缺 {} 个\n", check->name, check->domain,
                       result.key_count, result.missing.size());
      }
      WriteOut(out);
    }
    fmt::print(stderr, "{}数据目录：{}\n", summary, dir.string());
    if (unreadable != 0 || missing != 0)
      throw std::runtime_error(fmt::format("数据不全：{} 项检查读不到表，{} 个键没有内容", unreadable, missing));
  });
}

}  // namespace jilan::cli
