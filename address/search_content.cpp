#include "address/search_content.h"

#include "output/error.h"
#include "address/request.h"

namespace output {

namespace {

std::string escaped(std::string_view text, std::string_view what) {
  std::optional<std::string> out = 百分号编码(text);
  if (!out) throw error({.what = findings::kind::text_not_escapable, .part = std::string(what)});
  return std::move(*out);
}

}  // namespace

std::string search_content(std::string_view prefix, std::string_view keyword, std::string_view gid, bool escape) {
  return search_content(prefix, keyword, 宝贝ID键, gid, escape);
}

std::string search_content(std::string_view prefix, std::string_view keyword, std::string_view key,
                           std::string_view gid, bool escape) {
  if (!escape) return 组装请求内容(prefix, keyword, key, gid);
  return 组装请求内容(prefix, escaped(keyword, "the keyword"), key, escaped(gid, "the item ID"));
}

}  // namespace output
