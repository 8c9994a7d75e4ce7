#include "cli/usage.h"

#include <string>

#include "qrcode/request.h"

namespace cli {

std::string usage_text() {
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch LIST --out-dir DIR [--format png|bmp|svg] [--host H] [options]\n"
         "Try 'quorvane-cli --help' for more.\n";
}

std::string help_text() {
  std::string host(默认主机);
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch LIST --out-dir DIR [--format png|bmp|svg] [--host H] [options]\n"
         "\n"
         "Makes the QR codes of the Quorvane window without a window: the shop's mobile\n"
         "search address for a keyword, followed by &gid= and the item ID.\n"
         "\n"
         "What to encode:\n"
         "  --keyword K        the search keyword (UTF-8, used as typed)\n"
         "  --gid G            the item ID\n"
         "  --host H           the shop's host: H, http://H or https://H, with a port if\n"
         "                     needed (default " + host + ")\n"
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
         "  --quiet-zone N     light modules around the code (default 2, as the window)\n"
         "  --dark RRGGBB      colour of the dark modules (default 000000)\n"
         "  --light RRGGBB     colour of the light modules and the margin (default FFFFFF);\n"
         "                     PNG and SVG only, dark on light with enough contrast\n"
         "  -o FILE            write FILE; .bmp, .png or .svg names the format;\n"
         "                     '-o -' writes the BMP to standard output. A BMP is the\n"
         "                     window's own: black on white, quiet zone 2, no dpi.\n"
         "                     Without -o the code is drawn in the terminal.\n"
         "  --no-color         draw in the terminal without ANSI colours (as does a\n"
         "                     non-empty NO_COLOR in the environment)\n"
         "  --info             print one line describing the symbol\n"
         "                     (version= mask= mode= level= total= data= ec= blocks= content=)\n"
         "\n"
         "Batches:\n"
         "  --batch LIST       an item list: a CSV file (UTF-8 or GB18030) or an .xlsx\n"
         "                     workbook, told by its contents. A header row names the\n"
         "                     columns (keyword/关键词, gid/宝贝ID, level/容错等级,\n"
         "                     caption/标题; others are ignored); without one, rows are\n"
         "                     keyword,gid[,level]\n"
         "  --out-dir DIR      one file per row, named NNNN-<gid>.<ext>, and index.csv\n"
         "                     listing them; one batch at a time in a folder\n"
         "  --format F         png (default), bmp or svg; the options above apply to\n"
         "                     every row\n"
         "  --encoding E       utf-8 or gb18030: the CSV file's encoding (found from the\n"
         "                     file when not given)\n"
         "  --worksheet NAME   the workbook's worksheet to read (default the first)\n"
         "  --columns SPEC     which columns hold what, by letter or header name, e.g.\n"
         "                     keyword=B,gid=D (roles: keyword, gid, level, caption)\n"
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
         "  echo -n hello | quorvane-cli --text - --info\n";
}

std::string version_text() { return std::string("quorvane-cli ") + QUORVANE_VERSION + "\n"; }

}  // namespace cli
