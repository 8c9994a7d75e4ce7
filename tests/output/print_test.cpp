// PDFs and label sheets, read back as a person would check a print: pages
// rasterised at 300 dpi by poppler, every code decoded by zbar and zxing-cpp
// in its own label (so order and places show), captions found by pdftotext,
// fonts by pdffonts, sizes measured on the raster.

#include <gtest/gtest.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstring>
#include <sstream>

#include "batch/batch_job.h"
#include "print/module_rectangles.h"
#include "output/module_text.h"
#include "print/pdf_writer.h"
#include "print/print_module.h"
#include "print/sheet_template.h"
#include "print/sheet_writer.h"
#include "support/pdf_tools.h"
#include "qrcode/create_qr_code.h"
#include "qrcode/shared_record.h"
#include "support/scratch_folder.h"
#include "support/decoders.h"
#include "wording/say.h"

namespace {

const std::string search = "http://m.example.com/search_result.html?search_key=";

std::string url(const std::string& keyword, const std::string& gid) { return search + keyword + "&gid=" + gid; }

mm_region region(const output::mm_box& b) { return {b.x, b.y, b.width, b.height}; }

// Rows as a list with a caption column gives them.
class listed_rows : public output::row_source {
 public:
  explicit listed_rows(std::vector<items::item_row> items) : items_(std::move(items)) {}
  std::optional<items::item_row> next() override {
    if (next_ == items_.size()) return std::nullopt;
    return items_[next_++];
  }

 private:
  std::vector<items::item_row> items_;
  std::size_t next_ = 0;
};

items::item_row item(const std::string& keyword, const std::string& gid,
                     std::optional<std::string> caption = std::nullopt) {
  items::item_row i;
  i.keyword = keyword;
  i.gid = gid;
  i.caption = std::move(caption);
  return i;
}

output::batch_settings sheet_settings(const std::string& path, const std::string& sheet = "a4-3x8") {
  output::batch_settings s;
  s.caption = output::caption_choice::both;
  s.sheet = output::label_sheet_settings{*output::builtin_sheet(sheet), false, path};
  return s;
}

std::vector<output::row_result> run(output::batch_job& job) {
  std::vector<output::row_result> results;
  while (std::optional<output::row_result> r = job.next()) results.push_back(*r);
  job.finish();
  return results;
}

TEST(ModuleRectangles, CoverEveryDarkModuleOnce) {
  for (const std::size_t length : {1, 80, 300, 2900}) {
    编码二维码(std::string(length, 'a'));
    const 字节矩阵类& m = 共享二维码.矩阵();
    std::vector<int> covered(static_cast<std::size_t>(m.取宽度() * m.取高度()));
    const std::vector<output::module_rectangle> rects = output::dark_rectangles(m);
    for (const output::module_rectangle& r : rects)
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) ++covered[static_cast<std::size_t>(y * m.取宽度() + x)];
    std::size_t dark = 0;
    for (int y = 0; y < m.取高度(); ++y) {
      for (int x = 0; x < m.取宽度(); ++x) {
        dark += m.取单元值(x, y) == 1;
        ASSERT_EQ(covered[static_cast<std::size_t>(y * m.取宽度() + x)], m.取单元值(x, y) == 1 ? 1 : 0)
            << "module " << x << "," << y << " of version " << 共享二维码.取版本号();
      }
    }
    EXPECT_LT(rects.size(), dark / 2) << "runs are merged";
  }
}

