// The real print path: a private CUPS server with a queue whose device is
// a file and whose driver is CUPS's own for ZPL label printers
// (rastertolabel), printing the tool's PDFs at 203 dpi. What the printer
// would get, its ZPL graphic, is decoded back into dots, and every label
// is read from those dots and checked for whole-dot modules.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "support/cli_run.h"
#include "support/pdf_tools.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

std::string url(const std::string& keyword, const std::string& gid) { return search + keyword + "&gid=" + gid; }

// The command's standard output and whether it succeeded.
std::pair<bool, std::string> shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {false, out};
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
  return {::pclose(pipe) == 0, out};
}

// A cupsd of the test's own, on a socket in its folder, stopped at the end.
class cups_server {
 public:
  explicit cups_server(const scratch_folder& dir) : dir_(dir / "cups"), socket_(dir_ + "/cups.sock") {
    std::filesystem::create_directories(dir_);
    for (const char* sub : {"root", "spool", "cache", "state", "temp", "log"})
      std::filesystem::create_directories(dir_ + "/" + sub);
    // Filters run as lp: the folders they read and write are open to it.
    std::filesystem::permissions(std::filesystem::path(dir_).parent_path(), std::filesystem::perms::all);
    std::filesystem::permissions(dir_, std::filesystem::perms::all);
    std::filesystem::permissions(dir_ + "/temp", std::filesystem::perms::all);
    std::ofstream(dir_ + "/cupsd.conf") << "Listen " << socket_
                                        << "\nLogLevel warn\nWebInterface No\nBrowsing No\nDefaultAuthType None\n"
                                           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                           "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                           "</Policy>\n";
    std::ofstream files(dir_ + "/cups-files.conf");
    files << "FileDevice Yes\nSystemGroup root\n";
    for (const auto& [key, sub] : {std::pair{"ServerRoot", "root"},
                                   {"RequestRoot", "spool"},
                                   {"CacheDir", "cache"},
                                   {"StateDir", "state"},
                                   {"TempDir", "temp"}})
      files << key << ' ' << dir_ << '/' << sub << '\n';
    for (const char* log : {"ErrorLog", "AccessLog", "PageLog"}) files << log << ' ' << dir_ << "/log/" << log << '\n';
    files.close();
    std::filesystem::copy_file(dir_ + "/cupsd.conf", dir_ + "/root/cupsd.conf");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("cupsd", "cupsd", "-f", "-c", (dir_ + "/cupsd.conf").c_str(), "-s", (dir_ + "/cups-files.conf").c_str(),
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 100 && !std::filesystem::exists(socket_); ++i) ::usleep(100000);
  }
  ~cups_server() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  cups_server(const cups_server&) = delete;
  cups_server& operator=(const cups_server&) = delete;

  bool running() const { return pid_ > 0 && std::filesystem::exists(socket_); }
  std::pair<bool, std::string> run(const std::string& tool, const std::string& args) const {
    return shell(tool + " -h '" + socket_ + "' " + args);
  }
  // Waits for the queue to be empty.
  bool idle() const {
    for (int i = 0; i < 1200; ++i) {
      if (run("lpstat", "-o").second.empty()) return true;
      ::usleep(100000);
    }
    return false;
  }
  std::string log() const { return shell("cat '" + dir_ + "/log/ErrorLog'").second; }

 private:
  std::string dir_;
  std::string socket_;
  pid_t pid_ = -1;
};

