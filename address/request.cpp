#include "address/request.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>

#include "platform/encoding.h"
#include "platform/text.h"

namespace {

constexpr std::string_view 检索路径 = "/search_result.html?search_key=";

bool 是空白(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool 是字母(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool 是数字(char c) { return c >= '0' && c <= '9'; }

std::string_view 去掉两端空白(std::string_view s) {
  while (!s.empty() && 是空白(s.front())) s.remove_prefix(1);
  while (!s.empty() && 是空白(s.back())) s.remove_suffix(1);
  return s;
}

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ).
bool 是方案名(std::string_view s) {
  if (s.empty() || !是字母(s.front())) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return 是字母(c) || 是数字(c) || c == '+' || c == '-' || c == '.'; });
}

bool 是有效端口(std::string_view s) {
  if (s.empty() || s.size() > 5 || !std::all_of(s.begin(), s.end(), 是数字)) return false;
  std::int32_t 值 = 0;
  for (const char c : s) 值 = 值 * 10 + (c - '0');
  return 值 >= 1 && 值 <= 65535;
}

bool 是地址(int 族, std::string_view s) {
  unsigned char 缓冲[16];
  return inet_pton(族, std::string(s).c_str(), 缓冲) == 1;
}

// A DNS label: 1 to 63 letters, digits and inner hyphens.
bool 是名称标签(std::string_view s) {
  if (s.empty() || s.size() > 63 || s.front() == '-' || s.back() == '-') return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return 是字母(c) || 是数字(c) || c == '-'; });
}

std::optional<主机问题> 检查主机名(std::string_view 名) {
  if (名.empty()) return 主机问题::空;
  // A name made of digits and dots is read as an IPv4 address by browsers.
  if (std::all_of(名.begin(), 名.end(), [](char c) { return 是数字(c) || c == '.'; })) {
    if (是地址(AF_INET, 名)) return std::nullopt;
    return 主机问题::IPv4无效;
  }
  if (名.size() > 253) return 主机问题::名称无效;
  std::string_view 最后标签;
  for (std::string_view 余 = 名;;) {
    const std::size_t 点 = 余.find('.');
    const std::string_view 标签 = 余.substr(0, 点);
    if (!是名称标签(标签)) return 主机问题::名称无效;
    最后标签 = 标签;
    if (点 == std::string_view::npos) break;
    余.remove_prefix(点 + 1);
  }
  if (std::all_of(最后标签.begin(), 最后标签.end(), 是数字)) return 主机问题::名称无效;
  return std::nullopt;
}

主机解析结果 拒绝(主机问题 问题) { return {std::nullopt, 问题}; }

}  // namespace

findings::kind 问题种类(主机问题 问题) {
  switch (问题) {
    case 主机问题::空: return findings::kind::host_empty;
    case 主机问题::方案不支持: return findings::kind::host_scheme;
    case 主机问题::含用户信息: return findings::kind::host_user;
    case 主机问题::含路径: return findings::kind::host_path;
    case 主机问题::含空白: return findings::kind::host_space;
    case 主机问题::端口无效: return findings::kind::host_port;
    case 主机问题::名称无效: return findings::kind::host_name;
    case 主机问题::IPv4无效: return findings::kind::host_ipv4;
    case 主机问题::IPv6无效: return findings::kind::host_ipv6;
  }
  return findings::kind::host_empty;
}

