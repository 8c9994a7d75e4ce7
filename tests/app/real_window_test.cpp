// The real program under a real X server (Xvfb), driven as a user drives
// it: the keyword typed, Enter, Ctrl+C, and the clipboard read by another
// program (xclip), then decoded. Nothing in the program knows it is tested:
// keys go through the X server as events to its window (Qt's xcb backend
// takes sent key events with their own modifier state), after the server
// has given the window the input focus. Run under xvfb-run; skipped where
// no display is set.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/zbar_decode.h"

namespace {

using namespace std::chrono_literals;
using 时钟 = std::chrono::steady_clock;

constexpr std::uint32_t 回车 = 0xff0d;  // XK_Return

// One connection to the X server, with the keyboard map to turn keysyms
// into key codes.
class X连接 {
 public:
  X连接() : 连接_(xcb_connect(nullptr, nullptr), xcb_disconnect) {
    if (xcb_connection_has_error(连接_.get()) != 0) return;
    const xcb_setup_t* const 设置 = xcb_get_setup(连接_.get());
    根_ = xcb_setup_roots_iterator(设置).data->root;
    最小码_ = 设置->min_keycode;
    const auto 个数 = static_cast<std::uint8_t>(设置->max_keycode - 设置->min_keycode + 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> 映射(
        xcb_get_keyboard_mapping_reply(连接_.get(), xcb_get_keyboard_mapping(连接_.get(), 最小码_, 个数), nullptr),
        std::free);
    if (!映射) return;
    每码符号数_ = 映射->keysyms_per_keycode;
    const xcb_keysym_t* const 符号 = xcb_get_keyboard_mapping_keysyms(映射.get());
    符号表_.assign(符号, 符号 + xcb_get_keyboard_mapping_keysyms_length(映射.get()));
    可用_ = true;
  }

  bool 可用() const { return 可用_; }

  // The mapped top-level window with this WM_NAME.
  std::optional<xcb_window_t> 找窗口(const std::string& 名称) {
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> 树(
        xcb_query_tree_reply(连接_.get(), xcb_query_tree(连接_.get(), 根_), nullptr), std::free);
    if (!树) return std::nullopt;
    const xcb_window_t* const 子 = xcb_query_tree_children(树.get());
    for (int i = 0; i < xcb_query_tree_children_length(树.get()); ++i) {
      const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> 属性(
          xcb_get_window_attributes_reply(连接_.get(), xcb_get_window_attributes(连接_.get(), 子[i]), nullptr),
          std::free);
      if (!属性 || 属性->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      // WM_NAME, or for a name beyond Latin-1 the UTF-8 _NET_WM_NAME.
      for (const xcb_atom_t 键 : {static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME), 原子("_NET_WM_NAME")}) {
        const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> 名(
            xcb_get_property_reply(
                连接_.get(), xcb_get_property(连接_.get(), 0, 子[i], 键, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr),
            std::free);
        if (!名) continue;
        const std::string 值(static_cast<const char*>(xcb_get_property_value(名.get())),
                             static_cast<std::size_t>(xcb_get_property_value_length(名.get())));
        if (值 == 名称) return 子[i];
      }
    }
    return std::nullopt;
  }

  void 聚焦(xcb_window_t 窗口) {
    xcb_set_input_focus(连接_.get(), XCB_INPUT_FOCUS_POINTER_ROOT, 窗口, XCB_CURRENT_TIME);
    xcb_flush(连接_.get());
  }

  // Presses and releases the key of the keysym with the modifier state.
  bool 按键(xcb_window_t 窗口, std::uint32_t 键符, std::uint16_t 状态 = 0) {
    const std::optional<xcb_keycode_t> 码 = 键码(键符);
    if (!码) return false;
    for (const std::uint8_t 类型 : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t 事件;
      std::memset(&事件, 0, sizeof 事件);
      事件.response_type = 类型;
      事件.detail = *码;
      事件.time = XCB_CURRENT_TIME;
      事件.root = 根_;
      事件.event = 窗口;
      事件.child = XCB_NONE;
      事件.same_screen = 1;
      事件.state = 状态;
      xcb_send_event(连接_.get(), 0, 窗口, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&事件));
    }
    xcb_flush(连接_.get());
    return true;
  }

  // Lower-case letters, digits and spaces.
  bool 输入(xcb_window_t 窗口, const std::string& 文本) {
    for (const char c : 文本)
      if (!按键(窗口, static_cast<unsigned char>(c))) return false;
    return true;
  }

  bool 按Ctrl(xcb_window_t 窗口, char 字母) {
    return 按键(窗口, static_cast<unsigned char>(字母), XCB_MOD_MASK_CONTROL);
  }

  // A left click at (x, y) in the window: the button pressed and released
  // there, as the X server reports a click to the window under the pointer.
  void 点击(xcb_window_t 窗口, std::int16_t x, std::int16_t y) {
    for (const std::uint8_t 类型 : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
      xcb_button_press_event_t 事件;
      std::memset(&事件, 0, sizeof 事件);
      事件.response_type = 类型;
      事件.detail = 1;  // the left button
      事件.time = XCB_CURRENT_TIME;
      事件.root = 根_;
      事件.event = 窗口;
      事件.child = XCB_NONE;
      事件.event_x = x;
      事件.event_y = y;
      事件.same_screen = 1;
      事件.state = 类型 == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
      xcb_send_event(连接_.get(), 0, 窗口, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&事件));
    }
    xcb_flush(连接_.get());
  }

