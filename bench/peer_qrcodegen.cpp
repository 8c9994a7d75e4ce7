// Nayuki's qrcodegen through its public header: one segment of the
// workload's mode, the level kept as given (no boost), the version forced
// by making it both the least and the greatest allowed.

#include <qrcodegen/qrcodegen.hpp>

#include <vector>

#include "bench/peers.h"

int qrcodegen编码(const 工作负载& 负载, int 版本号) {
  using qrcodegen::QrCode;
  using qrcodegen::QrSegment;
  constexpr QrCode::Ecc 级别[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE, QrCode::Ecc::HIGH};
  std::vector<QrSegment> 段;
  switch (负载.模式) {
    case 对等模式::八位:
      段.push_back(QrSegment::makeBytes(std::vector<std::uint8_t>(负载.对等字节.begin(), 负载.对等字节.end())));
      break;
    case 对等模式::数字: 段.push_back(QrSegment::makeNumeric(负载.对等字节.c_str())); break;
    case 对等模式::字母数字: 段.push_back(QrSegment::makeAlphanumeric(负载.对等字节.c_str())); break;
  }
  try {
    const QrCode 符号 = QrCode::encodeSegments(段, 级别[负载.级别序号], 版本号, 版本号, -1, false);
    return 符号.getSize();
  } catch (...) {
    return 0;
  }
}
