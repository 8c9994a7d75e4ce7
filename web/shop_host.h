#pragma once
// The shop's host as the page's settings give it: the text typed ("" for
// the built-in example host) and the scheme chosen where the text names none.

#include <string_view>

#include "address/request.h"

namespace web {

struct shop_host {
  主机解析结果 parsed;   // its 地址 carries the scheme chosen
  bool example = false;  // nothing typed: the example host
};

shop_host read_shop_host(std::string_view typed, bool https);

}  // namespace web
