#include "cli/usage.h"

#include <string>

#include "output/sheet_template.h"
#include "qrcode/request.h"

namespace cli {

std::string usage_text() {
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch FILE.csv --out-dir DIR [--format png|bmp|svg|pdf] [--host H] [options]\n"
         "       quorvane-cli (--keyword K --gid G | --batch FILE.csv) --sheet TEMPLATE -o FILE.pdf [options]\n"
         "Try 'quorvane-cli --help' for more.\n";
}

std::string help_text() {
  std::string host(默认主机);
  std::string sheets;
  for (const output::sheet_template& t : output::builtin_sheets())
    sheets += (sheets.empty() ? "" : ",\n                     ") + t.name + " (" + t.stock + ")";
  return "Usage: quorvane-cli --keyword K --gid G [--host H] [options]\n"
         "       quorvane-cli --text T|- [options]\n"
         "       quorvane-cli --batch FILE.csv --out-dir DIR [--format png|bmp|svg|pdf] [--host H] [options]\n"
         "       quorvane-cli (--keyword K --gid G | --batch FILE.csv) --sheet TEMPLATE -o FILE.pdf [options]\n"
         "\n"
         "Makes the QR codes of the Quorvane window without a window: the shop's mobile\n"
         "search address for a keyword, followed by &gid= and the item ID.\n"
         "\n"
         "What to encode:\n"
         "  --keyword K        the search keyword (UTF-8, used as typed)\n"
         "  --gid G            the item ID\n"
         "  --host H           host of the search address (default " + host + ")\n"
         "  --text T           encode T itself; '-' reads all of standard input\n"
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
         "  -o FILE            write FILE; .bmp, .png, .svg or .pdf names the format;\n"
         "                     '-o -' writes the BMP to standard output. A BMP is the\n"
         "                     window's own: black on white, quiet zone 2, no dpi.\n"
         "                     Without -o the code is drawn in the terminal. A .pdf is\n"
         "                     vector, its page the --size (in mm, or pixels at --dpi).\n"
         "  --no-color         draw in the terminal without ANSI colours (as does a\n"
         "                     non-empty NO_COLOR in the environment)\n"
         "  --info             print one line describing the symbol\n"
         "                     (version= mask= mode= level= total= data= ec= blocks= content=)\n"
         "\n"
         "Batches:\n"
         "  --batch FILE.csv   rows of keyword,gid[,level] (RFC 4180, UTF-8, optional header)\n"
         "  --out-dir DIR      one file per row, named NNNN-<gid>.<ext>\n"
         "  --format F         png (default), bmp, svg or pdf; the options above apply\n"
         "                     to every row\n"
         "\n"
         "Label sheets (one PDF; one code fills a page, a batch puts a row on each label):\n"
         "  --sheet T          " + sheets + "\n"
         "                     or custom; a good row takes the next free label\n"
         "  --grid CxR         custom: columns by rows of labels\n"
         "  --label WxHmm      custom: the labels' size\n"
         "  --margins T,L[,gapX,gapY]\n"
         "                     custom: top and left margins and the gaps, in mm\n"
         "  --caption C        none, keyword, gid or both (default on sheets): the keyword\n"
         "                     (or the list's caption column) over the item ID, cut to\n"
         "                     fit; also for -o FILE.pdf (default none there)\n"
         "  --cut-marks        thin cut marks in the page margins\n"
         "\n"
         "  --help             show this text\n"
         "  --version          show the version\n"
         "\n"
         "Exit status: 0 done; 1 a code could not be made or written (in a batch: a row\n"
         "failed); 2 the command line is wrong.\n"
         "\n"
         "Examples:\n"
         "  quorvane-cli --keyword 'rain boots' --gid 12345 -o boots.png\n"
         "  quorvane-cli --text 'http://example.com/' --level H -o code.svg\n"
         "  quorvane-cli --keyword boots --gid 7 --size 30mm --dpi 300 -o label.png\n"
         "  quorvane-cli --batch items.csv --out-dir codes --format png\n"
         "  quorvane-cli --batch items.csv --sheet a4-3x8 -o labels.pdf\n"
         "  echo -n hello | quorvane-cli --text - --info\n";
}

std::string version_text() { return std::string("quorvane-cli ") + QUORVANE_VERSION + "\n"; }

}  // namespace cli