  // How many pixels of the window's rectangle differ from its top left
  // one, the background: text drawn there shows as ink. -1 when the server
  // gives no image.
  int 墨迹(xcb_window_t 窗口, std::int16_t x, std::int16_t y, std::uint16_t 宽, std::uint16_t 高) {
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> 图(
        xcb_get_image_reply(连接_.get(), xcb_get_image(连接_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, 窗口, x, y, 宽, 高, ~0u),
                            nullptr),
        std::free);
    if (!图 || 图->depth < 24) return -1;
    const auto* const 像素 = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(图.get()));
    const int 个数 = xcb_get_image_data_length(图.get()) / 4;
    int 墨 = 0;
    for (int i = 0; i < 个数; ++i)
      if ((像素[i] & 0xffffffu) != (像素[0] & 0xffffffu)) ++墨;
    return 墨;
  }

  // What the title bar's close button asks of the window.
  void 请求关闭(xcb_window_t 窗口) {
    const xcb_atom_t 协议 = 原子("WM_PROTOCOLS");
    xcb_client_message_event_t 事件;
    std::memset(&事件, 0, sizeof 事件);
    事件.response_type = XCB_CLIENT_MESSAGE;
    事件.format = 32;
    事件.window = 窗口;
    事件.type = 协议;
    事件.data.data32[0] = 原子("WM_DELETE_WINDOW");
    事件.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(连接_.get(), 0, 窗口, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&事件));
    xcb_flush(连接_.get());
  }

 private:
  std::optional<xcb_keycode_t> 键码(std::uint32_t 键符) const {
    for (std::size_t i = 0; 每码符号数_ > 0 && i < 符号表_.size(); i += 每码符号数_)
      if (符号表_[i] == 键符) return static_cast<xcb_keycode_t>(最小码_ + i / 每码符号数_);
    return std::nullopt;
  }

  xcb_atom_t 原子(const char* 名称) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> 回复(
        xcb_intern_atom_reply(
            连接_.get(), xcb_intern_atom(连接_.get(), 0, static_cast<std::uint16_t>(std::strlen(名称)), 名称), nullptr),
        std::free);
    return 回复 ? 回复->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  }

  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> 连接_;
  xcb_window_t 根_ = XCB_NONE;
  xcb_keycode_t 最小码_ = 0;
  std::size_t 每码符号数_ = 0;
  std::vector<xcb_keysym_t> 符号表_;
  bool 可用_ = false;
};

