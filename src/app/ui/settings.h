// The window's own settings, kept by QSettings under the organisation and application names
// that main() sets. Every key and its default live in one table; nothing here reaches the
// core.
#pragma once

#include <QVariant>

namespace jilan::ui {

enum class Setting {
  kWindowGeometry,  // window/geometry: QWidget::saveGeometry(); empty until the first close
  kRecordFolder,    // files/recordFolder: where the last record was opened or saved
};

// The stored value, or the key's default when nothing (or something unreadable) is stored.
QVariant ReadSetting(Setting setting);
void WriteSetting(Setting setting, const QVariant& value);

}  // namespace jilan::ui
