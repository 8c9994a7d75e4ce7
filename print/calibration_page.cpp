#include "print/calibration_page.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "output/atomic_file.h"
#include "print/pdf_document.h"

namespace output {

namespace {

// Printers leave their edges white: rulers start this far in.
constexpr double edge = 3;
constexpr double line_width = 0.15;
constexpr double corner = 3;  // each arm of a label's corner mark
constexpr double number_pt = 5;

struct drawing {
  std::vector<qv_line> lines;
  std::vector<std::pair<std::string, mm_box>> numbers;
};

// Ticks every millimetre from the edge, longer at 5 and 10, with the
// distance from the page's edge at every 10.
void ruler(drawing& d, double length, bool across) {
  for (int mm = static_cast<int>(std::ceil(edge)); mm <= static_cast<int>(length - edge); ++mm) {
    const double tick = mm % 10 == 0 ? 4 : mm % 5 == 0 ? 2.5 : 1.5;
    const double at = mm;
    d.lines.push_back(across ? qv_line{at, edge, at, edge + tick} : qv_line{edge, at, edge + tick, at});
    if (mm % 10 == 0) {
      const std::string n = std::to_string(mm);
      d.numbers.push_back(across ? std::pair{n, mm_box{at - 4, edge + 4, 8, 2.5}}
                                 : std::pair{n, mm_box{edge + 4.2, at - 1.25, 6, 2.5}});
    }
  }
  // The ruler's own line.
  d.lines.push_back(across ? qv_line{edge, edge, length - edge, edge} : qv_line{edge, edge, edge, length - edge});
}

void corners(drawing& d, const mm_box& b) {
  const double r = b.x + b.width;
  const double bottom = b.y + b.height;
  const double arm = std::min({corner, b.width / 3, b.height / 3});
  for (const auto& [x, y, dx, dy] :
       {std::tuple{b.x, b.y, 1, 1}, {r, b.y, -1, 1}, {b.x, bottom, 1, -1}, std::tuple{r, bottom, -1, -1}}) {
    d.lines.push_back({x, y, x + dx * arm, y});
    d.lines.push_back({x, y, x, y + dy * arm});
  }
}

}  // namespace

double calibration_square_mm(const sheet_template& sheet) noexcept {
  // Clear of the rulers and their numbers on the top and left.
  const double room = std::min(sheet.page_width, sheet.page_height) - 2 * (edge + 7);
  if (room >= 50) return 50;
  return std::max(0.0, std::floor(room / 10) * 10);
}

void write_calibration_page(const label_sheet_settings& settings, int printer_dpi) {
  const sheet_template& s = settings.sheet;
  drawing d;
  ruler(d, s.page_width, true);
  ruler(d, s.page_height, false);
  if (const double side = calibration_square_mm(s); side > 0) {
    const double x = (s.page_width - side) / 2 + (edge + 7) / 2;
    const double y = (s.page_height - side) / 2 + (edge + 7) / 2;
    d.lines.insert(d.lines.end(), {{x, y, x + side, y},
                                   {x + side, y, x + side, y + side},
                                   {x + side, y + side, x, y + side},
                                   {x, y + side, x, y}});
    d.numbers.push_back({std::to_string(static_cast<int>(side)) + " mm", {x, y + side / 2 - 1.5, side, 3}});
  }
  for (std::size_t i = 0; i < s.labels_per_page(); ++i) corners(d, label_box(s, i));

  atomic_file_writer file(settings.path, settings.when, settings.role);
  pdf_document pdf([&](std::span<const std::uint8_t> bytes) { file.write(bytes); }, s.page_width, s.page_height);
  correct(pdf, settings, printer_dpi);
  pdf.draw_lines(d.lines, line_width);
  pdf.draw_texts(d.numbers, number_pt);
  pdf.close();
  file.commit();
}

}  // namespace output
