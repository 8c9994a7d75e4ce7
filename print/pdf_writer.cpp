#include "print/pdf_writer.h"

#include "print/pdf_document.h"
#include "print/printed_label.h"
#include "qrcode/shared_record.h"

namespace output {

mm_box pdf_page(const image_options& options) {
  if (options.millimetres) return {0, 0, options.requested.width, options.requested.height};
  return {0, 0, mm_from_pixels(options.size.width, options.dpi), mm_from_pixels(options.size.height, options.dpi)};
}

label_frame lay_out_pdf_page(const image_options& options, std::size_t caption_lines) {
  return lay_out_label(pdf_page(options), caption_lines, options.quiet_zone, caption_lines > 0);
}

printed_code write_pdf(const 字节矩阵类& symbol, std::int32_t version, const image_options& options,
                 const std::vector<std::string>& caption, 字节集& out) {
  const label_frame frame = lay_out_pdf_page(options, caption.size());
  printed_code made;
  made.module_mm = printed_module_mm(frame, symbol.取宽度(), options.quiet_zone, version,
                                      "the size " + mm_size_text(frame.label.width, frame.label.height));
  const printed_label label = make_printed_label(symbol, frame, caption, options, true);
  out.clear();
  pdf_document pdf([&](std::span<const std::uint8_t> bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); },
                   frame.label.width, frame.label.height);
  made.unknown_glyphs = pdf.draw(label);
  pdf.close();
  return made;
}

printed_code make_pdf(const code_request& request, const image_options& options,
                      const std::vector<std::string>& caption, 字节集& out) {
  encode(request);
  return write_pdf(共享二维码.矩阵(), 共享二维码.取版本号(), options, caption, out);
}

}  // namespace output
