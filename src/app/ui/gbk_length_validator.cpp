#include "app/ui/gbk_length_validator.h"

#include "text/gbk_text.h"

namespace jilan::ui {

GbkLengthValidator::GbkLengthValidator(std::size_t max_bytes, QObject* parent)
    : QValidator(parent), max_bytes_(max_bytes) {}

QValidator::State GbkLengthValidator::validate(QString& input, int&) const {
  // The conversion's exception is the answer here, not a failure: the keystroke is refused.
  try {
    return GbkText::FromUtf8(input.toStdString()).size() <= max_bytes_ ? Acceptable : Invalid;
  } catch (const EncodingError&) {
    return Invalid;
  }
}

}  // namespace jilan::ui
