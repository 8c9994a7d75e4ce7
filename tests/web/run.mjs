// The browser edition's tests: the real build/web/quorvane.html opened from
// file:// in Chromium and Firefox with the network blocked, compared with
// quorvane-cli and read back by zbar and zxing-cpp.
//   node --test tests/web/run.mjs   (scripts/test's web stage builds first)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

import { DESKTOP, PHONE, launch, offlinePage, openPage } from './browsers.mjs';
import { BROWSER_NAMES as BROWSERS, CLI, HTML, READ } from './paths.mjs';
import { cliSymbol } from './cli.mjs';
import { TABLE, randomCases } from './texts.mjs';

const DIFFERENTIAL = { count: 2000, seed: 20261213 };
const EXAMPLE_PREFIX = 'http://m.example.com/search_result.html?search_key=';

for (const needed of [HTML, CLI, READ]) {
  if (!existsSync(needed)) throw new Error(`${needed} is missing: run scripts/web and build quorvane-cli and quorvane_web_read`);
}

const scratch = mkdtempSync(join(tmpdir(), 'quorvane-web-test-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));

// The page's symbol in the form cliSymbol gives.
function pageSymbols(page, cases) {
  return page.evaluate((cases) => cases.map(({ text, level }) => {
    const r = quorvane.encode(text, level ?? undefined);
    return r.ok
      ? { ok: true, version: r.version, mask: r.mask, size: r.size, rows: r.rows.map((row) => row.join('')) }
      : { ok: false, lines: r.lines };
  }), cases.map(({ text, level }) => ({ text, level: level ?? null })));
}

function compareWithCli(got, cases, expected) {
  const differ = [];
  cases.forEach((c, i) => {
    const g = got[i];
    const e = expected[i];
    const same = g.ok === e.ok && (g.ok
      ? g.version === e.version && g.mask === e.mask && g.rows.join('\n') === e.rows.join('\n')
      : g.lines.join('\n') === e.lines.join('\n'));
    if (!same) differ.push(`${c.name ?? JSON.stringify(c.text.slice(0, 40))} at ${c.level}: page ${JSON.stringify({ ...g, rows: undefined })} cli ${JSON.stringify({ ...e, rows: undefined })}`);
  });
  assert.deepEqual(differ, [], `${differ.length} of ${cases.length} differ`);
}

// What both decoders read from a file, as UTF-8 text each.
function readBack(file, ...args) {
  const out = JSON.parse(execFileSync(READ, [file, ...args.map(String)], { encoding: 'utf8' }));
  const text = (hexes) => hexes.map((h) => Buffer.from(h, 'hex').toString('utf8'));
  return { ...out, zbar: text(out.zbar), zxing: text(out.zxing) };
}

function assertBothRead(file, expected, ...args) {
  const got = readBack(file, ...args);
  assert.deepEqual(got.zbar, [expected], `zbar read ${file}`);
  assert.deepEqual(got.zxing, [expected], `zxing-cpp read ${file}`);
  return got;
}

// zbarimg itself on a PNG file, as a seller's scanner would read it.
function zbarimg(file) {
  const r = spawnSync('zbarimg', ['--raw', '-q', '-Sbinary', file]);
  return r.stdout.toString('utf8').replace(/\n$/, '');
}

// Captures what the page hands to the browser for download: the bytes of
// the blob a link points at and its file name.
async function captureDownloads(page) {
  await page.evaluate(() => {
    window.__downloads = [];
    HTMLAnchorElement.prototype.click = function () {
      const name = this.download;
      window.__downloads.push(fetch(this.href).then((r) => r.arrayBuffer()).then((b) => ({ name, bytes: Array.from(new Uint8Array(b)) })));
    };
  });
}
async function lastDownload(page) {
  return page.evaluate(async () => window.__downloads.length ? await window.__downloads[window.__downloads.length - 1] : null);
}

async function typeInto(page, selector, text) {
  await page.click(selector);
  await page.keyboard.type(text);
}

// The expected CLI symbols of the table and the differential, made once.
let tableExpected;
let randomExpected;
const randomTexts = randomCases(DIFFERENTIAL.count, DIFFERENTIAL.seed);
before(() => {
  tableExpected = TABLE.map(({ text, level }) => cliSymbol(CLI, text, level));
  randomExpected = randomTexts.map(({ text, level }) => cliSymbol(CLI, text, level));
});

for (const name of BROWSERS) {
  describe(name, () => {
    let browser;
    before(async () => { browser = await launch(name); });
    after(async () => { await browser?.close(); });

    for (const [label, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
      test(`opens offline at a ${label}'s size with a code shown, laid out for it`, async () => {
        const { page, attempts, errors } = await openPage(browser.browser, HTML, viewport);
        const layout = await page.evaluate(() => {
          const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
          const buttons = [...document.querySelectorAll('#form button, #actions button')]
            .filter((b) => b.offsetParent !== null).map((b) => b.getBoundingClientRect().height);
          return { form: box('form'), result: box('result'), picture: box('picture'), width: innerWidth,
            svg: document.querySelector('#picture svg') !== null, address: document.getElementById('address').textContent,
            smallestButton: Math.min(...buttons), scrollWidth: document.documentElement.scrollWidth };
        });
        assert.ok(layout.svg, 'a code is shown once the page opens');
        assert.equal(layout.address, `${EXAMPLE_PREFIX}这里填关键词&gid=这里输入宝贝ID`);
        assert.ok(layout.scrollWidth <= layout.width, 'nothing wider than the screen');
        if (viewport === PHONE) {
          assert.ok(layout.result.top >= layout.form.bottom, 'one column: the code under the form');
          assert.ok(layout.picture.width >= layout.width * 0.95, `the code as wide as the screen: ${layout.picture.width} of ${layout.width}`);
          assert.ok(layout.smallestButton >= 44, `touch targets of 44 px or more: ${layout.smallestButton}`);
        } else {
          assert.ok(Math.abs(layout.result.top - layout.form.top) < 1 && layout.result.left >= layout.form.right,
            'two columns side by side');
        }
        assert.deepEqual(errors, []);
        assert.deepEqual(attempts, [], 'no request left the computer');
        await page.close();
      });

      test(`a table of texts gives quorvane-cli's symbols at a ${label}'s size`, async () => {
        const { page, attempts } = await openPage(browser.browser, HTML, viewport);
        compareWithCli(await pageSymbols(page, TABLE), TABLE, tableExpected);
        assert.deepEqual(attempts, []);
        await page.close();
      });
    }

    test(`${DIFFERENTIAL.count} random texts (seed ${DIFFERENTIAL.seed}) give quorvane-cli's symbols`, async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      compareWithCli(await pageSymbols(page, randomTexts), randomTexts, randomExpected);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a browser without WebAssembly gets a message in Chinese, not an empty page', async () => {
      const { page, attempts } = await offlinePage(browser.browser);
      await page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; });
      await page.goto(`file://${HTML}`, { waitUntil: 'load' });
      await page.waitForFunction(() => !document.getElementById('failure').hidden, { timeout: 20000 });
      assert.match(await page.$eval('#failure-lines', (el) => el.textContent), /这个浏览器无法运行本页面的二维码模块/);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('the API makes an address and its PNG and SVG for those who build on the page', async () => {
      const { page } = await openPage(browser.browser, HTML);
      const made = await page.evaluate(() => {
        const address = quorvane.address({ host: 'https://shop.test', keyword: 'AT&T 雨靴', gid: '7', escape: true });
        const code = quorvane.encode(address.content, 'H');
        return { address, png: Array.from(quorvane.png(code, { side: 600, dpi: 300 })), svg: quorvane.svg(code, { width: '30mm' }) };
      });
      assert.equal(made.address.content, 'https://shop.test/search_result.html?search_key=AT%26T%20%E9%9B%A8%E9%9D%B4&gid=7');
      assert.deepEqual(made.address.warnings, []);
      writeFileSync(join(scratch, 'api.png'), Buffer.from(made.png));
      const read = assertBothRead(join(scratch, 'api.png'), made.address.content);
      assert.deepEqual([read.width, read.pixelsPerMetre], [600, Math.round(300 / 0.0254)]);
      writeFileSync(join(scratch, 'api.svg'), made.svg);
      assertBothRead(join(scratch, 'api.svg'), made.address.content, 500);
      await page.close();
    });

    test('keyword, ID, level and Enter make the address code; starter texts are replaced by typing', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      assert.equal(await page.$eval('#starter-note', (el) => el.hidden ? '' : el.textContent),
        '关键词还是示例文字“这里填关键词”，宝贝ID还是示例文字“这里输入宝贝ID”：这个二维码里是这些示例文字。');
      await page.click('#keyword');
      assert.deepEqual(await page.$eval('#keyword', (el) => [el.selectionStart, el.selectionEnd]), [0, 6],
        'the first click selects the starter text');
      await page.keyboard.type('运动鞋 男款');
      await typeInto(page, '#gid', '600123456789');
      await page.select('#level', 'Q');
      await page.keyboard.press('Enter');
      const state = await page.evaluate(() => ({
        keyword: document.getElementById('keyword').value,
        address: document.getElementById('address').textContent,
        starter: document.getElementById('starter-note').hidden,
        warning: document.getElementById('warning-text').textContent,
      }));
      assert.equal(state.keyword, '运动鞋 男款');
      assert.equal(state.address, `${EXAMPLE_PREFIX}运动鞋 男款&gid=600123456789`);
      assert.ok(state.starter, 'no starter-text note once both are typed');
      assert.equal(state.warning, '关键词中的空格可能让手机扫码只搜到空格前面的字。');
      // Another level makes the shown code out of date until Enter.
      assert.equal(await page.$eval('#stale', (el) => el.hidden), true);
      await page.select('#level', 'H');
      assert.equal(await page.$eval('#stale', (el) => el.hidden), false);
      assert.equal(await page.$eval('#copy', (el) => el.disabled), true);
      await page.select('#level', 'Q');
      assert.equal(await page.$eval('#stale', (el) => el.hidden), true);
      const request = [{ name: 'the address typed', text: state.address, level: 'Q' }];
      compareWithCli(await pageSymbols(page, request), request, [cliSymbol(CLI, state.address, 'Q')]);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('the characters that change the address are warned about, each as the window words it', async () => {
      const { page } = await openPage(browser.browser, HTML);
      const cases = [
        ['#keyword', 'AT#T', '关键词中的“#”会让其后的内容连同宝贝ID一起丢失。'],
        ['#keyword', 'A&B', '关键词中的“&”会另起一个参数，关键词到它为止。'],
        ['#keyword', 'C++', '关键词中的“+”会被当成空格。'],
        ['#gid', '100%', '宝贝ID中的“%”会被当成转义的开头。'],
        ['#gid', '12 34', '宝贝ID中的空格可能让手机扫码丢掉空格后面的部分。'],
        ['#gid', '1#2', '宝贝ID中的“#”会让其后的内容丢失。'],
      ];
      for (const [box, text, words] of cases) {
        await page.evaluate(() => { document.getElementById('keyword').value = 'x'; document.getElementById('gid').value = '1'; });
        await page.$eval(box, (el, text) => { el.value = text; el.dispatchEvent(new Event('input')); }, text);
        assert.equal(await page.$eval('#warning-text', (el) => el.textContent), words, text);
        assert.equal(await page.$eval('#warning', (el) => el.hidden), false);
      }
      // Escaping takes the warning away and percent-encodes the texts.
      await page.click('#escape-on');
      await page.click('#make');
      assert.equal(await page.$eval('#warning', (el) => el.hidden), true);
      assert.equal(await page.$eval('#address', (el) => el.textContent), `${EXAMPLE_PREFIX}x&gid=1%232`);
      await page.close();
    });

    test('the shop host is a setting kept in the browser, shown, with the example sentence while unset', async () => {
      const { page } = await openPage(browser.browser, HTML);
      assert.equal(await page.$eval('#example-note', (el) => el.hidden), false);
      assert.match(await page.$eval('#example-note', (el) => el.textContent), /m\.example\.com/);
      await page.click('#open-settings');
      await typeInto(page, '#host', 'shop.test/path');
      assert.equal(await page.$eval('#host-problem', (el) => el.textContent),
        '只填主机名，不要路径、“?”或“#”：搜索页的路径由本工具加上。');
      await page.click('#settings-save');
      assert.equal(await page.$eval('#settings', (el) => el.open), true, 'a refused host keeps the dialog open');
      await page.$eval('#host', (el) => { el.value = ''; });
      await typeInto(page, '#host', 'https://shop.test:8443');
      assert.equal(await page.$eval('#host-problem', (el) => el.hidden), true);
      await page.click('#settings-save');
      assert.equal(await page.$eval('#host-text', (el) => el.textContent), 'https://shop.test:8443');
      assert.equal(await page.$eval('#example-note', (el) => el.hidden), true);
      // Kept across a reload.
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      assert.equal(await page.$eval('#host-text', (el) => el.textContent), 'https://shop.test:8443');
      assert.equal(await page.$eval('#address', (el) => el.textContent),
        'https://shop.test:8443/search_result.html?search_key=这里填关键词&gid=这里输入宝贝ID');
      await page.evaluate(() => localStorage.clear());
      await page.close();
    });

    test('a failure shows the three lines and keeps the texts; too long says the length and the limit', async () => {
      const { page } = await openPage(browser.browser, HTML);
      const long = '码'.repeat(900);
      await page.$eval('#keyword', (el, t) => { el.value = t; el.dispatchEvent(new Event('input')); }, long);
      await page.$eval('#gid', (el) => { el.value = '42'; el.dispatchEvent(new Event('input')); });
      await page.select('#level', 'H');
      await page.click('#make');
      const shown = await page.evaluate(() => ({
        failure: !document.getElementById('failure').hidden,
        lines: document.getElementById('failure-lines').textContent,
        note: document.getElementById('failure-note').textContent,
        keyword: document.getElementById('keyword').value,
        gid: document.getElementById('gid').value,
        stale: !document.getElementById('stale').hidden,
      }));
      assert.ok(shown.failure);
      assert.equal(shown.lines, '异常来源：[编码类]\n方法名称：初始化二维码()\n异常信息：');
      const bytes = Buffer.byteLength(`${EXAMPLE_PREFIX}${long}&gid=42`);
      assert.equal(shown.note, `二维码内容（连同搜索地址）有 ${bytes} 个字节（UTF-8），容错等级 H 时最大的二维码（版本 40）最多能放 1273 个字节（UTF-8）。请缩短关键词或宝贝ID，或选用较低的容错等级。`);
      assert.equal(shown.keyword, long);
      assert.equal(shown.gid, '42');
      assert.ok(shown.stale, 'the earlier code stays, marked out of date');
      // The module keeps working after a report.
      await page.$eval('#keyword', (el) => { el.value = 'ok'; });
      await page.click('#make');
      assert.equal(await page.$eval('#failure', (el) => el.hidden), true);
      await page.close();
    });

    test('codes taken from the page decode to the exact address: PNG, SVG, clipboard, printed label', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      await captureDownloads(page);
      await page.$eval('#keyword', (el) => { el.value = '雨靴 女'; el.dispatchEvent(new Event('input')); });
      await page.$eval('#gid', (el) => { el.value = '600123456789'; el.dispatchEvent(new Event('input')); });
      await page.click('#make');
      const address = `${EXAMPLE_PREFIX}雨靴 女&gid=600123456789`;

      // PNG at pixels, then at millimetres and dpi: 1 bit, the resolution stored.
      await page.$eval('#size', (el) => { el.value = '333'; el.dispatchEvent(new Event('input')); });
      await page.click('#save-png');
      let file = await lastDownload(page);
      assert.equal(file.name, '雨靴_女-600123456789.png', 'named as the window names it');
      writeFileSync(join(scratch, 'px.png'), Buffer.from(file.bytes));
      let read = assertBothRead(join(scratch, 'px.png'), address);
      assert.deepEqual([read.width, read.height, read.bitDepth, read.colourType], [333, 333, 1, 0]);
      assert.equal(zbarimg(join(scratch, 'px.png')), address);

      await page.click('input[name="unit"][value="mm"]');
      await page.$eval('#size', (el) => { el.value = '25'; el.dispatchEvent(new Event('input')); });
      await page.$eval('#dpi', (el) => { el.value = '600'; el.dispatchEvent(new Event('input')); });
      await page.click('#save-png');
      file = await lastDownload(page);
      writeFileSync(join(scratch, 'mm.png'), Buffer.from(file.bytes));
      read = assertBothRead(join(scratch, 'mm.png'), address);
      assert.equal(read.width, Math.round((25 * 600) / 25.4));
      assert.equal(read.pixelsPerMetre, Math.round(600 / 0.0254));
      assert.equal(zbarimg(join(scratch, 'mm.png')), address);

      // SVG in exact millimetres.
      await page.click('#save-svg');
      file = await lastDownload(page);
      writeFileSync(join(scratch, 'code.svg'), Buffer.from(file.bytes));
      read = assertBothRead(join(scratch, 'code.svg'), address, 600);
      assert.deepEqual([read.width, read.widthUnit, read.height, read.heightUnit], [25, 'mm', 25, 'mm']);

      // The clipboard: the picture and the address as text.
      if (name === 'chromium') {
        const session = await page.createCDPSession();
        await session.send('Browser.grantPermissions', {
          permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'],
          browserContextId: page.browserContext().id,
        });
      }
      // What the page hands to the clipboard is kept too: headless Firefox's
      // clipboard holds text only, so there the picture is read from that.
      await page.evaluate(() => {
        const write = navigator.clipboard.write.bind(navigator.clipboard);
        navigator.clipboard.write = (items) => {
          window.__clipboardItems = items;
          return write(items);
        };
      });
      await page.click('#copy');
      await page.waitForFunction(() => /复制/.test(document.getElementById('status').textContent));
      assert.equal(await page.$eval('#status', (el) => el.textContent), '已复制图片和地址。');
      const copied = await page.evaluate(async (readImage) => {
        const bytes = async (item, type) => Array.from(new Uint8Array(await (await item.getType(type)).arrayBuffer()));
        try {
          const items = await navigator.clipboard.read();
          return {
            text: await bytes(items[0], 'text/plain'),
            png: readImage ? await bytes(items[0], 'image/png') : await bytes(window.__clipboardItems[0], 'image/png'),
          };
        } catch (e) {
          return { error: String(e) };
        }
      }, name === 'chromium');
      assert.ok(!copied.error, `the clipboard is read back: ${copied.error}`);
      assert.equal(Buffer.from(copied.text).toString('utf8'), address);
      writeFileSync(join(scratch, 'copied.png'), Buffer.from(copied.png));
      assertBothRead(join(scratch, 'copied.png'), address);
      assert.equal(zbarimg(join(scratch, 'copied.png')), address);

      // The printed label: 30 mm of code, the caption under it.
      await page.evaluate(() => { window.print = () => {}; });
      await page.$eval('#label-mm', (el) => { el.value = '30'; });
      await page.click('#print');
      // Chromium takes the page size from the label's @page; WebDriver BiDi's
      // print has no such choice, so Firefox is given the same size.
      const pdf = await page.pdf(name === 'chromium'
        ? { preferCSSPageSize: true, printBackground: true }
        : { width: '30mm', height: '39mm', printBackground: true, margin: { top: 0, right: 0, bottom: 0, left: 0 } });
      writeFileSync(join(scratch, 'label.pdf'), pdf);
      execFileSync('pdftoppm', ['-r', '600', '-png', '-singlefile', join(scratch, 'label.pdf'), join(scratch, 'label')]);
      assertBothRead(join(scratch, 'label.png'), address);
      assert.equal(zbarimg(join(scratch, 'label.png')), address);
      const text = execFileSync('pdftotext', [join(scratch, 'label.pdf'), '-'], { encoding: 'utf8' });
      assert.match(text, /雨靴 女/);
      assert.match(text, /600123456789/);
      const measured = measureCode(join(scratch, 'label.png'), 600, 30);
      const symbol = await page.evaluate(() => quorvane.encode(document.getElementById('address').textContent, 'L').size);
      const expectedMm = (30 * symbol) / (symbol + 4);
      assert.ok(Math.abs(measured.width - expectedMm) <= 0.1 && Math.abs(measured.height - expectedMm) <= 0.1,
        `the symbol measures ${measured.width.toFixed(3)} x ${measured.height.toFixed(3)} mm, expected ${expectedMm.toFixed(3)}`);
      if (name === 'chromium') {
        // The label's own @page (Firefox's page was the test's, in whole points).
        const info = execFileSync('pdfinfo', [join(scratch, 'label.pdf')], { encoding: 'utf8' });
        const size = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info);
        assert.ok(Math.abs((Number(size[1]) * 25.4) / 72 - 30) <= 0.1, `the page is 30 mm wide: ${info}`);
      }
      assert.deepEqual(attempts, []);
      await page.close();
    });
  });
}

// The extent of the dark modules above the caption of a label rasterised at
// dpi, in millimetres.
function measureCode(file, dpi, sideMm) {
  const png = PNG.sync.read(readFileSync(file));
  const rows = Math.min(png.height, Math.floor((sideMm * dpi) / 25.4));
  let left = png.width, right = -1, top = rows, bottom = -1;
  for (let y = 0; y < rows; y++) {
    for (let x = 0; x < png.width; x++) {
      const i = (y * png.width + x) * 4;
      if (png.data[i] < 128 && png.data[i + 1] < 128 && png.data[i + 2] < 128) {
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
  }
  return { width: ((right - left + 1) * 25.4) / dpi, height: ((bottom - top + 1) * 25.4) / dpi };
}
