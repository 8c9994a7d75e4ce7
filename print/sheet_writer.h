#pragma once
// Labels on sheets, page after page, into one PDF: each label at the next
// free place, a new page when one is full, thin cut marks on each page when
// asked. The file is written as the pages are made, under a temporary name,
// and takes its own name only when it is finished.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "containers/byte_matrix.h"
#include "output/atomic_file.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "print/pdf_document.h"
#include "print/printed_label.h"
#include "print/sheet_template.h"

namespace output {

struct label_sheet_settings {
  sheet_template sheet;
  bool cut_marks = false;
  std::string path;  // the PDF
  durability when = durability::ordered;
  file_role role = file_role::named_by_user;
  std::size_t first_label = 1;  // on the first page, from 1: a sheet partly used before
  // A printer's drift undone: everything moved by offset_x, offset_y mm and
  // scaled by scale about the page's top left (a printer that prints 1%
  // small wants 1.01).
  double offset_x = 0, offset_y = 0, scale = 1;
};

// Where a label went.
struct sheet_place {
  std::size_t page = 0;   // from 1
  std::size_t place = 0;  // on the page, from 1, row by row
  std::size_t unknown_glyphs = 0;
};

class sheet_writer {
 public:
  // option_error when the sheet does not fit its page, its labels cannot
  // hold the smallest code with caption_lines lines of caption, or the
  // first label is not on the page.
  sheet_writer(label_sheet_settings settings, const image_options& options, std::size_t caption_lines);
  ~sheet_writer();
  sheet_writer(const sheet_writer&) = delete;
  sheet_writer& operator=(const sheet_writer&) = delete;

  // The label of a symbol (version for messages) with its caption lines;
  // error when its modules would print too small on these labels.
  printed_label label_for(const 字节矩阵类& symbol, std::int32_t version, std::vector<std::string> caption) const;

  // Puts the label at the next free place, making the file and a new page
  // as needed; error when the file cannot be made or written.
  sheet_place add(printed_label label);

  // Writes the rest and gives the file its name; nothing happens when no
  // label was added. error when it cannot be written.
  void finish();
  // For a sheet stopped before its last label: writes the rest and gives
  // the file the name unfinished_path() makes of its own, so a complete
  // sheet of that name from an earlier run stays. That name, or empty when
  // no label was added and nothing is written.
  std::string finish_unfinished();

  std::size_t labels() const noexcept { return labels_; }
  const label_sheet_settings& settings() const noexcept { return settings_; }

 private:
  label_sheet_settings settings_;
  image_options options_;
  label_frame frame_;  // of the first label of a page
  std::vector<qv_line> marks_;
  std::unique_ptr<atomic_file_writer> file_;
  std::unique_ptr<pdf_document> document_;
  std::size_t labels_ = 0;
};

// option_error when first_label (from 1) is not a place on the sheet's page.
void check_first_label(const sheet_template& sheet, std::size_t first_label);

// The settings' correction of a printer's drift applied to the document
// (offsets to whole dots on a known printer).
void correct(pdf_document& document, const label_sheet_settings& settings, int printer_dpi);

// The name an unfinished sheet is kept under: "labels-未完成.pdf" for
// "labels.pdf" ("-未完成" before the extension, or at the end without one).
std::string unfinished_path(const std::string& path);

}  // namespace output