// The pages of rastertolabel's ZPL: each page's ~DG graphic (hex, with
// ZPL's compression: G-Y and g-z repeat counts, ',' and '!' fill the row
// with 0 or 1 bits, ':' repeats the row above) as dots, 1 printed.
std::vector<page_raster> zpl_pages(const std::string& zpl, int dpi) {
  std::vector<page_raster> pages;
  const std::regex graphic(R"(~DGR:CUPS\.GRF,(\d+),(\d+),)");
  for (auto it = std::sregex_iterator(zpl.begin(), zpl.end(), graphic); it != std::sregex_iterator(); ++it) {
    const std::size_t total = std::stoul((*it)[1]);
    const std::size_t per_row = std::stoul((*it)[2]);
    std::size_t at = static_cast<std::size_t>(it->position() + it->length());
    std::vector<std::string> rows;
    std::string row, previous;
    while (rows.size() * per_row < total && at < zpl.size()) {
      char c = zpl[at++];
      if (c == '\r' || c == '\n') continue;
      std::size_t repeat = 0;
      while ((c >= 'G' && c <= 'Y') || (c >= 'g' && c <= 'z')) {
        repeat += c <= 'Y' ? static_cast<std::size_t>(c - 'G' + 1) : static_cast<std::size_t>(c - 'g' + 1) * 20;
        c = zpl[at++];
      }
      if (c == ',' || c == '!') {
        row.append(2 * per_row - row.size(), c == ',' ? '0' : 'F');
      } else if (c == ':') {
        row = previous;
      } else {
        row.append(std::max<std::size_t>(repeat, 1), c);
      }
      if (row.size() >= 2 * per_row) {
        row.resize(2 * per_row);
        rows.push_back(row);
        previous = row;
        row.clear();
      }
    }
    page_raster page;
    page.width = static_cast<int>(per_row * 8);
    page.height = static_cast<int>(rows.size());
    page.dpi = dpi;
    for (const std::string& r : rows) {
      for (const char h : r) {
        const int nibble = std::stoi(std::string(1, h), nullptr, 16);
        for (int bit = 3; bit >= 0; --bit) page.samples.push_back((nibble >> bit) & 1 ? 0 : 255);
      }
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

class CupsQueue : public testing::Test {
 protected:
  void SetUp() override {
    if (!shell("command -v cupsd lpadmin lp lpstat").first)
      GTEST_SKIP() << "CUPS is not installed (scripts/deps installs cups and cups-filters)";
    if (::geteuid() != 0) GTEST_SKIP() << "a private cupsd runs its filters as lp, which needs root";
    server_ = std::make_unique<cups_server>(dir_);
    ASSERT_TRUE(server_->running()) << server_->log();
    const auto added =
        server_->run("lpadmin", "-p zpl -E -v 'file://" + dir_ / "out.zpl" + "' -m drv:///sample.drv/zebra.ppd");
    ASSERT_TRUE(added.first) << added.second;
  }

  // Prints the PDF on media of its page's size at 203 dpi, unscaled;
  // the ZPL's pages.
  std::vector<page_raster> print(const std::string& pdf) {
    const pdf_info info = read_pdf_info(pdf);
    char media[64];
    std::snprintf(media, sizeof media, "Custom.%.2fx%.2fmm", info.width_mm, info.height_mm);
    std::filesystem::remove(dir_ / "out.zpl");
    const auto printed = server_->run(
        "lp", "-d zpl -o PageSize=" + std::string(media) + " -o print-scaling=none -o Resolution=203dpi '" + pdf + "'");
    EXPECT_TRUE(printed.first) << printed.second;
    EXPECT_TRUE(server_->idle()) << server_->log();
    return zpl_pages(read_bytes(dir_ / "out.zpl"), 203);
  }

  scratch_folder dir_;
  std::unique_ptr<cups_server> server_;
};

TEST_F(CupsQueue, ThirtyMillimetresAt203DpiPrintWholeDots) {
  const cli_result r =
      run_cli({"--keyword", "boots", "--gid", "7", "--size", "30mm", "--printer-dpi", "203", "-o", dir_ / "a.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<page_raster> pages = print(dir_ / "a.pdf");
  ASSERT_EQ(pages.size(), 1u);
  // Version 4 and its quiet zone, 37 modules of 6 dots: 222 dots.
  mm_region code;
  dark_pixels(pages[0], {0, 0, 30, 30}, &code);
  const pixel_runs runs = runs_in(pages[0], code);
  EXPECT_TRUE(runs.all_multiples_of(6)) << testing::PrintToString(runs.dark) << testing::PrintToString(runs.light);
  EXPECT_EQ(runs.dark.begin()->first, 6);
  EXPECT_TRUE(both_read_region(pages[0], {0, 0, 30, 30}, url("boots", "7")));
}

TEST_F(CupsQueue, ARollOfTwentyLabelsPrintsTwentyReadableLabels) {
  std::string list;
  for (int i = 1; i <= 20; ++i) list += "item" + std::to_string(i) + "," + std::to_string(1000 + i) + "\n";
  write_bytes(dir_ / "items.csv", list);
  const cli_result r =
      run_cli({"--batch", dir_ / "items.csv", "--sheet", "roll-50x30", "--printer-dpi", "203", "-o", dir_ / "r.pdf"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::smatch dots;
  ASSERT_TRUE(std::regex_search(r.err, dots, std::regex("modules of ([0-9]+) dots at 203 dpi"))) << r.err;
  const std::vector<page_raster> pages = print(dir_ / "r.pdf");
  ASSERT_EQ(pages.size(), 20u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // 50 x 30 mm at 203 dpi: 400 dots (whole bytes) by 240 rows.
    EXPECT_EQ(pages[i].width, 400);
    EXPECT_EQ(pages[i].height, 240);
    const std::string n = std::to_string(i + 1);
    EXPECT_TRUE(both_read_region(pages[i], {0, 0, 50, 30}, url("item" + n, std::to_string(1001 + i))));
    // The code, left of its caption.
    mm_region code;
    dark_pixels(pages[i], {0, 0, 28, 30}, &code);
    EXPECT_TRUE(runs_in(pages[i], code).all_multiples_of(std::stoi(dots[1])));
  }
}

}  // namespace
