// ResultPane: where a report writes, line by line.
//
// The window implements it with its read-only text pane, the command line with stdout, the
// tests with a vector. Lines arrive one at a time and stay written: a command that ends early
// (a failed lookup that aborts it) leaves every line it has already added.
#pragma once

#include <string>
#include <vector>

#include "text/gbk_text.h"

namespace jilan {

class ResultPane {
 public:
  virtual ~ResultPane() = default;
  virtual void Clear() = 0;
  virtual void AddLine(const GbkText& line) = 0;
};

// A pane that keeps its lines in memory: tests, and reports that are printed or saved whole.
class LinesPane : public ResultPane {
 public:
  void Clear() override { lines_.clear(); }
  void AddLine(const GbkText& line) override { lines_.push_back(line); }
  const std::vector<GbkText>& lines() const noexcept { return lines_; }

 private:
  std::vector<GbkText> lines_;
};

}  // namespace jilan
