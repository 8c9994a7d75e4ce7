// The print module's entry: PDF documents on cairo's PDF surface, and the
// label drawing for a caller's context or pixels. Nothing but the entry is
// exported, and nothing thrown leaves it.

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "print/label_painter.h"
#include "print/print_abi.h"

struct qv_document {
  qv_write_fn write = nullptr;
  void* closure = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* context = nullptr;
  PangoContext* text = nullptr;
  bool write_failed = false;

  ~qv_document() {
    if (text != nullptr) g_object_unref(text);
    if (context != nullptr) cairo_destroy(context);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
};

namespace {

constexpr double points_per_mm = 72 / 25.4;

int fail(char* error, std::size_t size, const std::string& text) {
  if (error != nullptr && size > 0) std::snprintf(error, size, "%s", text.c_str());
  return 1;
}

// Runs body, turning whatever it throws into a message.
template <class F>
int guarded(char* error, std::size_t size, F&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return fail(error, size, "out of memory");
  } catch (const std::exception& e) {
    return fail(error, size, e.what());
  } catch (...) {
    return fail(error, size, "unexpected failure in the print module");
  }
}

int cairo_failure(cairo_status_t status, char* error, std::size_t size) {
  return fail(error, size, std::string("cairo: ") + cairo_status_to_string(status));
}

int check(const qv_document* d, char* error, std::size_t size) {
  if (d->write_failed) return fail(error, size, "the PDF could not be written");
  const cairo_status_t status = cairo_status(d->context);
  return status == CAIRO_STATUS_SUCCESS ? 0 : cairo_failure(status, error, size);
}

cairo_status_t write_to_caller(void* closure, const unsigned char* data, unsigned int length) {
  auto* d = static_cast<qv_document*>(closure);
  if (d->write_failed || d->write(d->closure, data, length) != 0) {
    d->write_failed = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

qv_document* open_pdf(qv_write_fn write, void* closure, double page_width, double page_height, char* error,
                      std::size_t size) {
  qv_document* result = nullptr;
  guarded(error, size, [&] {
    auto d = std::make_unique<qv_document>();
    d->write = write;
    d->closure = closure;
    d->surface = cairo_pdf_surface_create_for_stream(write_to_caller, d.get(), page_width * points_per_mm,
                                                     page_height * points_per_mm);
    if (const cairo_status_t s = cairo_surface_status(d->surface); s != CAIRO_STATUS_SUCCESS)
      return cairo_failure(s, error, size);
    cairo_pdf_surface_set_metadata(d->surface, CAIRO_PDF_METADATA_CREATOR, "Quorvane");
    d->context = cairo_create(d->surface);
    d->text = output::make_print_text_context(d->context);
    if (check(d.get(), error, size) != 0) return 1;
    result = d.release();
    return 0;
  });
  return result;
}

int draw_label(qv_document* d, const qv_label* label, std::size_t* unknown, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    const std::size_t n = output::paint_label(d->context, d->text, *label);
    if (unknown != nullptr) *unknown = n;
    return check(d, error, size);
  });
}

int draw_lines(qv_document* d, const qv_line* lines, std::size_t count, double width, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    cairo_t* cr = d->context;
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, width * points_per_mm);
    for (std::size_t i = 0; i < count; ++i) {
      cairo_move_to(cr, lines[i].x1 * points_per_mm, lines[i].y1 * points_per_mm);
      cairo_line_to(cr, lines[i].x2 * points_per_mm, lines[i].y2 * points_per_mm);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    return check(d, error, size);
  });
}

int next_page(qv_document* d, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    cairo_show_page(d->context);
    return check(d, error, size);
  });
}

int close_pdf(qv_document* d, char* error, std::size_t size) {
  const std::unique_ptr<qv_document> owned(d);
  return guarded(error, size, [&] {
    if (check(d, error, size) != 0) return 1;
    cairo_surface_finish(d->surface);
    if (d->write_failed) return fail(error, size, "the PDF could not be written");
    const cairo_status_t s = cairo_surface_status(d->surface);
    return s == CAIRO_STATUS_SUCCESS ? 0 : cairo_failure(s, error, size);
  });
}

void discard_pdf(qv_document* d) {
  // Nothing more reaches the caller's writer once it is given up.
  d->write_failed = true;
  delete d;
}

int set_correction(qv_document* d, double dx, double dy, double scale, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    cairo_translate(d->context, dx * points_per_mm, dy * points_per_mm);
    cairo_scale(d->context, scale, scale);
    return check(d, error, size);
  });
}

int draw_texts(qv_document* d, const qv_text* texts, std::size_t count, double font_pt, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    output::paint_texts(d->context, d->text, texts, count, font_pt);
    return check(d, error, size);
  });
}

int draw_label_on(cairo_t* cr, const qv_label* label, std::size_t* unknown, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    PangoContext* text = output::make_print_text_context(cr);
    const std::size_t n = output::paint_label(cr, text, *label);
    g_object_unref(text);
    if (unknown != nullptr) *unknown = n;
    const cairo_status_t s = cairo_status(cr);
    return s == CAIRO_STATUS_SUCCESS ? 0 : cairo_failure(s, error, size);
  });
}

int render_label(const qv_label* label, double dpi, unsigned char* pixels, int width, int height, int stride,
                 std::size_t* unknown, char* error, std::size_t size) {
  return guarded(error, size, [&] {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_scale(cr, dpi / 72, dpi / 72);
    cairo_translate(cr, -label->label.x * points_per_mm, -label->label.y * points_per_mm);
    const int result = draw_label_on(cr, label, unknown, error, size);
    cairo_surface_flush(surface);
    const cairo_status_t s = cairo_surface_status(surface);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (result != 0) return result;
    return s == CAIRO_STATUS_SUCCESS ? 0 : cairo_failure(s, error, size);
  });
}

constexpr qv_print_api api{QUORVANE_PRINT_ABI, open_pdf,       draw_label, draw_lines,    next_page,   close_pdf,
                           discard_pdf,        set_correction, draw_texts, draw_label_on, render_label};

}  // namespace

extern "C" __attribute__((visibility("default"))) const qv_print_api* quorvane_print_entry() { return &api; }
