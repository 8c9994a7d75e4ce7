#include "image/bmp_writer.h"

#include "qrcode/bitmap.h"

namespace output {

void write_bmp(const placed_symbol& picture, 字节集& out) {
  符号到位图(picture.modules(), picture.width(), picture.height(), picture.quiet_zone(), out);
}

}  // namespace output
