// bazi, birthinfo: the two Bazi reports for the person the panel flags describe, line by line.
//
// Each line goes to stdout as soon as the report adds it, so a report that a failed lookup
// ends early leaves its lines on stdout and main() exits with 3, as the window keeps them in
// its pane.
#include <ctime>
#include <memory>
#include <string>

#include "cli/birth_flags.h"
#include "cli/chart_arguments.h"
#include "cli/commands.h"
#include "cli/pdf_output.h"
#include "cli/stdout_pane.h"
#include "data/data_store.h"
#include "report/bazi_report.h"

namespace jilan::cli {
namespace {

struct ReportArguments {
  BirthFlags birth;
  ZiHour zi_hour = ZiHour::kLate;
  std::string today;  // yyyy-M-d, empty for the system date
  std::string pdf;    // --pdf FILE: also lay the finished report out as a PDF
  int mode = 0;       // birthinfo only
};

// Writes each line to stdout as it comes and keeps it for the PDF.
class KeepingStdoutPane : public StdoutPane {
 public:
  void AddLine(const GbkText& line) override {
    StdoutPane::AddLine(line);
    lines_.push_back(line);
  }
  const std::vector<GbkText>& lines() const noexcept { return lines_; }

 private:
  std::vector<GbkText> lines_;
};

int CurrentLocalYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_year + 1900;
}

void AddReportOptions(CLI::App& command, ReportArguments& args) {
  AddBirthFlags(command, args.birth);
  AddZiHourOption(command, args.zi_hour);
  command.add_option("--today", args.today, "今天的日期 yyyy-MM-dd（缺省取系统日期），只用其年份算年龄");
  command.add_option("--pdf", args.pdf, "另将报告排版存为 PDF 文件（报告完整写完才写）");
}

// Validates as the window's command does, then writes the report into stdout.
template <typename Write>
void RunReport(const ReportArguments& args, const CliContext& context, Write write) {
  const int current_year = args.today.empty() ? CurrentLocalYear() : DateArgument(args.today).year;
  BirthInput input;
  StderrNotice notice;
  if (!ValidateBirthInput(BirthPanelFromFlags(args.birth), Variant::kBazi, input, notice)) {
    throw InputError("");  // the notice is already on stderr
  }
  DataStore store(DataDirectory(context));
  ReportContext report{store, current_year, {args.zi_hour}};
  KeepingStdoutPane pane;
  write(pane, input, report);
  if (!args.pdf.empty()) {
    WritePdf(args.pdf, pane.lines(),
             (input.surname + input.given_name).ToUtf8() + " 八字测算");
  }
}

}  // namespace

void BuildBaziCommand(CLI::App& command, CliContext& context) {
  auto args = std::make_shared<ReportArguments>();
  AddReportOptions(command, *args);
  command.callback([args, &context] {
    RunReport(*args, context, [](ResultPane& pane, const BirthInput& input, ReportContext& report) {
      WriteBaziReport(pane, input, report);
    });
  });
}

void BuildBirthInfoCommand(CLI::App& command, CliContext& context) {
  auto args = std::make_shared<ReportArguments>();
  AddReportOptions(command, *args);
  command.add_option("--mode", args->mode, "结尾：0 生辰信息，1 称骨算命，9 血型论命")
      ->check(CLI::IsMember({0, 1, 9}))
      ->capture_default_str();
  command.callback([args, &context] {
    RunReport(*args, context, [&args](ResultPane& pane, const BirthInput& input, ReportContext& report) {
      WriteBirthInfoReport(pane, input, static_cast<BirthInfoMode>(args->mode), report);
    });
  });
}

}  // namespace jilan::cli
