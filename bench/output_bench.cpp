// quorvane-output-bench: image output as users run it, quorvane-cli as a
// process against the qrencode command on the same rows, sizes and disks,
// timed in the same run:
//   - a 2000-row batch of 500x500 PNG into tmpfs, against a shell loop of
//     qrencode -o over the same rows (codes a second, and the ratio);
//   - a 1000-row batch as one A4 3x8 label sheet (42 pages), beside the
//     PNG batch of the same rows;
//   - one code to PNG on the project's disk, and --version;
//   - the peak memory of a 1,000,000-row batch (--memory_rows=N to change
//     the rows, 0 to leave it out).
// After the runs it prints the medians, the ratios and the targets.

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/child_process.h"
#include "bench/median_reporter.h"

namespace {

namespace fs = std::filesystem;

const std::string cli = QUORVANE_CLI;
constexpr int batch_rows = 2000;
constexpr int sheet_rows = 1000;
const std::string search = "http://m.example.com/search_result.html?search_key=";

// Keywords and item IDs as a shop's list has them: short words, 12-digit IDs.
void write_rows(const fs::path& csv, long rows) {
  std::ofstream out(csv);
  static const char* const words[] = {"rain boots", "winter coat", "tea set", "phone case", "desk lamp"};
  for (long i = 0; i < rows; ++i) out << words[i % 5] << ' ' << i % 97 << ',' << 600123456789 + i << '\n';
}

// A folder that is removed with everything in it at the end.
class scratch {
 public:
  explicit scratch(const fs::path& parent) {
    std::string pattern = (parent / "quorvane-output-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp in " + parent.string());
    path_ = pattern;
  }
  ~scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs the child once per iteration, timing it by the wall clock; the
// clean-up between runs is not timed.
void time_runs(benchmark::State& state, const std::vector<std::string>& argv, const fs::path& clear = {}) {
  for (auto _ : state) {
    const child_run run = run_child(argv);
    if (run.status != 0) {
      state.SkipWithError(("exit status " + std::to_string(run.status) + " from " + argv[0]).c_str());
      break;
    }
    state.SetIterationTime(run.seconds);
    if (!clear.empty()) {
      state.PauseTiming();
      std::error_code ec;
      fs::remove_all(clear, ec);
      fs::create_directories(clear, ec);
      state.ResumeTiming();
    }
  }
}

// Deletes the files a batch has made while it runs, so a million of them
// never fill tmpfs; the batch's own memory is what is measured.
class file_sweeper {
 public:
  explicit file_sweeper(fs::path folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}
  ~file_sweeper() {
    stop_ = true;
    thread_.join();
  }

 private:
  void run() {
    while (!stop_) {
      bool removed = false;
      if (DIR* dir = ::opendir(folder_.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
          if (e->d_name[0] == '.') continue;  // ., .. and temporary files being written
          removed |= ::unlinkat(::dirfd(dir), e->d_name, 0) == 0;
        }
        ::closedir(dir);
      }
      if (!removed) ::usleep(20000);
    }
  }

