#include "cli/batch_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "cli/messages.h"
#include "cli/progress_bar.h"
#include "output/batch_job.h"
#include "output/item_rows.h"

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

// The closing lines: what was found in the folder, the address warnings,
// small modules, and the rows that failed or could not be read.
void summarise(const arguments& args, const output::batch_job& job, std::size_t small, double smallest_mm,
               std::size_t last_row) {
  const std::string& folder = *args.out_dir;
  if (const std::size_t n = job.removed_temporaries(); n > 0)
    complain("removed " + plural(n, "temporary file", "temporary files") + " that an interrupted batch left in " +
             folder);
  if (const std::size_t n = job.earlier_files(); n > 0)
    complain(plural(n, "file", "files") + " of an earlier batch in " + folder + (n == 1 ? " was" : " were") +
             " left as " + (n == 1 ? "it was" : "they were") + " (this batch did not make " +
             (n == 1 ? "it" : "them") + ")");
  for (const auto& kind : job.characters().kinds()) std::fputs(address_warning(kind).c_str(), stderr);
  if (small > 0) std::fputs(small_modules_warning(small, job.made(), smallest_mm).c_str(), stderr);
  if (job.failed() == 0) return;
  std::string line = std::to_string(job.failed()) + " of " + plural(job.rows(), "row", "rows") + " failed";
  if (const std::size_t unread = job.unread_lines(); unread > 0)
    line += ", and " + plural(unread, "line", "lines") + " after row " + std::to_string(last_row) +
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
  settings.out_dir = *args.out_dir;
  output::batch_job job(std::move(settings), std::move(rows));

  std::size_t small = 0;
  double smallest_mm = 0;
  std::size_t last_row = 0;
  try {
    progress_bar bar(total, ::isatty(STDERR_FILENO) != 0);
    while (const std::optional<output::row_result> r = job.next()) {
      last_row = r->row;
      if (!r->error.empty()) {
        bar.message("quorvane-cli: " + r->where + ": " + r->error + "\n");
      } else if (args.image.physical && r->module_mm < output::smallest_module_mm) {
        smallest_mm = small++ == 0 ? r->module_mm : std::min(smallest_mm, r->module_mm);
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
  summarise(args, job, small, smallest_mm, last_row);
  return job.failed() > 0 ? 1 : 0;
}

}  // namespace cli
