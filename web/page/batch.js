// Batches in the page: an item list read by the desktop's list reader in a
// worker, into one ZIP of files (as quorvane-cli --batch names them, with
// index.csv) or onto label sheets printed at exact millimetres. The list
// never leaves this computer: the worker is made from the page's own
// scripts (a blob: URL) and asks the network for nothing.
import { moduleBinary } from './module_binary.js';
import { escapeXml } from './picture.js';
import * as words from './wording.js';

// The page's elements by id: every id asked for is in index.html.
/** @type {(id: string) => any} */
const $ = (id) => document.getElementById(id);
// The value of the checked radio button of a group.
const checked = (/** @type {string} */ name) =>
  /** @type {HTMLInputElement} */ (document.querySelector(`input[name="${name}"]:checked`)).value;

// The worker's script: the module's (the page's first script) followed by
// the worker's own, kept in the page as text by the build.
/** @type {string | null} */
let workerUrl = null;
function newWorker() {
  if (workerUrl === null) {
    const module = $('module-script').textContent;
    const worker = $('worker-script').textContent;
    workerUrl = URL.createObjectURL(new Blob([module, '\n', worker], { type: 'text/javascript' }));
  }
  return new Worker(workerUrl);
}

// A worker that finished its job waits for the next, its module ready;
// one that is cancelled is ended.
/** @type {Worker | null} */
let idle = null;

/**
 * @typedef {{ type: string, [field: string]: any }} Answer  a worker's message
 * @typedef {{ result: Promise<Answer>, cancel: () => void }} Job
 * @typedef {{ name?: string, format?: string, size?: { unit: string, value: number, dpi: number }, host?: string,
 *   https?: boolean, escape?: boolean, caption?: string, columns?: string, sheet?: string }} BatchOptions
 */

// Runs one job in a worker of its own: { result (a promise of the worker's
// last answer), cancel() }. onMessage sees every answer before the last.
/**
 * @param {object} message @param {Transferable[]} transfer
 * @param {{ onMessage?: (m: Answer) => void, last?: (m: Answer) => boolean, started?: (w: Worker) => void }} [handlers]
 * @returns {Job}
 */
function job(message, transfer, { onMessage = () => {}, last = (m) => m.type !== 'progress' && m.type !== 'opened',
  started = () => {} } = {}) {
  const worker = idle ?? newWorker();
  idle = null;
  started(worker);
  /** @type {(answer: Answer) => void} */
  let settle = () => {};
  /** @type {Promise<Answer>} */
  const result = new Promise((resolve, reject) => {
    settle = resolve;
    worker.onmessage = ({ data }) => {
      if (!last(data)) return onMessage(data);
      if (idle === null) idle = worker;
      else worker.terminate();
      resolve(data);
    };
    worker.onerror = (e) => {
      worker.terminate();
      reject(new Error(e.message));
    };
  });
  worker.postMessage({ ...message, wasm: moduleBinary() }, transfer);
  return {
    result,
    cancel() {
      if (idle === worker) idle = null;
      worker.terminate();
      settle({ type: 'cancelled' });
    },
  };
}

// How much ZIP the page holds in memory where it cannot write to disk: past
// this the batch stops, before the tab runs out of memory.
const ZIP_IN_MEMORY_MOST = 512 * 1024 * 1024;
const zipInMemoryMost = () => /** @type {any} */ (globalThis).quorvaneZipInMemoryMost ?? ZIP_IN_MEMORY_MOST;

/**
 * Where the ZIP's pieces go, in order: write(bytes) may wait (the worker
 * waits with it); false from write stops the batch.
 * @typedef {{ write: (bytes: Uint8Array, row: number) => Promise<boolean> | boolean }} ZipSink
 */

// The ZIP kept in memory, up to most bytes; past them { over: row }.
/** @param {number} [most] */
export function memorySink(most = ZIP_IN_MEMORY_MOST) {
  /** @type {Uint8Array[]} */
  const pieces = [];
  let held = 0;
  const sink = {
    pieces,
    /** @type {number | null} */
    over: null,
    /** @param {Uint8Array} bytes @param {number} row */
    write(bytes, row) {
      if (held + bytes.length > most) {
        sink.over = row;
        pieces.length = 0;
        return false;
      }
      pieces.push(bytes);
      held += bytes.length;
      return true;
    },
  };
  return sink;
}

