// The publisher's addresses: home page, mail and the chat service, read from the program's
// links file (a resource, so an install cannot lose it).
#pragma once

#include <QString>
#include <QUrl>

namespace jilan::ui {

inline constexpr const char* kLinksResource = ":/text/links.ini";

struct PublisherLinks {
  QUrl home;  // 公司主页
  QUrl mail;  // 给我们发邮件, a mailto: address
  QUrl chat;  // QQ服务
};

// ReadPublisherLinks: the [links] group of an INI file; a missing key gives an empty QUrl.
PublisherLinks ReadPublisherLinks(const QString& path = QString::fromLatin1(kLinksResource));

// The status bar's welcome line, with the addresses as text.
QString WelcomeLine(const PublisherLinks& links);

}  // namespace jilan::ui
