// BloodTypeText: the blood-type reading that closes the Bazi reports.
#pragma once

#include "text/gbk_text.h"

namespace jilan {

// BloodTypeText: the paragraph on temperament in love for a blood type.
// Given:    blood_type  GbkText  as the input holds it, compared byte for byte (Note 1)
// Returned: the paragraph of A型/a型, B型/b型, O型/o型 or AB型/ab型; for any other text
//           (empty, "Ab型", " A型") the fixed answer "请听下回分解!".
// Notes:    1) Only the upper-case key and its all-lower-case form match; the panel offers
//              the upper-case ones.
//           2) The paragraphs are compiled in: tools/gen/gen_blood_type turns
//              data/texts/blood_type.tsv into a table of GBK strings at build time.
const GbkText& BloodTypeText(const GbkText& blood_type);

}  // namespace jilan
