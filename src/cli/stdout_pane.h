// StdoutPane: the command line's result pane, standard output in UTF-8.
//
// A line goes out as soon as it is added, so a report that ends early (a silent abort, a
// broken installation) leaves on the terminal every line it had written, as the window's pane
// would. Clear does nothing: there is nothing to take back from a terminal or a pipe, and each
// command starts on a fresh output anyway.
#pragma once

#include "report/result_pane.h"
#include "text/gbk_text.h"

namespace jilan::cli {

class StdoutPane : public ResultPane {
 public:
  void Clear() override {}
  // Throws EncodingError for bytes that are not GBK, std::runtime_error when stdout fails.
  void AddLine(const GbkText& line) override;
};

}  // namespace jilan::cli
