// --pdf FILE for the report verbs: the report's lines laid out as the window prints them.
#pragma once

#include <string>
#include <vector>

#include "text/gbk_text.h"

namespace jilan::cli {

// WritePdf: writes the lines to path as a PDF; throws std::runtime_error with the reason when
// the file cannot be written (the old file, if any, is left as it was).
void WritePdf(const std::string& path, const std::vector<GbkText>& lines, const std::string& title_utf8);

}  // namespace jilan::cli
