#pragma once
// The file formats, and how a file name or a format name picks one.

#include <optional>
#include <string_view>

namespace output {

enum class image_format { bmp, png, svg, pdf };

// The file extension of a format, with its dot.
std::string_view extension_of(image_format format) noexcept;

// "bmp", "png", "svg" or "pdf" in any case.
std::optional<image_format> format_from_name(std::string_view name);

// ".bmp", ".png", ".svg" or ".pdf" in any case at the end of the last path part.
std::optional<image_format> format_from_path(std::string_view path);

}  // namespace output
