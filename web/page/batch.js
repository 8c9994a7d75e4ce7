// Batches in the page: an item list read by the desktop's list reader in a
// worker, into one ZIP of files (as quorvane-cli --batch names them, with
// index.csv) or onto label sheets printed at exact millimetres. The list
// never leaves this computer: the worker is made from the page's own
// scripts (a blob: URL) and asks the network for nothing.
import { moduleBinary } from './module_binary.js';
import { escapeXml, svgFromSymbol } from './picture.js';
import * as words from './wording.js';

const $ = (id) => document.getElementById(id);
const PREVIEW_ROWS = 10;

// The worker's script: the module's (the page's first script) followed by
// the worker's own, kept in the page as text by the build.
let workerUrl = null;
function newWorker() {
  if (workerUrl === null) {
    const module = document.getElementById('module-script').textContent;
    const worker = document.getElementById('worker-script').textContent;
    workerUrl = URL.createObjectURL(new Blob([module, '\n', worker], { type: 'text/javascript' }));
  }
  return new Worker(workerUrl);
}

// A worker that finished its job waits for the next, its module ready;
// one that is cancelled is ended.
let idle = null;

// Runs one job in a worker of its own: { result (a promise of the worker's
// last answer), cancel() }. onMessage sees every answer before the last.
function job(message, transfer, { onMessage = () => {}, last = (m) => m.type !== 'progress' && m.type !== 'opened' } = {}) {
  const worker = idle ?? newWorker();
  idle = null;
  let settle;
  const result = new Promise((resolve, reject) => {
    settle = { resolve, reject };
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
      settle.resolve({ type: 'cancelled' });
    },
  };
}

// batch(listBytes, { name, format: 'png' | 'svg', size: { unit: 'px' |
// 'mm', value, dpi }, host, https, escape }, onProgress) gives { zip,
// summary } or { refused: text }; the API's and the page's.
export function startBatch(bytes, options, onProgress = () => {}) {
  const copy = new Uint8Array(bytes).slice();
  const running = job({ type: 'run', bytes: copy, name: options.name ?? 'list', options }, [copy.buffer], {
    onMessage: (m) => m.type === 'progress' && onProgress(m.done, m.total),
  });
  return {
    cancel: running.cancel,
    result: running.result.then((m) => {
      if (m.type === 'done') return { zip: m.zip, summary: m.summary };
      if (m.type === 'cancelled') return { cancelled: true };
      if (m.type === 'failed') throw new Error(m.text);
      return { refused: m.text };
    }),
  };
}

export function batch(bytes, options = {}) {
  return startBatch(bytes, options).result;
}

// The codes of a list's rows for a sheet: { list, rows: [{ row, caption,
// symbol }], failed } through the same worker.
function sheetRows(bytes, name, options) {
  const copy = new Uint8Array(bytes).slice();
  return job({ type: 'symbols', bytes: copy, name, options }, [copy.buffer]);
}

// The desktop's sheets (print/sheet_template), in millimetres.
export const SHEETS = {
  'a4-3x8': { columns: 3, rows: 8, width: 70, height: 37, top: 0.5, left: 0, gapX: 0, gapY: 0 },
  'a4-3x7': { columns: 3, rows: 7, width: 63.5, height: 38.1, top: 15.15, left: 7.21, gapX: 2.54, gapY: 0 },
  'a4-2x5': { columns: 2, rows: 5, width: 85, height: 54, top: 13.5, left: 15, gapX: 10, gapY: 0 },
};
const A4 = { width: 210, height: 297 };
const CAPTION_MM = 4;

// Pages of labels as HTML, every label placed absolutely in mm on its page.
export function sheetHtml(rows, sheet, { captions = true, cutMarks = false } = {}) {
  const perPage = sheet.columns * sheet.rows;
  const pages = [];
  for (let start = 0; start < rows.length; start += perPage) {
    let labels = '';
    rows.slice(start, start + perPage).forEach((r, i) => {
      const x = sheet.left + (i % sheet.columns) * (sheet.width + sheet.gapX);
      const y = sheet.top + Math.floor(i / sheet.columns) * (sheet.height + sheet.gapY);
      const room = captions ? sheet.height - 2 - CAPTION_MM : sheet.height - 2;
      const side = Math.max(5, Math.min(sheet.width - 2, room));
      const caption = captions ? `<div class="caption">${escapeXml(r.caption)}</div>` : '';
      labels +=
        `<div class="sheet-label${cutMarks ? ' cut' : ''}" data-row="${r.row}" style="left:${x}mm;top:${y}mm;` +
        `width:${sheet.width}mm;height:${sheet.height}mm">` +
        svgFromSymbol(r.symbol, { width: `${side}mm` }) + caption + '</div>';
    });
    pages.push(`<div class="sheet-page">${labels}</div>`);
  }
  return pages.join('');
}

