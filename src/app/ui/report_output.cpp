#include "app/ui/report_output.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>

#include <algorithm>

namespace jilan::ui {

std::optional<QString> SaveRecord(const QString& path, const std::vector<GbkText>& lines) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QByteArray bytes;
  for (const GbkText& line : lines) {
    bytes.append(line.bytes().data(), qsizetype(line.size()));
    bytes.append("\r\n");
  }
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

RecordRead ReadRecord(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, file.errorString()};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return {{}, file.errorString()};
  RecordRead read;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    qsizetype stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    read.lines.push_back(GbkText::FromBytes(bytes.mid(start, stop - start).toStdString()));
    start = end + 1;
  }
  return read;
}

void SetReportPageLayout(QPagedPaintDevice& device) {
  constexpr double kMarginMm = 12.7;  // half an inch, all four sides
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                   QPageLayout::Millimeter));
}

std::optional<QString> PrintLines(const QStringList& lines, const QFont& font, QPagedPaintDevice& device) {
  QPainter painter;
  if (!painter.begin(&device)) return QStringLiteral("打印设备无法开始输出");
  const QFont text_font(font, &device);  // sizes in points, measured at the device's resolution
  const QFontMetricsF metrics(text_font, &device);
  const double width = device.width();  // the printable area: inside the margins
  const double footer = metrics.lineSpacing() * 2;
  const double body = device.height() - footer;

  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  int page = 1;
  double y = 0;
  auto finish_page = [&] {
    painter.setFont(text_font);
    painter.drawText(QRectF(0, device.height() - metrics.lineSpacing(), width, metrics.lineSpacing()),
                     Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("第 %1 页").arg(page));
  };
  for (const QString& text : lines) {
    QTextLayout layout(text, text_font, &device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
    }
    layout.endLayout();
    // An empty line still takes a line's height; a long one may break across pages.
    const int count = std::max(1, layout.lineCount());
    for (int i = 0; i < count; ++i) {
      const double height = layout.lineCount() > 0 ? layout.lineAt(i).height() : metrics.lineSpacing();
      if (y + height > body && y > 0) {
        finish_page();
        device.newPage();
        ++page;
        y = 0;
      }
      if (layout.lineCount() > 0) layout.lineAt(i).draw(&painter, QPointF(0, y - layout.lineAt(i).y()));
      y += height;
    }
  }
  finish_page();
  painter.end();
  return std::nullopt;
}

}  // namespace jilan::ui

namespace jilan::ui {

std::optional<QString> ExportPdf(const QString& path, const QStringList& lines, const QFont& font,
                                 const QString& title) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  std::optional<QString> failure;
  {
    QPdfWriter writer(&file);
    SetReportPageLayout(writer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("霁岚八字软件"));
    failure = PrintLines(lines, font, writer);
  }  // the writer finishes the file here
  if (!failure && !file.commit()) failure = file.errorString();
  return failure;
}

QFont ReportFont(int points) {
  QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(points);
  return font;
}

}  // namespace jilan::ui
