#include "qrcode/bitmap.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t 头部大小 = 54;

void 写16位(std::uint8_t* p, std::uint32_t 值) noexcept {
  p[0] = static_cast<std::uint8_t>(值);
  p[1] = static_cast<std::uint8_t>(值 >> 8);
}

void 写32位(std::uint8_t* p, std::uint32_t 值) noexcept {
  写16位(p, 值);
  写16位(p + 2, 值 >> 16);
}

}  // namespace

std::int64_t 位图行字节数(std::int64_t 宽度) noexcept { return (宽度 * 24 + 31) / 32 * 4; }

// Room for all of the file, so the rows are appended without first being zeroed.
void 开始位图文件(字节集& 文件, std::int32_t 宽度, std::int32_t 高度) {
  const auto 文件大小 = static_cast<std::size_t>(位图文件大小(宽度, 高度));
  文件.clear();
  文件.reserve(文件大小);
  std::uint8_t 头[头部大小] = {};
  头[0] = 'B';
  头[1] = 'M';
  写32位(头 + 2, static_cast<std::uint32_t>(文件大小));
  写32位(头 + 10, 头部大小);
  写32位(头 + 14, 40);
  写32位(头 + 18, static_cast<std::uint32_t>(宽度));
  写32位(头 + 22, static_cast<std::uint32_t>(高度));
  写16位(头 + 26, 1);
  写16位(头 + 28, 24);
  文件.insert(文件.end(), 头, 头 + 头部大小);
}

namespace {

// One stored row: blue, green, red a pixel, then the zero padding.
class 像素行 {
 public:
  explicit 像素行(std::int32_t 宽度)
      : 像素字节数_(static_cast<std::size_t>(宽度) * 3), 字节_(static_cast<std::size_t>(位图行字节数(宽度)), 0) {}

  void 全白() noexcept { std::memset(字节_.data(), 255, 像素字节数_); }
  void 涂黑(std::int32_t 开始, std::int32_t 结束) noexcept {
    std::memset(字节_.data() + static_cast<std::size_t>(开始) * 3, 0, static_cast<std::size_t>(结束 - 开始) * 3);
  }
  std::uint8_t* 像素() noexcept { return 字节_.data(); }
  void 追加到(字节集& 文件) const { 文件.insert(文件.end(), 字节_.begin(), 字节_.end()); }

 private:
  std::size_t 像素字节数_;
  字节集 字节_;
};

}  // namespace

std::int64_t 位图文件大小(std::int64_t 宽度, std::int64_t 高度) noexcept {
  return static_cast<std::int64_t>(头部大小) + 位图行字节数(宽度) * 高度;
}

void 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区, 字节集& 文件) {
  开始位图文件(文件, 宽度, 高度);
  const 符号布局 布局 = 布置符号(符号.取宽度(), 符号.取高度(), 宽度, 高度, 静区);
  像素行 行(宽度);
  std::int32_t 所示模块行 = -2;  // none made yet
  for (std::int32_t y = 高度 - 1; y >= 0; --y) {
    const std::int32_t 模块行 = 图像行的模块行(布局, 符号.取高度(), y);
    if (模块行 != 所示模块行) {
      行.全白();
      if (模块行 >= 0)
        遍历暗段(符号, 模块行, 布局, 宽度, [&](std::int32_t 开始, std::int32_t 结束) { 行.涂黑(开始, 结束); });
      所示模块行 = 模块行;
    }
    行.追加到(文件);
  }
}

字节集 符号到位图(const 字节矩阵类& 符号, std::int32_t 宽度, std::int32_t 高度, std::int32_t 静区) {
  字节集 文件;
  符号到位图(符号, 宽度, 高度, 静区, 文件);
  return 文件;
}
