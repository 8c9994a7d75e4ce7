#pragma once
// Sheets of labels: the page, the grid of labels on it and its margins, as
// built-in templates for common A4 label stock or as given for a custom
// sheet, checked to fit the page before anything is made.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "print/label_layout.h"
#include "print/print_abi.h"

namespace output {

inline constexpr double a4_width = 210;
inline constexpr double a4_height = 297;

struct sheet_template {
  std::string name;
  double page_width = a4_width;
  double page_height = a4_height;
  std::int32_t columns = 1;
  std::int32_t rows = 1;
  double label_width = 0;
  double label_height = 0;
  double top = 0;     // page edge to the first row
  double left = 0;    // page edge to the first column
  double gap_x = 0;   // between columns
  double gap_y = 0;   // between rows
  std::string stock;  // what it is for, in --help
  // A roll of single labels: one label a page, the page the label's size;
  // the printer skips the gap between labels (it senses it, or is told).
  bool roll = false;
  double roll_gap = 0;

  std::size_t labels_per_page() const noexcept { return static_cast<std::size_t>(columns) * rows; }
};

// a4-3x8, a4-3x7 and a4-2x5, and rolls of 40x30, 50x30, 60x40, 70x50 and
// 100x50 mm labels (roll-50x30).
const std::vector<sheet_template>& builtin_sheets();
std::optional<sheet_template> builtin_sheet(std::string_view name);

// A custom sheet on A4 from the texts of --grid (CxR), --label (WxH, in
// mm, "mm" optional) and --margins (T,L or T,L,gapX,gapY in mm).
// option_error with a text that follows the option's name.
std::int32_t parse_grid(std::string_view text, std::int32_t& rows);
void parse_label_size(std::string_view text, double& width, double& height);
void parse_margins(std::string_view text, sheet_template& sheet);

// A roll of labels of width x height mm with gap mm between them (--sheet
// roll, --label, --gap); option_error for a gap that is not 0 to
// largest_roll_gap mm.
inline constexpr double largest_roll_gap = 30;
sheet_template roll_of(double width, double height, std::string_view gap);

// option_error when the labels do not fit on the page.
void check_sheet(const sheet_template& sheet);

// The label at index (from 0, row by row) of a page.
mm_box label_box(const sheet_template& sheet, std::size_t index);

// Thin lines in the page's margins along every edge of the labels, for
// cutting plain paper; none where a margin has no room for them.
std::vector<qv_line> cut_marks(const sheet_template& sheet);

}  // namespace output
