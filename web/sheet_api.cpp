// Label sheets for the page, laid out by the desktop's print code: the
// sheet's labels on a page, each label's code square and caption lines, and
// the cut marks, in millimetres. The page draws them with CSS at exactly
// these places; a sheet is as the desktop's PDF has it.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/sheet_template.h"
#include "web/json_text.h"

namespace {

std::string answer;

std::string box_json(const output::mm_box& b) {
  return web::json_object().add("x", b.x).add("y", b.y).add("width", b.width).add("height", b.height).text();
}

}  // namespace

extern "C" {

// name: a built-in sheet (a4-3x8, a4-3x7, a4-2x5) or "custom" with the
// other numbers (columns, rows, label width and height, top and left
// margins, gaps, in mm); caption_lines under each code; cut marks or not.
// {"ok":true,"page":{"width","height"},"labels":[{"label","code","lines":[boxes],
// "centred","fontPt"}] (a page's labels in order),"cuts":[{"x1","y1","x2","y2"}],
// "template":{"columns","rows","width","height","top","left","gapX","gapY"}}
// or {"ok":false,"text"}.
EMSCRIPTEN_KEEPALIVE const char* quorvane_sheet(const char* name, std::int32_t name_length, std::int32_t columns,
                                                std::int32_t rows, double width, double height, double top, double left,
                                                double gap_x, double gap_y, std::int32_t caption_lines,
                                                std::int32_t cut) {
  const std::string wanted(name, static_cast<std::size_t>(name_length));
  try {
    std::optional<output::sheet_template> sheet = output::builtin_sheet(wanted);
    if (!sheet) {
      sheet.emplace();
      sheet->name = "custom";
      sheet->columns = columns;
      sheet->rows = rows;
      sheet->label_width = width;
      sheet->label_height = height;
      sheet->top = top;
      sheet->left = left;
      sheet->gap_x = gap_x;
      sheet->gap_y = gap_y;
    }
    output::check_sheet(*sheet);
    std::string labels = "[";
    for (std::size_t i = 0; i < sheet->labels_per_page(); ++i) {
      const output::label_frame frame = output::lay_out_label(
          output::label_box(*sheet, i), static_cast<std::size_t>(caption_lines), output::default_quiet_zone, true);
      std::string lines = "[";
      for (const output::mm_box& line : frame.lines) lines += (lines.size() > 1 ? "," : "") + box_json(line);
      lines += "]";
      labels += (labels.size() > 1 ? "," : "") + web::json_object()
                                                     .add_json("label", box_json(frame.label))
                                                     .add_json("code", box_json(frame.code))
                                                     .add_json("lines", lines)
                                                     .add("centred", frame.centred)
                                                     .add("fontPt", frame.font_pt)
                                                     .text();
    }
    labels += "]";
    std::string cuts = "[";
    if (cut != 0) {
      for (const qv_line& l : output::cut_marks(*sheet)) {
        cuts += (cuts.size() > 1 ? "," : "") +
                web::json_object().add("x1", l.x1).add("y1", l.y1).add("x2", l.x2).add("y2", l.y2).text();
      }
    }
    cuts += "]";
    answer = web::json_object()
                 .add("ok", true)
                 .add_json("page",
                           web::json_object().add("width", sheet->page_width).add("height", sheet->page_height).text())
                 .add_json("labels", labels)
                 .add_json("cuts", cuts)
                 .add_json("template", web::json_object()
                                           .add("columns", static_cast<std::int64_t>(sheet->columns))
                                           .add("rows", static_cast<std::int64_t>(sheet->rows))
                                           .add("width", sheet->label_width)
                                           .add("height", sheet->label_height)
                                           .add("top", sheet->top)
                                           .add("left", sheet->left)
                                           .add("gapX", sheet->gap_x)
                                           .add("gapY", sheet->gap_y)
                                           .text())
                 .text();
  } catch (const std::exception& e) {  // option_error: the sheet cannot be laid out
    answer = web::json_object().add("ok", false).add("text", e.what()).text();
  }
  return answer.c_str();
}

}  // extern "C"
