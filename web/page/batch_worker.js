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
//                                                        { type: 'chunk', bytes, row }… (each answered by { type: 'ack' }),
//                                                        { type: 'done', summary } or { type: 'refused', text }
import { ZipStream } from './zip_stream.js';
import { createQuorvane } from './api.js';

const PROGRESS_EVERY_MS = 100;
// Rows the preview lists: the first ones, then only those it warns of.
const PREVIEW_FIRST = 10;
const PREVIEW_MOST = 500;
// The ZIP leaves in pieces of about this size; no more than CHUNKS_AHEAD of
// them wait for the page, so a slow disk holds the worker back, not memory.
const CHUNK_BYTES = 1 << 20;
const CHUNKS_AHEAD = 4;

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

// The page's acknowledgements of the ZIP's pieces.
let acked = 0;
/** @type {(() => void) | null} */
let onAck = null;

// The ZIP streamed to the page as its files are made, in the list's order,
// index.csv last; nothing of a file is kept here once it is sent.
/** @param {Job} job */
async function run({ bytes, name, options }) {
  acked = 0;
  let sent = 0;
  /** @type {Uint8Array[]} */
  const pending = [];
  let held = 0;
  /** @param {number} row */
  const send = async (row) => {
    if (held === 0) return;
    const piece = new Uint8Array(held);
    let at = 0;
    for (const p of pending) {
      piece.set(p, at);
      at += p.length;
    }
    pending.length = 0;
    held = 0;
    postMessage({ type: 'chunk', bytes: piece, row }, { transfer: [piece.buffer] });
    sent++;
    while (sent - acked > CHUNKS_AHEAD) await new Promise((resolve) => { onAck = () => resolve(undefined); });
  };
  /** @param {Uint8Array[]} pieces @param {number} row */
  const write = async (pieces, row) => {
    for (const p of pieces) {
      pending.push(p);
      held += p.length;
    }
    if (held >= CHUNK_BYTES) await send(row);
  };

  const list = module().openList(bytes, name, listOptions(options));
  if (!list.ok) return postMessage({ type: 'refused', text: list.text });
  postMessage({ type: 'opened', list });
  const zip = new ZipStream();
  // PNGs are deflated already; SVGs are text.
  const svg = options.format === 'svg';
  let last = performance.now();
  try {
    for (;;) {
      const r = module().nextRow(1);
      if (r.end) {
        const summary = { rows: r.rows, made: r.made, lines: r.summary, notices: r.notices, unreadLines: r.unreadLines,
          moduleMemory: module().memoryBytes() };
        await write(zip.add('index.csv', module().listIndex(), true), r.rows);
        await write([zip.finish()], r.rows);
        await send(r.rows);
        return postMessage({ type: 'done', summary });
      }
      // A list refused midway gives no ZIP: the page drops what it has.
      if (r.stop) return postMessage({ type: 'refused', text: r.text });
      if (r.ok) await write(zip.add(r.file, r.bytes, svg), r.row);
      const now = performance.now();
      if (now - last >= PROGRESS_EVERY_MS) {
        last = now;
        postMessage({ type: 'progress', done: r.row, total: list.rowCount });
      }
    }
  } finally {
    module().closeList();
  }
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
  if (data.type === 'ack') {
    acked++;
    onAck?.();
    onAck = null;
    return;
  }
  try {
    // The module's bytes come with every job: the page has them inflated.
    quorvane ??= await createQuorvane(() => createQuorvaneModule({ wasmBinary: data.wasm }));
    if (data.type === 'preview') postMessage(preview(data));
    else if (data.type === 'run') await run(data);
    else if (data.type === 'symbols') symbols(data);
  } catch (e) {
    // A fault of the page itself, not of the list: said as it is.
    postMessage({ type: 'failed', text: String(e instanceof Error ? e.stack ?? e : e) });
  }
};
