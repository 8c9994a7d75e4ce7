#pragma once
// A PDF made page by page through the print module: labels, cut marks and
// pages, its bytes handed to a sink as they come (a file being written, or
// memory), so a sheet of thousands of labels is never held whole.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "print/print_abi.h"
#include "print/printed_label.h"

namespace output {

class pdf_document {
 public:
  // May throw; what it throws stops the document and comes out of the
  // call that was making it.
  using sink = std::function<void(std::span<const std::uint8_t>)>;

  // The first page is open. Loads the print module (error when missing).
  pdf_document(sink out, double page_width_mm, double page_height_mm);
  ~pdf_document();
  pdf_document(const pdf_document&) = delete;
  pdf_document& operator=(const pdf_document&) = delete;

  // Returns the number of caption characters no installed font has.
  std::size_t draw(const printed_label& label);
  void draw_lines(const std::vector<qv_line>& lines, double width_mm);
  // Lines of text (UTF-8) in black, each in its box.
  void draw_texts(const std::vector<std::pair<std::string, mm_box>>& texts, double font_pt);
  // What is drawn after it, on every page, moved by dx, dy mm and scaled.
  void correct(double dx, double dy, double scale);
  void next_page();
  // Writes the rest; the document is done, also when it throws.
  void close();

 private:
  static int write(void* closure, const unsigned char* data, std::size_t size) noexcept;
  void check(int result, const char* message);

  const qv_print_api* api_;
  sink out_;
  qv_document* document_ = nullptr;
  std::exception_ptr sink_failure_;
};

}  // namespace output
