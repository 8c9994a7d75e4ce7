// The page's JavaScript API over the WebAssembly module: the encoder and the
// shop address builder, both the desktop's C++. Texts cross as UTF-8.

const encoder = new TextEncoder();

export async function createQuorvane(createModule) {
  const module = await createModule();

  // One buffer in the module's memory for the texts of a call, kept and
  // grown as needed: a call's texts are written one after another.
  let scratch = 0;
  let scratchSize = 0;
  function withTexts(texts, call) {
    const needed = texts.reduce((n, t) => n + 3 * t.length + 1, 0);
    if (needed > scratchSize) {
      if (scratch !== 0) module._free(scratch);
      scratchSize = Math.max(needed, 2 * scratchSize, 1024);
      scratch = module._malloc(scratchSize);
    }
    const pointers = [];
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

  // encode(text, level = 'L') gives { ok: true, version, mask, size, rows }
  // with rows[y][x] 1 for a dark module, or { ok: false, lines[, capacity:
  // { unit, length, limit, fitsAtL }] } with the three lines of the module's
  // report. level may be omitted (L) or any text the desktop takes.
  function encode(text, level) {
    const texts = level === undefined ? [String(text)] : [String(text), String(level)];
    const size = withTexts(texts, ([t, l], [tn, ln]) =>
      module._quorvane_encode(t, tn, l ?? 0, l === undefined ? 0 : ln));
    if (size === 0) {
      const { text: report, capacity } = JSON.parse(module.UTF8ToString(module._quorvane_failure()));
      return { ok: false, lines: report.split('\n'), ...(capacity && { capacity }) };
    }
    const start = module._quorvane_modules();
    const cells = module.HEAPU8.slice(start, start + size * size);
    const rows = [];
    for (let y = 0; y < size; y++) rows.push(cells.subarray(y * size, (y + 1) * size));
    return { ok: true, version: module._quorvane_version(), mask: module._quorvane_mask(), size, rows };
  }

  // Where a symbol of size modules lands in a square picture of side
  // pixels with quiet modules around it: { scale, offset }, or null when it
  // does not fit.
  function layout(size, side, quiet = 2) {
    const packed = module._quorvane_layout(size, side, quiet);
    return packed === 0 ? null : { scale: Math.floor(packed / 65536), offset: packed % 65536 };
  }

  // address({ host, https, escape, keyword, gid }) gives { host: { ok, name,
  // https, schemeGiven, example } or { ok: false, problem }, prefix,
  // content, warnings: [{ character, field }] }. host '' is the built-in
  // example host; a host written with its scheme keeps that scheme.
  function address({ host = '', https = false, escape = false, keyword = '', gid = '' } = {}) {
    const json = withTexts([host, keyword, gid], ([h, k, g], [hn, kn, gn]) =>
      module._quorvane_address(h, hn, https ? 1 : 0, escape ? 1 : 0, k, kn, g, gn));
    return JSON.parse(module.UTF8ToString(json));
  }

  // A batch over an item list, row by row, for the batch worker:
  // openList(bytes, name, { host, https, escape, extension }) gives the
  // reader's findings ({ ok, format, columns, header, described, rowCount,
  // notices } or { ok: false, text }); nextRow() each row ({ row, where,
  // keyword, gid, caption, ok, file, level, content, version, symbol } or
  // ok false with error and kind), { end, notices, unreadLines } after the
  // last, or { stop, text } when the list breaks while it is read;
  // keepRow() puts the last row's line into the index once its file is
  // made; listIndex() gives index.csv of the files kept.
  function openList(bytes, name, { host = '', https = false, escape = false, extension = '.png' } = {}) {
    const data = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
    const at = module._malloc(Math.max(data.length, 1));
    module.HEAPU8.set(data, at);
    try {
      const json = withTexts([String(name), host, extension], ([n, h, e], [nn, hn, en]) =>
        module._quorvane_batch_open(at, data.length, n, nn, h, hn, https ? 1 : 0, escape ? 1 : 0, e, en));
      return JSON.parse(module.UTF8ToString(json));
    } finally {
      module._free(at);
    }
  }

  function nextRow() {
    const row = JSON.parse(module.UTF8ToString(module._quorvane_batch_next()));
    if (row.ok) {
      const start = module._quorvane_batch_modules();
      const cells = module.HEAPU8.slice(start, start + row.size * row.size);
      const rows = [];
      for (let y = 0; y < row.size; y++) rows.push(cells.subarray(y * row.size, (y + 1) * row.size));
      row.symbol = { size: row.size, rows };
    }
    return row;
  }

  // sheet({ name: 'a4-3x8' | … | 'custom', columns, rows, width, height,
  // top, left, gapX, gapY, captionLines, cutMarks }): the desktop's layout
  // of a page of labels in mm, { ok, page, labels: [{ label, code, lines,
  // centred, fontPt }], cuts } or { ok: false, text }.
  function sheet({ name, columns = 0, rows = 0, width = 0, height = 0, top = 0, left = 0, gapX = 0, gapY = 0,
    captionLines = 0, cutMarks = false }) {
    return JSON.parse(withTexts([name], ([n], [nn]) => module.UTF8ToString(module._quorvane_sheet(n, nn, columns, rows,
      width, height, top, left, gapX, gapY, captionLines, cutMarks ? 1 : 0))));
  }

  // Why a list of size bytes is refused before it is read, or ''.
  function listTooLarge(name, size) {
    return withTexts([String(name)], ([n], [nn]) => module.UTF8ToString(module._quorvane_list_too_large(n, nn, size)));
  }

  function listIndex() {
    return module.UTF8ToString(module._quorvane_batch_index());
  }

  return { encode, layout, address, openList, nextRow, listTooLarge, sheet, keepRow: () => module._quorvane_batch_keep(), listIndex, closeList: () => module._quorvane_batch_close(),
    // The module's memory, which only grows: its peak so far.
    memoryBytes: () => module.HEAPU8.length };
}
