// libFuzzer target for quorvane-cli's command line (cli::parse_arguments,
// the function main calls). The input is the argument vector, its words
// cut at NUL bytes (a real one holds none). For any vector:
//  - the parser returns arguments or throws cli::usage_error with a
//    message (which main prints with the usage, exiting with 2); nothing
//    else leaves it;
//  - parsed arguments are ones the tool accepts: one request (--keyword
//    with --gid, or --text) or a batch with somewhere to write; an output
//    file whose name gives a format (or "-"), and image options that
//    format can carry (output::check_options); a size of 1 to
//    largest_size pixels a side, a quiet zone within its bound, a
//    resolution from 1 to largest_dpi; a label sheet only into the PDF
//    that -o names; a whole size in pixels written as "WxH" reads back as
//    the same size (a level is the module's to judge, as it is in the
//    window);
//  - the options round-trip through their canonical forms: each option
//    with its value, as "--name=value" in sorted order, and as "--name
//    value" in reverse order, parse to the same arguments.
// Which options take a value is asked of the parser itself: an option
// alone on the line that "needs a value".

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "harness.h"
#include "output/physical_size.h"

namespace {

using words = std::vector<std::string_view>;

// Whether the parser takes the next word (or "=value") as this option's value.
bool takes_a_value(std::string_view option) {
  static std::map<std::string, bool, std::less<>> known;
  if (const auto it = known.find(option); it != known.end()) return it->second;
  bool valued = false;
  try {
    cli::parse_arguments({option});
  } catch (const cli::usage_error& e) {
    valued = std::string_view(e.what()) == std::string(option) + " needs a value";
  }
  // Options are few; anything else is not remembered.
  if (option.starts_with("-") && option.size() < 24 && known.size() < 256) known.emplace(option, valued);
  return valued;
}

std::string text_of(const std::optional<std::string>& t) { return t ? "\"" + fuzz::printable(*t) + "\"" : "-"; }

// Everything parse_arguments fills in, as text, to compare two parses.
std::string described(const cli::arguments& a) {
  std::ostringstream o;
  o.precision(17);
  o << "what " << static_cast<int>(a.what) << "\nkeyword " << text_of(a.keyword) << "\ngid " << text_of(a.gid)
    << "\nhost ";
  if (a.host) {
    o << static_cast<int>(a.host->方案) << " " << fuzz::printable(a.host->主机) << " " << a.host->方案已写明;
  } else {
    o << "-";
  }
  const output::image_options& i = a.image;
  o << "\nescape " << a.escape << "\ntext " << text_of(a.text) << "\nlevel " << text_of(a.level) << "\nimage "
    << i.size.width << "x" << i.size.height << " quiet " << i.quiet_zone << " dark " << int{i.dark.red} << ","
    << int{i.dark.green} << "," << int{i.dark.blue} << " light " << int{i.light.red} << "," << int{i.light.green} << ","
    << int{i.light.blue} << " dpi " << i.dpi << " physical " << i.physical << " mm " << i.millimetres << " requested "
    << i.requested.width << "x" << i.requested.height << (i.requested.millimetres ? "mm" : "") << "\noutput "
    << text_of(a.output) << "\nno_color " << a.no_color << "\ninfo " << a.info << "\nbatch " << text_of(a.batch)
    << "\nout_dir " << text_of(a.out_dir) << "\nformat " << static_cast<int>(a.format) << "\nlist "
    << static_cast<int>(a.list.encoding) << " " << fuzz::printable(a.list.sheet) << " "
    << fuzz::printable(a.list.columns) << "\ncaption " << (a.caption ? static_cast<int>(*a.caption) : -1) << "\nsheet ";
  if (a.sheet) {
    const output::sheet_template& s = a.sheet->sheet;
    o << fuzz::printable(s.name) << " " << s.page_width << "x" << s.page_height << " " << s.columns << "x" << s.rows
      << " " << s.label_width << "x" << s.label_height << " " << s.top << "," << s.left << " " << s.gap_x << ","
      << s.gap_y << " cut " << a.sheet->cut_marks << " " << fuzz::printable(a.sheet->path);
  } else {
    o << "-";
  }
  return o.str();
}

std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& a : args) out += " " + fuzz::printable(a);
  return out;
}

// The options of a parsed line: each name with its value, if any.
struct option {
  std::string name;
  std::optional<std::string> value;
};

std::vector<option> options_of(const words& args) {
  std::vector<option> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string> value;
    if (const std::size_t eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      value = std::string(name.substr(eq + 1));
      name = name.substr(0, eq);
    } else if (takes_a_value(name) && i + 1 < args.size()) {
      value = std::string(args[++i]);
    }
    // "-o" has no "=" form; "--output" is the same option.
    out.push_back({name == "-o" ? "--output" : std::string(name), std::move(value)});
  }
  return out;
}

