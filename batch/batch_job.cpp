#include "batch/batch_job.h"

#include "output/error.h"

namespace output {

batch_job::batch_job(batch_settings settings, std::unique_ptr<row_source> rows)
    : settings_(std::move(settings)),
      step_((check_options(settings_.format, settings_.image), settings_.host), settings_.escape, settings_.level,
            extension_of(settings_.format), settings_.copies),
      rows_source_(std::move(rows)) {
  output_ = make_batch_output(settings_);
}

std::optional<row_result> batch_job::next() {
  std::optional<items::item_row> item = rows_source_->next();
  if (!item) return std::nullopt;
  ++rows_;
  made_row made = step_.make(rows_, std::move(*item));
  row_result& result = made.result;
  if (!result.failed() && attempt_row(result, [&] { output_->make(made); })) {
    output_->put(made);
    ++made_;
    characters_.add(result.row, result.characters);
    if (result.id_not_digits) ids_not_all_digits_.add(result.row);
  }
  return std::move(result);
}

findings::finding example_host_finding(std::string_view host) {
  return {.what = findings::kind::example_host, .text = std::string(host)};
}

void batch_job::finish() { output_->finish(); }

void batch_job::finish_stopped() { output_->finish_stopped(); }

}  // namespace output
