// The five elements of a chart's eight characters: the element line and its count line.
#pragma once

#include "text/gbk_text.h"

namespace jilan {

struct BaziChart;
class ChartLookups;

// FiveElementText: the element characters of the eight characters, in report layout.
// Given:    chart    BaziChart     its four pillars
//           lookups  ChartLookups  answers ElementOfChar (Note 1)
// Returned: year stem, year branch, three blanks, month stem, month branch, three blanks,
//           day …, three blanks, hour … (Note 2).
// Notes:    1) A character without a row gives the empty text, and the line closes up.
//           2) With one character per lookup the elements stand at byte positions 1, 3, 8,
//              10, 15, 17, 22 and 24, where ElementCountText reads them.
GbkText FiveElementText(const BaziChart& chart, ChartLookups& lookups);

// ElementCountText: how many of the eight pieces of a FiveElementText are each element.
// Given:    text  GbkText  read at byte positions 1, 3, 8, 10, 15, 17, 22, 24, two bytes each
// Returned: for 金 木 水 火 土 in turn "金:占3个 0.375" (count, then count / 8 in its shortest
//           decimal form), joined by ", ", closed by ".".
// Notes:    The positions are fixed: when a lookup gave an empty text or more than one
//           character, whatever bytes stand there are counted, or not.
GbkText ElementCountText(const GbkText& text);

}  // namespace jilan