// batch(listBytes, { name, format: 'png' | 'svg', size: { unit: 'px' |
// 'mm', value, dpi }, host, https, escape }, onProgress, sink) streams the
// ZIP into sink as its files are made and gives { summary }, { refused:
// text }, { cancelled } or { stopped: row } when the sink would take no
// more; the API's batch() gives { zip, summary }.
/**
 * @param {ArrayLike<number> | ArrayBuffer} bytes @param {BatchOptions} options
 * @param {(done: number, total: number) => void} [onProgress]
 * @param {ZipSink} [sink]
 * @returns {{ cancel: () => void, result: Promise<{ summary?: any, refused?: string, cancelled?: boolean, stopped?: number }> }}
 */
export function startBatch(bytes, options, onProgress = () => {}, sink = memorySink()) {
  const copy = new Uint8Array(bytes).slice();
  /** @type {Worker | null} */
  let worker = null;
  let stopped = -1;
  // Pieces are written one after another, each acknowledged once written.
  let writing = Promise.resolve(true);
  const running = job({ type: 'run', bytes: copy, name: options.name ?? 'list', options }, [copy.buffer], {
    onMessage: (m) => {
      if (m.type === 'progress') onProgress(m.done, m.total);
      if (m.type !== 'chunk') return;
      writing = writing.then(async (going) => {
        if (!going) return false;
        const more = await sink.write(m.bytes, m.row);
        if (!more) {
          stopped = m.row;
          running.cancel();
        } else worker?.postMessage({ type: 'ack' });
        return more;
      });
    },
    last: (m) => !['progress', 'opened', 'chunk'].includes(m.type),
    started: (w) => { worker = w; },
  });
  return {
    cancel: running.cancel,
    result: running.result.then(async (m) => {
      // Every piece sent before the end is written before it is said.
      await writing;
      if (stopped >= 0) return { stopped };
      if (m.type === 'done') return { summary: m.summary };
      if (m.type === 'cancelled') return { cancelled: true };
      if (m.type === 'failed') throw new Error(m.text);
      return { refused: m.text };
    }),
  };
}

/** @param {ArrayLike<number> | ArrayBuffer} bytes @param {BatchOptions} [options] */
export async function batch(bytes, options = {}) {
  const sink = memorySink();
  const r = await startBatch(bytes, options, () => {}, sink).result;
  if (r.summary === undefined) return r;
  const zip = new Uint8Array(sink.pieces.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of sink.pieces) {
    zip.set(p, at);
    at += p.length;
  }
  return { zip, summary: r.summary };
}

// The codes of a list's rows for a sheet: { list, rows: [{ row, caption,
// symbol }], failed } through the same worker.
/**
 * @param {Uint8Array} bytes @param {string} name @param {BatchOptions} options
 * @param {(done: number, total: number) => void} onProgress
 */
function sheetRows(bytes, name, options, onProgress) {
  const copy = new Uint8Array(bytes).slice();
  return job({ type: 'symbols', bytes: copy, name, options }, [copy.buffer], {
    onMessage: (m) => m.type === 'progress' && onProgress(m.done, m.total),
  });
}

// A cut mark's width in mm, as the desktop draws them.
const CUT_MARK_MM = 0.1;

// Pages of labels as HTML, from the desktop's layout of a page (api.sheet):
// every code (the module's SVG) and caption line (print/'s lines, keyword
// over ID) placed absolutely in mm on its page.
/**
 * @typedef {{ x: number, y: number, width: number, height: number }} Box
 * @param {{ row: number, caption: string[], svg: string }[]} rows
 * @param {{ page: { width: number, height: number }, labels: { code: Box, lines: Box[], centred: boolean, fontPt: number }[],
 *   cuts: { x1: number, y1: number, x2: number, y2: number }[] }} layout
 */
