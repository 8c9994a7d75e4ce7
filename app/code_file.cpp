#include "app/code_file.h"

#include <QFile>

#include <span>

#include "output/atomic_file.h"
#include "image/code_maker.h"
#include "print/pdf_writer.h"
#include "batch/safe_name.h"

字节集 二维码文件(const 二维码类& 符号, output::image_format 格式, const output::image_options& 选项,
                  const std::vector<std::string>& 标题) {
  output::check_options(格式, 选项);
  字节集 字节;
  if (格式 == output::image_format::pdf) {
    output::write_pdf(符号.矩阵(), 符号.取版本号(), 选项, 标题, 字节);
    return 字节;
  }
  output::write_image(符号, 格式, 选项, 字节);
  return 字节;
}

QString 建议文件名(const QString& 关键词, const QString& 宝贝ID) {
  const QByteArray id = 宝贝ID.toUtf8();
  const QString 名 = QString::fromStdU32String(
      output::code_file_stem(关键词.toStdU32String(), std::string_view(id.constData(), id.size()),
                             [](char32_t c) { return QChar::isLetterOrNumber(c); }));
  return 名.isEmpty() ? QStringLiteral("二维码") : 名;
}

void 写入文件(const QString& 路径, const 字节集& 字节) {
  output::write_file_atomically(QFile::encodeName(路径).toStdString(), std::span<const std::uint8_t>(字节),
                                output::durability::ordered);
}
