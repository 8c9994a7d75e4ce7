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

  void make(const code_request& request, const items::item_row& item, row_result& result) override;
  void put(const items::item_row& item, row_result& result) override;
  void finish() override;

 private:
  const batch_settings& settings_;
  sheet_writer sheet_;
  std::optional<printed_label> label_;  // made, not yet put
};

}  // namespace output
