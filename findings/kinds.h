#pragma once
// Every kind of finding the libraries report, one line each, as an
// X-macro list: the enum below, the wording tables' switches (a missing
// wording fails the build) and the test that words every kind all walk it.
//
// Each line names the fields of `findings::finding` the kind fills. Keep a
// library's kinds together, under its heading. A field that holds several
// values (header cells, sheet names) has them one a line, "\n" between;
// the tables join them as their language does.

#define QUORVANE_FINDING_KINDS(X)                                                     \
  /* items/: reading an item list */                                                  \
  X(list_unreadable)                /* file, detail (the system's reason) */ \
  X(list_too_large)                 /* file, limit (bytes) */ \
  X(list_unpacks_too_large)         /* file, limit (bytes) */ \
  X(list_too_many_rows)             /* file, limit (rows) */ \
  X(list_too_wide)                  /* file, count (columns of its first row), limit (columns read) */ \
  X(list_binary)                    /* file */ \
  X(list_is_image)                  /* file, part (its format: PNG, JPEG, GIF, TIFF, BMP, WebP) */ \
  X(list_is_archive)                /* file, part (its format: zip, gzip, xz, bzip2, 7-Zip, RAR, zstd) */ \
  X(list_is_document)               /* file, part (its kind: PDF, Word 97-2003, Word, RTF) */ \
  X(list_is_presentation)           /* file, part (PowerPoint 97-2003, PowerPoint) */ \
  X(list_is_program)                /* file */ \
  X(list_is_office_file)            /* file */ \
  X(list_is_ebook)                  /* file */ \
  X(list_is_apple_file)             /* file */ \
  X(list_is_opendocument)           /* file */ \
  X(list_is_ods_template)           /* file */ \
  X(list_is_xlsb)                   /* file */ \
  X(list_is_excel_xml)              /* file */ \
  X(list_is_xml)                    /* file */ \
  X(list_is_web_page)               /* file */ \
  X(list_is_utf32)                  /* file */ \
  X(list_is_unknown_zip)            /* file */ \
  X(list_mixed_encodings)           /* file, part (the UTF-8 lines: "2-5, 9"), text (the GB18030 lines) */ \
  X(workbook_from_pipe)             /* file */ \
  X(workbook_locked)                /* file */ \
  X(workbook_cut_short)             /* file */ \
  X(workbook_not_zip)               /* file, detail (libzip's reason) */ \
  X(workbook_part_missing)          /* file, part */ \
  X(workbook_part_unreadable)       /* file, part, detail (libzip's reason) */ \
  X(workbook_part_too_large)        /* file, part */ \
  X(workbook_invalid_xml)           /* file, part, detail (the XML parser's reason) */ \
  X(workbook_missing_string)        /* file, part (the cell: "B7") */ \
  X(workbook_document_type)         /* file, part */ \
  X(workbook_xml_token)             /* file, part, limit (bytes) */ \
  X(workbook_xml_depth)             /* file, part, limit (levels) */ \
  X(xls_out_of_memory)              /* file */ \
  X(xls_no_workbook)                /* file */ \
  X(xls_parts_disagree)             /* file */ \
  X(xls_character_set)              /* file */ \
  X(xls_damaged)                    /* file, text (libfreexl's error code) */ \
  X(xls_sheet_too_large)            /* file, part (the sheet), row (its rows), count (its columns), limit (cells) */ \
  X(xls_temporary_unmade)           /* file */ \
  X(xls_temporary_unwritten)        /* file */ \
  X(sheet_none)                     /* file */ \
  X(sheet_is_chart)                 /* file, part (the sheet asked for) */ \
  X(sheet_not_found)                /* file, part (the sheet asked for), text (its first sheets), count (sheets not named) */ \
  X(sheet_without_header)           /* file, part (the first sheet), text (its header cells; empty when it is empty), other (the sheet that has one) */ \
  X(header_without_columns)         /* file, text (the header cells found), part (a column choice that would read it: "keyword=A,gid=D"; empty for none), other (the headers of the columns it guesses, keyword's first, in that order) */ \
  X(header_without_keyword)         /* file, text, part, other as above; detail (the header names it looks for) */ \
  X(header_without_gid)             /* file, text, part, other as above; detail (the header names it looks for) */ \
  X(header_column_tie)              /* file, part (the choice that takes the first: "gid=B"), text (the first column's header), detail (the second column's letters), other (its header) */ \
  X(header_column_missing)          /* file, part (the column as chosen), text (the header cells found) */ \
  X(columns_need_header)            /* file, part (the column as chosen) */ \
  X(columns_need_both)              /* file */ \
  X(column_choice_without_equals)   /* part (the choice's entry) */ \
  X(column_choice_unknown_role)     /* part (the role as given) */ \
  X(column_choice_without_column)   /* part (the choice's entry) */ \
  X(column_choice_twice)            /* part (the role: keyword, gid, level or caption) */ \
  /* where a row is, and why it cannot be used; said of several rows (a   */ \
  /* fault tally's group), a row's fault has no row, line, text or count  */ \
  X(row_place)                      /* row, line (the CSV line where it starts) */ \
  X(sheet_row_place)                /* row, line (the sheet row) */ \
  X(row_quote_inside_field)         /* row, line */ \
  X(row_text_after_quote)           /* row, line */ \
  X(row_quote_unclosed)             /* row, line (where the quote opened), count (lines lost after it) */ \
  X(row_one_field)                  /* row, line */ \
  X(row_many_fields)                /* row, line, count (its fields) */ \
  X(cell_too_long)                  /* row, line, part and other (the column's letters and header), limit (bytes) */ \
  X(cell_not_text)                  /* row, line, part, other, detail (the encoding read: UTF-8, UTF-16, GB18030) */ \
  X(cell_error_value)               /* row, line, part, other, text (the error the cell shows: #N/A) */ \
  X(cell_empty)                     /* row, line, part, other */ \
  X(cell_control_character)         /* row, line, part, other, code_point, count (its place in the text, from 1) */ \
  X(id_scientific)                  /* row, line, part, other, text (the ID) */ \
  X(id_decimal)                     /* row, line, part, other, text (the ID) */ \
  X(id_grouped)                     /* row, line, part, other, text (the ID) */ \
  X(option_empty)                   /* part (the option: --keyword, --gid) */ \
  X(option_control_character)       /* part, code_point, count (its place in the text, from 1) */ \
  /* what is said of a list besides its rows' faults: its notices (worded  */ \
  /* without the list's name), the warnings of its options, the rows' summary */ \
  X(list_separated_by_tabs)         /* nothing but the kind */ \
  X(list_separated_by_semicolons)   /* nothing but the kind */ \
  X(list_read_as_utf16)             /* nothing but the kind */ \
  X(list_read_as_gb18030)           /* nothing but the kind */ \
  X(list_read_sheet)                /* part (the sheet) */ \
  X(list_header_repeated)           /* text (the lines it was skipped at: "5, 9-10"), count (how many) */ \
  X(sheet_header_repeated)          /* text (the sheet rows it was skipped at), count */ \
  X(list_title_rows)                /* count (the title rows skipped) */ \
  X(list_columns_taken)             /* part, other (the keyword column's letters and header), text, detail (the item ID column's) */ \
  X(list_encoding_unused)           /* file */ \
  X(list_separator_unused)          /* file */ \
  X(list_worksheet_unused)          /* file */ \
  X(list_without_rows)              /* file */ \
  X(rows_place)                     /* text (the rows: "2-68, 70"), count (how many) */ \
  X(rows_failed_otherwise)          /* count (rows whose faults were not kept) */ \
  X(rows_failed)                    /* count (rows failed), limit (rows read), row (the last row read), line (lines not read after it) */ \
  /* the command line's options for lists */ \
  X(list_option_encoding)           /* text (the value given to --encoding) */ \
  X(list_option_delimiter)          /* text (the value given to --delimiter) */ \
  X(list_option_worksheet_empty)    /* nothing but the kind */ \
  /* end of items/ */                                                                 \
                                                                                      \
  /* output/, address/, image/, print/, batch/ */                                     \
  X(file_unwritable)         /* file, detail (the system's reason) */                 \
  /* end of output/ to batch/ */                                                      \
                                                                                      \
  /* cli/: the command line's own */                                                  \
  /* end of cli/ */
