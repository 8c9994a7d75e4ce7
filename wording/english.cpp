// The English table: every finding in the words quorvane-cli prints under a
// locale that is not Chinese.

#include "findings/finding.h"
#include "wording/numbers.h"
#include "wording/say.h"

namespace wording {

using findings::kind;

std::string english(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_too_large:
      return f.file + " is larger than " + size_text(f.limit, language::english) +
             ", the most this tool reads as one item list; split it into smaller lists";
    case kind::xls_not_read_here:
      return f.file + " is an Excel 97-2003 workbook (.xls), which cannot be read here; save it as .xlsx or .csv "
             "in Excel or WPS and open that";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable:
      return "cannot write " + f.file + ": " + f.detail;
    // end of output/ to batch/

    // cli/
    // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