// What the clipboard offers under this target, read by xclip.
QByteArray 剪贴板(const char* 目标) {
  QProcess xclip;
  xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                        QString::fromLatin1(目标), QStringLiteral("-o")});
  if (!xclip.waitForFinished(5000) || xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0) return {};
  return xclip.readAllStandardOutput();
}

std::string 读码(const QByteArray& png) {
  const QImage 图 = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
  if (图.isNull()) return {};
  std::vector<std::uint8_t> 像素;
  for (int y = 0; y < 图.height(); ++y) 像素.insert(像素.end(), 图.constScanLine(y), 图.constScanLine(y) + 图.width());
  const std::vector<std::string> 读出 = zbar_decode_gray(像素, 图.width(), 图.height());
  return 读出.size() == 1 ? 读出.front() : std::string();
}

// The window program on the test's X server, with its own settings and
// runtime folders, never the user's; closed as the title bar's button does.
class 真实窗口 : public testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "needs an X server: run it under xvfb-run";
    ASSERT_TRUE(x.可用()) << "cannot talk to the X server at " << qgetenv("DISPLAY").constData();
    QProcessEnvironment 环境 = QProcessEnvironment::systemEnvironment();
    环境.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    环境.insert(QStringLiteral("XDG_CONFIG_HOME"), 配置.path());
    环境.insert(QStringLiteral("XDG_RUNTIME_DIR"), 运行.path());
    程序.setProcessEnvironment(环境);
    程序.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    程序.start(QStringLiteral(QUORVANE_WINDOW), {});
    ASSERT_TRUE(程序.waitForStarted(10000));

    std::optional<xcb_window_t> 找到;
    for (const auto 截止 = 时钟::now() + 30s; !找到 && 时钟::now() < 截止; QThread::msleep(50)) {
      ASSERT_EQ(程序.state(), QProcess::Running) << "the window program ended";
      找到 = x.找窗口("Quorvane");
    }
    ASSERT_TRUE(找到) << "no window named Quorvane appeared";
    窗口 = *找到;
    x.聚焦(窗口);
    QThread::msleep(300);
  }

  void TearDown() override {
    if (程序.state() != QProcess::Running) return;
    x.请求关闭(窗口);
    ASSERT_TRUE(程序.waitForFinished(30000)) << "the window did not close";
    EXPECT_EQ(程序.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(程序.exitCode(), 0);
  }

  // Ctrl+C copies once the code is there; until then it is refused, so ask
  // again until the clipboard holds a PNG. Empty when it never does.
  QByteArray 复制的图片() {
    QByteArray png;
    for (const auto 截止 = 时钟::now() + 30s; png.isEmpty() && 时钟::now() < 截止; QThread::msleep(200)) {
      if (!x.按Ctrl(窗口, 'c')) break;
      QThread::msleep(100);
      png = 剪贴板("image/png");
    }
    return png;
  }

  // One connection for all the tests: an X server resets when its last
  // client leaves, and a test starting meanwhile could not connect.
  static X连接& 共享连接() {
    static X连接 连接;
    return 连接;
  }

  X连接& x = 共享连接();
  const QTemporaryDir 配置;
  const QTemporaryDir 运行;
  QProcess 程序;
  xcb_window_t 窗口 = XCB_NONE;
};

TEST_F(真实窗口, TypeEnterCopyAndTheClipboardImageScans) {
  // The keyword box has the focus when the window opens: replace its text.
  ASSERT_TRUE(x.按Ctrl(窗口, 'a'));
  ASSERT_TRUE(x.输入(窗口, "rain boots 42"));
  ASSERT_TRUE(x.按键(窗口, 回车));

  const std::string 期望 = "http://m.example.com/search_result.html?search_key=rain boots 42&gid=这里输入宝贝ID";
  const QByteArray png = 复制的图片();
  ASSERT_FALSE(png.isEmpty()) << "the clipboard never held a PNG";
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  EXPECT_EQ(读码(png), 期望);
  EXPECT_EQ(剪贴板("UTF8_STRING").toStdString(), 期望);
}

