// The main window as a user meets it: the panel's validation messages, 八字测算 filling and
// showing the pane, the dispatcher's handling of failures, the font sizes, the disabled
// entries, the links, the tool-window patterns and the geometry kept across starts.
#include <QCheckBox>
#include <QKeyEvent>
#include <QDialog>
#include <QPointer>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "app/ui/command_table.h"
#include "app/ui/result_pane_view.h"
#include "app/ui/settings.h"
#include "data/lookup_failure.h"
#include "text/gbk_text.h"
#include "window_driver.h"

using namespace jilan;
using namespace jilan::ui;

namespace {

// Types text one character at a time, as a keyboard or an input method would deliver it
// (QTest::keyClicks takes Latin-1 only).
void Type(QWidget* widget, const QString& text) {
  for (const char32_t c : text.toUcs4()) {
    const QString ch = QString::fromUcs4(&c, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, ch);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
  }
}

}  // namespace

class FrmmainTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("jilan-tests"));
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
  }

  // ---- Validation through the panel ----------------------------------------------------

  void refusedPanelShowsItsMessage_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("blood");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("message");
    const QString a = QStringLiteral("A型"), hour = QStringLiteral("子 0");
    QTest::newRow("SurnameOnly") << QStringLiteral("张") << QString() << a << "1" << "1" << hour
                                 << QStringLiteral("姓不能为空!");
    QTest::newRow("NamesEmpty") << QString() << QString() << a << "1" << "1" << hour << QStringLiteral("姓不能为空!");
    QTest::newRow("BloodErased") << QStringLiteral("张") << QStringLiteral("三") << QString() << "1" << "1" << hour
                                 << QStringLiteral("血型不能为空!");
    QTest::newRow("MonthErased") << QStringLiteral("张") << QStringLiteral("三") << a << "" << "1" << hour
                                 << QStringLiteral("请选择出生月!");
    QTest::newRow("HourErased") << QStringLiteral("张") << QStringLiteral("三") << a << "1" << "1" << QString()
                                << QStringLiteral("请选择出生小时!");
    QTest::newRow("NoSuchDay") << QStringLiteral("张") << QStringLiteral("三") << a << "2" << "30" << hour
                               << QStringLiteral("出生日期不存在，请检查！");
  }
  void refusedPanelShowsItsMessage() {
    QFETCH(QString, surname);
    QFETCH(QString, given);
    QFETCH(QString, blood);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, hour);
    QFETCH(QString, message);
    WindowUnderTest t;
    Edit(*t.window, "NameA")->setText(surname);
    Edit(*t.window, "NameB")->setText(given);
    Combo(*t.window, "Xuxing")->setEditText(blood);
    Combo(*t.window, "SMonth")->setEditText(month);
    Combo(*t.window, "Sday")->setEditText(day);
    Combo(*t.window, "Shour")->setEditText(hour);
    t.press(QStringLiteral("八字测算"));
    QCOMPARE(t.services.notices, QStringList{message});
    QVERIFY(t.services.errors.isEmpty());
    QVERIFY(!t.window->paneShown());
    QVERIFY(t.window->resultPane().lines().empty());
  }

  void nameBoxesHoldFourGbkBytes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("ThreeChineseKeepsTwo") << QStringLiteral("欧阳修") << QStringLiteral("欧阳");
    QTest::newRow("FiveAsciiKeepsFour") << QStringLiteral("abcde") << QStringLiteral("abcd");
    QTest::newRow("MixedCountsBytes") << QStringLiteral("a张bc") << QStringLiteral("a张b");
    QTest::newRow("OutsideGbkRefused") << QStringLiteral("𠀀张") << QStringLiteral("张");
  }
  void nameBoxesHoldFourGbkBytes() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    WindowUnderTest t;
    for (const char* name : {"NameA", "NameB"}) {
      QLineEdit* edit = Edit(*t.window, name);
      Type(edit, typed);
      QCOMPARE(edit->text(), kept);
    }
  }

  void leapBoxOnlyInLunarMode() {
    WindowUnderTest t;
    auto* leap = t.window->findChild<QCheckBox*>(QStringLiteral("Leap"));
    QVERIFY(leap->isHidden());
    Combo(*t.window, "ComDate")->setCurrentIndex(1);  // 农历
    QVERIFY(!leap->isHidden());
    Combo(*t.window, "ComDate")->setCurrentIndex(0);
    QVERIFY(leap->isHidden());
  }

  void leapMonthReachesTheInput() {
    WindowUnderTest t;
    t.fillZhangSan();
    Combo(*t.window, "ComDate")->setCurrentIndex(1);
    Combo(*t.window, "SYear")->setEditText(QStringLiteral("2023"));
    Combo(*t.window, "SMonth")->setEditText(QStringLiteral("2"));
    t.window->findChild<QCheckBox*>(QStringLiteral("Leap"))->setChecked(true);
    t.press(QStringLiteral("八字测算"));
    QVERIFY2(t.services.notices.isEmpty(), qPrintable(t.services.notices.join(QLatin1Char('|'))));
    QCOMPARE(t.window->birthInput().solar_date_text, Gbk("2023-03-22"));  // 闰二月初一
    QVERIFY(t.window->birthInput().lunar.is_leap);
  }

  // ---- 八字测算 ----------------------------------------------------------------------------

  void baziReportFillsAndShowsThePane() {
    WindowUnderTest t;
    t.fillZhangSan();
    QVERIFY(!t.window->paneShown());
    t.press(QStringLiteral("八字测算"));
    QVERIFY(t.services.notices.isEmpty());
    QVERIFY2(t.services.errors.isEmpty(), qPrintable(t.services.errors.join(QLatin1Char('|'))));
    QVERIFY(t.window->paneShown());
    const auto& lines = t.window->resultPane().lines();
    QVERIFY(lines.size() > 36);  // at least the personal lines, the chart and the luck section
    QCOMPARE(lines[2], Gbk("生日（公历）：1990年01月01日0点0分"));
    QCOMPARE(lines.front().Sub(1, 12), Gbk("姓名：张三  "));
    QCOMPARE(t.window->birthInput().lunar_text, Gbk("己巳(蛇年)十二月初五"));
    // What the pane shows is what the report wrote, line for line.
    QCOMPARE(t.window->resultPane().document()->blockCount(), int(lines.size()));
    QCOMPARE(t.window->resultPane().textCursor().position(), 0);
    QCOMPARE(t.window->resultPane().verticalScrollBar()->value(), 0);
  }

  void menuEntryRunsTheSameCommand() {
    WindowUnderTest t;
    t.fillZhangSan();
    MenuAction(*t.window, QStringLiteral("八字"), QStringLiteral("八字详批"))->trigger();
    QVERIFY(t.window->paneShown());
    QCOMPARE(t.window->resultPane().lines().front().Sub(1, 10), Gbk("姓名：张三"));
  }

  void birthInfoEntriesWriteThePane_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("BirthInfo") << QStringLiteral("生辰信息");
    QTest::newRow("BoneWeight") << QStringLiteral("称骨算命");
    QTest::newRow("BloodType") << QStringLiteral("血型论命");
  }
  void birthInfoEntriesWriteThePane() {
    QFETCH(QString, caption);
    WindowUnderTest t;
    t.fillZhangSan();
    MenuAction(*t.window, QStringLiteral("八字"), caption)->trigger();
    QVERIFY(t.services.notices.isEmpty() && t.services.errors.isEmpty());
    QVERIFY(t.window->paneShown());
    QCOMPARE(t.window->resultPane().lines().front().Sub(1, 10), Gbk("姓名：张三"));
    QCOMPARE(t.window->resultPane().lines()[2], Gbk("生日（公历）：1990年01月01日0点"));  // no minutes here
  }

  // ---- The dispatcher ----------------------------------------------------------------------

  void failuresEndTheCommandAsTheyShould_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("SilentAbortShowsNothing") << 0 << QString();
    QTest::newRow("UnguardedErrorShowsItsMessage") << 1 << QStringLiteral("no such table: chenggu");
    QTest::newRow("EncodingErrorSaysSo") << 2 << QStringLiteral("文字无法转换：bad byte");
  }
  void failuresEndTheCommandAsTheyShould() {
    QFETCH(int, kind);
    QFETCH(QString, error);
    WindowUnderTest t;
    TFrmmain& w = *t.window;
    w.setHandler(QStringLiteral("RzButton1Click"), [&w, kind](const CommandRow&) {
      w.resultPane().Clear();
      w.resultPane().AddLine(Gbk("第一行"));
      w.resultPane().AddLine(Gbk("第二行"));
      if (kind == 0) throw SilentAbort("shensha/rizhi.txt");
      if (kind == 1) throw UnguardedError("no such table: chenggu");
      throw EncodingError("bad byte");
    });
    t.press(QStringLiteral("八字测算"));
    QCOMPARE(t.services.errors, error.isEmpty() ? QStringList() : QStringList{error});
    QVERIFY(t.services.notices.isEmpty());
    QCOMPARE(w.resultPane().lines().size(), std::size_t(2));  // the lines written stay
    QCOMPARE(w.resultPane().lines().back(), Gbk("第二行"));
  }

  // ---- Font size -----------------------------------------------------------------------------

  void fontSizeFollowsTheItemIndex_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    int index = 0;
    for (const FontSizeItem& item : kFontSizes) {
      QTest::addRow("Item%d", index++) << QString::fromUtf8(item.caption) << item.points;
    }
    QTest::newRow("TypedTextNamingNoItem") << QStringLiteral("特大号") << 9;
  }
  void fontSizeFollowsTheItemIndex() {
    QFETCH(QString, text);
    QFETCH(int, points);
    WindowUnderTest t;
    QComboBox* combo = Combo(*t.window, "CBFont");
    combo->setCurrentIndex(0);  // away from the start, so that every row changes something
    combo->setEditText(text);
    QCOMPARE(t.window->resultPane().font().pointSize(), points);
    QCOMPARE(t.window->resultPane().font().family(), QString::fromLatin1(kPaneFontFamily));
  }

  void fontStartsAtSmallFive() {
    WindowUnderTest t;
    QCOMPARE(Combo(*t.window, "CBFont")->currentText(), QStringLiteral("小五号"));
    QCOMPARE(t.window->resultPane().font().pointSize(), 9);
  }

  // ---- Which controls do something -------------------------------------------------------------

  void everyControlIsEnabledExactlyWhenItHasAHandler() {
    WindowUnderTest t;
    int checked = 0;
    for (QAction* action : t.window->findChildren<QAction*>()) {
      if (!action->property("handler").isValid()) continue;  // not one of the table's
      const QByteArray id = action->property("handler").toString().toUtf8();
      QCOMPARE(action->isEnabled(), !id.isEmpty() && t.window->hasHandler(id.constData()));
      ++checked;
    }
    for (QAbstractButton* button : t.window->findChildren<QAbstractButton*>()) {
      if (!button->property("handler").isValid()) continue;
      const QByteArray id = button->property("handler").toString().toUtf8();
      QCOMPARE(button->isEnabled(), !id.isEmpty() && t.window->hasHandler(id.constData()));
      ++checked;
    }
    QCOMPARE(checked, int(CommandRows().size()) - 3);  // less the three separators
  }

  void entriesWithoutActionAreDisabled_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("BaziDetailWorks") << QStringLiteral("八字") << QStringLiteral("八字详批") << true;
    QTest::newRow("FourPillarsHasNoAction") << QStringLiteral("八字") << QStringLiteral("四柱八字") << false;
    QTest::newRow("BirthInfoWorks") << QStringLiteral("八字") << QStringLiteral("生辰信息") << true;
    QTest::newRow("NameRuleInSubMenu") << QStringLiteral("姓名") << QStringLiteral("企业取名规则") << false;
    QTest::newRow("SaveNowWorks") << QStringLiteral("系统") << QStringLiteral("保存测算") << true;
    QTest::newRow("PdfExportWorks") << QStringLiteral("系统") << QStringLiteral("导出PDF...") << true;
    QTest::newRow("SignFortuneNotBuiltYet") << QStringLiteral("星运") << QStringLiteral("星座运程") << false;
    QTest::newRow("CalendarWindowNotBuiltYet") << QStringLiteral("工具") << QStringLiteral("万年历法") << false;
    QTest::newRow("UpgradeNotice") << QStringLiteral("帮助") << QStringLiteral("软件升级") << true;
  }
  void entriesWithoutActionAreDisabled() {
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    WindowUnderTest t;
    QAction* action = MenuAction(*t.window, menu, caption);
    QVERIFY(action != nullptr);
    QCOMPARE(action->isEnabled(), enabled);
  }

  void tabButtonWithoutHandlerDoesNothing() {
    WindowUnderTest t;
    QAbstractButton* button = Button(*t.window, QStringLiteral("开市吉日"));
    QVERIFY(!button->isEnabled());
    button->click();  // a disabled button ignores the click; nothing may happen either way
    QVERIFY(t.services.notices.isEmpty() && t.services.errors.isEmpty());
  }

  void menuBarHasElevenMenus() {
    WindowUnderTest t;
    QStringList titles;
    for (QAction* a : t.window->menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, (QStringList{"系统", "八字", "姓名", "周易", "星运", "黄道", "占卜", "缘分", "工具", "造命", "帮助"}));
  }

  // ---- Links and notices -----------------------------------------------------------------------

  void linksOpenTheirAddresses() {
    WindowUnderTest t;
    MenuAction(*t.window, QStringLiteral("帮助"), QStringLiteral("公司主页"))->trigger();
    MenuAction(*t.window, QStringLiteral("帮助"), QStringLiteral("给我们发邮件"))->trigger();
    t.press(QStringLiteral("QQ服务"));
    QCOMPARE(t.services.urls.size(), 3);
    QCOMPARE(t.services.urls[0].scheme(), QStringLiteral("https"));
    QCOMPARE(t.services.urls[1].scheme(), QStringLiteral("mailto"));
    QVERIFY(t.services.urls[2].isValid() && !t.services.urls[2].isEmpty());
  }

  void upgradeSaysTheProgramIsCurrent() {
    WindowUnderTest t;
    MenuAction(*t.window, QStringLiteral("帮助"), QStringLiteral("软件升级"))->trigger();
    QCOMPARE(t.services.notices, QStringList{QStringLiteral("感谢你的使用,软件是最新版无需升级!")});
  }

  // ---- 新建测算 -------------------------------------------------------------------------------

  void newReadingClearsNamesAndPaneKeepsTheRest() {
    WindowUnderTest t;
    t.window->show();
    QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
    t.fillZhangSan();
    Combo(*t.window, "Xuxing")->setCurrentIndex(3);  // AB型
    t.press(QStringLiteral("八字测算"));
    MenuAction(*t.window, QStringLiteral("系统"), QStringLiteral("新建测算"))->trigger();
    QVERIFY(t.window->resultPane().lines().empty());
    QVERIFY(t.window->resultPane().document()->isEmpty());
    QVERIFY(t.window->paneShown());
    QVERIFY(Edit(*t.window, "NameA")->text().isEmpty() && Edit(*t.window, "NameB")->text().isEmpty());
    QCOMPARE(Combo(*t.window, "Xuxing")->currentText(), QStringLiteral("AB型"));
    QTRY_VERIFY(Edit(*t.window, "NameA")->hasFocus());
  }

  // ---- Tool windows ----------------------------------------------------------------------------

  void freshWindowReplacesTheEarlierOne() {
    WindowUnderTest t;
    TFrmmain& w = *t.window;
    QList<QPointer<QDialog>> opened;
    const CommandRow row{Surface::kMenu, "工具", "万年历法", "dxBarButton43Click", WindowPattern::kModalFresh};
    w.setHandler(QStringLiteral("dxBarButton43Click"), [&w, &opened](const CommandRow& r) {
      auto* dialog = new QDialog;
      opened << dialog;
      QTimer::singleShot(0, dialog, &QDialog::accept);  // the user closes it
      w.openToolWindow(r, dialog);
    });
    w.runCommand(row);
    QVERIFY(!opened[0].isNull());  // closed but kept until the command runs again
    w.runCommand(row);
    QVERIFY(opened[0].isNull());
    QVERIFY(!opened[1].isNull());
  }

  void nonModalWindowsStandSideBySide() {
    WindowUnderTest t;
    TFrmmain& w = *t.window;
    QList<QPointer<QDialog>> opened;
    const CommandRow row{Surface::kMenu, "黄道", "黄道吉日", "dxBarButton291Click", WindowPattern::kNonModal};
    w.setHandler(QStringLiteral("dxBarButton291Click"), [&w, &opened](const CommandRow& r) {
      auto* dialog = new QDialog;
      opened << dialog;
      w.openToolWindow(r, dialog);
    });
    w.runCommand(row);
    w.runCommand(row);
    QCOMPARE(opened.size(), 2);
    QVERIFY(opened[0]->isVisible() && opened[1]->isVisible());
    opened[0]->close();
    QTRY_VERIFY(opened[0].isNull());  // freed when closed
    QVERIFY(!opened[1].isNull());
  }

  // ---- Settings ----------------------------------------------------------------------------------

  void geometryIsKeptAcrossStarts() {
    {
      WindowUnderTest t;
      t.window->show();
      t.window->resize(900, 640);
      QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
      t.window->close();
    }
    QVERIFY(!ReadSetting(Setting::kWindowGeometry).toByteArray().isEmpty());
    WindowUnderTest again;
    QCOMPARE(again.window->size(), QSize(900, 640));
  }
};

QTEST_MAIN(FrmmainTest)
#include "frmmain_test.moc"
