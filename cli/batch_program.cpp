#include "cli/batch_program.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "output/error.h"

namespace cli {

void exec_batch_program(char** argv) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) throw output::error({.what = findings::kind::batch_program_unfound, .detail = ec.message()});
  const std::filesystem::path here = self.parent_path();
  std::string tried;
  for (const std::filesystem::path& place : {here, here / QUORVANE_BATCH_FOLDER_FROM_BIN}) {
    const std::string program = (place / "quorvane-cli-batch").lexically_normal().string();
    if (::access(program.c_str(), X_OK) != 0) {
      tried += (tried.empty() ? "" : " or ") + program;
      continue;
    }
    ::execv(program.c_str(), argv);
    throw output::error(output::system_finding(findings::kind::batch_program_not_run, program, errno));
  }
  throw output::error({.what = findings::kind::batch_program_unfound, .text = tried});
}

}  // namespace cli