function customSheet() {
  const n = (id) => Number($(id).value);
  return { columns: n('sheet-columns'), rows: n('sheet-rows'), width: n('sheet-width'), height: n('sheet-height'),
    top: n('sheet-top'), left: n('sheet-left'), gapX: n('sheet-gap-x'), gapY: n('sheet-gap-y') };
}

function fits(sheet) {
  return sheet.columns >= 1 && sheet.rows >= 1 && sheet.width > 0 && sheet.height > 0 &&
    sheet.left + sheet.columns * sheet.width + (sheet.columns - 1) * sheet.gapX <= A4.width + 1e-9 &&
    sheet.top + sheet.rows * sheet.height + (sheet.rows - 1) * sheet.gapY <= A4.height + 1e-9;
}

// The batch part of the page.
export function startBatchPanel(settings) {
  let list = null;  // { bytes, name }
  let running = null;

  const status = $('list-status');
  const table = $('list-rows');

  function options() {
    const unit = document.querySelector('input[name="batch-unit"]:checked').value;
    return { ...settings(), format: $('batch-format').value,
      size: { unit, value: Number($('batch-size').value), dpi: Number($('batch-dpi').value) } };
  }

  function showSummary(summary) {
    const out = $('batch-summary');
    out.replaceChildren();
    const line = (text, cls) => {
      const p = document.createElement('p');
      p.textContent = text;
      if (cls) p.className = cls;
      out.append(p);
    };
    line(words.batchDone(summary));
    for (const group of summary.failed) line(words.failedRows(group), 'warn');
    for (const n of summary.notices) line(n, 'note');
    if (summary.unreadLines > 0) line(words.unreadLines(summary.unreadLines), 'warn');
  }

  async function preview() {
    status.textContent = '';
    table.replaceChildren();
    $('batch-make').disabled = true;
    $('batch-summary').replaceChildren();
    const copy = new Uint8Array(list.bytes).slice();
    const answer = await job({ type: 'preview', bytes: copy, name: list.name, options: options(), rows: PREVIEW_ROWS },
      [copy.buffer]).result;
    if (answer.type === 'failed') throw new Error(answer.text);
    if (!answer.list.ok) {
      status.textContent = answer.list.text;
      status.className = 'note warn';
      return;
    }
    const l = answer.list;
    const roles = Object.entries(l.columns).filter(([, c]) => c >= 0)
      .map(([role, c]) => `${words.COLUMN_ROLES[role]}：${words.columnName(c)} 列${l.header[c] ? `（${l.header[c]}）` : ''}`);
    status.className = 'note';
    status.textContent = [words.listRead(l.format, l.rowCount), roles.join('，'), ...l.notices, l.stopped ?? ''].filter(Boolean).join('。');
    const head = document.createElement('tr');
    for (const h of ['行', '关键词', '宝贝ID', '状态']) head.append(Object.assign(document.createElement('th'), { textContent: h }));
    table.append(head);
    for (const r of answer.rows) {
      const tr = document.createElement('tr');
      for (const text of [r.row, r.keyword, r.gid, r.ok ? words.ROW_OK : r.error]) {
        tr.append(Object.assign(document.createElement('td'), { textContent: String(text) }));
      }
      if (!r.ok) tr.className = 'warn';
      table.append(tr);
    }
    $('batch-make').disabled = false;
  }

  async function choose(file) {
    list = { bytes: new Uint8Array(await file.arrayBuffer()), name: file.name };
    await preview();
  }

  $('list-file').addEventListener('change', (e) => e.target.files[0] && choose(e.target.files[0]));
  const drop = $('list-drop');
  drop.addEventListener('dragover', (e) => {
    e.preventDefault();
    drop.classList.add('over');
  });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (e) => {
    e.preventDefault();
    drop.classList.remove('over');
    if (e.dataTransfer.files[0]) choose(e.dataTransfer.files[0]);
  });
  $('list-clear').addEventListener('click', () => {
    list = null;
    $('list-file').value = '';
    status.textContent = '';
    table.replaceChildren();
    $('batch-summary').replaceChildren();
    $('batch-make').disabled = true;
  });

  for (const input of document.querySelectorAll('input[name="batch-output"]')) {
    input.addEventListener('change', () => {
      const sheet = document.querySelector('input[name="batch-output"]:checked').value === 'sheet';
      $('batch-files').hidden = sheet;
      $('batch-sheet').hidden = !sheet;
    });
  }
  $('sheet-template').addEventListener('change', () => {
    $('sheet-custom').hidden = $('sheet-template').value !== 'custom';
  });
  $('sheet-reminder').textContent = words.PRINT_AT_100;

  async function makeFiles() {
    const bar = $('batch-progress');
    const text = $('batch-progress-text');
    bar.hidden = false;
    bar.removeAttribute('value');
    text.textContent = words.BATCH_RUNNING;
    $('batch-cancel').hidden = false;
    $('batch-make').disabled = true;
    running = startBatch(list.bytes, { ...options(), name: list.name }, (done, total) => {
      if (total > 0) {
        bar.max = total;
        bar.value = done;
      }
      text.textContent = words.progress(done, total);
    });
    const r = await running.result;
    running = null;
    bar.hidden = true;
    $('batch-cancel').hidden = true;
    $('batch-make').disabled = false;
    text.textContent = '';
    if (r.cancelled) {
      text.textContent = words.BATCH_CANCELLED;
      return;
    }
    if (r.refused) {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: r.refused }));
      return;
    }
    showSummary(r.summary);
    const stem = list.name.replace(/\.[^.]*$/, '') || 'list';
    const url = URL.createObjectURL(new Blob([r.zip], { type: 'application/zip' }));
    const a = Object.assign(document.createElement('a'), { href: url, download: `${stem}.zip` });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  async function makeSheet() {
    const name = $('sheet-template').value;
    const sheet = name === 'custom' ? customSheet() : SHEETS[name];
    if (!fits(sheet)) {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: words.SHEET_DOES_NOT_FIT }));
      return;
    }
    running = sheetRows(list.bytes, list.name, options());
    $('batch-cancel').hidden = false;
    const answer = await running.result;
    running = null;
    $('batch-cancel').hidden = true;
    if (answer.type === 'cancelled') return;
    if (answer.type !== 'symbols') {
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: answer.text }));
      return;
    }
    showSummary(answer.summary);
    $('label-page').textContent = `@page { size: ${A4.width}mm ${A4.height}mm; margin: 0; }`;
    $('label-sheet').innerHTML = sheetHtml(answer.rows, sheet,
      { captions: $('sheet-captions').checked, cutMarks: $('sheet-cut-marks').checked }) + calibration();
    $('batch-progress-text').textContent = words.sheetPages(answer.rows.length, Math.ceil(answer.rows.length / (sheet.columns * sheet.rows)));
    if (!globalThis.quorvaneNoPrintDialog) window.print();
  }

  // A square of 50 mm to measure on the printed page.
  function calibration() {
    return `<div class="sheet-page calibration"><div class="square" style="width:50mm;height:50mm"></div>` +
      `<p>${escapeXml(words.CALIBRATION)}</p></div>`;
  }

  $('batch-make').addEventListener('click', () => {
    if (!list || running) return;
    const sheet = document.querySelector('input[name="batch-output"]:checked').value === 'sheet';
    (sheet ? makeSheet() : makeFiles()).catch((e) => {
      running = null;
      $('batch-summary').replaceChildren(Object.assign(document.createElement('p'), { className: 'warn', textContent: String(e) }));
    });
  });
  $('batch-cancel').addEventListener('click', () => running?.cancel());

  return { batch, chooseList: (bytes, name) => choose(new File([bytes], name)), makeSheet, preview };
}
