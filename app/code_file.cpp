#include "app/code_file.h"

#include <QFile>

#include <span>

#include "output/atomic_file.h"
#include "image/code_maker.h"
#include "print/pdf_writer.h"
#include "batch/safe_name.h"

namespace {

// Keywords are often Chinese, and a file name a seller can read matters
// more here than in a batch, whose names are numbered.
constexpr qsizetype 最长关键词 = 40;

QString 安全关键词(const QString& 关键词) {
  QString 结果;
  bool 已替换 = false;
  for (const QChar c : 关键词) {
    const bool 保留 = (c.isLetterOrNumber() && !c.isSurrogate()) || c == u'-' || c == u'_' || c == u'.';
    if (保留) {
      结果 += c;
      已替换 = false;
    } else if (!已替换 && !结果.isEmpty()) {
      结果 += u'_';
      已替换 = true;
    }
  }
  if (已替换) 结果.chop(1);
  // A leading dot hides the file on Unix.
  while (结果.startsWith(u'.')) 结果.remove(0, 1);
  return 结果.left(最长关键词);
}

}  // namespace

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
  const QString 词 = 安全关键词(关键词);
  const QByteArray id = 宝贝ID.toUtf8();
  const QString 号 = QString::fromStdString(output::safe_stem(std::string_view(id.constData(), id.size())));
  if (词.isEmpty() && 号.isEmpty()) return QStringLiteral("二维码");
  if (词.isEmpty() || 号.isEmpty()) return 词 + 号;
  return 词 + u'-' + 号;
}

void 写入文件(const QString& 路径, const 字节集& 字节) {
  output::write_file_atomically(QFile::encodeName(路径).toStdString(), std::span<const std::uint8_t>(字节),
                                output::durability::ordered);
}
