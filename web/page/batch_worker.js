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
import { makeZip } from 'client-zip';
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

// client-zip writes a ZIP64 end only for files or offsets past 4 GiB, and
// caps the end record's entry count at 65,535; past that a reader needs the
// ZIP64 end record and its locator to see every entry, so they are put
// before the end record here.
/** @param {Uint8Array} end the end record @param {number} entries */
function zip64End(end, entries) {
  const was = new DataView(end.buffer, end.byteOffset, end.byteLength);
  if (entries <= 0xffff || end.length !== 22 || was.getUint32(0, true) !== 0x06054b50 || was.getUint32(16, true) === 0xffffffff) {
    return end;
  }
  const size = was.getUint32(12, true);
  const offset = was.getUint32(16, true);
  const out = new Uint8Array(56 + 20 + 22);
  const v = new DataView(out.buffer);
  v.setUint32(0, 0x06064b50, true);
  v.setBigUint64(4, 44n, true);
  v.setUint16(12, 0x032d, true);
  v.setUint16(14, 45, true);
  v.setBigUint64(24, BigInt(entries), true);
  v.setBigUint64(32, BigInt(entries), true);
  v.setBigUint64(40, BigInt(size), true);
  v.setBigUint64(48, BigInt(offset), true);
  v.setUint32(56, 0x07064b50, true);
  v.setBigUint64(64, BigInt(offset + size), true);
  v.setUint32(72, 1, true);
  out.set(end, 76);
  return out;
}

// The page's acknowledgements of the ZIP's pieces.
let acked = 0;
/** @type {(() => void) | null} */
let onAck = null;

// The ZIP streamed to the page as its files are made, in the list's order,
// index.csv last; nothing of it is kept here once it is sent.
/** @param {Job} job */
async function run({ bytes, name, options }) {
  /** @type {{ summary?: any, index?: Uint8Array, refused?: string }} */
  let outcome = {};
  let row = 0;
  let entries = 0;
  acked = 0;
  /** @type {Uint8Array[]} */
  const rows = [];
  // Rows are drawn as the ZIP asks for them: eachRow hands them over one by
  // one through a generator that runs the module's row step.
  const started = new Date();
  const files = (async function* () {
    const list = module().openList(bytes, name, listOptions(options));
    if (!list.ok) {
      outcome = { refused: list.text };
      return;
    }
    postMessage({ type: 'opened', list });
    let last = performance.now();
    try {
      for (;;) {
        const r = module().nextRow(1);
        if (r.end) {
          outcome = { summary: { rows: r.rows, made: r.made, lines: r.summary, notices: r.notices, unreadLines: r.unreadLines,
            moduleMemory: module().memoryBytes() }, index: module().listIndex() };
          break;
        }
        if (r.stop) {
          outcome = { refused: r.text };
          return;
        }
        row = r.row;
        if (r.ok) {
          entries++;
          yield { name: r.file, input: r.bytes, lastModified: started };
        }
        const now = performance.now();
        if (now - last >= PROGRESS_EVERY_MS) {
          last = now;
          postMessage({ type: 'progress', done: r.row, total: list.rowCount });
        }
      }
    } finally {
      module().closeList();
    }
    entries++;
    yield { name: 'index.csv', input: /** @type {Uint8Array} */ (outcome.index), lastModified: started };
  })();
  const reader = makeZip(files, { buffersAreUTF8: true }).getReader();
  let sent = 0;
  let held = 0;
  const send = async () => {
    if (held === 0) return;
    const piece = new Uint8Array(held);
    let at = 0;
    for (const r of rows) {
      piece.set(r, at);
      at += r.length;
    }
    rows.length = 0;
    held = 0;
    postMessage({ type: 'chunk', bytes: piece, row }, { transfer: [piece.buffer] });
    sent++;
    while (sent - acked > CHUNKS_AHEAD) await new Promise((resolve) => { onAck = () => resolve(undefined); });
  };
  // The last piece read is held back: it is the end record.
  /** @type {Uint8Array | null} */
  let tail = null;
  for (;;) {
    const { done, value } = await reader.read();
    // A list refused, at its start or midway, gives no ZIP at all.
    if (outcome.refused !== undefined) return postMessage({ type: 'refused', text: outcome.refused });
    if (done) break;
    if (tail !== null) {
      rows.push(tail);
      held += tail.length;
      if (held >= CHUNK_BYTES) await send();
    }
    tail = value;
  }
  if (tail !== null) {
    rows.push(zip64End(tail, entries));
    held += rows[rows.length - 1].length;
  }
  await send();
  postMessage({ type: 'done', summary: outcome.summary });
}

/** @param {Job} job */
function symbols({ bytes, name, options }) {
  /** @type {{ row: number, caption: string[], svg: string }[]} */
  const rows = [];
  const decoder = new TextDecoder();
  const { summary, refused } = eachRow(bytes, name, options, 2, (row) => {
    rows.push({ row: row.row, caption: row.caption, svg: decoder.decode(row.bytes) });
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
