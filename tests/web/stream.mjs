// The page's batch streamed: the ZIP leaves the worker as its files are
// made, to disk where the browser lets the page write (a save picker stands
// in for the seller's dialog) or held in memory up to a bound; more than
// 65,535 entries get the ZIP64 end record; a list that repeats its rows
// into the hundreds of thousands says so in the preview.
//   node --test tests/web/stream.mjs   (after scripts/web)
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { strToU8, zipSync } from 'fflate';

import { launch, openPage } from './browsers.mjs';
import { BROWSER_NAMES as BROWSERS, CLI, HTML } from './paths.mjs';

const scratch = mkdtempSync(join(tmpdir(), 'quorvane-web-stream-'));
after(() => rmSync(scratch, { recursive: true, force: true }));

const HOST = 'shop.example.com';
const SMALL = { host: HOST, format: 'png', size: { unit: 'px', value: 60, dpi: 96 } };
const shortList = (n) => ['keyword,gid', ...Array.from({ length: n }, (_, i) => `k${i},${i + 1}`)].join('\n') + '\n';

// The ZIP the page made, as bytes: base64 across, not a list of numbers.
async function batchZip(page, text, name) {
  const r = await page.evaluate(async (text, name, options) => {
    const out = await quorvane.batch(new TextEncoder().encode(text), { name, ...options });
    if (!out.zip) return out;
    const url = await new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.readAsDataURL(new Blob([out.zip]));
    });
    return { zip: String(url).replace(/^data:[^,]*,/, ''), summary: out.summary };
  }, text, name, SMALL);
  return r.zip ? { zip: Buffer.from(r.zip, 'base64'), summary: r.summary } : r;
}

// unzip -l's names, in the ZIP's order, and what it says of the archive.
function unzipList(zip, name) {
  const file = join(scratch, name);
  writeFileSync(file, zip);
  const out = spawnSync('unzip', ['-l', file], { encoding: 'utf8', maxBuffer: 1 << 28 });
  assert.equal(out.status, 0, out.stderr + out.stdout.slice(-2000));
  assert.equal(out.stderr, '');
  const names = out.stdout.split('\n').map((l) => l.match(/^\s*\d+\s+\S+\s+\S+\s+(\S.*)$/)?.[1]).filter(Boolean);
  return names;
}

// The CLI's index.csv for the same list and options.
function cliIndex(text, name) {
  writeFileSync(join(scratch, name), text);
  const out = join(scratch, `${name}-cli`);
  const r = spawnSync(CLI, ['--batch', join(scratch, name), '--out-dir', out, '--host', HOST, '--format', 'png', '--size', '60x60',
    '--dpi', '96'], { encoding: 'utf8' });
  assert.equal(r.status, 0, r.stderr);
  return readFileSync(join(out, 'index.csv'));
}

// A stand-in for Chromium's save dialog: a file whose writes are kept, with
// what happened to it (closed, aborted, removed).
async function fakeSaveDialog(page) {
  await page.evaluate(() => {
    window.__saved = { pieces: [], bytes: 0, closed: false, aborted: false, removed: false, keep: true };
    window.showSaveFilePicker = async ({ suggestedName }) => {
      window.__saved.name = suggestedName;
      return {
        remove: async () => { window.__saved.removed = true; },
        createWritable: async () => ({
          write: async (bytes) => {
            window.__saved.bytes += bytes.length;
            if (window.__saved.keep) window.__saved.pieces.push(new Uint8Array(bytes));
          },
          close: async () => { window.__saved.closed = true; },
          abort: async () => { window.__saved.aborted = true; },
        }),
      };
    };
  });
}

