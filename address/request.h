#pragma once
// The text a request encodes: the shop's mobile search address, the
// keyword, the item-ID key and the item ID. The window and the command-line
// tool build it the same way, and share the checks of the shop's host and
// the escaping of the keyword and the ID. All texts are GBK.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "findings/finding.h"

inline constexpr std::string_view 默认主机 = "m.example.com";
inline constexpr std::string_view 宝贝ID键 = "&gid=";

enum class 网址方案 { http, https };

// A host that passed 解析主机: a DNS name, an IPv4 address or a bracketed
// IPv6 address, with its port when one was given ("shop.example.com",
// "192.0.2.7:8080", "[2001:db8::1]").
struct 主机地址 {
  网址方案 方案 = 网址方案::http;
  std::string 主机{默认主机};
  // The input began with "http://" or "https://"; otherwise 方案 is http.
  bool 方案已写明 = false;

  friend bool operator==(const 主机地址&, const 主机地址&) = default;
};

// Why a host is refused. The front ends word the message.
enum class 主机问题 {
  空,          // nothing but spaces, or only a scheme
  方案不支持,  // "ftp://..." and the like: only http and https
  含用户信息,  // "user@host"
  含路径,      // "/", "?", "#" or "\" after the host (one trailing "/" is allowed)
  含空白,      // a space, tab or line break inside
  端口无效,    // ":" without 1 to 65535 after it
  名称无效,    // not letters, digits, "-" and "." in labels of 1 to 63 (non-ASCII included)
  IPv4无效,    // all digits and dots, but not four numbers 0 to 255
  IPv6无效,    // a colon address without brackets, or not a valid one inside them
};

// The problem as a finding the front ends word.
findings::kind 问题种类(主机问题 问题);

struct 主机解析结果 {
  std::optional<主机地址> 地址;  // set when the host is accepted
  主机问题 问题 = 主机问题::空;  // meaningful only when 地址 is not set
};

// Reads "host", "http://host" or "https://host" (scheme in any case),
// optionally with ":port" and one trailing "/"; spaces around it are
// ignored. Nothing else is accepted: no path, query, user info or spaces.
主机解析结果 解析主机(std::string_view 输入);

// "http://<host>/search_result.html?search_key="
std::string 搜索前缀(std::string_view 主机 = 默认主机);
// The same with the host's scheme: "https://<host>/search_result.html?search_key=".
std::string 搜索前缀(const 主机地址& 地址);

// Nothing is escaped or trimmed: "&", "#", spaces and Chinese text go in as typed.
std::string 组装请求内容(std::string_view 前缀, std::string_view 关键词, std::string_view 键, std::string_view 宝贝ID);

// The UTF-8 form of a GBK text, percent-encoded (RFC 3986): every byte but
// the unreserved A-Z a-z 0-9 - . _ ~ becomes "%XX" (upper-case hex).
// Nothing when the text is not valid GBK.
std::optional<std::string> 百分号编码(std::string_view 文本);

// A character of a keyword or ID that changes the address when it goes in
// unescaped: '#' ends the address (what follows, the ID too, never reaches
// the shop), '&' starts a new parameter, '+' is read as a space, '%' starts
// an escape; a space may end the address for a scanner that looks for one.
struct 改变地址的字符 {
  char 字符;
  std::size_t 字节位置;  // in the GBK text

  friend bool operator==(const 改变地址的字符&, const 改变地址的字符&) = default;
};

// Every such character in the text, in order. Spaces count only when asked
// for: the window leaves them alone, the command line warns about them.
std::vector<改变地址的字符> 查找改变地址的字符(std::string_view 文本, bool 含空格 = false);
