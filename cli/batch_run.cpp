#include "cli/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "cli/messages.h"
#include "cli/progress_bar.h"
#include "output/batch_job.h"
#include "output/csv_rows.h"

namespace cli {

namespace {

std::string row_label(const output::row_result& r) {
  return "quorvane-cli: row " + std::to_string(r.row) + " (line " + std::to_string(r.line) + "): ";
}

void no_rows(const std::string& csv_path) { std::fprintf(stderr, "quorvane-cli: %s has no rows\n", csv_path.c_str()); }

}  // namespace

int run_batch(const arguments& args) {
  const std::string& csv_path = *args.batch;
  auto rows = std::make_unique<output::csv_rows>(csv_path);
  // A batch that can make nothing is a mistake the caller wants to hear of
  // (a wrong or truncated file), and leaves no empty folder behind.
  const std::optional<std::size_t> total = rows->count();
  if (total == 0u) {
    no_rows(csv_path);
    return 1;
  }

  output::batch_settings settings;
  if (args.host) settings.host = *args.host;
  settings.level = args.level;
  settings.format = args.format;
  settings.image = args.image;
  if (args.out_dir) settings.out_dir = *args.out_dir;
  settings.caption = args.caption.value_or(output::caption_choice::none);
  settings.sheet = args.sheet;
  output::batch_job job(std::move(settings), std::move(rows));

  // A PDF has a physical size whatever the options say.
  const bool physical = args.image.physical || args.sheet || args.format == output::image_format::pdf;
  std::size_t small = 0;
  double smallest_mm = 0;
  std::size_t boxes = 0;  // captions with characters no font has
  std::size_t first_boxes = 0;
  try {
    progress_bar bar(total, ::isatty(STDERR_FILENO) != 0);
    while (const std::optional<output::row_result> r = job.next()) {
      if (!r->error.empty()) {
        bar.message(row_label(*r) + r->error + "\n");
      } else {
        if (physical && r->module_mm < output::smallest_module_mm)
          smallest_mm = small++ == 0 ? r->module_mm : std::min(smallest_mm, r->module_mm);
        if (r->unknown_glyphs > 0 && boxes++ == 0) first_boxes = r->row;
      }
      bar.advance();
    }
  } catch (...) {
    // What was made before the stop is kept, and kept safe.
    try {
      job.finish();
    } catch (...) {
    }
    throw;
  }
  job.finish();

  if (job.rows() == 0) {
    no_rows(csv_path);
    return 1;
  }
  if (small > 0)
    std::fputs(small_modules_warning(small, job.made(), smallest_mm, args.sheet ? "larger labels" : "a larger --size")
                   .c_str(),
               stderr);
  if (boxes > 0) std::fputs(unknown_glyphs_warning(boxes, first_boxes).c_str(), stderr);
  if (job.failed() > 0) std::fprintf(stderr, "quorvane-cli: %zu of %zu rows failed\n", job.failed(), job.rows());
  return job.failed() > 0 ? 1 : 0;
}

}  // namespace cli
