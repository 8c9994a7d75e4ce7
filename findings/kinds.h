#pragma once
// Every kind of finding the libraries report, one line each, as an
// X-macro list: the enum below, the wording tables' switches (a missing
// wording fails the build) and the test that words every kind all walk it.
//
// Each line names the fields of `findings::finding` the kind fills. Keep a
// library's kinds together, under its heading.

#define QUORVANE_FINDING_KINDS(X)                                                     \
  /* items/: reading an item list */                                                  \
  X(list_too_large)          /* file, limit (bytes) */                                \
  X(xls_not_read_here)       /* file: an .xls where no .xls reader is built in */     \
  /* end of items/ */                                                                 \
                                                                                      \
  /* output/, address/, image/, print/, batch/ */                                     \
  X(file_unwritable)         /* file, detail (the system's reason) */                 \
  /* end of output/ to batch/ */                                                      \
                                                                                      \
  /* cli/: the command line's own */                                                  \
  /* end of cli/ */
