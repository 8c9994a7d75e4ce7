#include "print/sheet_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "output/error.h"
#include "output/physical_size.h"

namespace output {

namespace {

constexpr std::int32_t most_labels_a_side = 100;
constexpr double tolerance = 1e-6;  // figures given to a hundredth of a millimetre
// Cut marks stop this far from the labels (so a slightly shifted print
// leaves no line on a card) and are at most this long.
constexpr double mark_offset = 1;
constexpr double mark_length = 5;

// A number of millimetres: digits with at most one decimal point.
std::optional<double> millimetres(std::string_view text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  std::size_t points = 0;
  for (const char c : text) {
    if (c == '.') {
      ++points;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  if (points > 1 || text.front() == '.') return std::nullopt;
  return decimal_value(text);
}

std::optional<std::int32_t> count(std::string_view text) {
  std::int32_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || text.front() == '-' || ec != std::errc{} || end != text.data() + text.size() || n < 1 ||
      n > most_labels_a_side)
    return std::nullopt;
  return n;
}

}  // namespace

const std::vector<sheet_template>& builtin_sheets() {
  // Edge to edge or centred on the page, as the stock is cut: 3 x 70 mm
  // fill the 210 mm across and 8 x 37 mm leave 1 mm, split top and bottom
  // (Avery Zweckform 3474 and its like); 63.5 x 38.1 mm at a pitch of
  // 66.04 mm across (Avery L7160 and its like), centred; business cards of
  // 85 x 54 mm with 10 mm between the columns, centred (Avery C32011 and
  // its like).
  // Rolls: the sizes thermal label printers take most, with the 2 mm gap
  // of most such rolls.
  static const std::vector<sheet_template> sheets = [] {
    std::vector<sheet_template> all{
        {"a4-3x8", a4_width, a4_height, 3, 8, 70, 37, 0.5, 0, 0, 0, "A4, 24 labels of 70x37 mm"},
        {"a4-3x7", a4_width, a4_height, 3, 7, 63.5, 38.1, 15.15, 7.21, 2.54, 0, "A4, 21 labels of 63.5x38.1 mm"},
        {"a4-2x5", a4_width, a4_height, 2, 5, 85, 54, 13.5, 15, 10, 0, "A4, 10 business cards of 85x54 mm"},
    };
    for (const auto& [w, h] : {std::pair{40, 30}, {50, 30}, {60, 40}, {70, 50}, {100, 50}}) {
      sheet_template roll = roll_of(w, h, "2");
      roll.name = "roll-" + std::to_string(w) + "x" + std::to_string(h);
      all.push_back(roll);
    }
    return all;
  }();
  return sheets;
}

std::optional<sheet_template> builtin_sheet(std::string_view name) {
  for (const sheet_template& s : builtin_sheets()) {
    if (s.name == name) return s;
  }
  return std::nullopt;
}

sheet_template roll_of(double width, double height, std::string_view gap) {
  const std::optional<double> g = millimetres(gap);
  if (!g || *g > largest_roll_gap)
    throw option_error({.what = findings::kind::roll_gap_unusable,
                        .text = std::string(gap),
                        .limit = static_cast<std::uint64_t>(largest_roll_gap)});
  sheet_template s;
  s.name = "roll";
  s.page_width = s.label_width = width;
  s.page_height = s.label_height = height;
  s.roll = true;
  s.roll_gap = *g;
  s.stock = "roll of " + mm_size_text(width, height) + " mm labels, gap " + mm_text(*g) + " mm, one a page";
  return s;
}

std::int32_t parse_grid(std::string_view text, std::int32_t& rows) {
  const std::size_t x = text.find('x');
  const auto c = count(text.substr(0, x));
  const auto r = x == std::string_view::npos ? std::nullopt : count(text.substr(x + 1));
  if (!c || !r)
    throw option_error({.what = findings::kind::grid_unusable, .text = std::string(text), .limit = most_labels_a_side});
  rows = *r;
  return *c;
}

void parse_label_size(std::string_view text, double& width, double& height) {
  std::string_view t = text;
  if (t.ends_with("mm")) t.remove_suffix(2);
  const std::size_t x = t.find('x');
  const auto w = millimetres(t.substr(0, x));
  const auto h = x == std::string_view::npos ? std::nullopt : millimetres(t.substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0 || *w > a4_width || *h > a4_height)
    throw option_error({.what = findings::kind::label_size_unusable, .text = std::string(text)});
  width = *w;
  height = *h;
}

void parse_margins(std::string_view text, sheet_template& sheet) {
  std::vector<double> values;
  std::string_view rest = text;
  for (;;) {
    const std::size_t comma = rest.find(',');
    const auto v = millimetres(rest.substr(0, comma));
    if (!v) {
      values.clear();
      break;
    }
    values.push_back(*v);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (values.size() != 2 && values.size() != 4)
    throw option_error({.what = findings::kind::margins_unusable, .text = std::string(text)});
  sheet.top = values[0];
  sheet.left = values[1];
  sheet.gap_x = values.size() == 4 ? values[2] : 0;
  sheet.gap_y = values.size() == 4 ? values[3] : 0;
}

void check_sheet(const sheet_template& s) {
  const double across = s.left + s.columns * s.label_width + (s.columns - 1) * s.gap_x;
  const double down = s.top + s.rows * s.label_height + (s.rows - 1) * s.gap_y;
  // Every sheet is an A4 page, as the wording says.
  const auto refusal = [](findings::kind what, double margin, std::int32_t labels, double label, double gap,
                          double needed) {
    return option_error({.what = what,
                         .file = mm_text(gap),
                         .part = mm_text(needed),
                         .text = mm_text(margin),
                         .detail = mm_text(label),
                         .count = static_cast<std::uint64_t>(labels)});
  };
  if (across > s.page_width + tolerance)
    throw refusal(findings::kind::labels_too_wide, s.left, s.columns, s.label_width, s.gap_x, across);
  if (down > s.page_height + tolerance)
    throw refusal(findings::kind::labels_too_tall, s.top, s.rows, s.label_height, s.gap_y, down);
}

mm_box label_box(const sheet_template& s, std::size_t index) {
  const auto column = static_cast<double>(index % static_cast<std::size_t>(s.columns));
  const auto row = static_cast<double>(index / static_cast<std::size_t>(s.columns));
  return {s.left + column * (s.label_width + s.gap_x), s.top + row * (s.label_height + s.gap_y), s.label_width,
          s.label_height};
}

std::vector<qv_line> cut_marks(const sheet_template& s) {
  std::vector<double> xs;
  std::vector<double> ys;
  for (std::int32_t c = 0; c < s.columns; ++c) {
    const double left = s.left + c * (s.label_width + s.gap_x);
    xs.push_back(left);
    xs.push_back(left + s.label_width);
  }
  for (std::int32_t r = 0; r < s.rows; ++r) {
    const double top = s.top + r * (s.label_height + s.gap_y);
    ys.push_back(top);
    ys.push_back(top + s.label_height);
  }
  // Labels that touch share an edge: one mark for it.
  const auto unique = [](std::vector<double>& v) {
    v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::abs(a - b) < tolerance; }), v.end());
  };
  unique(xs);
  unique(ys);
  const double bottom = s.page_height - ys.back();
  const double right = s.page_width - xs.back();
  std::vector<qv_line> marks;
  // A mark from the margin's outer part to mark_offset short of the labels.
  const auto length = [](double margin) { return std::min(mark_length, margin - mark_offset); };
  if (const double l = length(ys.front()); l >= 1) {
    for (const double x : xs) marks.push_back({x, ys.front() - mark_offset - l, x, ys.front() - mark_offset});
  }
  if (const double l = length(bottom); l >= 1) {
    for (const double x : xs) marks.push_back({x, ys.back() + mark_offset, x, ys.back() + mark_offset + l});
  }
  if (const double l = length(xs.front()); l >= 1) {
    for (const double y : ys) marks.push_back({xs.front() - mark_offset - l, y, xs.front() - mark_offset, y});
  }
  if (const double l = length(right); l >= 1) {
    for (const double y : ys) marks.push_back({xs.back() + mark_offset, y, xs.back() + mark_offset + l, y});
  }
  return marks;
}

}  // namespace output
