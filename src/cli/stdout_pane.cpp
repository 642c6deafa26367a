#include "cli/stdout_pane.h"

#include <string>

#include "cli/commands.h"

namespace jilan::cli {

void StdoutPane::AddLine(const GbkText& line) { WriteOut(line.ToUtf8() + "\n"); }

}  // namespace jilan::cli
