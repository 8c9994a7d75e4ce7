// The shop address for the page: the host check, the search address and
// the characters that change it, from the same code as the desktop's.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "address/address_characters.h"
#include "address/request.h"
#include "address/search_content.h"
#include "batch/row_step.h"
#include "output/error.h"
#include "web/json_text.h"
#include "wording/say.h"
#include "web/shop_host.h"

namespace {

std::string last;

std::string_view problem_name(主机问题 problem) {
  switch (problem) {
    case 主机问题::空: return "empty";
    case 主机问题::方案不支持: return "scheme";
    case 主机问题::含用户信息: return "userinfo";
    case 主机问题::含路径: return "path";
    case 主机问题::含空白: return "whitespace";
    case 主机问题::端口无效: return "port";
    case 主机问题::名称无效: return "name";
    case 主机问题::IPv4无效: return "ipv4";
    case 主机问题::IPv6无效: return "ipv6";
  }
  return "";
}

std::string view(const char* text, std::int32_t length) { return std::string(text, static_cast<std::size_t>(length)); }

std::string warnings_json(std::string_view keyword, std::string_view gid) {
  std::string out = "[";
  for (const output::address_character& c : output::address_characters(keyword, gid)) {
    if (out.size() > 1) out += ',';
    out += web::json_object()
               .add("character", std::string(1, static_cast<char>(c.character)))  // ASCII: #, &, +, %, space
               .add("field", c.field == output::item_field::keyword ? "keyword" : "gid")
               .add("text", wording::chinese(output::character_finding(c)))
               .text();
  }
  return out + "]";
}

}  // namespace

extern "C" {

// host: as the seller typed it, "" for none (the built-in example host);
// https: the scheme when the host does not name one. Returns
// {"host":{"ok":true,"name","https","schemeGiven","example"} or {"ok":false,"problem","text"},
//  "prefix","content","warnings":[{"character","field","text"}]}; prefix and
// content only with an accepted host, warnings only without escaping.
EMSCRIPTEN_KEEPALIVE const char* quorvane_address(const char* host, std::int32_t host_length, std::int32_t https,
                                                  std::int32_t escape, const char* keyword, std::int32_t keyword_length,
                                                  const char* gid, std::int32_t gid_length) {
  const std::string host_text = view(host, host_length);
  const std::string keyword_text = view(keyword, keyword_length);
  const std::string gid_text = view(gid, gid_length);
  const web::shop_host host_read = web::read_shop_host(host_text, https != 0);
  const 主机解析结果& parsed = host_read.parsed;

  web::json_object out;
  if (!parsed.地址) {
    out.add_json("host", web::json_object()
                             .add("ok", false)
                             .add("problem", problem_name(parsed.问题))
                             .add("text", wording::chinese({.what = 问题种类(parsed.问题)}))
                             .text());
  } else {
    const 主机地址& address = *parsed.地址;
    out.add_json("host", web::json_object()
                             .add("ok", true)
                             .add("name", address.主机)
                             .add("https", address.方案 == 网址方案::https)
                             .add("schemeGiven", address.方案已写明)
                             .add("example", host_read.example)
                             .text());
    const std::string prefix = 搜索前缀(address);
    out.add("prefix", prefix);
    try {
      out.add("content", output::search_content(prefix, keyword_text, gid_text, escape != 0));
    } catch (const output::error& e) {
      out.add("error", wording::chinese(e.found()));
    }
  }
  out.add_json("warnings", escape != 0 ? "[]" : warnings_json(keyword_text, gid_text));
  last = out.text();
  return last.c_str();
}

}  // extern "C"
