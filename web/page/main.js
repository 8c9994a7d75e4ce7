// The page: the window's job in a browser. Everything stays on this
// computer; the settings are kept in the browser's localStorage.
import { createQuorvane } from './api.js';
import { escapeXml, resolveSize, LARGEST_SIZE, QUIET } from './picture.js';
import * as words from './wording.js';
import { startBatchPanel } from './batch.js';

// The page's elements by id: every id asked for is in index.html.
/** @type {(id: string) => any} */
const $ = (id) => document.getElementById(id);
// An input found by a selector (the page's radio buttons).
const input = (/** @type {string} */ selector) => /** @type {HTMLInputElement} */ (document.querySelector(selector));

const SETTINGS_KEY = 'quorvane.settings';

function readSettings() {
  try {
    const stored = JSON.parse(localStorage.getItem(SETTINGS_KEY) ?? '{}');
    return { host: String(stored.host ?? ''), https: stored.https === true, escape: stored.escape === true };
  } catch {
    return { host: '', https: false, escape: false };
  }
}

/** @param {{ host: string, https: boolean, escape: boolean }} settings */
function writeSettings(settings) {
  try {
    localStorage.setItem(SETTINGS_KEY, JSON.stringify(settings));
  } catch {
    // Storage off (a private window): the settings last until the page closes.
  }
}

/** @param {BlobPart} bytes @param {string} name @param {string} type */
function download(bytes, name, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}


