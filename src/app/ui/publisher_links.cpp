#include "app/ui/publisher_links.h"

#include <QSettings>

// The resources sit in a static library, where nothing would pull their registration in;
// Q_INIT_RESOURCE must be called from the global namespace.
static void RegisterUiResources() { Q_INIT_RESOURCE(app); }

namespace jilan::ui {

PublisherLinks ReadPublisherLinks(const QString& path) {
  RegisterUiResources();
  QSettings ini(path, QSettings::IniFormat);
  ini.beginGroup(QStringLiteral("links"));
  auto url = [&ini](const char* key) { return QUrl(ini.value(QLatin1String(key)).toString(), QUrl::StrictMode); };
  return {url("home"), url("mail"), url("chat")};
}

QString WelcomeLine(const PublisherLinks& links) {
  QString line = QStringLiteral("欢迎使用霁岚八字软件！");
  if (links.home.isValid() && !links.home.isEmpty()) {
    const QString path = links.home.path();
    line += QStringLiteral("  主页：") + links.home.host() + (path == QStringLiteral("/") ? QString() : path);
  }
  if (links.mail.isValid() && !links.mail.isEmpty()) line += QStringLiteral("  邮箱：") + links.mail.path();
  return line;
}

}  // namespace jilan::ui
