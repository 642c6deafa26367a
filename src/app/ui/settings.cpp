#include "app/ui/settings.h"

#include <QDir>
#include <QSettings>

namespace jilan::ui {
namespace {

struct SettingRow {
  Setting setting;
  const char* key;
  QVariant (*fallback)();
  QMetaType::Type type;  // a stored value of another type counts as absent
};

const SettingRow kSettings[] = {
    {Setting::kWindowGeometry, "window/geometry", [] { return QVariant(QByteArray()); }, QMetaType::QByteArray},
    {Setting::kRecordFolder, "files/recordFolder", [] { return QVariant(QDir::homePath()); }, QMetaType::QString},
};

const SettingRow& RowOf(Setting setting) {
  for (const SettingRow& row : kSettings) {
    if (row.setting == setting) return row;
  }
  Q_UNREACHABLE();
}

}  // namespace

QVariant ReadSetting(Setting setting) {
  const SettingRow& row = RowOf(setting);
  const QVariant value = QSettings().value(QLatin1String(row.key));
  if (!value.isValid() || !value.canConvert(QMetaType(row.type))) return row.fallback();
  QVariant converted = value;
  converted.convert(QMetaType(row.type));
  return converted;
}

void WriteSetting(Setting setting, const QVariant& value) {
  QSettings().setValue(QLatin1String(RowOf(setting).key), value);
}

}  // namespace jilan::ui
