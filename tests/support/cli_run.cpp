/*
 * Runs a command-line program as a child process for the tests and collects its exit status,
 * standard output and standard error. run feeds the input text through a pipe, or a file, to
 * standard input and reads both output pipes in one poll loop until each reaches end of file, then
 * waits for the child. run_cli_on_terminal instead gives the child a pseudo terminal as standard
 * error and reads only that. Both strip every example_host_notice line from the error text and
 * count them. start_long_batch starts a long batch run in the background and returns once enough
 * output entries exist, leaving the child for the caller to reap.
 */
#include "support/cli_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// In the child: no NO_COLOR, and an English locale, whatever the tests run
// under; a test gives the locale it means to test.
void plain_environment() {
  ::unsetenv("NO_COLOR");
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "C.UTF-8", 1);
}

// Both ends are opened with O_CLOEXEC, so at exec the child keeps only the copies that dup2 placed
// on descriptors 0 to 2; a stray write end left in the child would keep the parent's reads from
// ever seeing end of file.
struct pipe_pair {
  int fd[2] = {-1, -1};
  pipe_pair() {
    if (::pipe2(fd, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  }
  ~pipe_pair() {
    close_end(0);
    close_end(1);
  }
  // Closing the same end twice does nothing, and -1 marks the end as closed, which the poll loop
  // tests to decide what to watch.
  void close_end(int i) {
    if (fd[i] >= 0) ::close(fd[i]);
    fd[i] = -1;
  }
};

// Standard input from the input text through a pipe, or from the file at
// input_path when it is not empty.
void take_example_host_notices(cli_result& r) {
  // Each whole line equal to example_host_notice is erased and counted, with either a \r\n or a \n
  // ending, so lines read through a terminal are removed as well as lines read through a pipe.
  for (const std::string_view end : {"\r\n", "\n"}) {
    const std::string line = std::string(example_host_notice) + std::string(end);
    // The search starts again from the beginning after each erase, because erasing moves every
    // later position.
    for (std::size_t at = r.err.find(line); at != std::string::npos; at = r.err.find(line)) {
      r.err.erase(at, line.size());
      ++r.example_host_notices;
    }
  }
}

cli_result run(const std::string& program, const std::vector<std::string>& args, const std::string& input,
               const std::vector<std::string>& env, const std::string& input_path) {
  pipe_pair in, out, err;
  // execv takes argv[0] as the path to run, so program must be a path and not a name to look up.
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::dup2(input_path.empty() ? in.fd[0] : ::open(input_path.c_str(), O_RDONLY), STDIN_FILENO);
    ::dup2(out.fd[1], STDOUT_FILENO);
    ::dup2(err.fd[1], STDERR_FILENO);
    // The plain settings are applied before the caller's env entries, so a test that sets LANG or
    // NO_COLOR itself overrides them.
    plain_environment();
    for (const std::string& e : env) ::putenv(const_cast<char*>(e.c_str()));
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  // The parent drops the child's ends; while the parent still held the write ends of out and err,
  // its reads would never return end of file.
  in.close_end(0);
  out.close_end(1);
  err.close_end(1);
  ::signal(SIGPIPE, SIG_IGN);

  cli_result result;
  std::size_t written = 0;
  // With no input, the child sees end of file on standard input at once instead of waiting for
  // data.
  if (input.empty()) in.close_end(1);
  std::array<char, 65536> chunk{};
  // Writing the input inside the same loop as the reads means a child that fills its output pipe
  // before it has read all of its input cannot deadlock against the parent.
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    std::vector<pollfd> fds;
    if (in.fd[1] >= 0) fds.push_back({in.fd[1], POLLOUT, 0});
    if (out.fd[0] >= 0) fds.push_back({out.fd[0], POLLIN, 0});
    if (err.fd[0] >= 0) fds.push_back({err.fd[0], POLLIN, 0});
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (const pollfd& p : fds) {
      if (p.revents == 0) continue;
      if (p.fd == in.fd[1]) {
        // Writes may be partial; written tracks progress. A failed write, for example after the
        // child has exited (SIGPIPE is ignored above), closes the pipe instead of killing the test
        // process.
        const ssize_t n = ::write(p.fd, input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        if (n < 0 || written == input.size()) in.close_end(1);
        continue;
      }
      // A return of 0 is end of file; that or an error closes this end, and the loop stops once
      // both output ends are closed.
      const ssize_t n = ::read(p.fd, chunk.data(), chunk.size());
      std::string& sink = p.fd == out.fd[0] ? result.out : result.err;
      if (n > 0) {
        sink.append(chunk.data(), static_cast<std::size_t>(n));
      } else {
        (p.fd == out.fd[0] ? out : err).close_end(0);
      }
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child ended by a signal gets the status -1; an exit code is reported as it is, so 127 means
  // execv failed.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  take_example_host_notices(result);
  return result;
}

}  // namespace

// QUORVANE_CLI is the path of the program under test, given at build time.
cli_result run_cli(const std::vector<std::string>& args, const std::string& input,
                   const std::vector<std::string>& env) {
  return run(QUORVANE_CLI, args, input, env, {});
}

cli_result run_cli_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::string>& env) {
  return run(program, args, input, env, {});
}

// Standard input comes from the file at input_path; no input text and no extra environment are
// given.
cli_result run_cli_reading(const std::string& input_path, const std::vector<std::string>& args) {
  return run(QUORVANE_CLI, args, {}, {}, input_path);
}

// The child runs in the background on 4000 rows at 1000x1000. The parent polls the output folder
// every 2 ms, at most 10000 times (about 20 seconds), until it holds at least names entries. The
// returned pid has not been waited for.
pid_t start_long_batch(const scratch_folder& dir, const std::string& out, std::size_t names) {
  std::string rows;
  for (int i = 1; i <= 4000; ++i) rows += "keyword " + std::to_string(i) + "," + std::to_string(i) + "\n";
  const std::string list = dir / "long.csv";
  write_bytes(list, rows);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::execl(QUORVANE_CLI, QUORVANE_CLI, "--batch", list.c_str(), "--out-dir", out.c_str(), "--size", "1000x1000",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // (<chrono> cannot be compiled with the tests' GBK literals.)
  for (int waited = 0; waited < 10000; ++waited) {
    // The error_code form makes a folder that does not yet exist count as zero entries instead of
    // throwing.
    std::error_code ec;
    std::size_t found = 0;
    for (auto it = std::filesystem::directory_iterator(out, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
      ++found;
    if (found >= names) break;
    ::usleep(2000);
  }
  return pid;
}

// Only standard error is a terminal, a pseudo terminal's slave end; standard input and output are
// /dev/null, so result.out stays empty.
cli_result run_cli_on_terminal(const std::vector<std::string>& args) {
  int master = -1;
  int slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty");
  std::vector<std::string> words{QUORVANE_CLI};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    ::close(master);
    plain_environment();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(slave);
  cli_result result;
  std::array<char, 4096> chunk{};
  // Linux ends the reads with EIO once the last holder of the slave is gone.
  for (;;) {
    // Data arrives here until the child and every process it started have closed the slave; EINTR
    // is retried, and any other error or 0 ends the loop.
    const ssize_t n = ::read(master, chunk.data(), chunk.size());
    if (n > 0) {
      result.err.append(chunk.data(), static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The child is reaped only after the terminal is drained, so it cannot block on a full terminal
  // while the parent waits for it.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  take_example_host_notices(result);
  return result;
}
