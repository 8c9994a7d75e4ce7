#include "output/file_output.h"

#include "output/error.h"
#include "output/label_layout.h"
#include "output/safe_name.h"
#include "qrcode/shared_record.h"

namespace output {

void file_output::make(const code_request& request, const batch_item& item, row_result& result) {
  if (settings_.format == image_format::pdf) {
    const std::vector<std::string> caption =
        caption_lines(settings_.caption, item.keyword, item.gid, item.caption);
    const printed_code made = make_pdf(request, settings_.image, caption, file_);
    result.module_mm = made.module_mm;
    result.unknown_glyphs = made.unknown_glyphs;
  } else {
    const placed_symbol picture = make_image(request, settings_.format, settings_.image, file_);
    result.module_mm = module_mm(picture, settings_.image);
  }
  result.version = 共享二维码.取版本号();
}

void file_output::put(const batch_item& item, row_result& result) {
  if (!folder_) {
    prepare_folder(settings_.out_dir);
    folder_ = std::make_unique<durable_folder>(settings_.out_dir);
  }
  result.path = settings_.out_dir + "/" + batch_file_name(result.row, item.gid, extension_of(settings_.format));
  try {
    write_file_atomically(result.path, file_, durability::deferred);
  } catch (const error& e) {
    throw stopped_at(e, result.row);
  }
}

void file_output::finish() {
  if (folder_) folder_->sync();
}

}  // namespace output
