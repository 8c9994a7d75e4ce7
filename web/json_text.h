#pragma once
// A JSON object written field by field: how the glue hands its findings to
// the page's JavaScript in one string.

#include <cstdint>
#include <string>
#include <string_view>

namespace web {

// A JSON string literal of UTF-8 text, quotes included.
std::string json_string(std::string_view utf8);

class json_object {
 public:
  json_object& add(std::string_view key, std::string_view text);
  json_object& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
  json_object& add(std::string_view key, std::int64_t number);
  // Millimetres and the like: six significant digits.
  json_object& add(std::string_view key, double number);
  json_object& add(std::string_view key, bool value);
  // A value already written as JSON (an object or an array).
  json_object& add_json(std::string_view key, std::string_view json);
  std::string text() const { return body_ + "}"; }

 private:
  void key(std::string_view name);
  std::string body_ = "{";
};

}  // namespace web