/** @param {() => Promise<QuorvaneModule>} createModule */
export async function start(createModule) {
  const api = await createQuorvane(createModule);
  const decoder = new TextDecoder();
  // The desktop's SVG of a code, as text to put into the page.
  /** @param {{ text: string, level?: string }} code @param {string} size @param {number} dpi */
  function svgText(code, size, dpi) {
    const made = api.picture(code, { format: 'svg', size, dpi });
    if (!made.ok) throw new Error(made.text);
    return decoder.decode(made.bytes);
  }
  let settings = readSettings();
  /** @type {{ request: { key: string }, symbol: any, content: string, keyword: string, gid: string } | null} */
  let shown = null;
  // The code shown, for the controls that are enabled only with one.
  const current = () => {
    if (shown === null) throw new Error('no code is shown');
    return shown;
  };
  const touched = { keyword: false, gid: false };

  const keyword = $('keyword');
  const gid = $('gid');
  const level = $('level');
  for (const [letter, text] of words.LEVELS) level.add(new Option(text, letter));

  // The request the boxes and settings make now.
  function currentAddress() {
    return api.address({ ...settings, keyword: keyword.value, gid: gid.value });
  }
  function currentRequest() {
    const address = currentAddress();
    // The level is the first character of the shown text, as the window reads it.
    const shownLevel = level.selectedIndex < 0 ? '' : level.options[level.selectedIndex].text.slice(0, 1);
    return { address, level: shownLevel, key: `${address.content}\u0000${shownLevel}` };
  }

  /** @param {any} address as api.address gives it */
  function showHost(address) {
    $('host-text').textContent = `${address.host.https ? 'https' : 'http'}://${address.host.name}`;
    $('host-text').title = address.prefix;
    $('example-note').hidden = !address.host.example;
    $('example-note').textContent = words.exampleHostNote(address.host.name);
  }

  /** @param {any} address */
  function showWarnings(address) {
    const first = address.warnings[0];
    $('warning').hidden = !first;
    $('warning-text').textContent = first ? first.text : '';
  }

  function showStale(request = currentRequest()) {
    const stale = shown !== null && shown.request.key !== request.key;
    $('stale').hidden = !stale;
    $('picture').classList.toggle('stale', stale);
    for (const id of ['copy', 'share', 'print', 'save-png', 'save-svg']) $(id).disabled = shown === null || stale;
  }

  function refresh() {
    let request = currentRequest();
    if (!request.address.host.ok) {
      // A stored host that no longer passes: the example host, as the window does.
      settings = { ...settings, host: '' };
      request = currentRequest();
    }
    showHost(request.address);
    showWarnings(request.address);
    showStale(request);
  }

  function make() {
    const request = currentRequest();
    const content = request.address.content;
    const result = api.encode(content, request.level);
    if (!result.ok) {
      // The texts stay as typed; the last code stays, marked out of date.
      $('failure').hidden = false;
      $('failure-lines').textContent = result.lines.join('\n');
      $('failure-note').textContent = result.explanation ?? '';
      $('failure').scrollIntoView?.({ block: 'nearest' });
      showStale(request);
      return result;
    }
    $('failure').hidden = true;
    shown = { request, symbol: result, content, keyword: keyword.value, gid: gid.value };
    $('picture').innerHTML = svgText(result, '500x500', 96);
    $('address').textContent = content;
    const starterKeyword = keyword.value === words.STARTER_KEYWORD;
    const starterGid = gid.value === words.STARTER_GID;
    $('starter-note').hidden = !(starterKeyword || starterGid);
    $('starter-note').textContent = words.starterNote(starterKeyword, starterGid);
    showStale(request);
    return result;
  }

  // The first focus of a box that still holds its starter text selects it,
  // so typing replaces it.
  for (const [box, name] of /** @type {[any, 'keyword' | 'gid'][]} */ ([[keyword, 'keyword'], [gid, 'gid']])) {
    const starter = name === 'keyword' ? words.STARTER_KEYWORD : words.STARTER_GID;
    const select = () => {
      if (touched[name]) return;
      touched[name] = true;
      if (box.value === starter) {
        box.select();
        // Touch browsers place the caret after focusing; select once more then.
        setTimeout(() => box.value === starter && box.select(), 0);
      }
    };
    box.addEventListener('focus', select);
    box.addEventListener('input', refresh);
    box.addEventListener('keydown', (/** @type {KeyboardEvent} */ e) => {
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        make();
      }
    });
  }
  level.addEventListener('change', () => showStale());
  $('make').addEventListener('click', make);

  // Settings.
  const dialog = $('settings');
  $('host-help').textContent = words.ACCEPTED_HOSTS;
  function settingsFromForm() {
    return {
      host: $('host').value.trim(),
      https: input('input[name="scheme"][value="https"]').checked,
      escape: $('escape').checked,
    };
  }
  function checkHost() {
    const wanted = settingsFromForm();
    const address = api.address(wanted);
    $('host-problem').hidden = address.host.ok;
    $('host-problem').textContent = address.host.ok ? '' : address.host.text;
    // A host written with its scheme sets the scheme.
    if (address.host.ok && address.host.schemeGiven)
      input(`input[name="scheme"][value="${address.host.https ? 'https' : 'http'}"]`).checked = true;
    return address;
  }
  function openSettings() {
    $('host').value = settings.host;
    input(`input[name="scheme"][value="${settings.https ? 'https' : 'http'}"]`).checked = true;
    $('escape').checked = settings.escape;
    $('host-problem').hidden = true;
    dialog.showModal();
  }
  $('open-settings').addEventListener('click', openSettings);
  $('host').addEventListener('input', checkHost);
  $('settings-form').addEventListener('submit', (/** @type {SubmitEvent} */ e) => {
    if (/** @type {HTMLButtonElement | null} */ (e.submitter)?.value !== 'save') return;
    const address = checkHost();
    if (!address.host.ok) {
      e.preventDefault();
      return;
    }
    applySettings({ ...settingsFromForm(), host: address.host.example ? '' : address.host.name, https: address.host.https });
  });
  /** @param {{ host: string, https: boolean, escape: boolean }} next */
  function applySettings(next) {
    settings = next;
    writeSettings(settings);
    refresh();
  }
  $('escape-on').addEventListener('click', () => applySettings({ ...settings, escape: true }));

  // Getting the code out.
  const sizeInputs = () => {
    const unit = input('input[name="unit"]:checked').value;
    return { unit, value: Number($('size').value), dpi: unit === 'mm' ? Math.round(Number($('dpi').value)) : 96 };
  };
  function picturePlan() {
    const { side, dpi } = resolveSize(sizeInputs());
    if (!(side >= 1 && side <= LARGEST_SIZE) || !(dpi >= 1 && dpi <= 9600)) return { problem: `大小须在 1 到 ${LARGEST_SIZE} 像素之间，分辨率在 1 到 9600 dpi 之间。` };
    const placed = api.layout(current().symbol.size, side, QUIET);
    if (!placed) return { problem: `${side} 像素放不下这个二维码（连同四周的空白）：请加大尺寸。` };
    return { side, dpi, ...placed };
  }
  function showSizeNote() {
    const inputs = sizeInputs();
    $('dpi-box').hidden = inputs.unit !== 'mm';
    $('size-unit').textContent = inputs.unit === 'mm' ? '毫米' : '像素';
    if (!shown) return;
    const plan = picturePlan();
    $('size-note').textContent = plan.problem ?? `${plan.side} × ${plan.side} 像素，每个模块 ${plan.scale} 像素` +
      (inputs.unit === 'mm' ? `（${((plan.scale * 25.4) / plan.dpi).toFixed(2)} 毫米），${plan.dpi} dpi` : '');
  }
  for (const input of document.querySelectorAll('input[name="unit"], #size, #dpi'))
    input.addEventListener('input', showSizeNote);
  document.querySelectorAll('input[name="unit"]').forEach((/** @type {any} */ r) =>
    r.addEventListener('change', () => {
      $('size').value = r.value === 'mm' ? 30 : 500;
      showSizeNote();
    }));

  // The size as quorvane-cli's --size and --dpi take it.
  function pictureSize() {
    const inputs = sizeInputs();
    return { size: inputs.unit === 'mm' ? `${inputs.value}mm` : `${inputs.value}x${inputs.value}`, dpi: inputs.dpi };
  }
  /** @param {string} format */
  function drawn(format, plan = picturePlan()) {
    if (plan.problem) throw new Error(plan.problem);
    const made = api.picture(current().symbol, { format, ...pictureSize() });
    if (!made.bytes) throw new Error(made.text);
    return made.bytes;
  }
  const pngBytes = () => drawn('png');
  // The picture as copied and shared: the window's size, 500 pixels.
  function screenPng() {
    const made = api.picture(current().symbol, { format: 'png', size: '500x500', dpi: 96 });
    if (!made.bytes) throw new Error(made.text);
    return made.bytes;
  }

  $('save-png').addEventListener('click', () => {
    try {
      download(pngBytes(), `${api.fileStem(current().keyword, current().gid)}.png`, 'image/png');
    } catch (e) {
      $('size-note').textContent = String(e instanceof Error ? e.message : e);
    }
  });
  $('save-svg').addEventListener('click', () => {
    try {
      download(drawn('svg'), `${api.fileStem(current().keyword, current().gid)}.svg`, 'image/svg+xml');
    } catch (e) {
      $('size-note').textContent = String(e instanceof Error ? e.message : e);
    }
  });

  async function copy() {
    const png = new Blob([screenPng()], { type: 'image/png' });
    const text = new Blob([current().content], { type: 'text/plain' });
    try {
      await navigator.clipboard.write([new ClipboardItem({ 'image/png': png, 'text/plain': text })]);
      $('status').textContent = '已复制图片和地址。';
    } catch {
      try {
        await navigator.clipboard.writeText(current().content);
        $('status').textContent = '这个浏览器只让复制文字：已复制地址，图片请用“保存 PNG”。';
      } catch {
        $('status').textContent = '这个浏览器不让网页使用剪贴板：请用“保存 PNG”。';
      }
    }
  }
  $('copy').addEventListener('click', copy);

  // A phone's share sheet, where the browser offers one for files.
  const canShareFiles = () => {
    try {
      return typeof navigator.canShare === 'function' &&
        navigator.canShare({ files: [new File([new Uint8Array(1)], 'a.png', { type: 'image/png' })] });
    } catch {
      return false;
    }
  };
  $('share').hidden = !canShareFiles();
  $('share').addEventListener('click', async () => {
    const file = new File([pngBytes()], `${api.fileStem(current().keyword, current().gid)}.png`, { type: 'image/png' });
    try {
      await navigator.share({ files: [file], title: current().content });
    } catch {
      // Cancelled by the user, or refused: nothing to undo.
    }
  });

  // The code at a pixel a module, which the label scales to its millimetres
  // with no margin of its own.
  function labelSvg() {
    const across = current().symbol.size + 2 * QUIET;
    return svgText(current().symbol, `${across}x${across}`, 96);
  }

  // One label: the code at the asked millimetres with the keyword and the
  // ID under it, on a page of exactly that width.
  function labelHtml() {
    const side = Math.min(200, Math.max(10, Number($('label-mm').value) || 30));
    const caption = 9;
    $('label-page').textContent = `@page { size: ${side}mm ${side + caption}mm; margin: 0; }`;
    $('label-sheet').innerHTML =
      `<div class="label" style="width:${side}mm;height:${side + caption}mm">` +
      `<div class="label-code" style="width:${side}mm;height:${side}mm">${labelSvg()}</div>` +
      `<div class="caption">${escapeXml(current().keyword)}</div><div class="caption">${escapeXml(current().gid)}</div></div>`;
    return side;
  }
  $('print-reminder').textContent = words.PRINT_REMINDER;
  $('print').addEventListener('click', () => {
    labelHtml();
    window.print();
  });

  refresh();
  make();
  showSizeNote();
  const batchPanel = startBatchPanel(api, () => ({ ...settings }));
  return {
    ...api,
    // batch(listBytes, { name, format, size, host, https, escape }): a
    // promise of { zip, summary } or { refused } (README: the browser edition).
    batch: batchPanel.batch,
    batchPanel,
    make,
    prepareLabel: labelHtml,
    // A code from encode() as PNG bytes of side pixels (1 bit, dpi stored),
    // or as SVG text of the given width ("30mm"), as quorvane-cli draws them.
    png: (/** @type {any} */ code, { side = 500, dpi = 96 } = {}) => {
      const made = api.picture(code, { format: 'png', size: `${side}x${side}`, dpi });
      if (!made.bytes) throw new RangeError(made.text);
      return made.bytes;
    },
    svg: (/** @type {any} */ code, { width = '30mm', dpi = 300 } = {}) => svgText(code, width, dpi),
  };
}
