// The page's JavaScript API over the WebAssembly module: the encoder and the
// shop address builder, both the desktop's C++. Texts cross as UTF-8.

const encoder = new TextEncoder();

/** @param {() => Promise<QuorvaneModule>} createModule */
export async function createQuorvane(createModule) {
  const module = await createModule();

  // One buffer in the module's memory for the texts of a call, kept and
  // grown as needed: a call's texts are written one after another.
  let scratch = 0;
  let scratchSize = 0;
  /**
   * @template T
   * @param {string[]} texts
   * @param {(pointers: number[], lengths: number[]) => T} call
   * @returns {T}
   */
  function withTexts(texts, call) {
    const needed = texts.reduce((n, t) => n + 3 * t.length + 1, 0);
    if (needed > scratchSize) {
      if (scratch !== 0) module._free(scratch);
      scratchSize = Math.max(needed, 2 * scratchSize, 1024);
      scratch = module._malloc(scratchSize);
    }
    /** @type {number[]} */
    const pointers = [];
    /** @type {number[]} */
    const lengths = [];
    let at = scratch;
    for (const text of texts) {
      // Re-read after every call: growing the memory replaces HEAPU8.
      const { written } = encoder.encodeInto(text, module.HEAPU8.subarray(at, scratch + scratchSize));
      pointers.push(at);
      lengths.push(written);
      at += written;
    }
    return call(pointers, lengths);
  }

  // encode(text, level = 'L') gives { ok: true, version, mask, size, rows,
  // text, level } with rows[y][x] 1 for a dark module, or { ok: false,
  // lines[, explanation] } with the three lines of the module's report and,
  // for a text too long, its length and the most a code holds in words.
  // level may be omitted (L) or any text the desktop takes.
  /** @type {string | null} */
  let lastEncoded = null;
  /** @param {string} text @param {string} [level] */
  function encode(text, level) {
    const texts = level === undefined ? [String(text)] : [String(text), String(level)];
    const size = withTexts(texts, ([t, l], [tn, ln]) =>
      module._quorvane_encode(t, tn, l ?? 0, l === undefined ? 0 : ln));
    lastEncoded = size === 0 ? null : `${text}\u0000${level}`;
    if (size === 0) {
      const { text: report, explanation } = JSON.parse(module.UTF8ToString(module._quorvane_failure()));
      return { ok: false, lines: report.split('\n'), ...(explanation && { explanation }) };
    }
    const start = module._quorvane_modules();
    const cells = module.HEAPU8.slice(start, start + size * size);
    const rows = [];
    for (let y = 0; y < size; y++) rows.push(cells.subarray(y * size, (y + 1) * size));
    return { ok: true, version: module._quorvane_version(), mask: module._quorvane_mask(), size, rows, text, level };
  }

  // picture(code, { format: 'png' | 'svg', size: '500x500' | '30mm', dpi })
  // gives the code from encode() as the file quorvane-cli writes with
  // --size and --dpi: { ok: true, bytes } or { ok: false, text }.
  /**
   * @param {{ text: string, level?: string }} code
   * @param {{ format?: string, size?: string, dpi?: number }} [options]
   */
  function picture(code, { format = 'png', size = '500x500', dpi = 96 } = {}) {
    if (lastEncoded !== `${code.text}\u0000${code.level}`) encode(code.text, code.level);
    const n = withTexts([format, size, String(dpi)], ([f, s, d], [fn, sn, dn]) =>
      module._quorvane_picture(f, fn, s, sn, d, dn));
    if (n < 0) return { ok: false, text: JSON.parse(module.UTF8ToString(module._quorvane_failure())).text };
    const start = module._quorvane_picture_bytes();
    return { ok: true, bytes: module.HEAPU8.slice(start, start + n) };
  }

  // Where a symbol of size modules lands in a square picture of side
  // pixels with quiet modules around it: { scale, offset }, or null when it
  // does not fit.
  /** @param {number} size @param {number} side */
  function layout(size, side, quiet = 2) {
    const packed = module._quorvane_layout(size, side, quiet);
    return packed === 0 ? null : { scale: Math.floor(packed / 65536), offset: packed % 65536 };
  }

  // address({ host, https, escape, keyword, gid }) gives { host: { ok, name,
  // https, schemeGiven, example } or { ok: false, problem }, prefix,
  // content, warnings: [{ character, field }] }. host '' is the built-in
  // example host; a host written with its scheme keeps that scheme.
  /** @param {{ host?: string, https?: boolean, escape?: boolean, keyword?: string, gid?: string }} [request] */
  function address({ host = '', https = false, escape = false, keyword = '', gid = '' } = {}) {
    const json = withTexts([host, keyword, gid], ([h, k, g], [hn, kn, gn]) =>
      module._quorvane_address(h, hn, https ? 1 : 0, escape ? 1 : 0, k, kn, g, gn));
    return JSON.parse(module.UTF8ToString(json));
  }

  // A batch over an item list, row by row, for the batch worker, through
  // the desktop's row step and picture writers: openList(bytes, name, {
  // host, https, escape, format: 'png' | 'svg', size ('300x300', '30mm'),
  // dpi, caption ('both', 'none', …), columns ('keyword=A,gid=C' or ''),
  // sheet (a worksheet's name, '' for the first) }) gives the reader's
  // findings ({ ok, format, columns, header, described, rowCount, notices,
  // sheets } or { ok: false, text, sheets[, columns: the header's cells when
  // no column fits] }); nextRow(draw) each row (draw 0: checked only,
  // 1: its file, 2: a label's code as SVG) as { row, line, keyword, gid, ok,
  // file, level, content, version, copies, warnings, caption, bytes } or ok false
  // with error, { end, rows, made, notices, unreadLines, summary } after the
  // last, or { stop, text } when the list breaks while it is read;
  // listIndex() gives index.csv of the files made, with its byte-order mark.
  /**
   * @param {Uint8Array | ArrayBuffer} bytes
   * @param {string} name
   * @param {{ host?: string, https?: boolean, escape?: boolean, format?: string, size?: string, dpi?: string,
   *   caption?: string, columns?: string, sheet?: string }} [options]
   */
  function openList(bytes, name, { host = '', https = false, escape = false, format = 'png', size = '500x500',
    dpi = '96', caption = 'both', columns = '', sheet = '' } = {}) {
    const data = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
    const at = module._malloc(Math.max(data.length, 1));
    module.HEAPU8.set(data, at);
    const settings = [format, size, dpi, caption, columns, sheet].join('\n');
    try {
      const json = withTexts([String(name), host, settings], ([n, h, s], [nn, hn, sn]) =>
        module._quorvane_batch_open(at, data.length, n, nn, h, hn, https ? 1 : 0, escape ? 1 : 0, s, sn));
      return JSON.parse(module.UTF8ToString(json));
    } finally {
      module._free(at);
    }
  }

  /** @returns {any} a row as the module gives it (see openList) */
  function nextRow(draw = 0) {
    const row = JSON.parse(module.UTF8ToString(module._quorvane_batch_next(draw)));
    if (row.ok && row.bytes > 0) {
      const start = module._quorvane_batch_file();
      row.bytes = module.HEAPU8.slice(start, start + row.bytes);
    }
    return row;
  }

  // sheet({ name: 'a4-3x8' | … | 'custom', columns, rows, width, height,
  // top, left, gapX, gapY, captionLines, cutMarks }): the desktop's layout
  // of a page of labels in mm, { ok, page, labels: [{ label, code, lines,
  // centred, fontPt }], cuts } or { ok: false, text }.
  /**
   * @param {{ name: string, columns?: number, rows?: number, width?: number, height?: number, top?: number,
   *   left?: number, gapX?: number, gapY?: number, captionLines?: number, cutMarks?: boolean }} choice
   */
  function sheet({ name, columns = 0, rows = 0, width = 0, height = 0, top = 0, left = 0, gapX = 0, gapY = 0,
    captionLines = 0, cutMarks = false }) {
    return JSON.parse(withTexts([name], ([n], [nn]) => module.UTF8ToString(module._quorvane_sheet(n, nn, columns, rows,
      width, height, top, left, gapX, gapY, captionLines, cutMarks ? 1 : 0))));
  }

  // Why a list of size bytes is refused before it is read, or ''.
  /** @param {string} name @param {number} size @returns {string} */
  function listTooLarge(name, size) {
    return withTexts([String(name)], ([n], [nn]) => module.UTF8ToString(module._quorvane_list_too_large(n, nn, size)));
  }

  // fileStem(keyword, gid): a single code's file name without its
  // extension, as the window names it ('雨靴_女-600123456789'); '二维码'
  // when nothing of either is left.
  /** @param {string} keyword @param {string} gid */
  function fileStem(keyword, gid) {
    const points = Array.from(keyword, (c) => /** @type {number} */ (c.codePointAt(0)));
    const at = module._malloc(4 * Math.max(points.length, 1));
    try {
      module.HEAPU8.set(new Uint8Array(Uint32Array.from(points).buffer), at);
      const n = withTexts([gid], ([g], [gn]) => module._quorvane_file_stem(at, points.length, g, gn));
      const start = module._quorvane_file_stem_text();
      const stem = new Uint32Array(module.HEAPU8.slice(start, start + 4 * n).buffer);
      return n === 0 ? '二维码' : String.fromCodePoint(...stem);
    } finally {
      module._free(at);
    }
  }

  // Its bytes as they are: a text decoder would drop the byte-order mark
  // Excel needs.
  function listIndex() {
    const start = module._quorvane_batch_index();
    const end = module.HEAPU8.indexOf(0, start);
    return module.HEAPU8.slice(start, end);
  }

  return { encode, picture, fileStem, layout, address, openList, nextRow, listTooLarge, sheet, listIndex, closeList: () => module._quorvane_batch_close(),
    // The module's memory, which only grows: its peak so far.
    memoryBytes: () => module.HEAPU8.length };
}
