#pragma once
// What the 创建二维码 fuzz targets share: one call drawn from the fuzz
// input, what the rules say that call must give (worked out here from the
// rules, not from the code), and the checks of the symbol record.
//
// Input layout (FuzzedDataProvider): a flag byte; bit 0 a level (one of
// LMQHlmqh, or now and then up to four arbitrary bytes), bit 1 a width,
// bit 2 a height, bits 3 and 4 both set asks the decoding target to read
// the image back, bits 5 to 7 all set a large size; then the content, the
// remaining bytes. Both targets read the same layout, so they share seeds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "containers/byte_array.h"
#include "tables/error_correction_level.h"

namespace fuzz {

// Starts the module for the whole run and turns failure reports into
// exceptions that 调用 catches; for LLVMFuzzerInitialize.
void 启动();

enum class 模式 { 数字, 字母数字, 字节 };

struct 请求 {
  std::string 内容;
  std::optional<std::string> 级别;
  std::optional<std::int64_t> 宽度;
  std::optional<std::int32_t> 高度;
  bool 解码 = false;
  bool 大尺寸 = false;
};

// Sizes are drawn from -2 to 小上限, or, when the flags ask for a large
// size, to 大上限.
请求 读请求(const std::uint8_t* data, std::size_t size, std::int32_t 小上限, std::int64_t 大上限);

struct 期望失败 {
  std::string_view 来源;
  std::string_view 方法;
  std::string_view 信息;
};

struct 期望 {
  std::optional<期望失败> 失败;
  const 容错级别类* 级别 = nullptr;
  模式 m = 模式::字节;
  std::optional<std::string> utf8;  // the content as byte mode carries it
  std::int64_t 数据字节 = 0;        // bytes the data bits take, without the header
  std::int32_t 宽 = 100;            // the image size the call must give
  std::int32_t 高 = 100;
};

期望 推算(const 请求& r);

// Calls 创建二维码 with the request. Gives the BMP when the call succeeds
// as expected, nothing when it reports exactly the expected failure, and
// aborts with a message on anything else.
std::optional<字节集> 调用(const 请求& r, const 期望& e);

// The shared record against the rules: mode, level, the smallest version
// with room for the data bytes plus 3, codeword counts, mask, matrix size
// and cells, and, module by module, the finder, separator and timing
// patterns, the dark module and both copies of the format and version
// information.
void 检查记录(const 期望& e);

// Where the record's symbol lies in an image of this size by the scaling
// rule: the whole-number factor m that fits the symbol with its two-module
// quiet zone, and the symbol's left and top offset in pixels.
struct 布局 {
  std::int32_t m = 1;
  std::int32_t 左 = 0;
  std::int32_t 上 = 0;
};
布局 推算布局(std::int32_t 符号边长, std::int32_t 宽, std::int32_t 高);

// The BMP's size, its header and the zero padding of every row; gives the
// row size S.
std::int64_t 检查位图格式(const 字节集& bmp, std::int32_t 宽, std::int32_t 高);

// Stops the run with a message (libFuzzer keeps the input as a crash).
[[noreturn]] void 不符(const char* what, const std::string& detail = {});

// The request in words, enough to rebuild it from a CI log.
std::string 描述(const 请求& r);

}  // namespace fuzz
