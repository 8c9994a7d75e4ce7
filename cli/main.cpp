// quorvane-cli: the window's QR codes without a window.

#include <libintl.h>

#include <clocale>
#include <cstdio>
#include <new>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch_program.h"
#include "cli/batch_run.h"
#include "cli/files.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "cli/single_run.h"
#include "cli/usage.h"
#include "findings/failure.h"
#include "output/atomic_file.h"
#include "output/error.h"
#include "output/module_failure.h"
#include "qrcode/module_lifetime.h"
#include "wording/say.h"

namespace {

constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

// Makes codes with the module started. Its default report ends the
// program with 0; a script must see the failure, and a batch must go on
// after a bad row.
template <class Make>
int with_module(Make make) {
  const 模块生命周期 module;
  const output::throwing_report_sink sink;
  return make();
}

int run(const cli::arguments& args, [[maybe_unused]] char** argv) {
  const bool batch = args.what == cli::arguments::action::batch;
  try {
#if QUORVANE_BATCH_PROGRAM
    return with_module([&] { return batch ? cli::run_batch(args) : cli::run_single(args); });
#else
    // Batches run in a program of their own (see batch_program.h).
    if (batch) cli::exec_batch_program(argv);
    return with_module([&] { return cli::run_single(args); });
#endif
  } catch (const output::module_failure& f) {
    // The module's report as it writes it, and what is known about it.
    std::fputs(f.text().c_str(), stderr);
    std::fputc('\n', stderr);
    if (f.explanation()) std::fputs((cli::words(*f.explanation()) + "\n").c_str(), stderr);
  } catch (const output::error& e) {
    cli::complain(e);
  } catch (const findings::failure& f) {
    cli::complain(f);
  } catch (const std::bad_alloc&) {
    cli::complain(findings::finding{.what = findings::kind::out_of_memory});
  }
  return exit_failure;
}

}  // namespace

int main(int argc, char** argv) {
  // The system's reasons (a disk full, a folder not writable) in the
  // language of the locale, as the tool's own words around them, and in
  // UTF-8 like them: under the C library's default character type they
  // would come as question marks. The character type and numbers stay
  // "C", so no number is read or written the locale's way.
  std::setlocale(LC_MESSAGES, "");
  bind_textdomain_codeset("libc", "UTF-8");
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  cli::arguments args;
  try {
    args = cli::parse_arguments(words);
  } catch (const cli::usage_error& e) {
    cli::complain(e.what());
    std::fputs(cli::usage_text().c_str(), stderr);
    return exit_usage;
  }
  try {
    switch (args.what) {
      case cli::arguments::action::help: cli::write_standard_output(cli::help_text()); return 0;
      case cli::arguments::action::version: cli::write_standard_output(cli::version_text()); return 0;
      default: break;
    }
  } catch (const output::error& e) {
    cli::complain(e);
    return exit_failure;
  }
  output::remove_temporary_files_on_signals();
  return run(args, argv);
}