void check_same(const std::vector<std::string>& form, const std::string& expected, const std::string& original,
                std::string_view which) {
  const words view(form.begin(), form.end());
  try {
    const std::string again = described(cli::parse_arguments(view));
    if (again != expected)
      fuzz::violated(
          std::string(which) + " parses to other arguments",
          "line" + original + "\n" + std::string(which) + joined(form) + "\nfirst:\n" + expected + "\nthen:\n" + again);
  } catch (const cli::usage_error& e) {
    fuzz::violated(std::string(which) + " is refused",
                   "line" + original + "\n" + std::string(which) + joined(form) + "\nerror: " + e.what());
  }
}

void check_accepted(const cli::arguments& a, const std::string& line) {
  const auto fail = [&](std::string_view property) { fuzz::violated(property, "line" + line + "\n" + described(a)); };
  using action = cli::arguments::action;
  if (a.what == action::help || a.what == action::version) return;
  const output::image_options& i = a.image;
  if (i.size.width < 1 || i.size.height < 1 || i.size.width > output::largest_size ||
      i.size.height > output::largest_size)
    fail("a parsed size is outside 1 to largest_size pixels");
  if (i.quiet_zone < 0 || i.quiet_zone > output::largest_quiet_zone) fail("a parsed quiet zone is outside its bound");
  if (i.dpi < 1 || i.dpi > output::largest_dpi) fail("a parsed resolution is outside 1 to largest_dpi");
  if (!i.requested.millimetres) {
    // A size in whole pixels has a canonical form.
    const std::string form = std::to_string(i.size.width) + "x" + std::to_string(i.size.height);
    try {
      const output::pixel_size again = output::resolve(output::parse_size(form), i.dpi);
      if (again.width != i.size.width || again.height != i.size.height) fail("a size in pixels does not read back");
    } catch (const output::option_error& e) {
      fail("a parsed size in pixels is refused when written as WxH");
    }
  }
  if (a.what == action::batch) {
    if (!a.batch || (!a.out_dir && !a.sheet)) fail("a batch without its list or somewhere to write");
    if (a.keyword || a.gid || a.text) fail("a batch with a request of its own");
    if (a.sheet &&
        (!a.output || a.sheet->path != *a.output || output::format_from_path(*a.output) != output::image_format::pdf))
      fail("a label sheet that is not the PDF named by -o");
    if (!a.sheet) {
      try {
        output::check_options(a.format, i);
      } catch (const output::option_error& e) {
        fail("a batch's format cannot carry its image options");
      }
    }
    return;
  }
  if (a.batch || a.out_dir) fail("a single code with batch options");
  if (static_cast<bool>(a.text) == static_cast<bool>(a.keyword || a.gid)) fail("not exactly one request");
  if (static_cast<bool>(a.keyword) != static_cast<bool>(a.gid)) fail("a keyword without an ID, or an ID without one");
  if (a.output) {
    const std::optional<output::image_format> format =
        *a.output == "-" ? std::optional(output::image_format::bmp) : output::format_from_path(*a.output);
    if (!format) fail("an output file whose name gives no format");
    try {
      output::check_options(*format, i);
    } catch (const output::option_error& e) {
      fail("the output's format cannot carry the image options");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const words args = fuzz::split(std::string_view(reinterpret_cast<const char*>(data), size), '\0');
  std::vector<std::string> copy(args.begin(), args.end());
  const std::string line = joined(copy);
  cli::arguments parsed;
  try {
    parsed = cli::parse_arguments(args);
  } catch (const cli::usage_error& e) {
    if (std::string_view(e.what()).empty()) fuzz::violated("a usage error without a message", "line" + line);
    return 0;
  } catch (const std::exception& e) {
    fuzz::violated("the parser threw something other than a usage error", "line" + line + "\n" + e.what());
  }
  check_accepted(parsed, line);
  if (parsed.what == cli::arguments::action::help || parsed.what == cli::arguments::action::version) return 0;

  const std::string expected = described(parsed);
  std::vector<option> options = options_of(args);
  std::stable_sort(options.begin(), options.end(), [](const option& x, const option& y) { return x.name < y.name; });
  std::vector<std::string> joined_form;
  for (const option& o : options) joined_form.push_back(o.value ? o.name + "=" + *o.value : o.name);
  check_same(joined_form, expected, line, "--name=value in sorted order");
  std::vector<std::string> spaced_form;
  for (auto o = options.rbegin(); o != options.rend(); ++o) {
    spaced_form.push_back(o->name);
    if (o->value) spaced_form.push_back(*o->value);
  }
  check_same(spaced_form, expected, line, "--name value in reverse order");
  return 0;
}
