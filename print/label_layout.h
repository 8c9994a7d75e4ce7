#pragma once
// Where a code and its caption go on a label: the code as large as the
// label allows with its quiet zone, the caption beside it (landscape
// labels) or under it, whichever leaves the larger code. Plain geometry in
// millimetres, so that a label that cannot hold a code is refused before
// anything is drawn or written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// A rectangle in millimetres from the page's (or label's) top left.
struct mm_box {
  double x = 0, y = 0, width = 0, height = 0;
};

// Under this a printed module is refused: two dots of a 203-dpi label
// printer, the coarsest printers sellers put labels through.
inline constexpr double smallest_printed_module_mm = 0.25;
// The smallest symbol (version 1) has this many modules across.
inline constexpr std::int32_t smallest_symbol_modules = 21;

enum class caption_choice { none, keyword, gid, both };

// "none", "keyword", "gid" or "both".
std::optional<caption_choice> caption_from_name(std::string_view name);

// The caption's lines, top to bottom: the item's own caption (a list's
// caption column) or else the keyword, then the item ID, as the choice
// asks. Line breaks and tabs become spaces: a caption line is one line.
std::vector<std::string> caption_lines(caption_choice choice, std::string_view keyword, std::string_view gid,
                                       const std::optional<std::string>& caption = std::nullopt);

struct label_frame {
  mm_box label;
  mm_box code;                // a square, quiet zone included
  std::vector<mm_box> lines;  // one box a caption line, top to bottom
  bool centred = false;       // caption lines centred under the code, else beside it
  double font_pt = 0;         // the caption's size
};

// Lays out a label with room for caption_lines lines. padded keeps an inner
// margin (labels, which printers and cutters place within a millimetre or
// so); a page of one code without caption has none. option_error, naming
// the label's size, when the room left for the code cannot hold the
// smallest code with its quiet zone at smallest_printed_module_mm.
label_frame lay_out_label(const mm_box& label, std::size_t caption_lines, std::int32_t quiet_zone, bool padded);

// The size of a module of a symbol modules across in the frame's code.
double module_mm(const label_frame& frame, std::int32_t modules, std::int32_t quiet_zone) noexcept;

// The same, or error when it is under smallest_printed_module_mm, naming
// the room (what: "code", "size" or "label"; size: its mm, "70x37") and
// the code.
double printed_module_mm(const label_frame& frame, std::int32_t modules, std::int32_t quiet_zone, std::int32_t version,
                         std::string_view what, std::string size);

// "70x37", in millimetres
std::string mm_size_text(double width, double height);

}  // namespace output
