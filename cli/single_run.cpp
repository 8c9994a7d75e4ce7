#include "cli/single_run.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "cli/files.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "cli/print_run.h"
#include "cli/record_info.h"
#include "wording/numbers.h"
#include "findings/failure.h"
#include "items/item_text.h"
#include "items/limits.h"
#include "address/address_characters.h"
#include "batch/batch_job.h"
#include "output/atomic_file.h"
#include "image/code_maker.h"
#include "output/error.h"
#include "address/item_id.h"
#include "output/module_text.h"
#include "address/search_content.h"
#include "image/terminal_writer.h"
#include "address/request.h"

namespace cli {

namespace {

// No QR code holds more than this, so reading stops as soon as standard
// input passes it: `--text - < /dev/zero` ends at once.
constexpr std::size_t longest_text = items::largest_qr_field;

// One warning line for the characters of a code's keyword and ID that
// change the address, saying what each will do.
void warn_of_address_characters(const std::vector<output::address_character>& found) {
  if (found.empty()) return;
  std::string line;
  // A Chinese sentence ends with its own full stop.
  const char* const between = cli_language() == wording::language::chinese ? "" : "; ";
  for (const output::address_character& c : found)
    line += (line.empty() ? "" : between) + words(output::character_finding(c));
  warn({.what = findings::kind::address_characters_escapable, .detail = line, .count = found.size()});
}

std::string content_of(const arguments& args) {
  using output::module_text;
  if (args.text) {
    if (args.text->empty()) throw output::error({.what = findings::kind::text_empty});
    if (*args.text != "-") return module_text(*args.text, "--text");
    const std::optional<std::string> input = read_standard_input(longest_text);
    if (!input) throw output::error({.what = findings::kind::input_too_long, .limit = longest_text});
    if (input->empty()) throw output::error({.what = findings::kind::input_empty});
    return module_text(*input, "standard input");
  }
  const std::string keyword = module_text(*args.keyword, "--keyword");
  // Spaces pasted along with the ID are not part of it.
  const std::string_view given_gid = output::trimmed_item_id(*args.gid);
  const std::string gid = module_text(std::string(given_gid), "--gid");
  // Valid UTF-8 now: refused as a batch refuses such a row.
  for (const auto& [label, text] :
       {std::pair{"--keyword", std::string_view(*args.keyword)}, std::pair{"--gid", given_gid}}) {
    if (std::optional<findings::finding> fault = items::option_text_fault(label, text)) throw findings::failure(*fault);
  }
  const 主机地址 host = args.host.value_or(主机地址{});
  if (host.主机 == 默认主机) warn(output::example_host_finding(output::utf8_text(host.主机)));
  if (!given_gid.empty() && !output::all_digits(given_gid)) warn(output::item_id_finding(given_gid));
  if (!args.escape) warn_of_address_characters(output::address_characters(keyword, gid));
  for (const output::address_character& c : output::invisible_characters(*args.keyword, given_gid))
    warn(output::character_finding(c));
  return output::search_content(搜索前缀(host), keyword, gid, args.escape);
}

bool colour_wanted(const arguments& args) {
  const char* no_color = std::getenv("NO_COLOR");
  return !args.no_color && (no_color == nullptr || *no_color == '\0');
}

void warn_if_too_wide(int columns_needed) {
  winsize size{};
  if (::isatty(STDOUT_FILENO) == 0 || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return;
  if (size.ws_col < columns_needed)
    complain({.what = findings::kind::terminal_too_narrow,
              .limit = static_cast<std::uint64_t>(columns_needed),
              .count = size.ws_col});
}

}  // namespace

int run_single(const arguments& args) {
  if (args.what == arguments::action::calibrate) {
    write_calibration(args);
    return 0;
  }
  output::code_request request;
  request.content = content_of(args);
  if (args.level) request.level = output::module_text(*args.level, "--level");
  std::string printed;  // the real size on a known printer
  const auto info = [&](const 二维码类& symbol) {
    return info_line(symbol, output::utf8_text(request.content), printed);
  };

  if (args.output) {
    const bool to_stdout = *args.output == "-";
    if (to_stdout && ::isatty(STDOUT_FILENO) != 0) throw output::error({.what = findings::kind::stdout_is_terminal});
    const output::image_format format = to_stdout ? output::image_format::bmp : *output::format_from_path(*args.output);
    if (format == output::image_format::pdf) {
      const 二维码类 symbol = write_printed(args, request, printed);
      if (args.info) write_standard_output(info(symbol));
      return 0;
    }
    const 二维码类 symbol = output::encode(request);
    字节集 file;
    const output::placed_symbol picture = output::write_image(symbol, format, args.image, file);
    if (args.verify)
      read_back_or_refuse(output::grey_of(picture, args.image), output::picture_dpi(args.image), request.content);
    if (to_stdout) {
      write_standard_output({reinterpret_cast<const char*>(file.data()), file.size()});
      if (args.info) std::fputs(info(symbol).c_str(), stderr);  // stdout carries the image
      return 0;
    }
    if (args.image.printer_dpi > 0) {
      const std::int32_t across = picture.modules_across() + 2 * picture.quiet_zone();
      printed = printed_size(picture.scale(), across, args.image.printer_dpi);
      warn_if_dots_small(args.image, picture.scale(), across, "size");
    } else {
      warn_if_modules_small(args.image, output::module_mm(picture, args.image), picture.scale());
    }
    output::write_file_atomically(*args.output, file, output::durability::ordered, output::file_role::named_by_user);
    if (args.info) write_standard_output(info(symbol));
    return 0;
  }

  const 二维码类 symbol = output::encode(request);
  output::place_symbol(symbol, args.image);  // a size too small is refused here too
  if (args.info) {
    write_standard_output(info(symbol));
    return 0;
  }
  const 字节矩阵类& modules = symbol.矩阵();
  warn_if_too_wide(output::terminal_columns_for(modules, args.image.quiet_zone));
  write_standard_output(output::terminal_from_symbol(modules, colour_wanted(args), args.image.quiet_zone));
  return 0;
}

}  // namespace cli