// The strip right of the host, under the button row: where the sentence
// about the example host (right-aligned, in the host's place while shown)
// and its button "设置…" are.
constexpr std::int16_t 句左 = 202, 句上 = 611;
constexpr std::uint16_t 句宽 = 302, 句高 = 27;

// A fresh window says the codes open the example host; Ctrl+, opens the
// settings, where the host field is ready for typing; once a host is set
// the sentence goes, and the next code opens that host.
TEST_F(真实窗口, TheExampleHostIsSaidUntilAHostIsSet) {
  int 之前 = -1;
  for (const auto 截止 = 时钟::now() + 10s; 之前 <= 0 && 时钟::now() < 截止; QThread::msleep(100))
    之前 = x.墨迹(窗口, 句左, 句上, 句宽, 句高);
  ASSERT_GT(之前, 0) << "no sentence under the button row";

  ASSERT_TRUE(x.按Ctrl(窗口, ','));
  std::optional<xcb_window_t> 设置;
  for (const auto 截止 = 时钟::now() + 10s; !设置 && 时钟::now() < 截止; QThread::msleep(50)) 设置 = x.找窗口("设置");
  ASSERT_TRUE(设置) << "Ctrl+, opened no settings dialog";
  x.聚焦(*设置);
  QThread::msleep(300);
  ASSERT_TRUE(x.输入(*设置, "m.shop.test"));
  ASSERT_TRUE(x.按键(*设置, 回车));
  for (const auto 截止 = 时钟::now() + 10s; x.找窗口("设置") && 时钟::now() < 截止;) QThread::msleep(50);
  ASSERT_FALSE(x.找窗口("设置")) << "the settings dialog did not close";

  int 之后 = -1;
  for (const auto 截止 = 时钟::now() + 10s; 之后 != 0 && 时钟::now() < 截止; QThread::msleep(100))
    之后 = x.墨迹(窗口, 句左, 句上, 句宽, 句高);
  EXPECT_EQ(之后, 0) << "the sentence stayed";

  x.聚焦(窗口);
  QThread::msleep(300);
  ASSERT_TRUE(x.按键(窗口, 回车));
  // The keyword box has the focus and its starter text selected: Ctrl+C
  // still copies the code, not that text.
  const std::string 期望 = "http://m.shop.test/search_result.html?search_key=这里填关键词&gid=这里输入宝贝ID";
  const QByteArray png = 复制的图片();
  ASSERT_FALSE(png.isEmpty()) << "the clipboard never held a PNG";
  EXPECT_EQ(读码(png), 期望);
}

// A seller clicks into a box and types: the starter text goes, whether the
// box had the focus already (the keyword box, when the window opens) or
// takes it with the click (the ID box). Spaces typed around the ID go too.
TEST_F(真实窗口, TheFirstClickSelectsTheStarterTextSoTypingReplacesIt) {
  x.点击(窗口, 120, 26);  // inside the keyword box, after its text
  QThread::msleep(200);
  ASSERT_TRUE(x.输入(窗口, "boots"));
  QThread::msleep(800);   // no double click with the first
  x.点击(窗口, 120, 58);  // inside the ID box
  QThread::msleep(200);
  ASSERT_TRUE(x.输入(窗口, " 600123 "));
  ASSERT_TRUE(x.按键(窗口, 回车));

  const std::string 期望 = "http://m.example.com/search_result.html?search_key=boots&gid=600123";
  const QByteArray png = 复制的图片();
  ASSERT_FALSE(png.isEmpty()) << "the clipboard never held a PNG";
  EXPECT_EQ(读码(png), 期望);
  EXPECT_EQ(剪贴板("UTF8_STRING").toStdString(), 期望);
}

}  // namespace
