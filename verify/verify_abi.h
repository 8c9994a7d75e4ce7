#pragma once
// The boundary between the verify library and its module,
// quorvane-verify.so, which holds the QR reader (zxing-cpp). It is loaded
// only when codes are to be read back, so that a run without --verify
// neither loads nor needs the reader.
//
// Plain C, as print_abi.h and for the same reasons: no C++ object,
// allocation or exception crosses.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVANE_VERIFY_ABI 1u
// The one symbol the module exports.
#define QUORVANE_VERIFY_ENTRY "quorvane_verify_entry"

// Called for each QR code found: its data as the symbol holds them (bytes)
// and as the reader makes text of them (UTF-8).
typedef void (*qv_found_fn)(void* closure, const char* bytes, size_t size, const char* utf8, size_t utf8_size);

struct qv_verify_api {
  uint32_t abi;  // QUORVANE_VERIFY_ABI
  // Reads the QR codes of an 8-bit grey image (0 black .. 255 white,
  // stride bytes a row), the right way round only; returns how many were
  // found, or -1 with a one-line UTF-8 reason in error.
  int (*read_codes)(const uint8_t* grey, int width, int height, int stride, qv_found_fn found, void* closure,
                    char* error, size_t error_size);
};

typedef const struct qv_verify_api* (*qv_verify_entry_fn)(void);

#ifdef __cplusplus
}
#endif
