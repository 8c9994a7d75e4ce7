#include "cli/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "cli/messages.h"
#include "cli/progress_bar.h"
#include "batch/batch_job.h"
#include "batch/item_rows.h"

namespace cli {

namespace {

void no_rows(const std::string& list) { complain(list + " has no rows"); }

// What the reader wants said once ("read as GB18030"), and options that
// the list's format has no use for.
void tell_about_list(const arguments& args, const items::item_reader& reader) {
  const std::string& list = *args.batch;
  for (const std::string& notice : reader.notices()) complain(list + ": " + notice);
  const bool workbook = reader.format() == items::list_format::xlsx;
  if (workbook && args.list.encoding != items::encoding_choice::automatic)
    complain("warning: " + list + " is a workbook, whose text has its own encoding; --encoding applies to CSV files");
  if (!workbook && !args.list.sheet.empty())
    complain("warning: " + list + " is CSV text, which has no worksheets; --worksheet applies to .xlsx workbooks");
}

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the loop noticed in the rows.
struct seen_rows {
  std::size_t small = 0;  // codes whose modules phones struggle to read
  double smallest_mm = 0;
  std::size_t boxes = 0;  // captions with characters no font has
  std::size_t first_boxes = 0;
  std::size_t last_row = 0;
};

// The closing lines: what was found in the folder, the address warnings,
// small modules, missing glyphs, and the rows that failed or could not be
// read.
void summarise(const arguments& args, const output::batch_job& job, const seen_rows& seen) {
  const std::string folder = args.out_dir.value_or("");
  if (const std::size_t n = job.removed_temporaries(); n > 0)
    complain("removed " + plural(n, "temporary file", "temporary files") + " that an interrupted batch left in " +
             folder);
  if (const std::size_t n = job.earlier_files(); n > 0)
    complain(plural(n, "file", "files") + " of an earlier batch in " + folder + (n == 1 ? " was" : " were") +
             " left as " + (n == 1 ? "it was" : "they were") + " (this batch did not make " +
             (n == 1 ? "it" : "them") + ")");
  for (const auto& kind : job.characters().kinds()) std::fputs(address_warning(kind).c_str(), stderr);
  if (seen.small > 0)
    std::fputs(small_modules_warning(seen.small, job.made(), seen.smallest_mm,
                                     args.sheet ? "larger labels" : "a larger --size")
                   .c_str(),
               stderr);
  if (seen.boxes > 0) std::fputs(unknown_glyphs_warning(seen.boxes, seen.first_boxes).c_str(), stderr);
  if (job.failed() == 0) return;
  std::string line = std::to_string(job.failed()) + " of " + plural(job.rows(), "row", "rows") + " failed";
  if (const std::size_t unread = job.unread_lines(); unread > 0)
    line += ", and " + plural(unread, "line", "lines") + " after row " + std::to_string(seen.last_row) +
            " could not be read at all (a quote that is never closed)";
  complain(line);
}

}  // namespace

int run_batch(const arguments& args) {
  const std::string& list = *args.batch;
  auto rows = std::make_unique<output::item_rows>(list, args.list);
  tell_about_list(args, rows->reader());
  // A batch that can make nothing is a mistake the caller wants to hear of
  // (a wrong or truncated file), and leaves no empty folder behind.
  const std::optional<std::size_t> total = rows->count();
  if (total == 0u) {
    no_rows(list);
    return 1;
  }

  output::batch_settings settings;
  if (args.host) settings.host = *args.host;
  settings.escape = args.escape;
  settings.level = args.level;
  settings.format = args.format;
  settings.image = args.image;
  if (args.out_dir) settings.out_dir = *args.out_dir;
  settings.caption = args.caption.value_or(output::caption_choice::none);
  settings.sheet = args.sheet;
  output::batch_job job(std::move(settings), std::move(rows));

  // A PDF has a physical size whatever the options say.
  const bool physical = args.image.physical || args.sheet || args.format == output::image_format::pdf;
  seen_rows seen;
  try {
    progress_bar bar(total, ::isatty(STDERR_FILENO) != 0);
    while (const std::optional<output::row_result> r = job.next()) {
      seen.last_row = r->row;
      if (!r->error.empty()) {
        bar.message("quorvane-cli: " + r->where + ": " + r->error + "\n");
      } else {
        if (physical && r->module_mm < output::smallest_module_mm)
          seen.smallest_mm = seen.small++ == 0 ? r->module_mm : std::min(seen.smallest_mm, r->module_mm);
        if (r->unknown_glyphs > 0 && seen.boxes++ == 0) seen.first_boxes = r->row;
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
    no_rows(list);
    return 1;
  }
  summarise(args, job, seen);
  return job.failed() > 0 ? 1 : 0;
}

}  // namespace cli
