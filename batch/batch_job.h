#pragma once
// A batch: one file a row (or a label a row on one sheet), made one row at
// a time, so that a front end can drive it at its own pace (the command
// line in a loop with a progress bar, the window between its events with a
// progress dialog that can be cancelled) and memory stays the same
// whatever the number of rows. A bad row is reported with its number and
// the batch goes on. Files are written whole or not at all, without waiting
// for the disk, each with its line in the out-dir's index.csv; finish()
// makes them all durable at once.
//
// The out-dir is the batch's alone while it runs (a lock; a second batch
// into it is refused), temporary files an interrupted batch left there are
// removed, and files of an earlier batch that this one does not replace
// are left as they are and counted. The folder is taken when the job is
// made if it exists, else made and taken at the first file, so that a
// batch that makes nothing leaves no folder behind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "address/address_characters.h"
#include "batch/batch_output.h"
#include "batch/row_step.h"
#include "output/image_format.h"
#include "output/image_options.h"
#include "print/label_layout.h"
#include "batch/row_source.h"
#include "print/sheet_writer.h"
#include "qrcode/module_lifetime.h"
#include "address/request.h"

namespace output {

struct batch_settings {
  主机地址 host;  // the shop's host and scheme in every row's address (解析主机's)
  // Percent-encode keyword and ID (UTF-8, RFC 3986), so that '#', '&',
  // '+', '%' and spaces reach the shop as typed.
  bool escape = false;
  std::optional<std::string> level;  // UTF-8; for rows that give none (L when neither does)
  image_format format = image_format::png;
  image_options image;
  std::string out_dir;
  // What PDFs show beside or under each code (the row's caption column in
  // place of the keyword, when the list has one).
  caption_choice caption = caption_choice::none;
  // Labels on one sheet PDF instead of a file a row (format and out_dir
  // then do not apply).
  std::optional<label_sheet_settings> sheet;
  // Labels of a row whose list does not say (a copies column): a sheet
  // holds each of them, index.csv says how many.
  std::size_t copies = 1;
  // Each code read back before it is written (see verify/read_back.h); one
  // that does not read back to its own text fails its row.
  bool verify = false;
};

class batch_job {
 public:
  // option_error when the settings cannot be used (see check_options, and
  // sheet_writer for sheets); error when the level is not valid UTF-8, a
  // PDF is asked for and the print module is missing, or the out-dir exists
  // and cannot be taken (another batch holds it, it cannot be written).
  batch_job(batch_settings settings, std::unique_ptr<row_source> rows);
  batch_job(const batch_job&) = delete;
  batch_job& operator=(const batch_job&) = delete;

  // Reads the next row and makes its file (or label); nothing when the rows
  // are done. Throws error when the folder cannot be made or taken, a file
  // or its line in index.csv cannot be written (the rows after it would
  // fail the same way), or the list turns out to be unreadable. The module
  // must not be in use by anyone else during the call (it encodes).
  std::optional<row_result> next();

  // Makes every file written so far durable (one sync of the out-dir's
  // file system; a sheet is finished and takes its name first) and lets
  // another batch have the folder. Call it once at the end, also after
  // stopping early; error when the system reports that data did not reach
  // the disk.
  void finish();
  // finish() for a batch stopped before its last row (cancelled,
  // interrupted, stopped by an error): the same, except that an unfinished
  // sheet never replaces a complete one of its name. It is kept under
  // unfinished_path()'s name, which unfinished() then gives.
  void finish_stopped();
  std::string unfinished() const { return output_->unfinished(); }

  std::size_t rows() const noexcept { return rows_; }
  std::size_t made() const noexcept { return made_; }
  std::size_t failed() const noexcept { return rows_ - made_; }
  // Lines of the list that could not be read as rows at all.
  std::size_t unread_lines() const { return rows_source_->unread_lines(); }
  // The list's notices, those found while reading included.
  std::vector<findings::finding> list_notices() const { return rows_source_->notices(); }
  // Temporary files of an interrupted batch, removed from the out-dir.
  std::size_t removed_temporaries() const noexcept { return output_->removed_temporaries(); }
  // Files of an earlier batch in the out-dir that this one has not replaced.
  std::size_t earlier_files() const noexcept { return output_->earlier_files(); }
  // The address-changing and invisible characters of the codes made, by kind.
  const address_character_tally& characters() const noexcept { return characters_; }
  // The codes made whose item ID is not all digits. Every row's ID is taken
  // without the spaces around it, as a single code's is.
  const row_tally& ids_not_all_digits() const noexcept { return ids_not_all_digits_; }

 private:
  模块生命周期 module_;
  batch_settings settings_;
  row_step step_;
  std::unique_ptr<row_source> rows_source_;
  std::unique_ptr<batch_output> output_;
  std::size_t rows_ = 0;
  std::size_t made_ = 0;
  address_character_tally characters_;
  row_tally ids_not_all_digits_;
};

// The built-in example host, which opens no shop (UTF-8).
findings::finding example_host_finding(std::string_view host);

}  // namespace output
