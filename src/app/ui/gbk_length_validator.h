// GbkLengthValidator: accepts a text whose GBK form is at most a number of bytes.
//
// The name boxes hold two Chinese characters or four ASCII ones, counted as the core counts
// them. A character that GBK cannot hold is refused as it is typed, so that it never reaches
// the validation of the panel.
#pragma once

#include <QValidator>

#include <cstddef>

namespace jilan::ui {

class GbkLengthValidator : public QValidator {
 public:
  GbkLengthValidator(std::size_t max_bytes, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  std::size_t max_bytes_;
};

}  // namespace jilan::ui
