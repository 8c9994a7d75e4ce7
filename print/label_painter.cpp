#include "print/label_painter.h"

#include <cstdint>

namespace output {

namespace {

constexpr double points_per_mm = 72 / 25.4;

double pt(double mm) noexcept { return mm * points_per_mm; }

void box(cairo_t* cr, const qv_box& b) { cairo_rectangle(cr, pt(b.x), pt(b.y), pt(b.width), pt(b.height)); }

void set_colour(cairo_t* cr, const qv_rgb& c) {
  cairo_set_source_rgb(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0);
}

// On a printer's dot grid: the modules as an unsmoothed image of
// module_dots pixels a module, which renderers and drivers sample by the
// dots' centres, so that each module prints as that many dots whatever
// rule they fill shapes by (both dots at an edge, every dot touched) and
// when they place the page a hair off (media sizes rounded to points). Its
// box is a hundredth of a dot inside the code's, so that a renderer that
// rounds the image's edges outwards gives it no extra dot.
void paint_code_on_dots(cairo_t* cr, const qv_label& l) {
  const int side = l.modules * l.module_dots;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, side, side);
  cairo_t* m = cairo_create(image);
  set_colour(m, l.light_colour);
  cairo_paint(m);
  for (std::size_t i = 0; i < l.dark_count; ++i) {
    const qv_cells& c = l.dark[i];
    cairo_rectangle(m, c.x * l.module_dots, c.y * l.module_dots, c.width * l.module_dots, c.height * l.module_dots);
  }
  set_colour(m, l.dark_colour);
  cairo_fill(m);
  cairo_destroy(m);

  const double dot = 72 / l.dpi;  // in points
  const double in = 0.01;         // of a dot
  cairo_save(cr);
  cairo_translate(cr, pt(l.code.x) + (l.quiet_zone * l.module_dots + in) * dot,
                  pt(l.code.y) + (l.quiet_zone * l.module_dots + in) * dot);
  const double scale = dot * (side - 2 * in) / side;
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

void paint_code(cairo_t* cr, const qv_label& l) {
  set_colour(cr, l.light_colour);
  box(cr, l.fill_label ? l.label : l.code);
  cairo_fill(cr);
  // Past this an image would cost more memory than it is worth.
  constexpr std::int64_t largest_image = 8192;
  if (l.dpi > 0 && l.module_dots > 0 && static_cast<std::int64_t>(l.modules) * l.module_dots <= largest_image) {
    paint_code_on_dots(cr, l);
    return;
  }
  // Every dark module in one path filled once: a renderer covers shared
  // edges as one area, so no hairline shows between modules. The path is
  // drawn in module units into a recording, which a PDF keeps as a form of
  // whole numbers (a third of the bytes of page coordinates) placed by one
  // matrix.
  const cairo_rectangle_t extents{0, 0, static_cast<double>(l.modules), static_cast<double>(l.modules)};
  cairo_surface_t* modules = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
  cairo_t* m = cairo_create(modules);
  for (std::size_t i = 0; i < l.dark_count; ++i) {
    const qv_cells& c = l.dark[i];
    cairo_rectangle(m, c.x, c.y, c.width, c.height);
  }
  set_colour(m, l.dark_colour);
  cairo_set_fill_rule(m, CAIRO_FILL_RULE_WINDING);
  cairo_fill(m);
  cairo_destroy(m);

  const double module = pt(l.code.width) / (l.modules + 2 * l.quiet_zone);
  cairo_save(cr);
  cairo_translate(cr, pt(l.code.x) + l.quiet_zone * module, pt(l.code.y) + l.quiet_zone * module);
  cairo_scale(cr, module, module);
  cairo_set_source_surface(cr, modules, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(modules);
}

std::size_t show_lines(cairo_t* cr, PangoContext* text, const qv_text* lines, std::size_t count, double font_pt) {
  PangoFontDescription* font = pango_font_description_from_string("Sans");
  pango_font_description_set_absolute_size(font, font_pt * PANGO_SCALE);
  std::size_t unknown = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const qv_text& line = lines[i];
    PangoLayout* layout = pango_layout_new(text);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_width(layout, static_cast<int>(pt(line.box.width) * PANGO_SCALE));
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, line.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    pango_layout_set_text(layout, line.utf8, static_cast<int>(line.size));
    unknown += static_cast<std::size_t>(pango_layout_get_unknown_glyphs_count(layout));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double height = static_cast<double>(logical.height) / PANGO_SCALE;
    cairo_move_to(cr, pt(line.box.x), pt(line.box.y) + (pt(line.box.height) - height) / 2);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
  }
  pango_font_description_free(font);
  return unknown;
}

std::size_t paint_caption(cairo_t* cr, PangoContext* text, const qv_label& l) {
  set_colour(cr, l.dark_colour);
  return show_lines(cr, text, l.lines, l.line_count, l.font_pt);
}

}  // namespace

PangoContext* make_print_text_context(cairo_t* context) {
  PangoContext* text = pango_cairo_create_context(context);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(text, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(text, FALSE);
  pango_context_set_language(text, pango_language_from_string("zh-cn"));
  return text;
}

std::size_t paint_label(cairo_t* cr, PangoContext* text, const qv_label& l) {
  cairo_save(cr);
  box(cr, l.label);
  cairo_clip(cr);
  paint_code(cr, l);
  const std::size_t unknown = l.line_count > 0 ? paint_caption(cr, text, l) : 0;
  cairo_restore(cr);
  return unknown;
}

std::size_t paint_texts(cairo_t* cr, PangoContext* text, const qv_text* lines, std::size_t count, double font_pt) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  const std::size_t unknown = show_lines(cr, text, lines, count, font_pt);
  cairo_restore(cr);
  return unknown;
}

}  // namespace output