export function sheetHtml(rows, layout) {
  const perPage = layout.labels.length;
  const box = (/** @type {Box} */ b) => `left:${b.x}mm;top:${b.y}mm;width:${b.width}mm;height:${b.height}mm`;
  const cuts = layout.cuts.map((c) => {
    const x = Math.min(c.x1, c.x2) - (c.x1 === c.x2 ? CUT_MARK_MM / 2 : 0);
    const y = Math.min(c.y1, c.y2) - (c.y1 === c.y2 ? CUT_MARK_MM / 2 : 0);
    const w = Math.abs(c.x2 - c.x1) || CUT_MARK_MM;
    const h = Math.abs(c.y2 - c.y1) || CUT_MARK_MM;
    return `<div class="cut-mark" style="${box({ x, y, width: w, height: h })}"></div>`;
  }).join('');
  const pages = [];
  for (let start = 0; start < rows.length; start += perPage) {
    let labels = '';
    rows.slice(start, start + perPage).forEach((r, i) => {
      const frame = layout.labels[i];
      labels += `<div class="sheet-code" data-row="${r.row}" style="${box(frame.code)}">${r.svg}</div>`;
      r.caption.forEach((line, k) => {
        if (!frame.lines[k]) return;
        labels += `<div class="sheet-caption${frame.centred ? ' centred' : ''}" style="${box(frame.lines[k])};` +
          `font-size:${frame.fontPt}pt;line-height:${frame.lines[k].height}mm">${escapeXml(line)}</div>`;
      });
    });
    pages.push(`<div class="sheet-page" style="width:${layout.page.width}mm;height:${layout.page.height}mm">${cuts}${labels}</div>`);
  }
  return pages.join('');
}

function sheetChoice() {
  const name = $('sheet-template').value;
  const n = (/** @type {string} */ id) => Number($(id).value);
  const custom = name !== 'custom' ? {} : { columns: n('sheet-columns'), rows: n('sheet-rows'), width: n('sheet-width'),
    height: n('sheet-height'), top: n('sheet-top'), left: n('sheet-left'), gapX: n('sheet-gap-x'), gapY: n('sheet-gap-y') };
  return { name, ...custom, captionLines: $('sheet-captions').checked ? 2 : 0, cutMarks: $('sheet-cut-marks').checked };
}

// The batch part of the page.
/**
 * @param {Awaited<ReturnType<typeof import('./api.js').createQuorvane>>} api
 * @param {() => { host: string, https: boolean, escape: boolean }} settings
 */
