#include "web/json_text.h"

#include <cstdio>

namespace web {

std::string json_string(std::string_view utf8) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : utf8) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20) {
      out += "\\u00";
      out += hex[b >> 4];
      out += hex[b & 0x0F];
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

void json_object::key(std::string_view name) {
  if (body_.size() > 1) body_ += ',';
  body_ += json_string(name);
  body_ += ':';
}

json_object& json_object::add(std::string_view name, std::string_view text) {
  key(name);
  body_ += json_string(text);
  return *this;
}

json_object& json_object::add(std::string_view name, double number) {
  key(name);
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%.6g", number);
  body_.append(text, static_cast<std::size_t>(n));
  return *this;
}

json_object& json_object::add(std::string_view name, std::int64_t number) {
  key(name);
  body_ += std::to_string(number);
  return *this;
}

json_object& json_object::add(std::string_view name, bool value) {
  key(name);
  body_ += value ? "true" : "false";
  return *this;
}

json_object& json_object::add_json(std::string_view name, std::string_view json) {
  key(name);
  body_ += json;
  return *this;
}

}  // namespace web
