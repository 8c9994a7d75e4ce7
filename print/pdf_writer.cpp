#include "print/pdf_writer.h"

#include <algorithm>

#include "output/error.h"
#include "output/printer_dots.h"
#include "print/pdf_document.h"
#include "print/printed_label.h"

namespace output {

namespace {

// The code's side on a page of w x h mm; 0 where no code fits.
double code_side(double w, double h, std::size_t caption_lines, std::int32_t quiet_zone) {
  try {
    return lay_out_label({0, 0, w, h}, caption_lines, quiet_zone, true).code.width;
  } catch (const option_error&) {
    return 0;
  }
}

// The least x in [low, high] for which enough(x) holds, to well below a
// printer's dot.
template <typename F>
double least_enough(double low, double high, F enough) {
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (enough(middle) ? high : low) = middle;
  }
  return high;
}

}  // namespace

mm_box code_page(double side_mm, std::size_t caption_lines, std::int32_t quiet_zone) {
  // A side that holds no code gets no room added: the layout refuses it.
  const double smallest = (smallest_symbol_modules + 2 * quiet_zone) * smallest_printed_module_mm;
  if (caption_lines == 0 || side_mm < smallest) return {0, 0, side_mm, side_mm};
  // The caption goes under the code, so the width holds the code and its
  // padding, and the height adds the caption's lines. The layout's padding
  // and font follow the page's size, so both are found by search: the code
  // grows with either side.
  const double tall = side_mm * 10 + 100;
  const double width = least_enough(side_mm, side_mm + 10,
                                    [&](double w) { return code_side(w, tall, caption_lines, quiet_zone) >= side_mm; });
  const double height =
      least_enough(width, tall, [&](double h) { return code_side(width, h, caption_lines, quiet_zone) >= side_mm; });
  return {0, 0, width, height};
}

mm_box pdf_page(const image_options& options, std::size_t caption_lines) {
  const mm_box asked = options.millimetres ? mm_box{0, 0, options.requested.width, options.requested.height}
                                           : mm_box{0, 0, mm_from_pixels(options.size.width, options.dpi),
                                                    mm_from_pixels(options.size.height, options.dpi)};
  if (caption_lines == 0) return asked;
  return code_page(std::min(asked.width, asked.height), caption_lines, options.quiet_zone);
}

label_frame lay_out_pdf_page(const image_options& options, std::size_t caption_lines) {
  return lay_out_label(pdf_page(options, caption_lines), caption_lines, options.quiet_zone, caption_lines > 0);
}

namespace {

// On a known printer: the page for the nearest whole dots a module, the
// code's side dot for dot (a caption adds its room); a page asked with
// unequal sides stays as asked, and the code takes what it holds.
mm_box printer_page(const image_options& options, std::int32_t across, std::size_t caption_lines) {
  const mm_box asked = pdf_page(options, 0);
  if (caption_lines == 0 && asked.width != asked.height) return asked;
  const double side = std::min(asked.width, asked.height);
  const double fitted = nearest_module_dots(side, across, options.printer_dpi) * across * dot_mm(options.printer_dpi);
  return caption_lines == 0 ? mm_box{0, 0, fitted, fitted} : code_page(fitted, caption_lines, options.quiet_zone);
}

}  // namespace

printed_code write_pdf(const 字节矩阵类& symbol, std::int32_t version, const image_options& options,
                       const std::vector<std::string>& caption, 字节集& out,
                       const std::function<void(const printed_label&)>& check) {
  const std::int32_t across = symbol.取宽度() + 2 * options.quiet_zone;
  label_frame frame = options.printer_dpi > 0 ? lay_out_label(printer_page(options, across, caption.size()),
                                                              caption.size(), options.quiet_zone, !caption.empty())
                                              : lay_out_pdf_page(options, caption.size());
  printed_code made;
  if (options.printer_dpi > 0)
    made.module_dots = fit_code_to_dots(frame, symbol.取宽度(), options.quiet_zone, options.printer_dpi);
  made.module_mm = printed_module_mm(frame, symbol.取宽度(), options.quiet_zone, version, "size",
                                     mm_size_text(frame.label.width, frame.label.height));
  made.side_mm = frame.code.width;
  made.page_width_mm = frame.label.width;
  made.page_height_mm = frame.label.height;
  printed_label label = make_printed_label(symbol, frame, caption, options, true);
  label.module_dots = made.module_dots;
  if (check) check(label);
  out.clear();
  pdf_document pdf([&](std::span<const std::uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); },
                   frame.label.width, frame.label.height);
  made.unknown_glyphs = pdf.draw(label);
  pdf.close();
  return made;
}

}  // namespace output
