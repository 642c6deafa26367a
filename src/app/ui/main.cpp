// jilan: the program's main window.
//
//   jilan [--data-dir DIR]     start the window; the data files are found as jilan-cli finds them
//   jilan -h | --help | -v | --version   answer on the terminal, without a display
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>

#include "app/ui/frmmain.h"
#include "app/ui/program_look.h"
#include "app/ui/window_services.h"
#include "data/content_descrambler.h"
#include "data/data_dir.h"

namespace {

// --startup-probe: once the window has painted itself, print how long that took and quit.
// For scripts that time the start; hidden from --help.
class StartupProbe : public QObject {
 public:
  StartupProbe(QWidget& window, const QElapsedTimer& clock) : QObject(&window), window_(window), clock_(clock) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, &window_, [this] {
        std::printf("shown after %lld ms\n", static_cast<long long>(clock_.elapsed()));
        std::fflush(stdout);
        window_.close();
      });
    }
    return false;
  }

 private:
  QWidget& window_;
  const QElapsedTimer& clock_;
  bool done_ = false;
};

void DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("霁岚八字软件：八字、姓名、星座测算与黄历工具"));
  parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("显示本帮助")});
  parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("显示版本号")});
  parser.addOption({QStringLiteral("data-dir"), QStringLiteral("数据文件所在的文件夹"), QStringLiteral("DIR")});
  QCommandLineOption probe(QStringLiteral("startup-probe"), QStringLiteral("窗口显示后报告用时并退出"));
  probe.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(probe);
}

bool AsksForHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version") return true;
  }
  return false;
}

// Answers --help and --version (and exits); the parser has read the arguments.
void AnswerHelpOrVersion(QCommandLineParser& parser) {
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  // Names first: QSettings files live under them.
  QCoreApplication::setOrganizationName(QStringLiteral("jilan"));
  QCoreApplication::setApplicationName(QStringLiteral("jilan"));
  QCoreApplication::setApplicationVersion(QStringLiteral(JILAN_VERSION));

  QCommandLineParser parser;
  DescribeOptions(parser);
  if (AsksForHelpOrVersion(argc, argv)) {
    // A core application is enough to answer, and needs no display.
    QCoreApplication core(argc, argv);
    jilan::ui::InstallQtTranslations(core);
    parser.process(core);
    AnswerHelpOrVersion(parser);
  }

  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("org.jilan.Jilan"));
  parser.process(app);
  AnswerHelpOrVersion(parser);
  jilan::ui::InstallProgramLook(app);
  jilan::SetBeepHook(&QApplication::beep);

  jilan::ui::DesktopServices services;
  jilan::ui::TFrmmain window(jilan::DataDirectory(parser.value(QStringLiteral("data-dir")).toStdString()),
                             services);
  if (parser.isSet(QStringLiteral("startup-probe"))) new StartupProbe(window, clock);
  window.show();
  return app.exec();
}
