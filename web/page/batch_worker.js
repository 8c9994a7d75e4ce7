// The batch worker: an item list to a ZIP of PNG or SVG files and index.csv,
// away from the page's thread so that the page stays responsive. Its
// script is the module's followed by this one, and the module's bytes come
// with each job (batch.js starts it from the page's own copies, so the file
// holds the module once).
//
//   { type: 'preview', bytes, name, options, rows }  ->  { type: 'preview', list, rows }
//   { type: 'symbols', bytes, name, options }        ->  { type: 'symbols', rows: [{ row, caption, symbol }], summary }
//                                                        or { type: 'refused', text }: a sheet's codes
//   { type: 'run', bytes, name, options }            ->  { type: 'opened', list }, { type: 'progress', done, total }…,
//                                                        { type: 'done', zip, summary } or { type: 'refused', text }
import { zipSync, strToU8 } from 'fflate';
import { createQuorvane } from './api.js';
import { pngFromSymbol, resolveSize, svgFromSymbol, QUIET, LARGEST_SIZE } from './picture.js';
import { sizeTooSmall } from './wording.js';

const PROGRESS_EVERY_MS = 100;

let quorvane = null;

function listOptions(options) {
  return { host: options.host ?? '', https: options.https === true, escape: options.escape === true,
    extension: options.format === 'svg' ? '.svg' : '.png' };
}

// The file of a row's code as the options ask, or why it cannot be drawn.
function drawing(row, options) {
  const size = resolveSize(options.size ?? { unit: 'px', value: 500, dpi: 300 });
  if (!(size.side >= 1 && size.side <= LARGEST_SIZE)) return { error: sizeTooSmall(size.side, row.version) };
  const layout = quorvane.layout(row.symbol.size, size.side, QUIET);
  if (!layout) return { error: sizeTooSmall(size.side, row.version) };
  if (options.format === 'svg') {
    const unit = options.size?.unit === 'mm' ? 'mm' : '';
    const width = unit === 'mm' ? `${options.size.value}mm` : String(size.side);
    return { bytes: strToU8(svgFromSymbol(row.symbol, { width, title: row.content })), compress: true };
  }
  return { bytes: pngFromSymbol(row.symbol, { ...size, ...layout }), compress: false };
}

function preview({ bytes, name, options, rows: wanted }) {
  const list = quorvane.openList(bytes, name, listOptions(options));
  const rows = [];
  if (list.ok) {
    while (rows.length < wanted) {
      const row = quorvane.nextRow();
      if (row.end || row.stop) {
        if (row.stop) list.stopped = row.text;
        break;
      }
      delete row.symbol;
      rows.push(row);
    }
    quorvane.closeList();
  }
  return { type: 'preview', list, rows };
}

// Every row of the list through made(row), which gives an error text or
// nothing; { summary } at the end, or { refused } when the list cannot be read.
function eachRow(bytes, name, options, made) {
  const list = quorvane.openList(bytes, name, listOptions(options));
  if (!list.ok) return { refused: list.text };
  postMessage({ type: 'opened', list });
  const failed = new Map();  // kind -> { kind, first, rows: [row numbers] }
  let rows = 0;
  let good = 0;
  let last = performance.now();
  try {
    for (;;) {
      const row = quorvane.nextRow();
      if (row.end) {
        const summary = { rows, made: good, failed: [...failed.values()], notices: row.notices, unreadLines: row.unreadLines,
          moduleMemory: quorvane.memoryBytes() };
        return { summary, index: quorvane.listIndex() };
      }
      if (row.stop) return { refused: row.text };
      rows++;
      const error = row.ok ? made(row) : { text: row.error, kind: row.kind };
      if (error) {
        const group = failed.get(error.kind) ?? { kind: error.kind, first: error.text, where: row.where, rows: [] };
        group.rows.push(row.row);
        failed.set(error.kind, group);
      } else {
        good++;
      }
      const now = performance.now();
      if (now - last >= PROGRESS_EVERY_MS) {
        last = now;
        postMessage({ type: 'progress', done: rows, total: list.rowCount });
      }
    }
  } finally {
    quorvane.closeList();
  }
}

function run({ bytes, name, options }) {
  const files = {};
  const { summary, index, refused } = eachRow(bytes, name, options, (row) => {
    const file = drawing(row, options);
    if (file.error) return { text: `${row.where}：${file.error}`, kind: file.error };
    files[row.file] = [file.bytes, { level: file.compress ? 6 : 0 }];
    quorvane.keepRow();
    return null;
  });
  if (refused !== undefined) return postMessage({ type: 'refused', text: refused });
  files['index.csv'] = [strToU8(index), { level: 6 }];
  const zip = zipSync(files);
  postMessage({ type: 'done', zip, summary }, [zip.buffer]);
}

function symbols({ bytes, name, options }) {
  const rows = [];
  const { summary, refused } = eachRow(bytes, name, options, (row) => {
    rows.push({ row: row.row, caption: row.caption, symbol: row.symbol });
    return null;
  });
  if (refused !== undefined) return postMessage({ type: 'refused', text: refused });
  postMessage({ type: 'symbols', rows, summary });
}

self.onmessage = async ({ data }) => {
  try {
    // The module's bytes come with every job: the page has them inflated.
    quorvane ??= await createQuorvane(() => self.createQuorvaneModule({ wasmBinary: data.wasm }));
    if (data.type === 'preview') postMessage(preview(data));
    else if (data.type === 'run') run(data);
    else if (data.type === 'symbols') symbols(data);
  } catch (e) {
    // A fault of the page itself, not of the list: said as it is.
    postMessage({ type: 'failed', text: String(e?.stack ?? e) });
  }
};
