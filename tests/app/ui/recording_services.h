// RecordingServices: the tests' stand-in for the desktop around the main window. Messages are
// kept instead of shown, file dialogs answer with the names the test sets, and addresses are
// recorded instead of opened.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "app/ui/window_services.h"

namespace jilan::ui {

class RecordingServices : public WindowServices {
 public:
  QStringList notices;
  QStringList errors;
  QList<QUrl> urls;
  QString open_answer;  // what the next file-open dialog returns ("" = cancelled)
  QString save_answer;  // what the next file-save dialog returns

  void notice(QWidget*, const QString& text) override { notices << text; }
  void error(QWidget*, const QString& text) override { errors << text; }
  QString openFileName(QWidget*, const QString&) override { return open_answer; }
  QString saveFileName(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
    return save_answer;
  }
  bool openUrl(const QUrl& url) override {
    urls << url;
    return true;
  }
};

}  // namespace jilan::ui
