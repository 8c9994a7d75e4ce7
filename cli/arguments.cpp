#include "cli/arguments.h"

#include <functional>
#include <map>

#include "cli/language.h"
#include "cli/print_options.h"
#include "items/column_map.h"
#include "items/error.h"
#include "output/error.h"
#include "platform/encoding.h"
#include "wording/say.h"

namespace cli {

namespace {

// The options as written, before they are checked together.
struct given {
  std::optional<std::string> size, dpi, printer_dpi, quiet_zone, dark, light, format, host, encoding, worksheet,
      columns, delimiter;
  print_options_given print;
};

output::colour colour_of(std::string_view option, const std::string& text) {
  const auto c = output::parse_colour(text);
  if (!c) throw usage_error({.what = findings::kind::colour_unusable, .part = std::string(option), .text = text});
  return *c;
}

主机地址 host_of(const std::string& text) {
  const std::optional<std::string> gbk = platform::utf8_to_gbk(text);
  if (!gbk) throw usage_error({.what = findings::kind::host_not_utf8});
  主机解析结果 parsed = 解析主机(*gbk);
  if (!parsed.地址)
    throw usage_error(
        words({.what = findings::kind::host_refused, .text = text, .detail = words({.what = 问题种类(parsed.问题)})}));
  return std::move(*parsed.地址);
}

// A list option's value refused, in the language of the command line.
usage_error list_usage_error(findings::kind what, const std::string& given) {
  findings::finding f;
  f.what = what;
  f.text = given;
  return usage_error(wording::say(f, cli_language()));
}

items::encoding_choice encoding_of(const std::string& text) {
  std::string name = text;
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (name == "utf-8" || name == "utf8") return items::encoding_choice::utf8;
  // GBK, which Excel on Chinese Windows writes, is a part of GB18030.
  if (name == "gb18030" || name == "gbk") return items::encoding_choice::gb18030;
  throw list_usage_error(findings::kind::list_option_encoding, text);
}

char separator_of(const std::string& text) {
  // Also by their Chinese names, as the Chinese wording offers them.
  if (text == "comma" || text == "," || text == "逗号") return ',';
  if (text == "tab" || text == "\t" || text == "制表符") return '\t';
  if (text == "semicolon" || text == ";" || text == "分号") return ';';
  throw list_usage_error(findings::kind::list_option_delimiter, text);
}

void read_list_options(const given& g, arguments& a) {
  if (g.encoding) a.list.encoding = encoding_of(*g.encoding);
  if (g.delimiter) a.list.separator = separator_of(*g.delimiter);
  if (g.worksheet) {
    if (g.worksheet->empty()) throw list_usage_error(findings::kind::list_option_worksheet_empty, {});
    a.list.sheet = *g.worksheet;
  }
  if (g.columns) {
    try {
      items::parse_column_map(*g.columns);
    } catch (const items::error& e) {
      throw usage_error("--columns: " + wording::say(e.found(), cli_language()));
    }
    a.list.columns = *g.columns;
  }
}

void read_image_options(const given& g, arguments& a) {
  output::image_options& o = a.image;
  if (g.dpi) o.dpi = named("--dpi", [&] { return output::parse_dpi(*g.dpi); });
  if (g.printer_dpi) {
    o.printer_dpi = named("--printer-dpi", [&] { return output::parse_dpi(*g.printer_dpi); });
    // A pixel picture for the printer has one pixel a dot.
    if (g.dpi && o.dpi != o.printer_dpi) throw usage_error({.what = findings::kind::dpi_and_printer_dpi});
    o.dpi = o.printer_dpi;
  }
  if (g.size) {
    const output::size_request size = named("--size", [&] { return output::parse_size(*g.size); });
    o.size = named("--size", [&] { return output::resolve(size, o.dpi); });
    o.millimetres = size.millimetres;
    o.requested = size;
  }
  o.physical = g.dpi || g.printer_dpi || o.millimetres;
  if (g.quiet_zone) o.quiet_zone = named("--quiet-zone", [&] { return output::parse_quiet_zone(*g.quiet_zone); });
  if (g.dark) o.dark = colour_of("--dark", *g.dark);
  if (g.light) o.light = colour_of("--light", *g.light);
}

void check_combination(const arguments& a, const given& g) {
  const bool request = a.keyword || a.gid;
  if (a.what == arguments::action::batch) {
    if (!a.out_dir && !g.print.sheet) throw usage_error({.what = findings::kind::batch_needs_out_dir});
    if (a.out_dir && a.out_dir->empty()) throw usage_error({.what = findings::kind::out_dir_empty});
    if (request || a.text) throw usage_error({.what = findings::kind::batch_with_request});
    if (g.print.sheet && (a.out_dir || g.format)) throw usage_error({.what = findings::kind::sheet_with_out_dir});
    if (a.output && !g.print.sheet) throw usage_error({.what = findings::kind::batch_with_output});
    if (a.info) throw usage_error({.what = findings::kind::batch_with_info});
    if (a.no_color) throw usage_error({.what = findings::kind::no_color_with_batch});
  } else {
    for (const auto& [option, value] : {std::pair{"--encoding", &g.encoding}, std::pair{"--worksheet", &g.worksheet},
                                        std::pair{"--columns", &g.columns}, std::pair{"--delimiter", &g.delimiter}}) {
      if (*value) throw usage_error(std::string(option) + " belongs to --batch: it says how the item list is read");
    }
    if (a.out_dir) throw usage_error({.what = findings::kind::out_dir_without_batch});
    if (g.format) throw usage_error({.what = findings::kind::format_without_batch});
    if (a.text && request) throw usage_error({.what = findings::kind::text_and_request});
    if (!a.text && !request) throw usage_error({.what = findings::kind::nothing_to_encode});
    if (request && !a.keyword) throw usage_error({.what = findings::kind::gid_without_keyword});
    if (request && !a.gid) throw usage_error({.what = findings::kind::keyword_without_gid});
    if (a.host && !request) throw usage_error({.what = findings::kind::host_without_request});
    if (a.escape && !request) throw usage_error({.what = findings::kind::escape_without_request});
    if (a.output && *a.output != "-" && !output::format_from_path(*a.output))
      throw usage_error({.what = findings::kind::output_format_unknown, .file = *a.output});
    if (a.output && a.no_color) throw usage_error({.what = findings::kind::no_color_with_output});
  }

  if (a.verify && a.what != arguments::action::batch && (!a.output || *a.output == "-"))
    throw usage_error({.what = findings::kind::verify_without_file});
  if (a.what != arguments::action::batch && !a.output) {
    // The terminal drawing: modules as characters, black on white.
    if (g.dark || g.light) throw usage_error({.what = findings::kind::colours_in_terminal});
    if (a.image.physical) throw usage_error({.what = findings::kind::physical_in_terminal});
    return;
  }
  const output::image_format format = a.what == arguments::action::batch ? a.format
                                      : *a.output == "-"                 ? output::image_format::bmp
                                                                         : *output::format_from_path(*a.output);
  try {
    output::check_options(format, a.image);
  } catch (const output::option_error& e) {
    throw usage_error(words(e));
  }
}

}  // namespace

arguments parse_arguments(const std::vector<std::string_view>& args) {
  arguments result;
  given g;

  auto once = [](std::optional<std::string>& slot, std::string_view name, std::string_view value) {
    if (slot) throw usage_error({.what = findings::kind::option_twice, .part = std::string(name)});
    slot = std::string(value);
  };
  const std::map<std::string_view, std::function<void(std::string_view, std::string_view)>> valued{
      {"--keyword", [&](auto n, auto v) { once(result.keyword, n, v); }},
      {"--gid", [&](auto n, auto v) { once(result.gid, n, v); }},
      {"--host", [&](auto n, auto v) { once(g.host, n, v); }},
      {"--text", [&](auto n, auto v) { once(result.text, n, v); }},
      {"--level", [&](auto n, auto v) { once(result.level, n, v); }},
      {"--size", [&](auto n, auto v) { once(g.size, n, v); }},
      {"--dpi", [&](auto n, auto v) { once(g.dpi, n, v); }},
      {"--printer-dpi", [&](auto n, auto v) { once(g.printer_dpi, n, v); }},
      {"--quiet-zone", [&](auto n, auto v) { once(g.quiet_zone, n, v); }},
      {"--dark", [&](auto n, auto v) { once(g.dark, n, v); }},
      {"--light", [&](auto n, auto v) { once(g.light, n, v); }},
      {"-o", [&](auto, auto v) { once(result.output, "-o", v); }},
      {"--output", [&](auto, auto v) { once(result.output, "-o", v); }},
      {"--batch", [&](auto n, auto v) { once(result.batch, n, v); }},
      {"--out-dir", [&](auto n, auto v) { once(result.out_dir, n, v); }},
      {"--format", [&](auto n, auto v) { once(g.format, n, v); }},
      {"--encoding", [&](auto n, auto v) { once(g.encoding, n, v); }},
      {"--worksheet", [&](auto n, auto v) { once(g.worksheet, n, v); }},
      {"--columns", [&](auto n, auto v) { once(g.columns, n, v); }},
      {"--delimiter", [&](auto n, auto v) { once(g.delimiter, n, v); }},
      {"--sheet", [&](auto n, auto v) { once(g.print.sheet, n, v); }},
      {"--grid", [&](auto n, auto v) { once(g.print.grid, n, v); }},
      {"--label", [&](auto n, auto v) { once(g.print.label, n, v); }},
      {"--margins", [&](auto n, auto v) { once(g.print.margins, n, v); }},
      {"--caption", [&](auto n, auto v) { once(g.print.caption, n, v); }},
      {"--gap", [&](auto n, auto v) { once(g.print.gap, n, v); }},
      {"--first-label", [&](auto n, auto v) { once(g.print.first_label, n, v); }},
      {"--offset", [&](auto n, auto v) { once(g.print.offset, n, v); }},
      {"--scale", [&](auto n, auto v) { once(g.print.scale, n, v); }},
      {"--copies", [&](auto n, auto v) { once(g.print.copies, n, v); }},
  };

  // Help and version win over everything else on the line, but only where
  // an option stands: "--keyword -h" encodes "-h", and must not get the
  // help and exit 0 without making the code.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h" || args[i] == "--version") {
      result.what = args[i] == "--version" ? arguments::action::version : arguments::action::help;
      return result;
    }
    if (valued.contains(args[i])) ++i;  // its value, whatever it looks like
  }

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> value;
    if (name.starts_with("--")) {
      if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      }
    }
    if (name == "--no-color" || name == "--info" || name == "--escape" || name == "--cut-marks" ||
        name == "--calibrate" || name == "--verify") {
      if (value) throw usage_error({.what = findings::kind::option_takes_no_value, .part = std::string(name)});
      bool& flag = name == "--info"        ? result.info
                   : name == "--escape"    ? result.escape
                   : name == "--cut-marks" ? g.print.cut_marks
                   : name == "--calibrate" ? g.print.calibrate
                   : name == "--verify"    ? result.verify
                                           : result.no_color;
      if (flag) throw usage_error({.what = findings::kind::option_twice, .part = std::string(name)});
      flag = true;
      continue;
    }
    const auto it = valued.find(name);
    if (it == valued.end()) {
      if (name.starts_with("-") && name != "-")
        throw usage_error({.what = findings::kind::option_unknown, .part = std::string(name)});
      throw usage_error({.what = findings::kind::argument_unexpected, .text = std::string(args[i])});
    }
    if (!value) {
      if (i + 1 >= args.size())
        throw usage_error({.what = findings::kind::option_needs_value, .part = std::string(name)});
      value = args[++i];
    }
    it->second(name, *value);
  }

  if (g.host) result.host = host_of(*g.host);
  read_list_options(g, result);
  read_image_options(g, result);
  if (g.format) {
    const auto f = output::format_from_name(*g.format);
    if (!f) throw usage_error({.what = findings::kind::format_unknown, .text = *g.format});
    result.format = *f;
  }
  if (result.batch) result.what = arguments::action::batch;
  if (g.print.calibrate) {
    // The page alone: nothing is encoded.
    if (result.batch || result.keyword || result.gid || result.text || result.info || result.verify || !g.print.sheet ||
        !result.output)
      throw usage_error({.what = findings::kind::calibrate_alone});
    result.what = arguments::action::calibrate;
  } else {
    check_combination(result, g);
  }
  g.print.size = g.size || g.dpi;
  read_print_options(g.print, result);
  return result;
}

}  // namespace cli
