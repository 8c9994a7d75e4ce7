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
  /* end of items/ */                                                                 \
                                                                                      \
  /* output/, address/, image/, print/, batch/ */                                     \
  X(file_unwritable)         /* file, detail (the system's reason) */                  \
  X(file_is_folder)          /* file */                                                \
  X(file_is_device)          /* file */                                                \
  X(folder_not_made)         /* file, detail */                                        \
  X(folder_unusable)         /* file, detail */                                        \
  X(folder_unwritable)       /* file, detail */                                        \
  X(folder_unreadable)       /* file, detail */                                        \
  X(folder_not_durable)      /* file, detail */                                        \
  X(folder_unlockable)       /* file, detail */                                        \
  X(folder_busy)             /* file, text (the other batch's process, or empty) */    \
  X(index_unwritable)        /* file (index.csv), detail, text (the code file removed again) */ \
  X(batch_stopped)           /* row (the batch stops there) */                         \
  X(batch_stopped_kept)      /* row, count (codes made before it and kept) */          \
  X(items_sentence)         /* detail (the list reader's reason, until it reports findings) */ \
  X(row_not_made)            /* detail (the module's report, its lines as it writes them) */ \
  X(out_of_memory)           /* nothing */                                             \
  X(text_not_utf8)           /* part (what was given: an option, "standard input", "the keyword") */ \
  X(text_not_escapable)      /* part (as text_not_utf8) */                             \
  X(text_too_long_digits)    /* count (length), limit (most at its level), part (level), line (most at L, 0 at L) */ \
  X(text_too_long_characters)/* as text_too_long_digits */                             \
  X(text_too_long_bytes)     /* as text_too_long_digits (bytes in UTF-8) */            \
  X(text_too_long)           /* nothing (beyond even the measure of its mode) */       \
  X(size_unusable)           /* part (option), text, limit (most pixels) */            \
  X(dpi_unusable)            /* part, text, limit (most dpi) */                        \
  X(quiet_zone_unusable)     /* part, text, limit (most modules), count (default) */   \
  X(size_below_pixel)        /* part, text (WxH in mm), limit (dpi) */                 \
  X(size_beyond_pixels)      /* part, text (WxH in mm), limit (dpi), count (most pixels) */ \
  X(colours_inverted)        /* part (dark RRGGBB), text (light RRGGBB) */             \
  X(colours_low_contrast)    /* part, text, count (their difference, %), limit (the least, %) */ \
  X(bmp_quiet_zone)          /* limit (the only quiet zone) */                         \
  X(bmp_colours)             /* nothing */                                             \
  X(bmp_printed_size)        /* nothing */                                             \
  X(size_too_small)          /* text (WxH pixels), part (in mm, or empty), detail, file (the smallest that fits, the same two), limit (dpi), count (version), line (modules), row (quiet zone) */ \
  X(pdf_not_a_picture)       /* nothing */                                             \
  X(png_not_started)         /* nothing */                                             \
  X(png_failed)              /* nothing */                                             \
  X(print_module_missing)    /* text (paths looked at), detail (the loader's reasons), file (one of another version) */ \
  X(print_failed)            /* detail (the print module's own reason) */              \
  X(printer_not_started)     /* nothing (the window's printer) */                      \
  X(printer_refused_page)    /* nothing */                                             \
  X(label_dpi_unusable)      /* count (dpi), limit (most dpi) */                       \
  X(sheet_unknown)           /* text (the template's name) */                          \
  X(grid_unusable)           /* part, text, limit (most labels a side) */              \
  X(label_size_unusable)     /* part, text */                                          \
  X(margins_unusable)        /* part, text */                                          \
  X(labels_too_wide)         /* text (margin), detail (label), file (gap), part (needed), all mm; count (labels) */ \
  X(labels_too_tall)         /* as labels_too_wide, down the page */                   \
  X(labels_too_small)        /* part (option), text (label WxH), detail (mm left), file (mm needed), count (modules), line (quiet zone), limit (1 with a caption) */ \
  X(label_too_small)         /* text (the label WxH), detail (module mm), file (mm across needed), count (version), limit (modules), line (quiet zone) */ \
  X(host_empty)              /* nothing */                                             \
  X(host_scheme)             /* nothing */                                             \
  X(host_user)               /* nothing */                                             \
  X(host_path)               /* nothing */                                             \
  X(host_space)              /* nothing */                                             \
  X(host_port)               /* nothing */                                             \
  X(host_name)               /* nothing */                                             \
  X(host_ipv4)               /* nothing */                                             \
  X(host_ipv6)               /* nothing */                                             \
  X(address_character)       /* part ("keyword" or "gid"), code_point; for a batch text (its first rows, "3, 7"), count (rows) */ \
  X(invisible_character)     /* as address_character; line 1 when it turns the text after it around */ \
  X(example_host)            /* text (the host) */                                     \
  X(item_id_not_digits)      /* text (the item ID) */                                  \
  X(item_ids_not_digits)     /* text (the first rows, "3, 7"), count (rows) */         \
  /* end of output/ to batch/ */                                                      \
                                                                                      \
  /* cli/: the command line's own */                                                  \
  X(warning)                 /* detail (another finding's words: a warning, not a failure) */ \
  X(address_characters_escapable) /* detail (their words), count (how many) */         \
  X(host_refused)            /* text (the --host given), detail (the host problem's words) */ \
  X(stdin_unreadable)        /* detail (the system's reason) */                        \
  X(stdout_unwritable)       /* detail */                                              \
  X(batch_program_unfound)   /* text (where it was looked for), or detail (the system's reason) */ \
  X(batch_program_not_run)   /* file, detail */                                        \
  X(text_empty)              /* nothing */                                             \
  X(input_too_long)          /* limit (bytes) */                                       \
  X(input_empty)             /* nothing */                                             \
  X(stdout_is_terminal)      /* nothing */                                             \
  X(terminal_too_narrow)     /* count (its columns), limit (the code's) */             \
  X(modules_small)           /* detail (module mm), text (the least), count (pixels a module), limit (dpi) */ \
  X(printed_modules_small)   /* detail (module mm), text (the least), part ("labels" or "size") */ \
  X(modules_small_batch)     /* count (codes), limit (made), detail (the smallest mm), text (the least), part (as above) */ \
  X(unknown_glyphs)          /* count (characters) */                                  \
  X(unknown_glyphs_batch)    /* count (captions), row (the first) */                   \
  X(temporaries_removed)     /* count, file (the folder) */                            \
  X(earlier_files_left)      /* count, file (the folder) */                            \
  X(rows_failed)             /* count (failed), limit (rows), line (lines unread after row), row */ \
  X(rows_done)                /* count (rows read so far, of a list not counted ahead) */ \
  X(batch_interrupted)       /* count (rows), limit (made) */                          \
  X(files_kept)              /* file (the folder) */                                   \
  X(sheet_unfinished)        /* file (the unfinished sheet, or empty), text (the sheet), limit (1 when it was there before) */ \
  X(colour_unusable)         /* part (option), text */                                 \
  X(host_not_utf8)           /* nothing */                                             \
  X(batch_needs_out_dir)     /* nothing */                                             \
  X(out_dir_empty)           /* nothing */                                             \
  X(batch_with_request)      /* nothing */                                             \
  X(sheet_with_out_dir)      /* nothing */                                             \
  X(batch_with_output)       /* nothing */                                             \
  X(batch_with_info)         /* nothing */                                             \
  X(no_color_with_batch)     /* nothing */                                             \
  X(out_dir_without_batch)   /* nothing */                                             \
  X(format_without_batch)    /* nothing */                                             \
  X(text_and_request)        /* nothing */                                             \
  X(nothing_to_encode)       /* nothing */                                             \
  X(gid_without_keyword)     /* nothing */                                             \
  X(keyword_without_gid)     /* nothing */                                             \
  X(host_without_request)    /* nothing */                                             \
  X(escape_without_request)  /* nothing */                                             \
  X(output_format_unknown)   /* file */                                                \
  X(no_color_with_output)    /* nothing */                                             \
  X(colours_in_terminal)     /* nothing */                                             \
  X(physical_in_terminal)    /* nothing */                                             \
  X(option_twice)            /* part (option) */                                       \
  X(option_takes_no_value)   /* part */                                                \
  X(option_unknown)          /* part */                                                \
  X(argument_unexpected)     /* text */                                                \
  X(option_needs_value)      /* part */                                                \
  X(format_unknown)          /* text */                                                \
  X(custom_options_without_custom)/* part ("--sheet custom") */                        \
  X(sheet_name_unknown)      /* text (the name given), detail (the names there are, "a4-3x8, custom") */ \
  X(custom_sheet_incomplete) /* part ("--sheet custom") */                             \
  X(cut_marks_without_sheet) /* nothing */                                             \
  X(caption_unknown)         /* text, detail (the names it takes, "none, keyword") */  \
  X(caption_without_pdf)     /* nothing */                                             \
  X(caption_with_text)       /* text (the caption) */                                  \
  X(sheet_without_output)    /* nothing */                                             \
  X(sheet_not_pdf)           /* file */                                                \
  X(size_with_sheet)         /* nothing */                                             \
  /* end of cli/ */
