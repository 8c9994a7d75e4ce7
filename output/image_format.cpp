#include "output/image_format.h"

#include <string>

namespace output {

std::string_view extension_of(image_format format) noexcept {
  switch (format) {
    case image_format::bmp: return ".bmp";
    case image_format::png: return ".png";
    case image_format::svg: return ".svg";
    case image_format::pdf: return ".pdf";
  }
  return "";
}

std::optional<image_format> format_from_name(std::string_view name) {
  std::string n(name);
  for (char& c : n) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (n == "bmp") return image_format::bmp;
  if (n == "png") return image_format::png;
  if (n == "svg") return image_format::svg;
  if (n == "pdf") return image_format::pdf;
  return std::nullopt;
}

std::optional<image_format> format_from_path(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::nullopt;
  return format_from_name(path.substr(dot + 1));
}

}  // namespace output