// Every row present, in order, no gap for a bad row, each label decoding to
// its row, its caption there and inside the label, its code the size the
// label gives it.
TEST(LabelSheet, EveryGoodRowInOrderWithoutGaps) {
  const scratch_folder dir;
  const std::string pdf = dir / "labels.pdf";
  std::vector<items::item_row> items;
  for (int i = 1; i <= 28; ++i) items.push_back(item("boots " + std::to_string(i), std::to_string(600123456700 + i)));
  items[2].caption = utf8(u8"红色雨靴 38码");
  items[6].keyword = std::string(300, 'W');  // far too long for a line: cut with an ellipsis
  items.insert(items.begin() + 4, item("bad level", "1"));
  items[4].level = "Z";
  items.insert(items.begin() + 9, item("broken", "2"));
  items[9].fault.emplace();
  items[9].fault->what = findings::kind::row_quote_unclosed;

  output::batch_job job(sheet_settings(pdf), std::make_unique<listed_rows>(items));
  const std::vector<output::row_result> results = run(job);
  ASSERT_EQ(results.size(), 30u);
  EXPECT_EQ(job.made(), 28u);
  ASSERT_TRUE(results[4].failure);
  EXPECT_NE(
      wording::say(*results[4].failure, wording::language::english).find(utf8(u8"容错等级必须为L、M、Q、H四个之一。")),
      std::string::npos);
  ASSERT_TRUE(results[9].fault);
  EXPECT_EQ(results[9].fault->what, findings::kind::row_quote_unclosed);
  EXPECT_EQ(dir.names(), std::vector<std::string>{"labels.pdf"}) << "no temporary file is left";
  EXPECT_EQ(read_pdf_info(pdf).pages, 2);

  const output::sheet_template sheet = *output::builtin_sheet("a4-3x8");
  std::size_t good = 0;
  for (const output::row_result& r : results) {
    if (r.failed()) continue;
    EXPECT_EQ(r.page, good / 24 + 1) << "row " << r.row;
    EXPECT_EQ(r.place, good % 24 + 1) << "row " << r.row;
    EXPECT_EQ(r.path, pdf);
    ++good;
  }

  for (int page = 1; page <= 2; ++page) {
    const page_raster raster = rasterise(pdf, page);
    ASSERT_NEAR(raster.width, raster.px(output::a4_width), 1);
    const std::string text = pdf_text(pdf, page);
    for (std::size_t place = 0; place < sheet.labels_per_page(); ++place) {
      const std::size_t n = (page - 1) * sheet.labels_per_page() + place;  // the n-th good row
      const mm_region label = region(output::label_box(sheet, place));
      SCOPED_TRACE("page " + std::to_string(page) + ", label " + std::to_string(place + 1));
      if (n >= 28) {
        EXPECT_EQ(dark_pixels(raster, label), 0u) << "labels after the last row stay empty";
        continue;
      }
      const auto row = std::find_if(results.begin(), results.end(), [&](const output::row_result& r) {
        return !r.failed() && r.page == static_cast<std::size_t>(page) && r.place == place + 1;
      });
      ASSERT_NE(row, results.end());
      const items::item_row& it = items[row->row - 1];
      EXPECT_TRUE(both_read_region(raster, label, url(it.keyword, it.gid)));

      // The caption: the caption column or the keyword, then the ID.
      const std::string shown = pdf_text(pdf, page, label);
      // A caption cut with an ellipsis keeps its whole text for search
      // and copying; its ink stays inside the label's inner margin.
      const std::string first = it.caption ? *it.caption : it.keyword;
      EXPECT_NE(shown.find(first + "\n" + it.gid + "\n"), std::string::npos) << shown;
      EXPECT_NE(text.find(first), std::string::npos);
      const output::label_frame frame = output::lay_out_label(output::label_box(sheet, place), 2, 2, true);
      mm_region ink;
      const output::mm_box& box = frame.lines[0];
      dark_pixels(raster, {box.x, box.y, label.x + label.width - box.x, box.height * 2}, &ink);
      EXPECT_LT(ink.x + ink.width, label.x + label.width - 1) << "the caption ends inside the label";

      // The code: as many modules as its version has, at the module size
      // the label gives, within a module.
      mm_region code;
      dark_pixels(raster, region(frame.code), &code);
      const double modules = 17 + 4 * row->version;
      EXPECT_NEAR(code.width, modules * row->module_mm, row->module_mm);
      EXPECT_NEAR(code.height, modules * row->module_mm, row->module_mm);
    }
    // Nothing crosses a label's border: a strip along every border between
    // labels is blank.
    for (int c = 1; c < sheet.columns; ++c)
      EXPECT_EQ(dark_pixels(raster, {c * sheet.label_width - 0.5, 0, 1, output::a4_height}), 0u) << "column " << c;
    for (int r = 1; r < sheet.rows; ++r)
      EXPECT_EQ(dark_pixels(raster, {0, sheet.top + r * sheet.label_height - 0.5, output::a4_width, 1}), 0u)
          << "row " << r;
  }
}

