// The program's look, set once on the application before any window: the UI face, the icon,
// and Qt's own dialogs (file, print) in Chinese when the translations are installed.
#pragma once

class QApplication;
class QCoreApplication;

namespace jilan::ui {

inline constexpr const char* kUiFontFamily = "Noto Sans CJK SC";
inline constexpr int kUiFontPoints = 9;

void InstallProgramLook(QApplication& app);  // includes InstallQtTranslations
// Qt's own texts (dialogs, --help) in Chinese, when Debian's qt6-translations-l10n is there.
void InstallQtTranslations(QCoreApplication& app);

}  // namespace jilan::ui
