#include "app/ui/program_look.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/ui/pictures.h"

namespace jilan::ui {

void InstallQtTranslations(QCoreApplication& app) {
  // Owned by the application, so it lives as long as the dialogs that use it.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

void InstallProgramLook(QApplication& app) {
  QFont font(QString::fromLatin1(kUiFontFamily));
  font.setPointSize(kUiFontPoints);
  QApplication::setFont(font);
  QApplication::setWindowIcon(ProgramIcon());
  InstallQtTranslations(app);
}

}  // namespace jilan::ui