// Chinese keywords print with the CJK font, embedded; emoji with the
// emoji font; a character that no font has is counted, since it would
// print as a box.
TEST(LabelSheet, ChineseAndEmojiCaptionsRender) {
  const scratch_folder dir;
  const std::string pdf = dir / "labels.pdf";
  std::vector<items::item_row> items{item(utf8(u8"雨靴"), "1"), item(utf8(u8"boots 👢🥾"), "2"),
                                     item(utf8(u8"x\u0378y"), "3")};
  output::batch_job job(sheet_settings(pdf), std::make_unique<listed_rows>(items));
  const std::vector<output::row_result> results = run(job);
  ASSERT_EQ(job.made(), 3u);
  EXPECT_EQ(results[0].unknown_glyphs, 0u);
  EXPECT_EQ(results[1].unknown_glyphs, 0u);
  EXPECT_EQ(results[2].unknown_glyphs, 1u) << "U+0378 is in no font";

  const std::string fonts = pdf_fonts(pdf);
  bool cjk = false;
  std::istringstream lines(fonts);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("WenQuanYi") == std::string::npos && line.find("NotoSansCJK") == std::string::npos) continue;
    cjk = true;
    EXPECT_NE(line.find(" yes yes "), std::string::npos) << "embedded as a subset: " << line;
  }
  EXPECT_TRUE(cjk) << fonts;
  EXPECT_NE(pdf_text(pdf, 1).find(utf8(u8"雨靴")), std::string::npos);

  // The emoji are drawn, in colour, beside the word.
  const page_raster raster = rasterise(pdf, 1, 150, true);
  const output::label_frame frame =
      output::lay_out_label(output::label_box(*output::builtin_sheet("a4-3x8"), 1), 2, 2, true);
  const mm_region line = region(frame.lines[0]);
  int colourful = 0;
  for (int y = raster.px(line.y); y < raster.px(line.y + line.height); ++y)
    for (int x = raster.px(line.x); x < raster.px(line.x + line.width); ++x)
      colourful += raster.colourfulness(x, y) > 80;
  EXPECT_GT(colourful, 20);
  EXPECT_TRUE(both_read_region(raster, region(frame.label), url(items[1].keyword, "2")));
}

// One code as a page of the asked size: the page is the size, the code
// fills it with its quiet zone, the light colour covers it.
// An unfinished sheet's name says so before the extension, and only the
// file's own name has one.
TEST(LabelSheet, TheUnfinishedSheetsName) {
  const std::pair<std::string, std::string> 表[] = {
      {"labels.pdf", "labels-\xE6\x9C\xAA\xE5\xAE\x8C\xE6\x88\x90.pdf"},  // 未完成
      {"/tmp/a.b/labels.v2.pdf", "/tmp/a.b/labels.v2-\xE6\x9C\xAA\xE5\xAE\x8C\xE6\x88\x90.pdf"},
      {"/tmp/a.b/labels", "/tmp/a.b/labels-\xE6\x9C\xAA\xE5\xAE\x8C\xE6\x88\x90"},
      {"/tmp/.pdf", "/tmp/.pdf-\xE6\x9C\xAA\xE5\xAE\x8C\xE6\x88\x90"},
  };
  for (const auto& [路径, 未完成] : 表) EXPECT_EQ(output::unfinished_path(路径), 未完成) << 路径;
}

