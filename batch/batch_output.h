#pragma once
// What a batch makes of its rows' codes: one file a row in a folder, or
// labels on one sheet. The batch job reads the rows, reports them and
// counts, the row step encodes; its output draws each code and puts it
// where it goes.

#include <cstddef>
#include <memory>

#include "image/code_maker.h"
#include "output/error.h"
#include "batch/row_source.h"
#include "verify/read_back.h"

namespace output {

struct batch_settings;
struct made_row;
struct row_result;

class batch_output {
 public:
  virtual ~batch_output() = default;
  // Draws the row's file or label of its symbol, reads it back when the
  // batch verifies, and fills in its module size (and dots). What it throws
  // (error) fails this row only.
  virtual void make(made_row& row) = 0;
  // Puts the code drawn last where it goes and says where in the row's
  // result. error stops the batch: the rows after it would fail the same way.
  virtual void put(made_row& row) = 0;
  // Makes everything put so far durable, and lets the folder go; error
  // when it cannot.
  virtual void finish() = 0;
  // The same for a batch stopped before its last row. What differs is the
  // output's: a sheet does not take its own name (see sheet_output).
  virtual void finish_stopped() { finish(); }
  // The unfinished file finish_stopped() kept under a name of its own;
  // empty when none.
  virtual std::string unfinished() const { return {}; }

  // What it found in its folder: temporary files of an interrupted batch
  // it removed, files of an earlier batch it has not replaced.
  virtual std::size_t removed_temporaries() const noexcept { return 0; }
  virtual std::size_t earlier_files() const noexcept { return 0; }
};

// A file that cannot be written, as the error that stops the batch there;
// kept counts the codes the rows before it left, when that is known.
error stopped_at(const error& e, std::size_t row);
error stopped_at(const error& e, std::size_t row, std::size_t kept);

// For a batch that reads its codes back: error (code_not_read_back) when
// the picture does not read back to the row's content; marks the row read
// back otherwise. Nothing when it does not.
void check_read_back(const batch_settings& settings, const grey_picture& picture, int dpi, row_result& result);

// The output the settings ask for. option_error when it cannot be made as
// asked; error when the print module it needs is missing.
std::unique_ptr<batch_output> make_batch_output(const batch_settings& settings);

}  // namespace output
