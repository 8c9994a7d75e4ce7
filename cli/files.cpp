#include "cli/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>

#include "output/error.h"

namespace cli {

std::optional<std::string> read_standard_input(std::size_t most) {
  std::string bytes;
  std::array<char, 65536> chunk{};
  for (;;) {
    if (bytes.size() > most) return std::nullopt;
    const ssize_t n = ::read(STDIN_FILENO, chunk.data(), chunk.size());
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw output::error(output::system_finding(findings::kind::stdin_unreadable, {}, errno));
    }
    bytes.append(chunk.data(), static_cast<std::size_t>(n));
  }
}

void write_standard_output(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw output::error(output::system_finding(findings::kind::stdout_unwritable, {}, errno));
    }
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace cli
