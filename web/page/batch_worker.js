// The batch worker: an item list to a ZIP of PNG or SVG files and index.csv,
// away from the page's thread so that the page stays responsive. Rows,
// files, index and summary come from the module; the worker moves bytes. Its
// script is the module's followed by this one, and the module's bytes come
// with each job (batch.js starts it from the page's own copies, so the file
// holds the module once).
//
//   { type: 'preview', bytes, name, options }        ->  { type: 'preview', list, rows, warned, failed, total }
//   { type: 'symbols', bytes, name, options }        ->  { type: 'symbols', rows: [{ row, caption, svg }], summary }
//                                                        or { type: 'refused', text }: a sheet's codes
//   { type: 'run', bytes, name, options }            ->  { type: 'opened', list }, { type: 'progress', done, total }…,
//                                                        { type: 'done', zip, summary } or { type: 'refused', text }
import { zipSync } from 'fflate';
import { createQuorvane } from './api.js';

const PROGRESS_EVERY_MS = 100;
// Rows the preview lists: the first ones, then only those it warns of.
const PREVIEW_FIRST = 10;
const PREVIEW_MOST = 500;

/**
 * @typedef {{ size?: { unit: string, value: number, dpi?: number }, host?: string, https?: boolean, escape?: boolean,
 *   format?: string, caption?: string, columns?: string, sheet?: string }} BatchOptions
 * @typedef {{ bytes: Uint8Array, name: string, options: BatchOptions }} Job
 * @typedef {Awaited<ReturnType<typeof createQuorvane>>} Quorvane
 */

/** @type {Quorvane | null} */
let quorvane = null;
// The module, once the first job has made it.
const module = () => /** @type {Quorvane} */ (quorvane);

// A row is drawn by the desktop's writers at the options quorvane-cli takes.
/** @param {BatchOptions} options */
function listOptions(options) {
  const size = options.size ?? { unit: 'px', value: 500, dpi: 96 };
  const text = size.unit === 'mm' ? `${size.value}mm` : `${size.value}x${size.value}`;
  return { host: options.host ?? '', https: options.https === true, escape: options.escape === true,
    format: options.format === 'svg' ? 'svg' : 'png', size: text, dpi: String(size.dpi ?? 96),
    caption: options.caption ?? 'both', columns: options.columns ?? '', sheet: options.sheet ?? '' };
}

// The whole list checked, nothing drawn: the first rows, and every row that
// fails or whose address its keyword or ID would change, with their counts.
/** @param {Job} job */
function preview({ bytes, name, options }) {
  const list = module().openList(bytes, name, listOptions(options));
  const rows = [];
  let warned = 0;
  let failed = 0;
  let end = null;
  if (list.ok) {
    for (let seen = 0; ; seen++) {
      const row = module().nextRow(0);
      if (row.end || row.stop) {
        if (row.stop) list.stopped = row.text;
        else end = row;
        break;
      }
      const flagged = !row.ok || row.warnings.length > 0;
      if (!row.ok) failed++;
      else if (row.warnings.length > 0) warned++;
      if ((seen < PREVIEW_FIRST || flagged) && rows.length < PREVIEW_MOST) rows.push(row);
    }
    module().closeList();
  }
  return { type: 'preview', list, rows, warned, failed, total: end?.rows ?? 0 };
}

// Every row of the list drawn as draw asks, each given to made(row); {
// summary } at the end, or { refused } when the list cannot be read.
/**
 * @param {Uint8Array} bytes @param {string} name @param {BatchOptions} options @param {number} draw
 * @param {(row: any) => void} made
 * @returns {{ summary?: any, index?: Uint8Array, refused?: string }}
 */
function eachRow(bytes, name, options, draw, made) {
  const list = module().openList(bytes, name, listOptions(options));
  if (!list.ok) return { refused: list.text };
  postMessage({ type: 'opened', list });
  let last = performance.now();
  try {
    for (;;) {
      const row = module().nextRow(draw);
      if (row.end) {
        const summary = { rows: row.rows, made: row.made, lines: row.summary, notices: row.notices,
          unreadLines: row.unreadLines, moduleMemory: module().memoryBytes() };
        return { summary, index: module().listIndex() };
      }
      if (row.stop) return { refused: row.text };
      if (row.ok) made(row);
      const now = performance.now();
      if (now - last >= PROGRESS_EVERY_MS) {
        last = now;
        postMessage({ type: 'progress', done: row.row, total: list.rowCount });
      }
    }
  } finally {
    module().closeList();
  }
}

/** @param {Job} job */
function run({ bytes, name, options }) {
  /** @type {import('fflate').Zippable} */
  const files = {};
  // PNGs are deflated already; SVGs are text.
  const level = options.format === 'svg' ? 6 : 0;
  const { summary, index, refused } = eachRow(bytes, name, options, 1, (row) => {
    files[row.file] = [row.bytes, { level }];
  });
  if (refused !== undefined) return postMessage({ type: 'refused', text: refused });
  files['index.csv'] = [/** @type {Uint8Array} */ (index), { level: 6 }];
  const zip = zipSync(files);
  postMessage({ type: 'done', zip, summary }, { transfer: [zip.buffer] });
}

/** @param {Job} job */
function symbols({ bytes, name, options }) {
  /** @type {{ row: number, caption: string[], svg: string }[]} */
  const rows = [];
  const decoder = new TextDecoder();
  const { summary, refused } = eachRow(bytes, name, options, 2, (row) => {
    // Each of the row's labels (its copies column), before the next row's, as the desktop's sheet.
    const svg = decoder.decode(row.bytes);
    for (let i = 0; i < Math.max(row.copies ?? 1, 1); ++i) rows.push({ row: row.row, caption: row.caption, svg });
  });
  if (refused !== undefined) return postMessage({ type: 'refused', text: refused });
  postMessage({ type: 'symbols', rows, summary });
}

self.onmessage = async ({ data }) => {
  try {
    // The module's bytes come with every job: the page has them inflated.
    quorvane ??= await createQuorvane(() => createQuorvaneModule({ wasmBinary: data.wasm }));
    if (data.type === 'preview') postMessage(preview(data));
    else if (data.type === 'run') run(data);
    else if (data.type === 'symbols') symbols(data);
  } catch (e) {
    // A fault of the page itself, not of the list: said as it is.
    postMessage({ type: 'failed', text: String(e instanceof Error ? e.stack ?? e : e) });
  }
};
