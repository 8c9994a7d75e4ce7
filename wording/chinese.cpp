// The Chinese table: every finding in the words the window always shows and
// quorvane-cli prints under a Chinese locale.

#include "findings/finding.h"
#include "wording/numbers.h"
#include "wording/say.h"

namespace wording {

using findings::kind;

std::string chinese(const findings::finding& f) {
  switch (f.what) {
    // items/
    case kind::list_too_large:
      return f.file + " 大于 " + size_text(f.limit, language::chinese) + "，超过本工具一次能读的清单大小；请把它分成几个较小的清单";
    case kind::xls_not_read_here:
      return f.file + " 是 Excel 97-2003 工作簿（.xls），这里读不了；请在 Excel 或 WPS 里把它另存为 .xlsx 或 .csv 再打开";
    // end of items/

    // output/ to batch/
    case kind::file_unwritable:
      return "无法写入 " + f.file + "：" + f.detail;
    // end of output/ to batch/

    // cli/
    // end of cli/
  }
  return std::string(findings::name(f.what));
}

}  // namespace wording
