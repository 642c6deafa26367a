// Helpers that drive the main window the way a user would: find a menu entry or a button by
// its caption, fill the panel, press a command.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include <functional>
#include <memory>

#include "app/ui/frmmain.h"
#include "recording_services.h"

namespace jilan::ui {

// The entry `caption` of the top-level menu `title`, searched through its sub-menus too.
inline QAction* MenuAction(TFrmmain& window, const QString& title, const QString& caption) {
  const std::function<QAction*(QMenu*)> search = [&](QMenu* menu) -> QAction* {
    for (QAction* action : menu->actions()) {
      if (action->menu() != nullptr) {
        if (QAction* found = search(action->menu())) return found;
      } else if (action->text() == caption) {
        return action;
      }
    }
    return nullptr;
  };
  for (QAction* top : window.menuBar()->actions()) {
    if (top->text() == title && top->menu() != nullptr) return search(top->menu());
  }
  return nullptr;
}

// Every button with that caption: tool tabs, the panel and the bar.
inline QList<QAbstractButton*> Buttons(TFrmmain& window, const QString& caption) {
  QList<QAbstractButton*> found;
  for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
    if (b->text() == caption) found << b;
  }
  return found;
}

inline QAbstractButton* Button(TFrmmain& window, const QString& caption) {
  const QList<QAbstractButton*> found = Buttons(window, caption);
  return found.isEmpty() ? nullptr : found.constFirst();
}

inline QLineEdit* Edit(TFrmmain& window, const char* name) {
  return window.findChild<QLineEdit*>(QString::fromUtf8(name));
}

inline QComboBox* Combo(TFrmmain& window, const char* name) {
  return window.findChild<QComboBox*>(QString::fromUtf8(name));
}

// A window on the built databases with a recording stand-in for the desktop.
struct WindowUnderTest {
  RecordingServices services;
  std::unique_ptr<TFrmmain> window = std::make_unique<TFrmmain>(JILAN_DATA_BUILD_DIR, services);

  // 张三 with the panel's other defaults (男, A型, 公历 1990-1-1, 子 0, minute 0).
  void fillZhangSan() {
    Edit(*window, "NameA")->setText(QStringLiteral("张"));
    Edit(*window, "NameB")->setText(QStringLiteral("三"));
  }
  void press(const QString& caption) { Button(*window, caption)->click(); }
};

}  // namespace jilan::ui
