#include "cli/usage.h"

#include <string>

#include "cli/language.h"
#include "output/physical_size.h"
#include "print/sheet_template.h"
#include "address/request.h"

namespace cli {

namespace {

std::string english_usage() {
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch LIST --out-dir DIR [--format png|bmp|svg|pdf] [--host H] [options]\n"
         "       quorvane-cli (--keyword K --gid G | --batch LIST) --sheet TEMPLATE -o FILE.pdf [options]\n"
         "Try 'quorvane-cli --help' for more.\n";
}

std::string chinese_usage() {
  return "用法：quorvane-cli --keyword 关键词 --gid 宝贝ID [--host 主机] [选项]\n"
         "      quorvane-cli --text 文字|- [选项]\n"
         "      quorvane-cli --batch 清单 --out-dir 文件夹 [--format png|bmp|svg|pdf] [--host 主机] [选项]\n"
         "      quorvane-cli (--keyword 关键词 --gid 宝贝ID | --batch 清单) --sheet 标签纸 -o 文件.pdf [选项]\n"
         "详见 quorvane-cli --help。\n";
}

std::string english_help() {
  std::string host(默认主机);
  std::string sheets;
  for (const output::sheet_template& t : output::builtin_sheets())
    sheets += (sheets.empty() ? "" : ",\n                     ") + t.name + " (" + t.stock + ")";
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch LIST --out-dir DIR [--format png|bmp|svg|pdf] [--host H] [options]\n"
         "       quorvane-cli (--keyword K --gid G | --batch LIST) --sheet TEMPLATE -o FILE.pdf [options]\n"
         "\n"
         "Makes the QR codes of the Quorvane window without a window: the shop's mobile\n"
         "search address for a keyword, followed by &gid= and the item ID.\n"
         "\n"
         "What to encode:\n"
         "  --keyword K        the search keyword (UTF-8, used as typed)\n"
         "  --gid G            the item ID\n"
         "  --host H           the shop's host: H, http://H or https://H, with a port if\n"
         "                     needed (default " +
         host +
         ")\n"
         "  --escape           percent-encode the keyword and the ID (UTF-8), so that '#',\n"
         "                     '&', '+', '%' and spaces reach the shop as typed; without\n"
         "                     it each of them gets a warning saying what it will do\n"
         "  --text T           encode T itself; '-' reads standard input (at most 7089\n"
         "                     bytes, more than any QR code holds)\n"
         "\n"
         "How:\n"
         "  --level L|M|Q|H    error correction: 7%, 15%, 25% or 30% (default L)\n"
         "  --size WxH         image size in pixels (default 500x500, at most 16384x16384),\n"
         "                     or in millimetres: 30mm or 30x40mm, made whole pixels at --dpi\n"
         "  --dpi N            printing resolution in dots per inch (default 96), stored\n"
         "                     in PNG files; with it or a size in mm, SVG sizes are in mm.\n"
         "                     Modules under 0.4 mm get a warning.\n"
         "  --printer-dpi N    the label printer's resolution (203, 300, 600): every module\n"
         "                     a whole number of its dots, the size the nearest that makes\n"
         "                     them (never past a label), PDF codes on its dot grid, PNG\n"
         "                     and SVG at its dpi; --info says the real size\n"
         "  --quiet-zone N     light modules around the code (default 2, as the window)\n"
         "  --dark RRGGBB      colour of the dark modules (default 000000)\n"
         "  --light RRGGBB     colour of the light modules and the margin (default FFFFFF);\n"
         "                     PNG and SVG only, dark on light with enough contrast\n"
         "  -o FILE            write FILE; .bmp, .png, .svg or .pdf names the format;\n"
         "                     '-o -' writes the BMP to standard output. A BMP is the\n"
         "                     window's own: black on white, quiet zone 2, no dpi.\n"
         "                     Without -o the code is drawn in the terminal. A .pdf is\n"
         "                     vector, its page the --size (in mm, or pixels at --dpi).\n"
         "  --verify           read every code back with zxing-cpp before it is written,\n"
         "                     as it will be seen (a picture at its pixels, a PDF or\n"
         "                     label at --printer-dpi or 300 dpi); one that does not\n"
         "                     read back to its own text fails (its row, in a batch)\n"
         "  --no-color         draw in the terminal without ANSI colours (as does a\n"
         "                     non-empty NO_COLOR in the environment)\n"
         "  --info             print one line describing the symbol\n"
         "                     (version= mask= mode= level= total= data= ec= blocks= content=;\n"
         "                     with --printer-dpi also size= module= dots= dpi=)\n"
         "\n"
         "Batches:\n"
         "  --batch LIST       an item list: CSV or other text (UTF-8, GB18030 or\n"
         "                     UTF-16), or an .xlsx, .xls or .ods workbook, told by\n"
         "                     its contents. A header row names the columns\n"
         "                     (keyword/关键词, gid/宝贝ID, level/容错等级, caption/标题,\n"
         "                     or a shop export's 宝贝名称, 商品ID and the like; others\n"
         "                     are ignored); without one, rows are keyword,gid[,level]\n"
         "  --out-dir DIR      one file per row, named NNNN-<gid>.<ext>, and index.csv\n"
         "                     listing them; one batch at a time in a folder\n"
         "  --format F         png (default), bmp, svg or pdf; the options above apply\n"
         "                     to every row\n"
         "  --encoding E       utf-8 or gb18030: the text file's encoding (found from the\n"
         "                     file when not given)\n"
         "  --delimiter D      comma, tab or semicolon: what separates a text list's\n"
         "                     fields (found from the file when not given)\n"
         "  --worksheet NAME   the workbook's worksheet to read (default the first)\n"
         "  --columns LIST     which columns hold what, by letter or header name, e.g.\n"
         "                     keyword=B,gid=D (roles: keyword, gid, level, caption,\n"
         "                     copies: a row's number of labels, also found as 份数 or 张数)\n"
         "\n"
         "Label sheets (one PDF; one code fills a page, a batch puts a row on each label):\n"
         "  --sheet T          " +
         sheets +
         "\n"
         "                     or custom, or roll (a roll of --label WxH labels, one a\n"
         "                     page, --gap G mm between them); a good row takes the next\n"
         "                     free label\n"
         "  --grid CxR         custom: columns by rows of labels\n"
         "  --label WxHmm      custom and roll: the labels' size\n"
         "  --margins T,L[,gapX,gapY]\n"
         "                     custom: top and left margins and the gaps, in mm\n"
         "  --caption C        none, keyword, gid or both (default on sheets): the keyword\n"
         "                     (or the list's caption column) over the item ID, cut to\n"
         "                     fit; also for -o FILE.pdf (default none there)\n"
         "  --cut-marks        thin cut marks in the page margins\n"
         "  --first-label N    start at label N of the first page (a sheet used before)\n"
         "  --copies N         N labels of each code, in order (a copies column wins);\n"
         "                     with --out-dir, index.csv says how many\n"
         "  --offset X,Y       move everything by X, Y mm (-20 to 20) and\n"
         "  --scale S          scale it by S (0.9 to 1.1) about the page's corner: a\n"
         "                     printer's drift undone, measured on the calibration page\n"
         "  --calibrate        only the sheet's calibration page to -o: rulers in mm, a\n"
         "                     50 mm square and the labels' corners\n"
         "\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "\n"
         "Exit status: 0 done; 1 a code could not be made or written (in a batch: a row\n"
         "failed, or the list could not be read); 2 the command line is wrong.\n"
         "\n"
         "Examples:\n"
         "  quorvane-cli --keyword 'rain boots' --gid 12345 -o boots.png\n"
         "  quorvane-cli --text 'http://example.com/' --level H -o code.svg\n"
         "  quorvane-cli --keyword boots --gid 7 --size 30mm --dpi 300 -o label.png\n"
         "  quorvane-cli --keyword 'AT&T' --gid 7 --escape --host https://shop.test\n"
         "  quorvane-cli --batch items.xlsx --out-dir codes --format png\n"
         "  quorvane-cli --batch export.csv --out-dir codes --columns keyword=C,gid=A\n"
         "  quorvane-cli --batch items.csv --sheet a4-3x8 -o labels.pdf\n"
         "  echo -n hello | quorvane-cli --text - --info\n";
}

std::string chinese_help() {
  std::string host(默认主机);
  std::string sheets;
  for (const output::sheet_template& t : output::builtin_sheets())
    sheets += (sheets.empty() ? "" : "，\n                     ") + t.name + "（A4，每页 " +
              std::to_string(t.labels_per_page()) + " 张 " + output::mm_text(t.label_width) + "x" +
              output::mm_text(t.label_height) + " 毫米）";
  return chinese_usage().substr(0, chinese_usage().rfind("详见")) +
         "\n"
         "不开窗口，生成 Quorvane 窗口里的二维码：店铺的手机搜索地址加上关键词，\n"
         "再接 &gid= 和宝贝ID。\n"
         "\n"
         "编码什么：\n"
         "  --keyword K        搜索关键词（UTF-8，按输入原样使用）\n"
         "  --gid G            宝贝ID\n"
         "  --host H           店铺的主机：H、http://H 或 https://H，需要时可带端口\n"
         "                     （默认 " +
         host +
         "）\n"
         "  --escape           对关键词和宝贝ID做百分号转义（UTF-8），让“#”“&”“+”“%”\n"
         "                     和空格原样到达店铺；不转义时，每个这样的字符都会有一条\n"
         "                     警告说明它的作用\n"
         "  --text T           直接编码 T；“-”表示读取标准输入（最多 7089 字节，\n"
         "                     超过任何二维码的容量）\n"
         "\n"
         "怎样生成：\n"
         "  --level L|M|Q|H    容错等级：7%、15%、25% 或 30%（默认 L）\n"
         "  --size WxH         图片大小，以像素计（默认 500x500，最大 16384x16384），\n"
         "                     或以毫米计：30mm 或 30x40mm，按 --dpi 折算成整像素\n"
         "  --dpi N            打印分辨率，每英寸点数（默认 96），写入 PNG 文件；\n"
         "                     给了它或以毫米计的尺寸时，SVG 的尺寸以毫米计。\n"
         "                     模块小于 0.4 毫米时会有警告。\n"
         "  --printer-dpi N    标签打印机的分辨率（203、300、600）：每个模块都是整数个\n"
         "                     打印点，尺寸取最接近的一档（不超出标签），PDF 里的二维码\n"
         "                     落在打印点上，PNG 和 SVG 按它的 DPI；--info 给出实际尺寸\n"
         "  --quiet-zone N     二维码四周留白的模块数（默认 2，与窗口相同）\n"
         "  --dark RRGGBB      深色模块的颜色（默认 000000）\n"
         "  --light RRGGBB     浅色模块和边距的颜色（默认 FFFFFF）；\n"
         "                     仅限 PNG 和 SVG，须深浅分明\n"
         "  -o FILE            写入文件 FILE；扩展名 .bmp、.png、.svg 或 .pdf 决定格式；\n"
         "                     “-o -”把 BMP 写到标准输出。BMP 就是窗口里的那张图：\n"
         "                     白底黑码，留白 2，不带分辨率。\n"
         "                     不给 -o 时在终端里画出二维码。.pdf 是矢量图，\n"
         "                     页面大小就是 --size（以毫米计，或按 --dpi 折算像素）。\n"
         "  --verify           写出前用 zxing-cpp 回读每个二维码，按它将被看到的样子\n"
         "                     （图片按像素，PDF 和标签按 --printer-dpi 或 300 DPI）；\n"
         "                     读不回原文的算失败（批量时算该行失败）\n"
         "  --no-color         在终端里画时不用 ANSI 颜色（环境变量 NO_COLOR 非空时也是）\n"
         "  --info             输出一行关于符号的说明\n"
         "                     （version= mask= mode= level= total= data= ec= blocks= content=；\n"
         "                     给了 --printer-dpi 时还有 size= module= dots= dpi=）\n"
         "\n"
         "批量生成：\n"
         "  --batch LIST       商品清单：CSV 或其他文本（UTF-8、GB18030 或 UTF-16），\n"
         "                     或 .xlsx、.xls、.ods 工作簿，按内容识别。表头行给出各列\n"
         "                     （keyword/关键词、gid/宝贝ID、level/容错等级、caption/标题，\n"
         "                     或店铺导出的宝贝名称、商品ID 等；其他列忽略）；\n"
         "                     没有表头时，每行是 关键词,宝贝ID[,容错等级]\n"
         "  --out-dir DIR      每行一个文件，名为 NNNN-<宝贝ID>.<扩展名>，另有列出它们的\n"
         "                     index.csv；一个文件夹同时只能有一个批量生成\n"
         "  --format F         png（默认）、bmp、svg 或 pdf；上面的选项对每一行都适用\n"
         "  --encoding E       utf-8 或 gb18030：文本清单的编码（不给时从文件判断）\n"
         "  --delimiter D      comma、tab 或 semicolon：文本清单的分隔符（不给时从文件判断）\n"
         "  --worksheet NAME   要读的工作表（默认第一张）\n"
         "  --columns LIST     哪一列是什么，按列字母或表头名，例如\n"
         "                     keyword=B,gid=D（角色：keyword、gid、level、caption、\n"
         "                     copies：每行的标签份数，表头为“份数”“张数”等时自动识别）\n"
         "\n"
         "标签纸（一个 PDF；单个二维码占满一页，批量时每行一张标签）：\n"
         "  --sheet T          " +
         sheets +
         "\n"
         "                     或 custom，或 roll（卷装标签，--label WxH 大小，一页一张，\n"
         "                     标签间隙 --gap G 毫米）；成功的行依次占用下一张空标签\n"
         "  --grid CxR         自定义：标签的列数x行数\n"
         "  --label WxHmm      自定义和卷装：标签大小\n"
         "  --margins T,L[,gapX,gapY]\n"
         "                     自定义：上边距、左边距和间距，以毫米计\n"
         "  --caption C        none、keyword、gid 或 both（标签纸上默认 both）：关键词\n"
         "                     （或清单的标题列）在上、宝贝ID在下，放不下时截断；\n"
         "                     也可用于 -o FILE.pdf（默认 none）\n"
         "  --cut-marks        在页边画细的裁切线\n"
         "  --first-label N    从第一页的第 N 张标签开始（用过一部分的标签纸）\n"
         "  --copies N         每个二维码印 N 张标签，依次排列（清单的份数列优先）；\n"
         "                     配合 --out-dir 时写在 index.csv 里\n"
         "  --offset X,Y       整体平移 X、Y 毫米（-20 到 20），\n"
         "  --scale S          并以页面左上角为准缩放 S 倍（0.9 到 1.1）：抵消打印机的\n"
         "                     偏移和缩放，在校准页上量出\n"
         "  --calibrate        只把标签纸的校准页写到 -o：毫米标尺、50 毫米的正方形\n"
         "                     和各标签的角\n"
         "\n"
         "  --help             显示本说明\n"
         "  --version          显示版本\n"
         "\n"
         "退出状态：0 完成；1 有二维码没能生成或写入（批量时：有行失败，或清单读不出）；\n"
         "2 命令行有误。\n"
         "\n"
         "例子：\n"
         "  quorvane-cli --keyword '雨靴' --gid 12345 -o boots.png\n"
         "  quorvane-cli --text 'http://example.com/' --level H -o code.svg\n"
         "  quorvane-cli --keyword 雨靴 --gid 7 --size 30mm --dpi 300 -o label.png\n"
         "  quorvane-cli --keyword 'AT&T' --gid 7 --escape --host https://shop.test\n"
         "  quorvane-cli --batch 商品.xlsx --out-dir codes --format png\n"
         "  quorvane-cli --batch export.csv --out-dir codes --columns keyword=C,gid=A\n"
         "  quorvane-cli --batch 商品.csv --sheet a4-3x8 -o labels.pdf\n"
         "  echo -n hello | quorvane-cli --text - --info\n";
}

}  // namespace

std::string usage_text() { return cli_language() == wording::language::chinese ? chinese_usage() : english_usage(); }

std::string help_text() { return cli_language() == wording::language::chinese ? chinese_help() : english_help(); }

std::string version_text() { return std::string("quorvane-cli ") + QUORVANE_VERSION + "\n"; }

}  // namespace cli
