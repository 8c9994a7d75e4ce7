#include "cli/single_run.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cli/files.h"
#include "cli/messages.h"
#include "cli/print_run.h"
#include "cli/record_info.h"
#include "items/bound_messages.h"
#include "items/limits.h"
#include "address/address_characters.h"
#include "output/atomic_file.h"
#include "image/code_maker.h"
#include "output/error.h"
#include "output/module_text.h"
#include "address/search_content.h"
#include "image/terminal_writer.h"
#include "address/request.h"
#include "qrcode/shared_record.h"

namespace cli {

namespace {

// No QR code holds more than this, so reading stops as soon as standard
// input passes it: `--text - < /dev/zero` ends at once.
constexpr std::size_t longest_text = items::largest_qr_field;

std::string content_of(const arguments& args) {
  using output::module_text;
  if (args.text) {
    if (*args.text != "-") return module_text(*args.text, "--text");
    const std::optional<std::string> input = read_standard_input(longest_text);
    if (!input)
      throw output::error("standard input has more than " + items::grouped(longest_text) +
                          " bytes, more than any QR code holds");
    return module_text(*input, "standard input");
  }
  const std::string keyword = module_text(*args.keyword, "--keyword");
  const std::string gid = module_text(*args.gid, "--gid");
  if (!args.escape) std::fputs(address_warning(output::address_characters(keyword, gid)).c_str(), stderr);
  return output::search_content(搜索前缀(args.host.value_or(主机地址{})), keyword, gid, args.escape);
}

bool colour_wanted(const arguments& args) {
  const char* no_color = std::getenv("NO_COLOR");
  return !args.no_color && (no_color == nullptr || *no_color == '\0');
}

void warn_if_too_wide(int columns_needed) {
  winsize size{};
  if (::isatty(STDOUT_FILENO) == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
  if (size.ws_col < columns_needed)
    std::fprintf(stderr,
                 "quorvane-cli: the terminal is %d columns wide and this code needs %d; widen it or use -o FILE\n",
                 size.ws_col, columns_needed);
}

}  // namespace

int run_single(const arguments& args) {
  output::code_request request;
  request.content = content_of(args);
  if (args.level) request.level = output::module_text(*args.level, "--level");
  const auto info = [&] { return info_line(共享二维码, output::utf8_text(request.content)); };

  if (args.output) {
    const bool to_stdout = *args.output == "-";
    if (to_stdout && ::isatty(STDOUT_FILENO) != 0)
      throw output::error(
          "standard output is a terminal; send the BMP to a file or a pipe, or leave out -o to see the code");
    const output::image_format format = to_stdout ? output::image_format::bmp : *output::format_from_path(*args.output);
    if (format == output::image_format::pdf) {
      write_printed(args, request);
      if (args.info) write_standard_output(info());
      return 0;
    }
    字节集 file;
    const output::placed_symbol picture = output::make_image(request, format, args.image, file);
    if (to_stdout) {
      write_standard_output({reinterpret_cast<const char*>(file.data()), file.size()});
      if (args.info) std::fputs(info().c_str(), stderr);  // stdout carries the image
      return 0;
    }
    warn_if_modules_small(args.image, output::module_mm(picture, args.image), picture.scale());
    output::write_file_atomically(*args.output, file, output::durability::ordered);
    if (args.info) write_standard_output(info());
    return 0;
  }

  output::encode(request);
  output::place_encoded_symbol(args.image);  // a size too small is refused here too
  if (args.info) {
    write_standard_output(info());
    return 0;
  }
  const 字节矩阵类& symbol = 共享二维码.矩阵();
  warn_if_too_wide(output::terminal_columns_for(symbol, args.image.quiet_zone));
  write_standard_output(output::terminal_from_symbol(symbol, colour_wanted(args), args.image.quiet_zone));
  return 0;
}

}  // namespace cli
