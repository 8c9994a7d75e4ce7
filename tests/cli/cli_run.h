#pragma once
// Runs the real quorvane-cli and a scratch folder for its files.

#include <string>
#include <vector>

#include "scratch_folder.h"

struct cli_result {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Runs the program with the arguments, feeding it the input on stdin.
// NO_COLOR is cleared unless given in env ("NAME=value" entries).
cli_result run_cli(const std::vector<std::string>& args, const std::string& input = {},
                   const std::vector<std::string>& env = {});

// The same for a copy of the program elsewhere.
cli_result run_cli_program(const std::string& program, const std::vector<std::string>& args,
                           const std::string& input = {}, const std::vector<std::string>& env = {});

// Runs the program with standard error on a terminal of its own (a
// pseudo-terminal) and standard input and output on /dev/null; returns what
// it drew there in err. The terminal turns each "\n" into "\r\n".
cli_result run_cli_on_terminal(const std::vector<std::string>& args);
