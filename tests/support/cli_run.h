#pragma once
// Runs the real quorvane-cli and a scratch folder for its files.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/scratch_folder.h"

struct cli_result {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;  // without the example-host notices
  // The lines saying the codes open the built-in example host. Nearly every
  // run has one, so they are counted here and taken out of err: a test
  // compares the rest, and the address tests say where the notice comes.
  std::size_t example_host_notices = 0;
};

// The notice, without its line end.
inline constexpr std::string_view example_host_notice =
    "quorvane-cli: warning: the codes open m.example.com, the built-in example host, not your shop; give the "
    "shop's host with --host";

// Runs the program with the arguments, feeding it the input on stdin.
// NO_COLOR is cleared and the locale is C (English) unless given in env
// ("NAME=value" entries).
cli_result run_cli(const std::vector<std::string>& args, const std::string& input = {},
                   const std::vector<std::string>& env = {});

// The same for a copy of the program elsewhere.
cli_result run_cli_program(const std::string& program, const std::vector<std::string>& args,
                           const std::string& input = {}, const std::vector<std::string>& env = {});

// The same with standard input read from the file at input_path (a device
// such as /dev/zero too).
cli_result run_cli_reading(const std::string& input_path, const std::vector<std::string>& args);

// A batch of rows enough to run for seconds (4000 codes of 1000x1000
// pixels), started into out without waiting; returns once it has made
// files, names in out counting the lock and index files too, and gives
// its process to stop and wait for.
pid_t start_long_batch(const scratch_folder& dir, const std::string& out, std::size_t names);

// Runs the program with standard error on a terminal of its own (a
// pseudo-terminal) and standard input and output on /dev/null; returns what
// it drew there in err. The terminal turns each "\n" into "\r\n".
cli_result run_cli_on_terminal(const std::vector<std::string>& args);