export function startBatchPanel(api, settings) {
  /** @type {{ bytes: Uint8Array, name: string, columns: string, sheet: string, escape?: boolean, header?: string[],
   *   chosen?: Record<string, number> } | null} */
  let list = null;
  /** @type {{ cancel: () => void } | null} */
  let running = null;

  const status = $('list-status');
  const table = $('list-rows');

  function options() {
    const unit = checked('batch-unit');
    const base = settings();
    return { ...base, escape: base.escape || list?.escape === true, columns: list?.columns ?? '', sheet: list?.sheet ?? '',
      caption: $('sheet-captions').checked ? 'both' : 'none', format: $('batch-format').value,
      size: { unit, value: Number($('batch-size').value), dpi: Number($('batch-dpi').value) } };
  }

  /**
   * @param {{ rows: number, made: number, lines: string[], notices: string[] }} summary
   * @param {{ zip?: string, saved?: boolean, labels?: boolean, pages?: number }} where
   */
  function showSummary(summary, where) {
    const out = $('batch-summary');
    out.replaceChildren();
    const line = (/** @type {string} */ text, /** @type {string} */ cls = '') => {
      const p = document.createElement('p');
      p.textContent = text;
      if (cls) p.className = cls;
      out.append(p);
    };
    line(words.batchDone(summary, where));
    for (const text of summary.lines) line(text, 'warn');
    for (const n of summary.notices) line(n, 'note');
  }

  // How a list was read, remembered by its name: its column choice and
  // its worksheet.
  const readingKey = (/** @type {string} */ what, /** @type {string} */ name) => `quorvane-${what}:${name}`;
  /** @param {string} what @param {string} name */
  function remembered(what, name) {
    try {
      return localStorage.getItem(readingKey(what, name)) ?? '';
    } catch {
      return '';
    }
  }
  /** @param {string} what @param {string} name @param {string} value */
  function remember(what, name, value) {
    try {
      localStorage.setItem(readingKey(what, name), value);
    } catch {
      // A page opened from a file may have no storage: the choice then lasts the visit.
    }
  }

  // A workbook's sheets to choose from, the one read chosen.
  /** @param {string[]} sheets */
  function offerSheets(sheets) {
    const select = $('list-sheet');
    select.replaceChildren(...sheets.map((name, i) => new Option(name, i === 0 ? '' : name)));
    select.value = list?.sheet ?? '';
    $('list-sheets').hidden = sheets.length < 2;
  }

  // The column chooser with the header's cells, the current choice selected.
  /** @param {string[]} cells @param {Record<string, number>} [chosen] */
  function offerColumns(cells, chosen = {}) {
    for (const [id, role] of [['column-keyword', 'keyword'], ['column-gid', 'gid']]) {
      const select = $(id);
      select.replaceChildren(...cells.map((cell, i) =>
        new Option(`${words.columnName(i)}${cell ? `（${cell}）` : ''}`, words.columnName(i))));
      if (chosen[role] >= 0) select.value = words.columnName(chosen[role]);
    }
    if (chosen.gid === undefined && cells.length > 1) $('column-gid').value = words.columnName(1);
    $('list-columns').hidden = false;
  }

  async function preview() {
    if (!list) return;
    status.textContent = '';
    table.replaceChildren();
    $('batch-make').disabled = true;
    $('list-escape').hidden = true;
    $('list-columns').hidden = true;
    $('list-columns-open').disabled = true;
    $('batch-summary').replaceChildren();
    const copy = new Uint8Array(list.bytes).slice();
    const answer = await job({ type: 'preview', bytes: copy, name: list.name, options: options() }, [copy.buffer]).result;
    if (answer.type === 'failed') throw new Error(answer.text);
    offerSheets(answer.list.sheets ?? []);
    if (!answer.list.ok) {
      status.textContent = answer.list.text;
      status.className = 'note warn';
      // No column fits: the seller says which holds what.
      if (answer.list.columns) offerColumns(answer.list.columns);
      return;
    }
    const l = answer.list;
    list.header = l.header;
    list.chosen = l.columns;
    $('list-columns-open').disabled = l.header.length === 0;
    const roles = Object.entries(l.columns).filter(([, c]) => c >= 0)
      .map(([role, c]) => `${words.COLUMN_ROLES[role]}：${words.columnName(c)} 列${l.header[c] ? `（${l.header[c]}）` : ''}`);
    status.className = 'note';
    status.textContent = [words.listRead(l.format, answer.total), roles.join('，'), ...l.notices, l.stopped ?? '']
      .filter(Boolean).join('。');
    if (answer.total >= words.LARGE_LIST_ROWS) {
      status.className = 'note warn';
      status.textContent += `。${words.largeList(answer.total, answer.total - answer.failed)}`;
    }
    if (answer.warned > 0 && !options().escape) {
      $('list-escape-text').textContent = words.rowsWarned(answer.warned);
      $('list-escape').hidden = false;
    }
    const head = document.createElement('tr');
    for (const h of ['行', '关键词', '宝贝ID', '状态']) head.append(Object.assign(document.createElement('th'), { textContent: h }));
    table.append(head);
    for (const r of answer.rows) {
      const tr = document.createElement('tr');
      const state = r.ok ? (r.warnings.length > 0 ? r.warnings.join(' ') : words.ROW_OK) : words.withoutPlace(r.error, r.where);
      for (const text of [r.row, r.keyword, r.gid, state]) {
        tr.append(Object.assign(document.createElement('td'), { textContent: String(text) }));
      }
      if (!r.ok || r.warnings.length > 0) tr.className = 'warn';
      table.append(tr);
    }
    $('batch-make').disabled = false;
  }

  /** @param {File} file */
  async function choose(file) {
    // A list past the reader's bound is not read into memory at all.
    const tooLarge = api.listTooLarge(file.name, file.size);
    if (tooLarge !== '') {
      list = null;
      $('batch-make').disabled = true;
      table.replaceChildren();
      status.className = 'note warn';
      status.textContent = tooLarge;
      return;
    }
    list = { bytes: new Uint8Array(await file.arrayBuffer()), name: file.name, columns: remembered('columns', file.name),
      sheet: remembered('sheet', file.name) };
    await preview();
  }

  $('list-file').addEventListener('change', (/** @type {any} */ e) => e.target.files[0] && choose(e.target.files[0]));
  const drop = $('list-drop');
  drop.addEventListener('dragover', (/** @type {DragEvent} */ e) => {
    e.preventDefault();
    drop.classList.add('over');
  });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (/** @type {DragEvent} */ e) => {
    e.preventDefault();
    drop.classList.remove('over');
    const file = e.dataTransfer?.files[0];
    if (file) choose(file);
  });
  $('list-columns-open').addEventListener('click', () => list?.header && offerColumns(list.header, list.chosen));
  $('list-columns-use').addEventListener('click', () => {
    if (!list) return;
    list.columns = `keyword=${$('column-keyword').value},gid=${$('column-gid').value}`;
    remember('columns', list.name, list.columns);
    preview();
  });
  $('list-sheet').addEventListener('change', () => {
    if (!list) return;
    list.sheet = $('list-sheet').value;
    remember('sheet', list.name, list.sheet);
    preview();
  });
  $('list-escape-on').addEventListener('click', () => {
    if (!list) return;
    list.escape = true;
    preview();
  });
  $('list-clear').addEventListener('click', () => {
    list = null;
    $('list-file').value = '';
    status.textContent = '';
    table.replaceChildren();
    $('batch-summary').replaceChildren();
    $('batch-make').disabled = true;
    for (const id of ['list-sheets', 'list-columns', 'list-escape']) $(id).hidden = true;
  });

  for (const input of document.querySelectorAll('input[name="batch-output"]')) {
    input.addEventListener('change', () => {
      const sheet = checked('batch-output') === 'sheet';
      $('batch-files').hidden = sheet;
      $('batch-sheet').hidden = !sheet;
    });
  }
  // A built-in template shows its numbers, read-only; custom lets them be set.
  const SHEET_NUMBERS = { 'sheet-columns': 'columns', 'sheet-rows': 'rows', 'sheet-width': 'width', 'sheet-height': 'height',
    'sheet-top': 'top', 'sheet-left': 'left', 'sheet-gap-x': 'gapX', 'sheet-gap-y': 'gapY' };
  function showTemplate() {
    const custom = $('sheet-template').value === 'custom';
    const layout = custom ? null : api.sheet({ name: $('sheet-template').value });
    for (const [id, key] of Object.entries(SHEET_NUMBERS)) {
      const input = $(id);
      input.readOnly = !custom;
      if (layout?.ok) input.value = layout.template[key];
    }
    $('sheet-custom').classList.toggle('fixed', !custom);
  }
  $('sheet-template').addEventListener('change', showTemplate);
  showTemplate();
  $('sheet-calibrate').addEventListener('click', printCalibration);
  $('sheet-reminder').textContent = words.PRINT_AT_100;

  // Where the browser lets the page write a file (Chromium's File System
  // Access), the ZIP goes to disk as it is made; else it is held in memory,
  // bounded. Asked first, while the click still counts as the seller's.
  /** @param {string} zipName */
  async function zipTarget(zipName) {
    const pick = /** @type {any} */ (globalThis).showSaveFilePicker;
    if (typeof pick !== 'function') return { sink: memorySink(zipInMemoryMost()), file: null, writable: null };
    const file = await pick({ suggestedName: zipName, types: [{ description: 'ZIP', accept: { 'application/zip': ['.zip'] } }] });
    const writable = await file.createWritable();
    /** @type {ZipSink} */
    const sink = { write: async (bytes) => { await writable.write(bytes); return true; } };
    return { sink, file, writable };
  }

  async function makeFiles() {
    if (!list) return;
    const stem = list.name.replace(/\.[^.]*$/, '') || 'list';
    /** @type {Awaited<ReturnType<typeof zipTarget>>} */
    let target;
    try {
      target = await zipTarget(`${stem}.zip`);
    } catch (e) {
      // The save dialog closed without a place: nothing is made.
      if (e instanceof DOMException && e.name === 'AbortError') return;
      throw e;
    }
    const bar = $('batch-progress');
    const text = $('batch-progress-text');
    bar.hidden = false;
    bar.removeAttribute('value');
    text.textContent = words.BATCH_RUNNING;
    $('batch-cancel').hidden = false;
    $('batch-make').disabled = true;
    const started = startBatch(list.bytes, { ...options(), name: list.name }, (done, total) => {
      if (total > 0) {
        bar.max = total;
        bar.value = done;
      }
      text.textContent = words.progress(done, total);
    }, target.sink);
    running = started;
    /** @type {Awaited<typeof started.result>} */
    let r;
    try {
      r = await started.result;
    } finally {
      running = null;
      bar.hidden = true;
      $('batch-cancel').hidden = true;
      $('batch-make').disabled = false;
      text.textContent = '';
    }
    if (target.writable !== null) {
      // A file on disk is whole or not there: what was not finished is dropped.
      if (r.summary === undefined) {
        await target.writable.abort().catch(() => {});
        await target.file.remove?.().catch(() => {});
      } else await target.writable.close();
    }
    if (r.cancelled) {
      text.textContent = words.BATCH_CANCELLED;
      return;
    }
    if (r.stopped !== undefined) {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn',
        textContent: words.zipTooLarge(r.stopped, Math.round(zipInMemoryMost() / (1024 * 1024))) }));
      return;
    }
    if (r.refused) {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: r.refused }));
      return;
    }
    showSummary(r.summary, { zip: `${stem}.zip`, saved: target.writable !== null });
    if (target.writable !== null) return;
    const pieces = /** @type {ReturnType<typeof memorySink>} */ (target.sink).pieces;
    const url = URL.createObjectURL(new Blob(/** @type {BlobPart[]} */ (pieces), { type: 'application/zip' }));
    pieces.length = 0;
    const a = Object.assign(document.createElement('a'), { href: url, download: `${stem}.zip` });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function makeSheet() {
    if (!list) return;
    const choice = sheetChoice();
    const layout = api.sheet(choice);
    if (!layout.ok) {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: layout.text }));
      return;
    }
    const started = sheetRows(list.bytes, list.name, options(),
      (done, total) => { $('batch-progress-text').textContent = words.progress(done, total); });
    $('batch-cancel').hidden = false;
    running = started;
    const answer = await started.result;
    running = null;
    $('batch-cancel').hidden = true;
    if (answer.type === 'cancelled') return;
    if (answer.type !== 'symbols') {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: answer.text }));
      return;
    }
    const rows = answer.rows;
    const pages = Math.ceil(rows.length / layout.labels.length);
    showSummary(answer.summary, { labels: true, pages });
    // Only label pages: the calibration square has a button of its own, so
    // it never takes a sheet of labels.
    printPages(layout.page, sheetHtml(rows, layout));
    $('batch-progress-text').textContent = words.sheetPages(rows.length, pages);
  }

  /** @param {{ width: number, height: number }} page @param {string} html */
  function printPages(page, html) {
    $('label-page').textContent = `@page { size: ${page.width}mm ${page.height}mm; margin: 0; }`;
    $('label-sheet').innerHTML = html;
    if (!globalThis.quorvaneNoPrintDialog) window.print();
  }

  // The calibration square alone, on plain paper, before a sheet of labels.
  function printCalibration() {
    const layout = api.sheet(sheetChoice());
    const page = layout.ok ? layout.page : { width: 210, height: 297 };
    printPages(page, calibration(page));
  }

  // A square of 50 mm to measure on the printed page.
  /** @param {{ width: number, height: number }} page */
  function calibration(page) {
    return `<div class="sheet-page calibration" style="width:${page.width}mm;height:${page.height}mm">` +
      '<div class="square" style="width:50mm;height:50mm"></div>' +
      `<p>${escapeXml(words.CALIBRATION)}</p></div>`;
  }

  $('batch-make').addEventListener('click', () => {
    if (!list || running) return;
    const sheet = checked('batch-output') === 'sheet';
    (sheet ? makeSheet() : makeFiles()).catch((e) => {
      running = null;
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: String(e) }));
    });
  });
  $('batch-cancel').addEventListener('click', () => running?.cancel());

  // chooseList(bytes, name), or a File, as if chosen in the page.
  return { batch, chooseList: (/** @type {any} */ list, /** @type {string} */ name) => choose(typeof list.arrayBuffer === 'function' ? list : new File([list], name)),
    makeSheet, preview };
}
