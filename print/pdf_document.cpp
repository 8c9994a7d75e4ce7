#include "print/pdf_document.h"

#include "output/error.h"
#include "print/print_module.h"

namespace output {

pdf_document::pdf_document(sink out, double page_width_mm, double page_height_mm)
    : api_(&print_module::get().api()), out_(std::move(out)) {
  module_message m;
  document_ = api_->open_pdf(write, this, page_width_mm, page_height_mm, m.text, sizeof m.text);
  if (document_ == nullptr) throw error({.what = findings::kind::print_failed, .detail = m.text});
}

pdf_document::~pdf_document() {
  if (document_ != nullptr) api_->discard_pdf(document_);
}

int pdf_document::write(void* closure, const unsigned char* data, std::size_t size) noexcept {
  auto* self = static_cast<pdf_document*>(closure);
  try {
    self->out_({data, size});
    return 0;
  } catch (...) {
    self->sink_failure_ = std::current_exception();
    return 1;
  }
}

void pdf_document::check(int result, const char* message) {
  if (sink_failure_) std::rethrow_exception(sink_failure_);
  if (result != 0) throw error({.what = findings::kind::print_failed, .detail = message});
}

std::size_t pdf_document::draw(const printed_label& label) {
  const abi_label l(label);
  module_message m;
  std::size_t unknown = 0;
  check(api_->draw_label(document_, l.get(), &unknown, m.text, sizeof m.text), m.text);
  return unknown;
}

void pdf_document::draw_lines(const std::vector<qv_line>& lines, double width_mm) {
  module_message m;
  check(api_->draw_lines(document_, lines.data(), lines.size(), width_mm, m.text, sizeof m.text), m.text);
}

void pdf_document::draw_texts(const std::vector<std::pair<std::string, mm_box>>& texts, double font_pt) {
  std::vector<qv_text> lines;
  lines.reserve(texts.size());
  for (const auto& [text, b] : texts) lines.push_back({text.data(), text.size(), {b.x, b.y, b.width, b.height}, 1});
  module_message m;
  check(api_->draw_texts(document_, lines.data(), lines.size(), font_pt, m.text, sizeof m.text), m.text);
}

void pdf_document::correct(double dx, double dy, double scale) {
  module_message m;
  check(api_->set_correction(document_, dx, dy, scale, m.text, sizeof m.text), m.text);
}

void pdf_document::next_page() {
  module_message m;
  check(api_->next_page(document_, m.text, sizeof m.text), m.text);
}

void pdf_document::close() {
  module_message m;
  qv_document* d = document_;
  document_ = nullptr;
  check(api_->close_pdf(d, m.text, sizeof m.text), m.text);
}

}  // namespace output
