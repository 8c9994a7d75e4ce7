#pragma once
// The shown code as a file: drawn from its own record through the output
// library's writers, under a name made from its keyword and item ID.

#include <QString>

#include <string>
#include <vector>

#include "app/shown_code.h"
#include "containers/byte_array.h"
#include "output/image_format.h"
#include "output/image_options.h"

// The file of the symbol in the format; a PDF is a page of the options'
// millimetres with the caption's lines (UTF-8) under the code. output::error
// when the size cannot hold the symbol with its quiet zone (or a PDF's
// modules would print too small, or the print module is missing);
// output::option_error when the format cannot carry the options.
字节集 二维码文件(const 二维码类& 符号, output::image_format 格式, const output::image_options& 选项,
                  const std::vector<std::string>& 标题 = {});

// "<keyword>-<item ID>" without extension, safe as a file name on any
// system: letters and digits of any script, '-', '_' and '.' are kept,
// each run of anything else becomes one '_'. The ID is cut as the batch
// cuts it. "二维码" when nothing is left of either.
QString 建议文件名(const QString& 关键词, const QString& 宝贝ID);

// Writes the bytes to the path whole or not at all (output::error naming
// the path when it cannot).
void 写入文件(const QString& 路径, const 字节集& 字节);