TEST(OneCodePdf, IsTheAskedSizeAndDecodes) {
  const scratch_folder dir;
  output::image_options o;
  o.millimetres = o.physical = true;
  o.requested = {30, 30, true};
  o.light = {0xFF, 0xF8, 0xE1};
  o.dark = {0x1A, 0x23, 0x7E};
  编码二维码(url("boots", "7"));
  字节集 bytes;
  const output::printed_code made = output::write_pdf(共享二维码.矩阵(), 共享二维码.取版本号(), o, {}, bytes);
  const std::string pdf = dir / "one.pdf";
  write_bytes(pdf, std::string(bytes.begin(), bytes.end()));
  const pdf_info info = read_pdf_info(pdf);
  EXPECT_NEAR(info.width_mm, 30, 0.01);
  EXPECT_NEAR(info.height_mm, 30, 0.01);
  EXPECT_NEAR(made.module_mm, 30.0 / 37, 1e-9);  // version 4, 33 modules and 2 + 2

  const page_raster raster = rasterise(pdf, 1, 300, true);
  EXPECT_TRUE(both_read_region(raster, {0, 0, 30, 30}, url("boots", "7")));
  mm_region code;
  dark_pixels(raster, {0, 0, 30, 30}, &code);
  EXPECT_NEAR(code.width, 33 * made.module_mm, made.module_mm);
  EXPECT_NEAR(code.x, 2 * made.module_mm, made.module_mm);
  const std::size_t corner = (static_cast<std::size_t>(2) * raster.width + 2) * 3;
  EXPECT_EQ(raster.samples[corner], 0xFF);
  EXPECT_EQ(raster.samples[corner + 1], 0xF8);
  EXPECT_EQ(raster.samples[corner + 2], 0xE1);
}

// The window prints through the same drawing: onto its own cairo context,
// or as pixels at the printer's resolution. Both agree with the PDF module
// for module.
TEST(LabelDrawing, ThePrinterPathsAgreeWithThePdf) {
  const scratch_folder dir;
  const std::string content = url(utf8(u8"雨靴"), "600123456789");
  编码二维码(output::module_text(content, "the text"));
  output::image_options o;
  const output::label_frame frame = output::lay_out_label({0, 0, 60, 30}, 2, o.quiet_zone, true);
  const output::printed_label label =
      output::make_printed_label(共享二维码.矩阵(), frame, {utf8(u8"雨靴"), "600123456789"}, o);
  const output::print_module& module = output::print_module::get();

  const std::string pdf = dir / "caller.pdf";
  cairo_surface_t* surface = cairo_pdf_surface_create(pdf.c_str(), 60 * 72 / 25.4, 30 * 72 / 25.4);
  cairo_t* cr = cairo_create(surface);
  EXPECT_EQ(module.draw(cr, label), 0u);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(surface);
  const page_raster page = rasterise(pdf, 1);
  EXPECT_TRUE(both_read_region(page, {0, 0, 60, 30}, content));
  EXPECT_NE(pdf_text(pdf, 1).find(utf8(u8"雨靴")), std::string::npos);

  const output::label_raster pixels = module.render(label, 300);
  ASSERT_EQ(pixels.width, page.width);
  ASSERT_EQ(pixels.height, page.height);
  // Transparent is paper; a dark module is opaque dark.
  decoders::gray_image grey{pixels.width, pixels.height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(pixels.width) * pixels.height)};
  for (std::size_t i = 0; i < grey.pixels.size(); ++i) {
    std::uint32_t argb = 0;
    std::memcpy(&argb, pixels.pixels.data() + 4 * i, 4);
    const std::uint32_t alpha = argb >> 24;
    grey.pixels[i] = static_cast<std::uint8_t>(255 - alpha + ((argb >> 8) & 0xFF));
  }
  EXPECT_TRUE(decoders::both_read(grey, content));
  // Module for module, at each module's centre.
  const double size = output::module_mm(frame, label.modules, label.quiet_zone);
  for (int y = 0; y < label.modules; ++y) {
    for (int x = 0; x < label.modules; ++x) {
      const int px = page.px(frame.code.x + (x + 2.5) * size);
      const int py = page.px(frame.code.y + (y + 2.5) * size);
      ASSERT_EQ(page.grey(px, py) < 128, grey.at(px, py) < 128) << "module " << x << "," << y;
    }
  }
}

}  // namespace
