#pragma once
// A batch: one file a row, made one row at a time, so that a front end can
// drive it at its own pace (the command line in a loop with a progress
// bar, the window between its events with a progress dialog that can be
// cancelled) and memory stays the same whatever the number of rows. A bad
// row is reported with its number and the batch goes on. Files are written
// whole or not at all, without waiting for the disk; finish() makes them
// all durable at once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "output/batch_output.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "output/label_layout.h"
#include "output/row_source.h"
#include "output/sheet_writer.h"
#include "qrcode/module_lifetime.h"
#include "qrcode/request.h"

namespace output {

struct batch_settings {
  std::string host = std::string(默认主机);  // UTF-8, the shop's host in every row's address
  std::optional<std::string> level;  // UTF-8; for rows that give none (L when neither does)
  image_format format = image_format::png;
  image_options image;
  std::string out_dir;  // made when missing, at the first file
  // What PDFs show beside or under each code (the row's caption column in
  // place of the keyword, when the list has one).
  caption_choice caption = caption_choice::none;
  // Labels on one sheet PDF instead of a file a row (format and out_dir
  // then do not apply).
  std::optional<label_sheet_settings> sheet;
};

struct row_result {
  std::size_t row = 0;   // from 1, in the order of the rows
  std::size_t line = 0;  // where the row starts in its file
  std::string path;      // the file made (or the sheet); empty when the row failed
  // Why the row failed: one line, or "the code could not be made:" and the
  // module's report below it. Empty when the file was made.
  std::string error;
  std::int32_t version = 0;  // of the code made
  double module_mm = 0;      // the module size at the resolution
  std::size_t page = 0;      // on a sheet: the label's page, from 1
  std::size_t place = 0;     // and its place on the page, from 1, row by row
  std::size_t unknown_glyphs = 0;  // caption characters no installed font has
};

class batch_job {
 public:
  // option_error when the settings cannot be used (see check_options, and
  // sheet_writer for sheets), or error when the host or level is not valid
  // UTF-8 or a PDF is asked for and the print module is missing.
  batch_job(batch_settings settings, std::unique_ptr<row_source> rows);
  batch_job(const batch_job&) = delete;
  batch_job& operator=(const batch_job&) = delete;

  // Reads the next row and makes its file (or label); nothing when the rows
  // are done.
  // Throws error when the folder cannot be made or a file cannot be
  // written: the rows after it would fail the same way. The module must
  // not be in use by anyone else during the call (it encodes into
  // 共享二维码).
  std::optional<row_result> next();

  // Makes every file written so far durable: one sync of the out-dir's
  // file system (a sheet is finished and takes its name first). Call it
  // once at the end, also after stopping early; error when the system
  // reports that data did not reach the disk.
  void finish();

  std::size_t rows() const noexcept { return rows_; }
  std::size_t made() const noexcept { return made_; }
  std::size_t failed() const noexcept { return rows_ - made_; }

 private:
  row_result make(const batch_item& item);

  模块生命周期 module_;
  batch_settings settings_;
  std::string prefix_;               // GBK
  std::optional<std::string> level_;  // GBK
  std::unique_ptr<row_source> rows_source_;
  std::unique_ptr<batch_output> output_;
  std::size_t rows_ = 0;
  std::size_t made_ = 0;
};

}  // namespace output
