#include "cli/batch_run.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>

#include "cli/language.h"
#include "cli/messages.h"
#include "cli/progress_bar.h"
#include "batch/batch_job.h"
#include "batch/item_rows.h"
#include "items/fault_tally.h"
#include "output/module_text.h"
#include "output/printer_dots.h"
#include "wording/say.h"

namespace cli {

namespace {

// The signals that stop a batch as Ctrl+C does: a terminal closed, a
// service manager or `timeout` ending the program.
constexpr int stopping_signals[] = {SIGINT, SIGTERM, SIGHUP};

// What a line is about (the list, a row), then what was found there.
std::string about(const std::string& what, const std::string& found) {
  return what + (cli_language() == wording::language::chinese ? "：" : ": ") + found;
}

findings::finding about_list(findings::kind what, const std::string& list) {
  findings::finding f;
  f.what = what;
  f.file = list;
  return f;
}

void no_rows(const std::string& list) { complain(about_list(findings::kind::list_without_rows, list)); }

// Ctrl+C (or SIGTERM, SIGHUP) during a batch: the row being made is
// finished and the batch stops there, keeping what it made and saying so.
// A second signal ends the program at once, as before the batch
// (temporary files removed). The exit status is the shells' 128 + signal.
volatile std::sig_atomic_t interrupted = 0;  // the signal, or 0
struct sigaction before_batch[std::size(stopping_signals)]{};

extern "C" void on_interrupt(int signal) {
  if (interrupted != 0) {
    for (std::size_t i = 0; i < std::size(stopping_signals); ++i)
      ::sigaction(stopping_signals[i], &before_batch[i], nullptr);
    ::raise(signal);
    return;
  }
  interrupted = signal;
}

class interrupt_stops_batch {
 public:
  interrupt_stops_batch() {
    struct sigaction action {};
    action.sa_handler = on_interrupt;
    ::sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(stopping_signals); ++i)
      ::sigaction(stopping_signals[i], &action, &before_batch[i]);
  }
  ~interrupt_stops_batch() {
    for (std::size_t i = 0; i < std::size(stopping_signals); ++i)
      ::sigaction(stopping_signals[i], &before_batch[i], nullptr);
  }
  interrupt_stops_batch(const interrupt_stops_batch&) = delete;
  interrupt_stops_batch& operator=(const interrupt_stops_batch&) = delete;
};

// What a batch stopped before its end kept of a sheet: the labels made so
// far under a name of their own, the sheet's own name left as it was.
void tell_unfinished_sheet(const arguments& args, const output::batch_job& job, bool sheet_existed) {
  if (!args.sheet || !args.output) return;
  const std::string& sheet = *args.output;
  complain({.what = findings::kind::sheet_unfinished,
            .file = job.unfinished(),
            .text = sheet,
            .limit = sheet_existed ? 1u : 0u});
}

// What the reader wants said once ("read as GB18030"), and options that
// the list's format has no use for.
std::size_t tell_about_list(const arguments& args, const items::item_reader& reader) {
  const std::string& list = *args.batch;
  for (const findings::finding& notice : reader.notices()) complain(about(list, words(notice)));
  // Another program's column names: say which columns were taken.
  if (const items::column_choice& c = reader.columns(); c.shop_export) {
    findings::finding taken = c.in_column(findings::kind::list_columns_taken, *c.keyword);
    findings::finding gid;
    c.name_column(gid, *c.gid);
    taken.text = gid.part;
    taken.detail = gid.other;
    complain(about(list, words(taken)));
  }
  const bool workbook = reader.format() != items::list_format::csv;
  if (workbook && args.list.encoding != items::encoding_choice::automatic)
    complain(words(about_list(findings::kind::list_encoding_unused, list)));
  if (workbook && args.list.separator != '\0') complain(words(about_list(findings::kind::list_separator_unused, list)));
  if (!workbook && !args.list.sheet.empty()) complain(words(about_list(findings::kind::list_worksheet_unused, list)));
  return reader.notices().size();
}

std::string plural(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// What the loop noticed in the rows.
struct seen_rows {
  std::size_t small = 0;  // codes whose modules phones struggle to read
  double smallest_mm = 0;
  std::int32_t fewest_dots = 0;  // on a known printer, dots a module
  std::int32_t most_dots = 0;
  std::size_t read_back = 0;  // codes read back to their own text
  std::size_t boxes = 0;      // captions with characters no font has
  std::size_t first_boxes = 0;
  std::size_t last_row = 0;
  items::fault_tally faults;  // the rows that failed, by kind
};

// Each kind of failure once: a kind of one row as that row's own, a kind
// of many with their rows.
void tell_failures(const items::fault_tally& faults) {
  for (const items::fault_tally::group& g : faults.groups()) {
    const std::string fault = g.text.empty() ? words(g.rows.count() == 1 ? g.first : g.shared()) : g.text;
    if (g.rows.count() == 1) {
      complain(about(words(g.place), fault));
    } else {
      findings::finding rows;
      rows.what = findings::kind::rows_place;
      rows.text = g.rows.text();
      rows.count = g.rows.count();
      complain(about(words(rows), fault));
    }
  }
  if (const std::size_t n = faults.rows_left_out(); n > 0) {
    findings::finding more;
    more.what = findings::kind::rows_failed_otherwise;
    more.count = n;
    complain(words(more));
  }
}

// The closing lines: what was found in the folder, the address warnings,
// small modules, missing glyphs, and the rows that failed or could not be
// read.
void summarise(const arguments& args, const output::batch_job& job, const seen_rows& seen) {
  const std::string folder = args.out_dir.value_or("");
  tell_failures(seen.faults);
  if (const std::size_t n = job.removed_temporaries(); n > 0)
    complain({.what = findings::kind::temporaries_removed, .file = folder, .count = n});
  if (const std::size_t n = job.earlier_files(); n > 0)
    complain({.what = findings::kind::earlier_files_left, .file = folder, .count = n});
  for (const auto& kind : job.characters().kinds()) {
    const findings::finding found = output::character_finding(kind);
    // An invisible character stays one with --escape.
    if (found.what == findings::kind::invisible_character) {
      warn(found);
    } else {
      warn({.what = findings::kind::address_characters_escapable, .detail = words(found), .count = 1});
    }
  }
  if (job.ids_not_all_digits().rows > 0) warn(output::item_id_finding(job.ids_not_all_digits()));
  if (seen.small > 0)
    warn({.what = findings::kind::modules_small_batch,
          .part = args.sheet ? "labels" : "size",
          .text = output::mm_text(output::smallest_module_mm),
          .detail = output::mm_text(seen.smallest_mm),
          .limit = job.made(),
          .count = seen.small});
  if (seen.most_dots > 0) {
    const int dpi = args.image.printer_dpi;
    complain({.what = findings::kind::printer_modules_made,
              .detail = output::mm_text(seen.fewest_dots * output::dot_mm(dpi), 3),
              .other = output::mm_text(seen.most_dots * output::dot_mm(dpi), 3),
              .line = static_cast<std::uint64_t>(seen.most_dots),
              .limit = static_cast<std::uint64_t>(dpi),
              .count = static_cast<std::uint64_t>(seen.fewest_dots)});
  }
  if (args.verify && job.made() > 0)
    complain({.what = findings::kind::codes_read_back, .limit = job.made(), .count = seen.read_back});
  if (seen.boxes > 0)
    warn({.what = findings::kind::unknown_glyphs_batch, .row = seen.first_boxes, .count = seen.boxes});
  if (job.failed() == 0) return;
  complain({.what = findings::kind::rows_failed,
            .file = args.sheet ? args.output.value_or("") : folder,
            .part = args.sheet ? "labels" : "",
            .row = seen.last_row,
            .line = job.unread_lines(),
            .limit = job.rows(),
            .count = job.failed()});
}

}  // namespace

int run_batch(const arguments& args) {
  const std::string& list = *args.batch;
  auto rows = std::make_unique<output::item_rows>(list, args.list);
  const std::size_t notices_told = tell_about_list(args, rows->reader());
  // A batch that can make nothing is a mistake the caller wants to hear of
  // (a wrong or truncated file), and leaves no empty folder behind.
  const std::optional<std::size_t> total = rows->count();
  if (total == 0u) {
    no_rows(list);
    return 1;
  }

  output::batch_settings settings;
  if (args.host) settings.host = *args.host;
  if (settings.host.主机 == 默认主机) warn(output::example_host_finding(output::utf8_text(settings.host.主机)));
  settings.escape = args.escape;
  settings.level = args.level;
  settings.format = args.format;
  settings.image = args.image;
  if (args.out_dir) settings.out_dir = *args.out_dir;
  settings.caption = args.caption.value_or(output::caption_choice::none);
  settings.sheet = args.sheet;
  settings.copies = args.copies == 0 ? 1 : args.copies;
  settings.verify = args.verify;
  output::batch_job job(std::move(settings), std::move(rows));
  std::error_code ignored;
  const bool sheet_existed = args.sheet && args.output && std::filesystem::exists(*args.output, ignored);

  // A PDF has a physical size whatever the options say.
  const bool physical = args.image.physical || args.sheet || args.format == output::image_format::pdf;
  seen_rows seen;
  interrupted = 0;
  const interrupt_stops_batch interrupt;
  try {
    progress_bar bar(total, ::isatty(STDERR_FILENO) != 0);
    while (interrupted == 0) {
      const std::optional<output::row_result> r = job.next();
      if (!r) break;
      seen.last_row = r->row;
      if (r->fault) {
        seen.faults.add(r->where, *r->fault);
      } else if (r->failure) {
        // Rows that failed alike read alike.
        seen.faults.add(r->where, words(*r->failure));
      } else {
        if (physical && r->module_mm < output::smallest_module_mm)
          seen.smallest_mm = seen.small++ == 0 ? r->module_mm : std::min(seen.smallest_mm, r->module_mm);
        if (r->unknown_glyphs > 0 && seen.boxes++ == 0) seen.first_boxes = r->row;
        if (r->read_back) ++seen.read_back;
        if (r->module_dots > 0) {
          seen.fewest_dots = seen.fewest_dots == 0 ? r->module_dots : std::min(seen.fewest_dots, r->module_dots);
          seen.most_dots = std::max(seen.most_dots, r->module_dots);
        }
      }
      bar.advance();
    }
  } catch (...) {
    // What was made before the stop is kept, and kept safe; an unfinished
    // sheet replaces no complete one.
    try {
      job.finish_stopped();
      tell_unfinished_sheet(args, job, sheet_existed);
    } catch (...) {
    }
    throw;
  }
  if (interrupted != 0) {
    job.finish_stopped();
    tell_failures(seen.faults);
    const int signal = interrupted;
    complain({.what = findings::kind::batch_interrupted,
              .text = signal == SIGINT    ? std::string()
                      : signal == SIGTERM ? "SIGTERM"
                                          : "SIGHUP",
              .limit = job.made(),
              .count = job.rows()});
    if (args.sheet) {
      tell_unfinished_sheet(args, job, sheet_existed);
    } else if (job.made() > 0) {
      complain({.what = findings::kind::files_kept, .file = args.out_dir.value_or(".")});
    }
    return 128 + signal;
  }
  job.finish();
  const std::vector<findings::finding> notices = job.list_notices();
  for (std::size_t i = notices_told; i < notices.size(); ++i) complain(about(list, words(notices[i])));

  if (job.rows() == 0) {
    no_rows(list);
    return 1;
  }
  summarise(args, job, seen);
  return job.failed() > 0 ? 1 : 0;
}

}  // namespace cli
