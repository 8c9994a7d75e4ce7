#include "print/sheet_writer.h"

#include <string>

#include "output/error.h"
#include "output/printer_dots.h"

namespace output {

namespace {
constexpr double cut_mark_width = 0.1;  // mm: thin, and still printed by any printer
}  // namespace

void check_first_label(const sheet_template& sheet, std::size_t first_label) {
  if (first_label < 1 || first_label > sheet.labels_per_page())
    throw option_error({.what = findings::kind::first_label_unusable,
                        .text = std::to_string(first_label),
                        .limit = sheet.labels_per_page()});
}

void correct(pdf_document& document, const label_sheet_settings& s, int printer_dpi) {
  if (s.offset_x == 0 && s.offset_y == 0 && s.scale == 1) return;
  // On a known printer the code stays on its dots when moved by whole ones.
  const auto dots = [&](double mm) { return printer_dpi > 0 ? on_dots(mm, printer_dpi) : mm; };
  document.correct(dots(s.offset_x), dots(s.offset_y), s.scale);
}

sheet_writer::sheet_writer(label_sheet_settings settings, const image_options& options, std::size_t caption_lines)
    : settings_(std::move(settings)), options_(options) {
  check_sheet(settings_.sheet);
  check_first_label(settings_.sheet, settings_.first_label);
  frame_ = lay_out_label(label_box(settings_.sheet, 0), caption_lines, options_.quiet_zone, true);
  if (settings_.cut_marks) marks_ = cut_marks(settings_.sheet);
}

sheet_writer::~sheet_writer() = default;

printed_label sheet_writer::label_for(const 字节矩阵类& symbol, std::int32_t version,
                                      std::vector<std::string> caption) const {
  const sheet_template& s = settings_.sheet;
  label_frame frame = frame_;
  std::int32_t dots = 0;
  if (options_.printer_dpi > 0)
    dots = fit_code_to_dots(frame, symbol.取宽度(), options_.quiet_zone, options_.printer_dpi);
  printed_module_mm(frame, symbol.取宽度(), options_.quiet_zone, version, "label",
                    mm_size_text(s.label_width, s.label_height));
  printed_label label = make_printed_label(symbol, frame, std::move(caption), options_);
  label.module_dots = dots;
  return label;
}

sheet_place sheet_writer::add(printed_label label) {
  const sheet_template& s = settings_.sheet;
  // The places before the first label of a used sheet count as taken.
  const std::size_t taken = labels_ + settings_.first_label - 1;
  const std::size_t index = taken % s.labels_per_page();
  if (!document_) {
    file_ = std::make_unique<atomic_file_writer>(settings_.path, settings_.when, settings_.role);
    document_ = std::make_unique<pdf_document>(
        [file = file_.get()](std::span<const std::uint8_t> bytes) { file->write(bytes); }, s.page_width, s.page_height);
    correct(*document_, settings_, options_.printer_dpi);
  } else if (index == 0) {
    document_->next_page();
  }
  if (index == 0 && !marks_.empty()) document_->draw_lines(marks_, cut_mark_width);
  const mm_box place = label_box(s, index);
  move_label(label, place.x - frame_.label.x, place.y - frame_.label.y);
  sheet_place where;
  where.unknown_glyphs = document_->draw(label);
  where.page = taken / s.labels_per_page() + 1;
  where.place = index + 1;
  ++labels_;
  return where;
}

void sheet_writer::finish() {
  if (!document_) return;
  document_->close();
  document_.reset();
  file_->commit();
  file_.reset();
}

std::string sheet_writer::finish_unfinished() {
  if (!document_) return {};
  document_->close();
  document_.reset();
  std::string path = unfinished_path(settings_.path);
  file_->commit_as(path);
  file_.reset();
  return path;
}

std::string unfinished_path(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  const bool has_extension = dot != std::string::npos && dot > (slash == std::string::npos ? 0 : slash + 1);
  const std::size_t at = has_extension ? dot : path.size();
  return path.substr(0, at) + "-未完成" + path.substr(at);
}

}  // namespace output
