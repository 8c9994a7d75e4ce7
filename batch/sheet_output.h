#pragma once
// A batch's output as labels on one sheet PDF: each good row's label at the
// next free place, so a bad row leaves no gap. The PDF takes its name when
// the batch finishes, and is then made durable.

#include <optional>

#include "batch/batch_job.h"
#include "batch/batch_output.h"
#include "print/sheet_writer.h"

namespace output {

class sheet_output : public batch_output {
 public:
  // option_error when the sheet or its labels cannot be used.
  explicit sheet_output(const batch_settings& settings);

  void make(made_row& row) override;
  void put(made_row& row) override;
  void finish() override;
  // The labels made so far are kept under unfinished_path()'s name.
  void finish_stopped() override;
  std::string unfinished() const override { return unfinished_; }

 private:
  const batch_settings& settings_;
  sheet_writer sheet_;
  std::optional<printed_label> label_;  // made, not yet put
  std::string unfinished_;
};

}  // namespace output