主机解析结果 解析主机(std::string_view 输入) {
  std::string_view s = 去掉两端空白(输入);
  主机地址 地址;
  if (const std::size_t p = s.find("://"); p != std::string_view::npos && 是方案名(s.substr(0, p))) {
    const std::string 方案 = platform::to_upper(s.substr(0, p));
    if (方案 == "HTTP") {
      地址.方案 = 网址方案::http;
    } else if (方案 == "HTTPS") {
      地址.方案 = 网址方案::https;
    } else {
      return 拒绝(主机问题::方案不支持);
    }
    地址.方案已写明 = true;
    s.remove_prefix(p + 3);
  }
  // "https://shop.example.com/" as copied from a browser's address bar.
  if (!s.empty() && s.back() == '/') s.remove_suffix(1);
  if (s.empty()) return 拒绝(主机问题::空);
  if (std::any_of(s.begin(), s.end(), 是空白)) return 拒绝(主机问题::含空白);
  if (s.find('@') != std::string_view::npos) return 拒绝(主机问题::含用户信息);
  if (s.find_first_of("/?#\\") != std::string_view::npos) return 拒绝(主机问题::含路径);

  std::optional<std::string_view> 端口;
  if (s.front() == '[') {
    const std::size_t 闭 = s.find(']');
    if (闭 == std::string_view::npos || !是地址(AF_INET6, s.substr(1, 闭 - 1))) return 拒绝(主机问题::IPv6无效);
    const std::string_view 余 = s.substr(闭 + 1);
    if (!余.empty()) {
      if (余.front() != ':') return 拒绝(主机问题::IPv6无效);
      端口 = 余.substr(1);
    }
  } else {
    const std::size_t 冒号 = s.find(':');
    if (冒号 != std::string_view::npos && s.find(':', 冒号 + 1) != std::string_view::npos)
      return 拒绝(主机问题::IPv6无效);
    if (冒号 != std::string_view::npos) 端口 = s.substr(冒号 + 1);
    if (const std::optional<主机问题> 问题 = 检查主机名(s.substr(0, 冒号))) return 拒绝(*问题);
  }
  if (端口 && !是有效端口(*端口)) return 拒绝(主机问题::端口无效);

  地址.主机 = std::string(s);
  return {std::move(地址), 主机问题::空};
}

std::string 搜索前缀(std::string_view 主机) { return 搜索前缀(主机地址{网址方案::http, std::string(主机), false}); }

std::string 搜索前缀(const 主机地址& 地址) {
  const std::string_view 方案 = 地址.方案 == 网址方案::https ? "https://" : "http://";
  std::string 前缀;
  前缀.reserve(方案.size() + 地址.主机.size() + 检索路径.size());
  前缀 += 方案;
  前缀 += 地址.主机;
  前缀 += 检索路径;
  return 前缀;
}

std::string 组装请求内容(std::string_view 前缀, std::string_view 关键词, std::string_view 键, std::string_view 宝贝ID) {
  std::string 内容;
  内容.reserve(前缀.size() + 关键词.size() + 键.size() + 宝贝ID.size());
  内容 += 前缀;
  内容 += 关键词;
  内容 += 键;
  内容 += 宝贝ID;
  return 内容;
}

std::optional<std::string> 百分号编码(std::string_view 文本) {
  const std::optional<std::string> utf8 = platform::gbk_to_utf8(文本);
  if (!utf8) return std::nullopt;
  constexpr std::string_view 十六进制 = "0123456789ABCDEF";
  std::string 结果;
  结果.reserve(utf8->size() * 3);
  for (const char c : *utf8) {
    if (是字母(c) || 是数字(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      结果 += c;
    } else {
      const auto b = static_cast<unsigned char>(c);
      结果 += '%';
      结果 += 十六进制[b >> 4];
      结果 += 十六进制[b & 0x0F];
    }
  }
  return 结果;
}

std::vector<改变地址的字符> 查找改变地址的字符(std::string_view 文本, bool 含空格) {
  std::vector<改变地址的字符> 结果;
  for (std::size_t i = 0; i < 文本.size();) {
    // The trail byte of a double-byte character is never one of these.
    if (platform::starts_double_byte(文本, i)) {
      i += 2;
      continue;
    }
    const char c = 文本[i];
    if (c == '#' || c == '&' || c == '+' || c == '%' || (含空格 && c == ' ')) 结果.push_back({c, i});
    ++i;
  }
  return 结果;
}