for (const browserName of BROWSERS) {
  describe(browserName, () => {
    let browser;
    before(async () => { browser = await launch(browserName); });
    after(async () => { await browser?.close(); });

    test('a ZIP of more than 65,535 entries has the ZIP64 end record and lists every file in order, index.csv as the CLI\'s',
      { skip: browserName !== 'chromium' && 'Chromium proves the 65,536+ entries; the others share its worker' }, async () => {
        const { page, errors } = await openPage(browser.browser, HTML);
        const n = 70000;
        const text = shortList(n);
        const { zip, summary } = await batchZip(page, text, 'many.csv');
        assert.equal(summary.made, n);
        // The ZIP64 end record and its locator, then the end record counting 0xFFFF.
        const end = zip.length - 22;
        assert.equal(zip.readUInt32LE(end), 0x06054b50);
        assert.equal(zip.readUInt16LE(end + 10), 0xffff);
        assert.equal(zip.readUInt32LE(end - 20), 0x07064b50);
        assert.equal(zip.readUInt32LE(end - 76), 0x06064b50);
        assert.equal(Number(zip.readBigUInt64LE(end - 76 + 32)), n + 1);
        const names = unzipList(zip, 'many.zip');
        assert.equal(names.length, n + 1);
        assert.equal(names.at(-1), 'index.csv');
        assert.equal(new Set(names).size, n + 1);
        assert.deepEqual(errors, []);
        await page.close();
      });

    test('a streamed ZIP holds the CLI\'s index.csv byte for byte and every file in the list\'s order', async () => {
      const { page, errors } = await openPage(browser.browser, HTML);
      const text = shortList(3000);
      const { zip } = await batchZip(page, text, 'order.csv');
      const names = unzipList(zip, 'order.zip');
      assert.equal(names.length, 3001);
      const index = cliIndex(text, 'order.csv');
      const files = (await import('fflate')).unzipSync(new Uint8Array(zip));
      assert.deepEqual(Buffer.from(files['index.csv']), index);
      // index.csv's file column, in order, is the ZIP's order.
      const listed = index.toString('utf8').replace(/^\uFEFF/, '').split(/\r?\n/).slice(1).filter(Boolean)
        .map((l) => l.split(',').find((f) => /\.png$/.test(f)));
      assert.deepEqual(names.slice(0, -1), listed);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('without a way to disk, a ZIP past the memory bound stops with the row and advice, and nothing is downloaded', async () => {
      const { page, errors } = await openPage(browser.browser, HTML);
      await page.evaluate(() => {
        window.showSaveFilePicker = undefined;
        globalThis.quorvaneZipInMemoryMost = 2 * 1024 * 1024;
        window.__downloads = 0;
        HTMLAnchorElement.prototype.click = () => { window.__downloads++; };
      });
      await page.evaluate((text) => quorvane.batchPanel.chooseList(new TextEncoder().encode(text), 'big.csv'), shortList(20000));
      await page.click('#batch-make');
      await page.waitForFunction(() => /ZIP 已超过/.test(document.getElementById('batch-summary').textContent), { timeout: 120000 });
      const said = await page.$eval('#batch-summary', (el) => el.textContent);
      const row = Number(said.match(/做到第 (\d+) 行就停止了/)?.[1]);
      assert.ok(row > 1000 && row < 20000, said);
      assert.equal(said, `ZIP 已超过 2 MB：这个浏览器只能把它放在内存中，所以做到第 ${row} 行就停止了，没有生成 ZIP。` +
        '请用桌面版（窗口或 quorvane-cli）制作，或把清单分成较小的几份；在 Chrome 或 Edge 中打开本页可以直接写入磁盘。');
      assert.equal(await page.evaluate(() => window.__downloads), 0);
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('a list whose rows repeat into the hundreds of thousands says how many codes it will make before anything starts', async () => {
      const { page, errors } = await openPage(browser.browser, HTML);
      const cell = (t) => `<table:table-cell office:value-type="string"><text:p>${t}</text:p></table:table-cell>`;
      const content = '<?xml version="1.0" encoding="UTF-8"?><office:document-content ' +
        'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" ' +
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.3"><office:body><office:spreadsheet>' +
        `<table:table table:name="商品"><table:table-row>${cell('关键词')}${cell('宝贝ID')}</table:table-row>` +
        `<table:table-row table:number-rows-repeated="150000">${cell('雨靴')}${cell('600123456789')}</table:table-row>` +
        '</table:table></office:spreadsheet></office:body></office:document-content>';
      const ods = zipSync({ mimetype: [strToU8('application/vnd.oasis.opendocument.spreadsheet'), { level: 0 }],
        'META-INF/manifest.xml': strToU8('<?xml version="1.0" encoding="UTF-8"?><manifest:manifest ' +
          'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"/>'), 'content.xml': strToU8(content) });
      assert.ok(ods.length < 2000);
      await page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'repeat.ods'), Array.from(ods));
      const status = await page.$eval('#list-status', (el) => el.textContent);
      assert.match(status, /共 150000 行/);
      assert.match(status, /这份清单共 150000 行（表格中重复的行也算在内），将生成 150000 个二维码，需要较长时间。/);
      assert.equal(await page.$eval('#list-status', (el) => el.className), 'note warn');
      assert.equal(await page.$eval('#batch-progress-text', (el) => el.textContent), '');
      assert.deepEqual(errors, []);
      await page.close();
    });

    test('where the page may write to disk, the ZIP goes there whole; Cancel leaves no file', {
      skip: browserName !== 'chromium' && 'the File System Access API is Chromium\'s',
    }, async () => {
      const { page, errors } = await openPage(browser.browser, HTML);
      assert.equal(await page.evaluate(() => typeof window.showSaveFilePicker), 'function', 'Chromium offers it from file://');
      await fakeSaveDialog(page);
      await page.evaluate((text) => quorvane.batchPanel.chooseList(new TextEncoder().encode(text), 'disk.csv'), shortList(2000));
      await page.click('#batch-make');
      await page.waitForFunction(() => window.__saved.closed, { timeout: 60000 });
      assert.match(await page.$eval('#batch-summary', (el) => el.textContent),
        /^已生成 2000 个二维码，打包在 disk\.zip（已保存到所选的位置）。/);
      const zip = Buffer.from(await page.evaluate(async () => {
        const blob = new Blob(window.__saved.pieces);
        const url = await new Promise((resolve) => {
          const r = new FileReader();
          r.onload = () => resolve(r.result);
          r.readAsDataURL(blob);
        });
        return String(url).replace(/^data:[^,]*,/, '');
      }), 'base64');
      assert.equal(unzipList(zip, 'disk.zip').length, 2001);
      assert.deepEqual(await page.evaluate(() => [window.__saved.name, window.__saved.aborted, window.__saved.removed]),
        ['disk.zip', false, false]);

      // Cancelled midway: the file is dropped, not left half written.
      await fakeSaveDialog(page);
      await page.evaluate((text) => quorvane.batchPanel.chooseList(new TextEncoder().encode(text), 'long.csv'), shortList(40000));
      await page.click('#batch-make');
      await page.waitForFunction(() => window.__saved.bytes > 0, { timeout: 60000 });
      await page.click('#batch-cancel');
      await page.waitForFunction(() => document.getElementById('batch-progress-text').textContent === '已取消，没有生成 ZIP。');
      await page.waitForFunction(() => window.__saved.removed, { timeout: 10000 });
      assert.deepEqual(await page.evaluate(() => [window.__saved.closed, window.__saved.aborted]), [false, true]);
      assert.equal(await page.evaluate(() => quorvane.encode('after', 'M').ok), true);
      assert.deepEqual(errors, []);
      await page.close();
    });
  });
}
