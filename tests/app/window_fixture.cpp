#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QPixmap>
#include <QPointer>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <vector>

#include "app/event_pump_hook.h"
#include "platform/encoding.h"
#include "platform/event_pump.h"
#include "support/zbar_decode.h"

清空设置::清空设置() { QSettings().clear(); }

void 窗口测试::SetUp() {
  安装事件泵();
  窗口.show();
  // Window shortcuts need the active window; on a real X server without a
  // window manager, Qt gives it the focus itself.
  窗口.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&窗口));
}

void 窗口测试::TearDown() { platform::set_event_pump(nullptr); }

void 窗口测试::点击按钮() {
  QTest::mouseClick(&窗口.按钮1, Qt::LeftButton);
  QApplication::processEvents();
}

std::string 扫描(const QImage& 图像) {
  const QImage 灰度 = 图像.convertToFormat(QImage::Format_Grayscale8);
  std::vector<std::uint8_t> 像素;
  像素.reserve(static_cast<std::size_t>(灰度.width()) * static_cast<std::size_t>(灰度.height()));
  for (int y = 0; y < 灰度.height(); ++y) {
    const uchar* 行 = 灰度.constScanLine(y);
    像素.insert(像素.end(), 行, 行 + 灰度.width());
  }
  const std::vector<std::string> 读出 = zbar_decode_gray(像素, 灰度.width(), 灰度.height());
  return 读出.size() == 1 ? 读出.front() : std::string();
}

std::string 窗口测试::扫描图片() {
  // The window's own pixels over the picture area, so anything drawn above
  // the picture box would show (and spoil the scan).
  return 扫描(窗口.grab(窗口.图片框1.geometry()).toImage());
}

void 键入(QLineEdit& 框, const QString& 文本) {
  QString 候选;
  const auto 提交 = [&] {
    if (候选.isEmpty()) return;
    QInputMethodEvent 事件;
    事件.setCommitString(候选);
    QApplication::sendEvent(&框, &事件);
    候选.clear();
  };
  for (const QChar c : 文本) {
    if (c.unicode() < 0x80) {
      提交();
      QTest::keyClick(&框, c.toLatin1());
    } else {
      候选 += c;
    }
  }
  提交();
}

std::string utf8(const QString& 文本) { return 文本.toUtf8().toStdString(); }

std::string 期望内容(const QString& 关键词, const QString& 宝贝ID) {
  return "http://m.example.com/search_result.html?search_key=" + utf8(关键词) + "&gid=" + utf8(宝贝ID);
}

std::string gbk(std::string_view utf8) { return platform::utf8_to_gbk(utf8).value(); }

所见异常框 读取并关闭异常框(const std::function<void()>& 动作, 关闭方式 方式) {
  所见异常框 所见;
  所见.出现 = 操作模态窗口<QMessageBox>(动作, [&](QMessageBox& 框) {
    所见.标题 = 框.windowTitle();
    所见.文本 = 框.text();
    所见.补充 = 框.informativeText();
    所见.图标 = 框.icon();
    所见.只有确定 = 框.standardButtons() == QMessageBox::Ok && 框.buttons().size() == 1;
    所见.无所有者 = 框.parentWidget() == nullptr;
    所见.程序模态 = 框.windowModality() == Qt::ApplicationModal;
    所见.中心 = 框.frameGeometry().center();
    if (方式 == 关闭方式::确定) {
      框.button(QMessageBox::Ok)->click();
    } else {
      框.close();  // what the title bar's close button does
    }
  });
  return 所见;
}

bool 操作设置对话框(const std::function<void()>& 打开, const std::function<void(设置对话框&)>& 操作) {
  return 操作模态窗口<设置对话框>(打开, 操作);
}
