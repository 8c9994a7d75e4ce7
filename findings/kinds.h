#pragma once
// Every kind of finding the libraries report, one line each, as an
// X-macro list: the enum below, the wording tables' switches (a missing
// wording fails the build) and the test that words every kind all walk it.
//
// Each line names the fields of `findings::finding` the kind fills. Keep a
// library's kinds together, under its heading. A field that holds several
// values (header cells, sheet names) has them one a line, "\n" between;
// the tables join them as their language does.

#define QUORVANE_FINDING_KINDS(X)                                                                                      \
  /* items/: reading an item list */                                                                                   \
  X(list_unreadable)          /* file, detail (the system's reason) */                                                 \
  X(list_too_large)           /* file, limit (bytes) */                                                                \
  X(list_unpacks_too_large)   /* file, limit (bytes) */                                                                \
  X(list_too_many_rows)       /* file, limit (rows) */                                                                 \
  X(list_too_wide)            /* file, count (columns of its first row), limit (columns read) */                       \
  X(list_binary)              /* file */                                                                               \
  X(list_is_image)            /* file, part (its format: PNG, JPEG, GIF, TIFF, BMP, WebP) */                           \
  X(list_is_archive)          /* file, part (its format: zip, gzip, xz, bzip2, 7-Zip, RAR, zstd) */                    \
  X(list_is_document)         /* file, part (its kind: PDF, Word 97-2003, Word, RTF) */                                \
  X(list_is_presentation)     /* file, part (PowerPoint 97-2003, PowerPoint) */                                        \
  X(list_is_program)          /* file */                                                                               \
  X(list_is_office_file)      /* file */                                                                               \
  X(list_is_ebook)            /* file */                                                                               \
  X(list_is_apple_file)       /* file */                                                                               \
  X(list_is_opendocument)     /* file */                                                                               \
  X(list_is_ods_template)     /* file */                                                                               \
  X(list_is_xlsb)             /* file */                                                                               \
  X(list_is_excel_xml)        /* file */                                                                               \
  X(list_is_xml)              /* file */                                                                               \
  X(list_is_web_page)         /* file */                                                                               \
  X(list_is_utf32)            /* file */                                                                               \
  X(list_is_unknown_zip)      /* file */                                                                               \
  X(list_mixed_encodings)     /* file, part (the UTF-8 lines: "2-5, 9"), text (the GB18030 lines) */                   \
  X(list_separator_unclear)   /* file, text (the separators seen, one a line: comma, tab, semicolon) */                \
  X(list_encoding_unclear)    /* file */                                                                               \
  X(workbook_from_pipe)       /* file */                                                                               \
  X(workbook_locked)          /* file */                                                                               \
  X(workbook_cut_short)       /* file */                                                                               \
  X(workbook_not_zip)         /* file, detail (libzip's reason) */                                                     \
  X(workbook_part_missing)    /* file, part */                                                                         \
  X(workbook_part_unreadable) /* file, part, detail (libzip's reason) */                                               \
  X(workbook_part_too_large)  /* file, part */                                                                         \
  X(workbook_invalid_xml)     /* file, part, detail (the XML parser's reason) */                                       \
  X(workbook_missing_string)  /* file, part (the cell: "B7") */                                                        \
  X(workbook_document_type)   /* file, part */                                                                         \
  X(workbook_xml_token)       /* file, part, limit (bytes) */                                                          \
  X(workbook_xml_depth)       /* file, part, limit (levels) */                                                         \
  X(xls_out_of_memory)        /* file, limit (bytes the reading may take) */                                           \
  X(xls_no_workbook)          /* file */                                                                               \
  X(xls_parts_disagree)       /* file */                                                                               \
  X(xls_character_set)        /* file */                                                                               \
  X(xls_damaged)              /* file, text (libfreexl's error code) */                                                \
  X(xls_sheet_too_large)      /* file, part (the sheet), row (its rows), count (its columns), limit (cells) */         \
  X(xls_temporary_unmade)     /* file */                                                                               \
  X(xls_temporary_unwritten)  /* file */                                                                               \
  X(xls_book_too_large)       /* file, count (cells of its sheets together), limit (cells) */                          \
  X(xls_sheet_stops)          /* file, part (the sheet; empty: before the sheets), row (its last sheet row read) */    \
  X(xls_cell_damaged)         /* file, part (the sheet), text (the cell: "B7") */                                      \
  X(xls_too_many_formats)     /* file, count (its cell formats), limit */                                              \
  X(xls_reader_stopped)       /* file, limit (seconds of processor time) */                                            \
  X(xls_reader_failed)        /* file, text (the signal that ended it: "SIGSEGV") */                                   \
  X(sheet_none)               /* file */                                                                               \
  X(sheet_is_chart)           /* file, part (the sheet asked for) */                                                   \
  X(sheet_not_found)      /* file, part (the sheet asked for), text (its first sheets), count (sheets not named) */    \
  X(sheet_without_header) /* file, part (the first sheet), text (its header cells; empty when it is empty), other (the \
                             sheet that has one), line (1: advise a sheet chooser, not an option) */                   \
  X(header_without_columns) /* file, text (the header cells found), part (a column choice that would read it:          \
                               "keyword=A,gid=D"; empty for none), other (the headers of the columns it guesses,       \
                               keyword's first, in that order), line (1: advise a column chooser, not an option) */    \
  X(header_without_keyword) /* file, text, part, other as above; detail (the header names it looks for) */             \
  X(header_without_gid)     /* file, text, part, other as above; detail (the header names it looks for) */             \
  X(header_column_tie)     /* file, part (the choice that takes the first: "gid=B"), text (the first column's header), \
                              detail (the second column's letters), other (its header) */                              \
  X(header_column_missing) /* file, part (the column as chosen), text (the header cells found) */                      \
  X(columns_need_header)   /* file, part (the column as chosen) */                                                     \
  X(columns_need_both)     /* file */                                                                                  \
  X(column_choice_without_equals) /* part (the choice's entry) */                                                      \
  X(column_choice_unknown_role)   /* part (the role as given) */                                                       \
  X(column_choice_without_column) /* part (the choice's entry) */                                                      \
  X(column_choice_twice)          /* part (the role: keyword, gid, level or caption) */                                \
  /* where a row is, and why it cannot be used; said of several rows (a   */                                           \
  /* fault tally's group), a row's fault has no row, line, text or count  */                                           \
  X(row_place)                /* row, line (the CSV line where it starts) */                                           \
  X(sheet_row_place)          /* row, line (the sheet row) */                                                          \
  X(row_quote_inside_field)   /* row, line */                                                                          \
  X(row_text_after_quote)     /* row, line */                                                                          \
  X(row_quote_unclosed)       /* row, line (where the quote opened), count (lines lost after it) */                    \
  X(row_one_field)            /* row, line */                                                                          \
  X(row_many_fields)          /* row, line, count (its fields) */                                                      \
  X(cell_too_long)            /* row, line, part and other (the column's letters and header), limit (bytes) */         \
  X(cell_not_text)            /* row, line, part, other, detail (the encoding read: UTF-8, UTF-16, GB18030) */         \
  X(copies_unusable)          /* row, line, part, other, text (the cell), limit (the most) */                          \
  X(cell_error_value)         /* row, line, part, other, text (the error the cell shows: #N/A) */                      \
  X(cell_formula_unread)      /* row, line, part, other */                                                             \
  X(cell_empty)               /* row, line, part, other */                                                             \
  X(cell_control_character)   /* row, line, part, other, code_point, count (its place in the text, from 1) */          \
  X(id_scientific)            /* row, line, part, other, text (the ID) */                                              \
  X(id_decimal)               /* row, line, part, other, text (the ID) */                                              \
  X(id_grouped)               /* row, line, part, other, text (the ID) */                                              \
  X(id_date)                  /* row, line, part, other, text (the date shown) */                                      \
  X(option_empty)             /* part (the option: --keyword, --gid) */                                                \
  X(option_control_character) /* part, code_point, count (its place in the text, from 1) */                            \
  /* what is said of a list besides its rows' faults: its notices (worded  */                                          \
  /* without the list's name), the warnings of its options, the rows' summary */                                       \
  X(list_separated_by_tabs)       /* nothing but the kind */                                                           \
  X(list_separated_by_semicolons) /* nothing but the kind */                                                           \
  X(list_read_as_utf16)           /* nothing but the kind */                                                           \
  X(list_read_as_gb18030)         /* nothing but the kind */                                                           \
  X(list_read_sheet)              /* part (the sheet) */                                                               \
  X(list_header_repeated)         /* text (the lines it was skipped at: "5, 9-10"), count (how many) */                \
  X(sheet_header_repeated)        /* text (the sheet rows it was skipped at), count */                                 \
  X(list_title_rows)              /* count (the title rows skipped) */                                                 \
  X(list_version_row)             /* text (the line: "version 1.00") */                                                \
  X(list_second_header)           /* part, other (its keyword and item ID cells), line */                              \
  X(list_columns_taken) /* part, other (the keyword column's letters and header), text, detail (the item ID column's)  \
                         */                                                                                            \
  X(list_encoding_unused)  /* file */                                                                                  \
  X(list_separator_unused) /* file */                                                                                  \
  X(list_worksheet_unused) /* file */                                                                                  \
  X(list_without_rows)     /* file */                                                                                  \
  X(rows_place)            /* text (the rows: "2-68, 70"), count (how many) */                                         \
  X(rows_failed_otherwise) /* count (rows whose faults were not kept) */                                               \
  /* the command line's options for lists */                                                                           \
  X(list_option_encoding)        /* text (the value given to --encoding) */                                            \
  X(list_option_delimiter)       /* text (the value given to --delimiter) */                                           \
  X(list_option_worksheet_empty) /* nothing but the kind */                                                            \
  X(xls_not_read_here)           /* file: an .xls where no .xls reader is built in */                                  \
  /* end of items/ */                                                                                                  \
                                                                                                                       \
  /* output/, address/, image/, print/, batch/ */                                                                      \
  X(file_unwritable)          /* file, detail (the system's reason) */                                                 \
  X(file_is_folder)           /* file */                                                                               \
  X(file_is_device)           /* file */                                                                               \
  X(file_link_folder_missing) /* file (the link named), text (the file it leads to) */                                 \
  X(folder_not_made)          /* file, detail */                                                                       \
  X(folder_unusable)          /* file, detail */                                                                       \
  X(folder_unwritable)        /* file, detail */                                                                       \
  X(folder_unreadable)        /* file, detail */                                                                       \
  X(folder_not_durable)       /* file, detail */                                                                       \
  X(folder_unlockable)        /* file, detail */                                                                       \
  X(folder_busy)              /* file, text (the other batch's process, or empty) */                                   \
  X(index_unwritable)         /* file (index.csv), detail, text (the code file removed again) */                       \
  X(batch_stopped)            /* row (the batch stops there) */                                                        \
  X(batch_stopped_kept)       /* row, count (codes made before it and kept) */                                         \
  X(row_not_made)             /* detail (the module's report, its lines as it writes them) */                          \
  X(out_of_memory)            /* nothing */                                                                            \
  X(text_not_utf8)            /* part (what was given: an option, "standard input", "the keyword") */                  \
  X(text_not_escapable)       /* part (as text_not_utf8) */                                                            \
  X(text_too_long_digits)     /* count (length), limit (most at its level), part (level), line (most at L, 0 at L) */  \
  X(text_too_long_characters) /* as text_too_long_digits */                                                            \
  X(text_too_long_bytes)      /* as text_too_long_digits (bytes in UTF-8) */                                           \
  X(text_too_long)            /* nothing (beyond even the measure of its mode) */                                      \
  X(size_unusable)            /* part (option), text, limit (most pixels) */                                           \
  X(dpi_unusable)             /* part, text, limit (most dpi) */                                                       \
  X(quiet_zone_unusable)      /* part, text, limit (most modules), count (default) */                                  \
  X(size_below_pixel)         /* part, text (WxH in mm), limit (dpi) */                                                \
  X(size_beyond_pixels)       /* part, text (WxH in mm), limit (dpi), count (most pixels) */                           \
  X(colours_inverted)         /* part (dark RRGGBB), text (light RRGGBB) */                                            \
  X(colours_low_contrast)     /* part, text, count (their difference, %), limit (the least, %) */                      \
  X(bmp_quiet_zone)           /* limit (the only quiet zone) */                                                        \
  X(bmp_colours)              /* nothing */                                                                            \
  X(bmp_printed_size)         /* nothing */                                                                            \
  X(size_too_small) /* text (WxH pixels), part (in mm, or empty), detail, file (the smallest that fits, the same two), \
                       limit (dpi), count (version), line (modules), row (quiet zone) */                               \
  X(pdf_not_a_picture)     /* nothing */                                                                               \
  X(png_not_started)       /* nothing */                                                                               \
  X(png_failed)            /* nothing */                                                                               \
  X(print_module_missing)  /* text (paths looked at), detail (the loader's reasons), file (one of another version) */  \
  X(print_failed)          /* detail (the print module's own reason) */                                                \
  X(printer_not_started)   /* nothing (the window's printer) */                                                        \
  X(printer_refused_page)  /* nothing */                                                                               \
  X(label_dpi_unusable)    /* count (dpi), limit (most dpi) */                                                         \
  X(verify_module_missing) /* as print_module_missing */                                                               \
  X(verify_failed)         /* detail (the reader's own reason) */                                                      \
  X(code_not_read_back)    /* limit (dpi read at), count (codes found), text (what one found held, UTF-8) */           \
  X(codes_read_back)       /* count (read back), limit (codes made) */                                                 \
  X(sheet_unknown)         /* text (the template's name) */                                                            \
  X(grid_unusable)         /* part, text, limit (most labels a side) */                                                \
  X(label_size_unusable)   /* part, text */                                                                            \
  X(roll_gap_unusable)     /* text, limit (the most mm) */                                                             \
  X(margins_unusable)      /* part, text */                                                                            \
  X(labels_too_wide)       /* text (margin), detail (label), file (gap), part (needed), all mm; count (labels) */      \
  X(labels_too_tall)       /* as labels_too_wide, down the page */                                                     \
  X(labels_too_small)    /* part (option), text (label WxH), detail (mm left), file (mm needed), count (modules), line \
                            (quiet zone), limit (1 with a caption) */                                                  \
  X(label_too_small)     /* text (the label WxH), detail (module mm), file (mm across needed), count (version), limit  \
                            (modules), line (quiet zone) */                                                            \
  X(host_empty)          /* nothing */                                                                                 \
  X(host_scheme)         /* nothing */                                                                                 \
  X(host_user)           /* nothing */                                                                                 \
  X(host_path)           /* nothing */                                                                                 \
  X(host_space)          /* nothing */                                                                                 \
  X(host_port)           /* nothing */                                                                                 \
  X(host_name)           /* nothing */                                                                                 \
  X(host_ipv4)           /* nothing */                                                                                 \
  X(host_ipv6)           /* nothing */                                                                                 \
  X(address_character)   /* part ("keyword" or "gid"), code_point; for a batch text (its first rows, "3, 7"), count    \
                            (rows) */                                                                                  \
  X(invisible_character) /* as address_character; line 1 when it turns the text after it around */                     \
  X(example_host)        /* text (the host) */                                                                         \
  X(item_id_not_digits)  /* text (the item ID) */                                                                      \
  X(item_ids_not_digits) /* text (the first rows, "3, 7"), count (rows) */                                             \
  /* end of output/ to batch/ */                                                                                       \
                                                                                                                       \
  /* cli/: the command line's own */                                                                                   \
  X(warning)                      /* detail (another finding's words: a warning, not a failure) */                     \
  X(address_characters_escapable) /* detail (their words), count (how many) */                                         \
  X(host_refused)                 /* text (the --host given), detail (the host problem's words) */                     \
  X(stdin_unreadable)             /* detail (the system's reason) */                                                   \
  X(stdout_unwritable)            /* detail */                                                                         \
  X(batch_program_unfound)        /* text (where it was looked for), or detail (the system's reason) */                \
  X(batch_program_not_run)        /* file, detail */                                                                   \
  X(text_empty)                   /* nothing */                                                                        \
  X(input_too_long)               /* limit (bytes) */                                                                  \
  X(input_empty)                  /* nothing */                                                                        \
  X(stdout_is_terminal)           /* nothing */                                                                        \
  X(terminal_too_narrow)          /* count (its columns), limit (the code's) */                                        \
  X(modules_small)                /* detail (module mm), text (the least), count (pixels a module), limit (dpi) */     \
  X(printed_modules_small)        /* detail (module mm), text (the least), part ("labels" or "size") */                \
  X(modules_small_batch)  /* count (codes), limit (made), detail (the smallest mm), text (the least), part (as above)  \
                           */                                                                                          \
  X(unknown_glyphs)       /* count (characters) */                                                                     \
  X(unknown_glyphs_batch) /* count (captions), row (the first) */                                                      \
  X(temporaries_removed)  /* count, file (the folder) */                                                               \
  X(earlier_files_left)   /* count, file (the folder) */                                                               \
  X(rows_failed)          /* count (failed), limit, line (unread after row), row, file (made in), part ("labels") */   \
  X(rows_done)            /* count (rows read so far, of a list not counted ahead) */                                  \
  X(batch_interrupted)    /* count (rows), limit (made), text (the signal when not Ctrl+C: "SIGTERM") */               \
  X(files_kept)           /* file (the folder) */                                                                      \
  X(sheet_unfinished) /* file (the unfinished sheet, or empty), text (the sheet), limit (1 when it was there before)   \
                       */                                                                                              \
  X(colour_unusable)  /* part (option), text */                                                                        \
  X(host_not_utf8)    /* nothing */                                                                                    \
  X(batch_needs_out_dir)           /* nothing */                                                                       \
  X(out_dir_empty)                 /* nothing */                                                                       \
  X(batch_with_request)            /* nothing */                                                                       \
  X(sheet_with_out_dir)            /* nothing */                                                                       \
  X(batch_with_output)             /* nothing */                                                                       \
  X(batch_with_info)               /* nothing */                                                                       \
  X(no_color_with_batch)           /* nothing */                                                                       \
  X(out_dir_without_batch)         /* nothing */                                                                       \
  X(format_without_batch)          /* nothing */                                                                       \
  X(text_and_request)              /* nothing */                                                                       \
  X(nothing_to_encode)             /* nothing */                                                                       \
  X(gid_without_keyword)           /* nothing */                                                                       \
  X(keyword_without_gid)           /* nothing */                                                                       \
  X(host_without_request)          /* nothing */                                                                       \
  X(escape_without_request)        /* nothing */                                                                       \
  X(output_format_unknown)         /* file */                                                                          \
  X(no_color_with_output)          /* nothing */                                                                       \
  X(colours_in_terminal)           /* nothing */                                                                       \
  X(physical_in_terminal)          /* nothing */                                                                       \
  X(option_twice)                  /* part (option) */                                                                 \
  X(option_takes_no_value)         /* part */                                                                          \
  X(option_unknown)                /* part */                                                                          \
  X(argument_unexpected)           /* text */                                                                          \
  X(option_needs_value)            /* part */                                                                          \
  X(format_unknown)                /* text */                                                                          \
  X(custom_options_without_custom) /* part ("--sheet custom") */                                                       \
  X(sheet_name_unknown)            /* text (the name given), detail (the names there are, "a4-3x8, custom") */         \
  X(custom_sheet_incomplete)       /* part ("--sheet custom") */                                                       \
  X(cut_marks_without_sheet)       /* nothing */                                                                       \
  X(caption_unknown)               /* text, detail (the names it takes, "none, keyword") */                            \
  X(caption_without_pdf)           /* nothing */                                                                       \
  X(caption_with_text)             /* text (the caption) */                                                            \
  X(sheet_without_output)          /* nothing */                                                                       \
  X(sheet_not_pdf)                 /* file */                                                                          \
  X(size_with_sheet)               /* nothing */                                                                       \
  X(dpi_and_printer_dpi)           /* nothing */                                                                       \
  X(first_label_unusable)          /* text (as given), limit (labels a page) */                                        \
  X(offset_unusable)               /* text */                                                                          \
  X(scale_unusable)                /* text */                                                                          \
  X(sheet_option_without_sheet)    /* part (the option) */                                                             \
  X(gap_without_roll)              /* nothing */                                                                       \
  X(roll_needs_label)              /* nothing */                                                                       \
  X(calibrate_alone)               /* nothing */                                                                       \
  X(copies_option_unusable)        /* text, limit */                                                                   \
  X(copies_without_labels)         /* nothing */                                                                       \
  X(verify_without_file)           /* nothing */                                                                       \
  X(printer_modules_small) /* detail (module mm), count (dots a module), limit (dpi), text (the least mm), other (dots \
                              that reach it), file (the code's side at those dots, mm), part ("labels" or "size") */   \
  X(printer_modules_made)  /* count (fewest dots a module), line (most), limit (dpi), detail (their mm), other (the    \
                              most's mm) */                                                                            \
  /* end of cli/ */
