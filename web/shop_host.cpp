#include "web/shop_host.h"

namespace web {

shop_host read_shop_host(std::string_view typed, bool https) {
  shop_host out;
  out.example = typed.find_first_not_of(" \t\r\n") == std::string_view::npos;
  out.parsed = 解析主机(out.example ? 默认主机 : typed);
  if (out.parsed.地址 && !out.parsed.地址->方案已写明) out.parsed.地址->方案 = https ? 网址方案::https : 网址方案::http;
  return out;
}

}  // namespace web
