#pragma once
// The boundary between the output library and its print module,
// quorvane-print.so, which holds everything that needs cairo, Pango and
// fontconfig. It is loaded only when a PDF is asked for, so those
// libraries never slow down the start of a PNG run.
//
// Plain C on purpose: quorvane-cli carries its own copy of libstdc++ and
// the module uses the system's, so no C++ object, allocation or exception
// may cross. Every length is in millimetres, from the top left; a function
// that fails returns non-zero (or null) and leaves a one-line UTF-8 reason
// in the caller's error buffer.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVANE_PRINT_ABI 2u
// The one symbol the module exports.
#define QUORVANE_PRINT_ENTRY "quorvane_print_entry"

typedef struct _cairo cairo_t;

struct qv_box {
  double x, y, width, height;
};

struct qv_line {
  double x1, y1, x2, y2;
};

struct qv_rgb {
  uint8_t red, green, blue;
};

// Dark modules, in modules from the symbol's top left corner.
struct qv_cells {
  int32_t x, y, width, height;
};

// One line of a caption: drawn inside its box, cut with an ellipsis to the
// box's width.
struct qv_text {
  const char* utf8;
  size_t size;
  struct qv_box box;
  int centred;  // otherwise from the box's left edge
};

struct qv_label {
  struct qv_box label;  // nothing is drawn outside it
  int fill_label;       // the whole label in the light colour, not only the code
  struct qv_box code;   // the code with its quiet zone, a square
  int32_t modules;      // across the symbol, without the quiet zone
  int32_t quiet_zone;
  const struct qv_cells* dark;
  size_t dark_count;
  struct qv_rgb dark_colour, light_colour;
  const struct qv_text* lines;
  size_t line_count;
  double font_pt;  // the caption's size
  // On a known printer (dpi over 0) the code's box lies on its dot grid
  // and a module is module_dots of its dots: the modules are drawn as an
  // unsmoothed image of one pixel a dot, so that each prints as that many.
  double dpi;
  int32_t module_dots;
};

// Receives the PDF's bytes as they are made; non-zero stops the document.
typedef int (*qv_write_fn)(void* closure, const unsigned char* data, size_t size);

struct qv_document;

struct qv_print_api {
  uint32_t abi;  // QUORVANE_PRINT_ABI

  // A PDF whose pages are page_width by page_height; its first page is open.
  struct qv_document* (*open_pdf)(qv_write_fn write, void* closure, double page_width, double page_height, char* error,
                                  size_t error_size);
  // unknown_glyphs (may be null) gets the number of caption characters no
  // installed font has, which are drawn as boxes.
  int (*draw_label)(struct qv_document* document, const struct qv_label* label, size_t* unknown_glyphs, char* error,
                    size_t error_size);
  // Thin lines (cut marks), width in millimetres.
  int (*draw_lines)(struct qv_document* document, const struct qv_line* lines, size_t count, double width, char* error,
                    size_t error_size);
  int (*next_page)(struct qv_document* document, char* error, size_t error_size);
  // Writes the rest of the document and frees it, also when it fails.
  int (*close_pdf)(struct qv_document* document, char* error, size_t error_size);
  // Frees a document without finishing it.
  void (*discard_pdf)(struct qv_document* document);

  // Everything drawn after it on every page moved by dx, dy and then
  // scaled by scale about the page's top left: a printer's drift undone.
  int (*set_correction)(struct qv_document* document, double dx, double dy, double scale, char* error,
                        size_t error_size);
  // Lines of text in the font size, each in its box (a ruler's numbers).
  int (*draw_texts)(struct qv_document* document, const struct qv_text* texts, size_t count, double font_pt,
                    char* error, size_t error_size);

  // The same drawing onto a caller's cairo context whose user space unit
  // is the point (as on cairo's PDF and PS surfaces); the context's state
  // is restored afterwards.
  int (*draw_label_on)(cairo_t* context, const struct qv_label* label, size_t* unknown_glyphs, char* error,
                       size_t error_size);
  // The label drawn at dpi into the caller's pixels: cairo's ARGB32
  // (premultiplied, native-endian 32-bit words), width by height, stride
  // bytes a row, the label's top left at the first pixel.
  int (*render_label)(const struct qv_label* label, double dpi, unsigned char* pixels, int width, int height,
                      int stride, size_t* unknown_glyphs, char* error, size_t error_size);
};

typedef const struct qv_print_api* (*qv_print_entry_fn)(void);

#ifdef __cplusplus
}
#endif