  fs::path folder_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

struct memory_result {
  long rows = 0;
  long peak_kib = -1;
  double seconds = 0;
};

memory_result batch_memory(const fs::path& tmpfs, long rows) {
  memory_result m;
  m.rows = rows;
  const scratch work(tmpfs);
  write_rows(work.path() / "rows.csv", rows);
  const fs::path out = work.path() / "out";
  fs::create_directories(out);
  const file_sweeper sweeper(out);
  // Small codes: the memory does not depend on the picture's size, and a
  // million rows take a minute instead of several.
  const child_run run =
      run_child({cli, "--batch", (work.path() / "rows.csv").string(), "--out-dir", out.string(), "--size", "60x60"});
  if (run.status == 0) m.peak_kib = run.peak_rss_kib;
  m.seconds = run.seconds;
  return m;
}

long take_memory_rows(int& argc, char** argv) {
  long rows = 1000000;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--memory_rows=", 0) != 0) continue;
    rows = std::atol(a.c_str() + 14);
    for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
    --argc;
    break;
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const long memory_rows = take_memory_rows(argc, argv);
  const fs::path tmpfs = "/dev/shm";
  // The project's disk: the build tree this program lives in.
  const fs::path disk = fs::weakly_canonical(fs::absolute(fs::path(argv[0]))).parent_path();

  const scratch batch_work(tmpfs);
  const fs::path rows = batch_work.path() / "rows.csv";
  write_rows(rows, batch_rows);
  const fs::path sheet_rows_csv = batch_work.path() / "rows1000.csv";
  write_rows(sheet_rows_csv, sheet_rows);
  const fs::path sheet_pdf = batch_work.path() / "labels.pdf";
  const fs::path sheet_png_out = batch_work.path() / "png1000";
  fs::create_directories(sheet_png_out);
  const fs::path ours_out = batch_work.path() / "quorvane";
  const fs::path peer_out = batch_work.path() / "qrencode";
  fs::create_directories(ours_out);
  fs::create_directories(peer_out);
  // The peer's loop: one qrencode a row, 13 pixels a module with a margin of
  // two (version 4 comes out 481 pixels square, our 500 holds it at 13 too).
  const std::string loop = "while IFS=, read -r k g; do qrencode -m 2 -s 13 -o \"$0/$g.png\" \"" + search +
                           "$k&gid=$g\" || exit 1; done < \"$1\"";

  const scratch disk_work(disk);
  const std::string one_ours = (disk_work.path() / "one-quorvane.png").string();
  const std::string one_peer = (disk_work.path() / "one-qrencode.png").string();

  auto add = [](const std::string& name, auto body, int iterations) {
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->UseManualTime()
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
  };
  add(
      "batch2000_png_tmpfs/quorvane",
      [&](benchmark::State& s) {
        time_runs(s, {cli, "--batch", rows.string(), "--out-dir", ours_out.string()}, ours_out);
      },
      3);
  add(
      "batch2000_png_tmpfs/qrencode_loop",
      [&](benchmark::State& s) {
        time_runs(s, {"sh", "-c", loop, peer_out.string(), rows.string()}, peer_out);
      },
      1);
  add(
      "batch1000/sheet_a4_3x8",
      [&](benchmark::State& s) {
        time_runs(s, {cli, "--batch", sheet_rows_csv.string(), "--sheet", "a4-3x8", "-o", sheet_pdf.string()});
      },
      3);
  add(
      "batch1000/png",
      [&](benchmark::State& s) {
        time_runs(s, {cli, "--batch", sheet_rows_csv.string(), "--out-dir", sheet_png_out.string()}, sheet_png_out);
      },
      3);
  add(
      "one_png_disk/quorvane",
      [&](benchmark::State& s) {
        time_runs(s, {cli, "--keyword", "rain boots", "--gid", "600123456789", "-o", one_ours});
      },
      100);
  add(
      "one_png_disk/qrencode",
      [&](benchmark::State& s) {
        time_runs(s, {"qrencode", "-m", "2", "-s", "13", "-o", one_peer, search + "rain boots&gid=600123456789"});
      },
      100);
  add(
      "version/quorvane",
      [&](benchmark::State& s) {
        time_runs(s, {cli, "--version"});
      },
      100);
  add(
      "version/qrencode",
      [&](benchmark::State& s) {
        time_runs(s, {"qrencode", "--version"});
      },
      100);

  // Medians of three interleaved repetitions unless the command line says
  // otherwise, so that a burst of load on the machine hits both sides.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=3";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  bool given = false;
  for (int a = 1; a < argc; ++a) given |= std::string(argv[a]).rfind("--benchmark_repetitions", 0) == 0;
  if (!given) args.insert(args.begin() + 1, {repetitions.data(), aggregates.data(), interleave.data()});
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  median_reporter reporter(median_reporter::clock::real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const memory_result small = memory_rows > 0 ? batch_memory(tmpfs, batch_rows) : memory_result{};
  const memory_result large = memory_rows > 0 ? batch_memory(tmpfs, memory_rows) : memory_result{};

  const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : -1.0; };
  const double ours = reporter.seconds("batch2000_png_tmpfs/quorvane");
  const double peer = reporter.seconds("batch2000_png_tmpfs/qrencode_loop");
  std::printf("\n%d-row batch, 500x500 PNG into %s\n", batch_rows, tmpfs.c_str());
  std::printf("  quorvane-cli --batch   %8.3f s  %8.0f codes/s   (target: at least 5000)\n", ours,
              ours > 0 ? batch_rows / ours : -1.0);
  std::printf("  qrencode -o, a loop    %8.3f s  %8.0f codes/s\n", peer, peer > 0 ? batch_rows / peer : -1.0);
  std::printf("  loop / batch           %8.1f x                (target: at least 8)\n", ratio(peer, ours));
  const double sheet = reporter.seconds("batch1000/sheet_a4_3x8");
  const double sheet_png = reporter.seconds("batch1000/png");
  std::printf("%d-row batch into %s: one label sheet against a PNG a row\n", sheet_rows, tmpfs.c_str());
  std::printf("  --sheet a4-3x8 (42 pages) %8.3f s                (target: under 3)\n", sheet);
  std::printf("  500x500 PNG files        %8.3f s\n", sheet_png);
  std::printf("  sheet / PNG              %8.1f x\n", ratio(sheet, sheet_png));
  const double one = reporter.seconds("one_png_disk/quorvane");
  const double one_q = reporter.seconds("one_png_disk/qrencode");
  std::printf("one code to PNG on the project's disk (%s)\n", disk.c_str());
  std::printf("  quorvane-cli -o        %8.2f ms\n  qrencode -o            %8.2f ms\n", one * 1e3, one_q * 1e3);
  std::printf("  quorvane / qrencode    %8.2f                  (target: at most 1)\n", ratio(one, one_q));
  const double version = reporter.seconds("version/quorvane");
  const double version_q = reporter.seconds("version/qrencode");
  std::printf("--version\n  quorvane-cli           %8.2f ms\n  qrencode               %8.2f ms\n", version * 1e3,
              version_q * 1e3);
  std::printf("  quorvane / qrencode    %8.2f                  (target: at most 1)\n", ratio(version, version_q));
  if (memory_rows > 0) {
    std::printf("peak memory of a batch (60x60 PNG, files swept away as they come)\n");
    for (const memory_result& m : {small, large})
      std::printf("  %8ld rows            %8.1f MB in %.0f s        (target: under 50 MB)\n", m.rows,
                  m.peak_kib / 1024.0, m.seconds);
  }
  std::printf("(medians of the runs; wall clock of each process from start to exit)\n");
  return 0;
}
