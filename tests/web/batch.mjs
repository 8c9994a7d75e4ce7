// The browser edition's batches: the same item list, in every form a seller
// exports it, gives in the page (file://, network blocked, both browsers)
// the ZIP that quorvane-cli --batch makes as a folder: the same file names,
// the same index.csv, codes that decode to the same addresses; the same
// refusals; label sheets printed at exact millimetres; Cancel that leaves
// the page usable.
//   node --test tests/web/batch.mjs   (scripts/test's web stage builds first)
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { unzipSync } from 'fflate';
import { PNG } from 'pngjs';

import { launch, openPage } from './browsers.mjs';
import { BIN, BROWSER_NAMES as BROWSERS, CLI, HTML, READ, ROOT } from './paths.mjs';

const HOST = 'https://shop.test';
const SIZE = 300;
const BIG_LIST = '大清单.csv 大于 256 MB，超过本工具一次能读的清单大小；请把它分成几个较小的清单';

for (const needed of [HTML, CLI, READ]) {
  if (!existsSync(needed)) throw new Error(`${needed} is missing: run scripts/web and build quorvane-cli and quorvane_web_read`);
}

const scratch = mkdtempSync(join(tmpdir(), 'quorvane-web-batch-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));

// 50 rows as a shop's list has them: Chinese and mixed keywords, IDs with
// spaces around them, a level and a caption on some, characters that
// change an address, and two rows that cannot be used (no keyword, no ID).
function listRows() {
  const words = ['运动鞋 男款', '雨靴 女', 'AT&T 手机壳', '🔥爆款 T恤', '100% 纯棉', 'ｶﾀｶﾅ 杯子', 'café au lait', '儿童书包'];
  const rows = [['关键词', '宝贝ID', '价格', '容错等级', '备注']];
  for (let i = 1; i <= 50; i++) {
    const keyword = i === 17 ? '' : `${words[i % words.length]} ${i}`;
    const gid = i === 33 ? '' : i % 7 === 0 ? ` 6001234${String(i).padStart(5, '0')} ` : `6001234${String(i).padStart(5, '0')}`;
    const level = ['', 'M', 'Q', 'H'][i % 4];
    const caption = i % 5 === 0 ? `标签 ${i}` : '';
    rows.push([keyword, gid, `${(i * 1.5).toFixed(2)}`, level, caption]);
  }
  return rows;
}

const csvField = (f) => (/[",\r\n]/.test(f) ? `"${f.replace(/"/g, '""')}"` : f);
const csvText = (rows, eol) => rows.map((r) => r.map(csvField).join(',')).join(eol) + eol;

// The list as UTF-8, UTF-8 with BOM and CRLF, GB18030 and XLSX.
function writeLists() {
  const rows = listRows();
  const lists = {};
  const put = (name, bytes) => {
    writeFileSync(join(scratch, name), bytes);
    lists[name] = bytes;
  };
  put('items.csv', Buffer.from(csvText(rows, '\n'), 'utf8'));
  put('items-bom.csv', Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(csvText(rows, '\r\n'), 'utf8')]));
  // GB18030 has the emoji and the half-width kana too (four-byte codes).
  put('items-gb18030.csv', execFileSync('iconv', ['-f', 'UTF-8', '-t', 'GB18030', join(scratch, 'items.csv')]));
  execFileSync('/usr/bin/python3', [join(ROOT, 'tests/items/make_workbook.py'), join(scratch, 'items.csv'), join(scratch, 'items.xlsx')]);
  lists['items.xlsx'] = readFileSync(join(scratch, 'items.xlsx'));
  return lists;
}

function runCli(args, cwd = scratch) {
  const r = spawnSync(CLI, args, { cwd, env: { ...process.env, LANG: 'zh_CN.UTF-8', LC_ALL: 'zh_CN.UTF-8' } });
  return { status: r.status, stdout: r.stdout.toString('utf8'), stderr: r.stderr.toString('utf8') };
}

// quorvane-cli --batch's folder: { files: { name: bytes } }.
function cliBatch(list, out, format = 'png') {
  const host = list === 'one.csv' ? [] : ['--host', HOST];
  const r = runCli(['--batch', list, '--out-dir', out, ...host, '--format', format, '--size', `${SIZE}x${SIZE}`, '--dpi', '300']);
  const files = {};
  for (const name of readdirSync(join(scratch, out))) files[name] = readFileSync(join(scratch, out, name));
  return { ...r, files };
}

function decode(bytes, name) {
  const file = join(scratch, name);
  writeFileSync(file, bytes);
  const out = JSON.parse(execFileSync(READ, [file], { encoding: 'utf8' }));
  const text = (hexes) => hexes.map((h) => Buffer.from(h, 'hex').toString('utf8'));
  return { zbar: text(out.zbar), zxing: text(out.zxing) };
}

// index.csv's records (its fields never hold line breaks here).
function indexRecords(bytes) {
  const text = Buffer.from(bytes).toString('utf8').replace(/^\uFEFF/, '');
  return text.split(/\r?\n/).filter((l) => l !== '').map((l) => l.match(/("([^"]|"")*"|[^,]*)(,|$)/g)
    .filter((f) => f !== '').map((f) => f.replace(/,$/, '').replace(/^"(.*)"$/s, '$1').replace(/""/g, '"')));
}

async function pageBatch(page, bytes, name, options = {}) {
  const r = await page.evaluate(async (bytes, name, options) => {
    const out = await quorvane.batch(new Uint8Array(bytes), { name, ...options });
    return out.zip ? { zip: Array.from(out.zip), summary: out.summary } : out;
  }, Array.from(bytes), name, { host: HOST, format: 'png', size: { unit: 'px', value: SIZE, dpi: 300 }, ...options });
  return r.zip ? { files: unzipSync(new Uint8Array(r.zip)), summary: r.summary } : r;
}

// The page's A4 3x8 label sheet of a list, laid out for printing (without
// the print dialog); with a browser name, also printed to a PDF and its bytes returned.
async function pageSheet(page, bytes, name, browserName = '') {
  await page.evaluate(() => { globalThis.quorvaneNoPrintDialog = true; });
  await page.evaluate((b, n) => quorvane.batchPanel.chooseList(new Uint8Array(b), n), Array.from(bytes), name);
  await page.evaluate(() => {
    document.querySelector('input[name="batch-output"][value="sheet"]').click();
    document.getElementById('sheet-template').value = 'a4-3x8';
  });
  await page.evaluate(() => quorvane.batchPanel.makeSheet());
  if (!browserName) return null;
  return page.pdf(browserName === 'chromium'
    ? { preferCSSPageSize: true, printBackground: true }
    : { width: '210mm', height: '297mm', printBackground: true, margin: { top: 0, right: 0, bottom: 0, left: 0 } });
}

let lists;
let expected;  // the CLI's folder of items.csv
const cliRuns = {};  // the CLI's run of each list
before(() => {
  lists = writeLists();
  expected = cliBatch('items.csv', 'cli-out');
  cliRuns['items.csv'] = expected;
  // Two rows cannot be used: the CLI says so and ends with 1.
  assert.equal(expected.status, 1, expected.stderr);
  assert.match(expected.stderr, /已生成 48 个二维码，保存在 cli-out；2 行未生成/);
  for (const name of Object.keys(lists).filter((n) => n !== 'items.csv')) {
    const other = cliBatch(name, `cli-${name}`);
    cliRuns[name] = other;
    assert.deepEqual(Object.keys(other.files).sort(), Object.keys(expected.files).sort(), `the CLI names ${name}'s files alike`);
    assert.deepEqual(indexRecords(other.files['index.csv']), indexRecords(expected.files['index.csv']), `the CLI indexes ${name} alike`);
  }
});

// One list with what sellers' lists hold (address-changing characters,
// spaces, an emoji, a damaged ID, an ID with letters, a title too long)
// through every front end: quorvane-cli, the window (offscreen, through
// app_tests) and the page in each browser must give the same files byte
// for byte and name the same rows.
const ONE_LIST = [
  ['关键词', '宝贝ID'],
  ['AT&T 手机壳', '600100000001'],
  ['C++ 入门', '600100000002'],
  ['100% 纯棉 T恤', '600100000003'],
  ['爆款#新品', '600100000004'],
  ['🔥 雨靴 女', ' 600100000005 '],
  ['运动鞋', '6.001E+11'],
  ['x'.repeat(3000), '600100000007'],
  ['儿童书包', 'ABC-123'],
];
const APP_TESTS = join(BIN, 'app_tests');
const oneList = {};  // format -> { cli, window: { files, summary } }
// The rows named by a summary's lines: "第 6 行", "第 6、7 行", "第 2-5 行".
function rowsNamed(lines) {
  const rows = new Set();
  for (const line of lines) {
    // Not the line in the file or the sheet that follows a row: "（文件第 7 行）".
    for (const [, list] of line.matchAll(/(?<![件表])第 ([\d、, -]+) 行/g)) {
      for (const part of list.split(/[、,]\s*/)) {
        const [a, b = a] = part.split('-').map(Number);
        for (let r = a; r <= b; r++) rows.add(r);
      }
    }
  }
  return [...rows].sort((x, y) => x - y);
}
before(() => {
  writeFileSync(join(scratch, 'one.csv'), csvText(ONE_LIST, '\n'));
  for (const format of ['png', 'svg']) {
    const cli = cliBatch('one.csv', `one-cli-${format}`, format);
    assert.equal(cli.status, 1, cli.stderr);
    const out = join(scratch, `one-window-${format}`);
    const run = spawnSync(APP_TESTS, ['--gtest_filter=*OneListThroughEveryFrontEnd'], {
      env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', QUORVANE_ONE_LIST: join(scratch, 'one.csv'), QUORVANE_ONE_LIST_OUT: out,
        QUORVANE_ONE_LIST_FORMAT: format, QUORVANE_ONE_LIST_SIZE: String(SIZE), QUORVANE_ONE_LIST_DPI: '300' } });
    assert.equal(run.status, 0, `the window's batch: ${run.stdout}${run.stderr}`);
    const files = {};
    for (const name of readdirSync(out)) files[name] = readFileSync(join(out, name));
    oneList[format] = { cli, window: { files, summary: readFileSync(`${out}.txt`, 'utf8').split('\n') } };
  }
});

for (const browserName of BROWSERS) {
  describe(browserName, () => {
    let browser;
    before(async () => { browser = await launch(browserName); });
    after(async () => { await browser?.close(); });

    test('every form of the list gives the CLI\'s file names, index.csv and codes', async () => {
      const { page, attempts, errors } = await openPage(browser.browser, HTML);
      const cliRecords = indexRecords(expected.files['index.csv']);
      const addresses = new Map(cliRecords.slice(1).map((r) => [r[1], r[5]]));
      let firstPngs = null;
      for (const [name, bytes] of Object.entries(lists)) {
        const got = await pageBatch(page, bytes, name);
        assert.ok(got.files, `${name}: ${got.refused}`);
        assert.deepEqual(Object.keys(got.files).sort(), Object.keys(expected.files).sort(), `${name}: the files`);
        assert.deepEqual(indexRecords(got.files['index.csv']), cliRecords, `${name}: index.csv`);
        assert.deepEqual([got.summary.rows, got.summary.made], [50, 48], `${name}: rows and files`);
        // The summary says what the CLI says, the same rows for the same findings.
        assert.ok(got.summary.lines.some((l) => l.startsWith('第 17 行')) && got.summary.lines.some((l) => l.startsWith('第 33 行')),
          `${name}: the failed rows: ${got.summary.lines}`);
        for (const line of got.summary.lines) assert.ok(cliRuns[name].stderr.includes(line), `${name}: "${line}" as the CLI says it`);
        // The files themselves, index.csv with its byte-order mark included.
        for (const file of Object.keys(expected.files)) {
          assert.deepEqual(Buffer.from(got.files[file]), expected.files[file], `${name}: ${file} byte for byte`);
        }
        const pngs = Object.keys(got.files).filter((f) => f.endsWith('.png'));
        if (firstPngs === null) {
          // Decoded once: the other forms must give the same pictures.
          for (const file of pngs) {
            const read = decode(got.files[file], `page-${file}`);
            assert.deepEqual(read.zbar, [addresses.get(file)], `zbar read ${file}`);
            assert.deepEqual(read.zxing, [addresses.get(file)], `zxing-cpp read ${file}`);
            const cli = decode(expected.files[file], `cli-${file}`);
            assert.deepEqual(cli.zxing, read.zxing, `the CLI's ${file} holds the same`);
          }
          firstPngs = got.files;
        } else {
          for (const file of pngs) assert.deepEqual(got.files[file], firstPngs[file], `${name}: ${file} as from items.csv`);
        }
      }
      assert.deepEqual(errors, []);
      assert.deepEqual(attempts, [], 'no request left the computer');
      await page.close();
    });

    test('one list gives the same PNG and SVG files, index.csv and failed rows as quorvane-cli and the window', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const bytes = readFileSync(join(scratch, 'one.csv'));
      for (const format of ['png', 'svg']) {
        const { cli, window } = oneList[format];
        const got = await pageBatch(page, bytes, 'one.csv', { host: '', format });
        assert.ok(got.files, got.refused);
        assert.deepEqual(Object.keys(got.files).sort(), Object.keys(cli.files).sort(), `${format}: the files`);
        assert.deepEqual(Object.keys(window.files).sort(), Object.keys(cli.files).sort(), `${format}: the window's files`);
        for (const file of Object.keys(cli.files)) {
          assert.deepEqual(Buffer.from(got.files[file]), cli.files[file], `${format}: the page's ${file} is the CLI's`);
          assert.deepEqual(window.files[file], cli.files[file], `${format}: the window's ${file} is the CLI's`);
        }
        assert.deepEqual([...cli.files['index.csv'].subarray(0, 3)], [0xef, 0xbb, 0xbf], 'index.csv starts with its byte-order mark');
        // Rows 6 (the damaged ID) and 7 (too long, with its length and limit)
        // fail; rows 1-5 change the address; row 8's ID has letters.
        assert.deepEqual(rowsNamed(got.summary.lines.filter((l) => l.startsWith('第 '))), [6, 7]);
        assert.ok(got.summary.lines.some((l) => /3\d{3} 个字节.*最多能放 2953/.test(l) || /2953/.test(l)),
          `the too-long row's length and limit: ${got.summary.lines.join(' / ')}`);
        for (const line of got.summary.lines) assert.ok(cli.stderr.includes(line), `${format}: "${line}" as the CLI says it`);
        assert.deepEqual(rowsNamed(window.summary.filter((l) => l.startsWith('第 '))), [6, 7],
          `the window names the same failed rows: ${window.summary.join(' / ')}`);
        // The same rows for the same findings: the window's lines about an
        // ID or a character are the page's and the CLI's.
        for (const line of window.summary.filter((l) => /不全是数字|“[#&+%]”/.test(l))) {
          assert.ok(got.summary.lines.includes(line), `the page says the window's "${line}"`);
        }
        for (const row of [8]) assert.ok(got.summary.lines.some((l) => l.includes('不全是数字') && rowsNamed([l]).includes(row)));
      }
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('one list gives the label sheet quorvane-cli prints: the same codes in order, the same captions', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const cli = runCli(['--batch', 'one.csv', '--sheet', 'a4-3x8', '--caption', 'both', '-o', `one-${browserName}.pdf`]);
      assert.equal(cli.status, 1, cli.stderr);
      const pdf = await pageSheet(page, readFileSync(join(scratch, 'one.csv')), 'one.csv', browserName);
      writeFileSync(join(scratch, `one-page-${browserName}.pdf`), pdf);
      // Each sheet's labels decoded in order, and its text's item IDs in order.
      const read = (file, tag) => {
        const dpi = 300;
        execFileSync('pdftoppm', ['-r', String(dpi), '-png', '-f', '1', '-l', '1', join(scratch, file), join(scratch, tag)]);
        const picture = PNG.sync.read(readFileSync(join(scratch, readdirSync(scratch).find((f) => f.startsWith(`${tag}-`) && f.endsWith('.png')))));
        const codes = [];
        for (let place = 0; place < 6; place++) {
          const crop = cut(picture, dpi, (place % 3) * 70, 0.5 + Math.floor(place / 3) * 37, 70, 37);
          codes.push(decode(PNG.sync.write(crop), `${tag}-label-${place}.png`).zxing[0]);
        }
        const text = execFileSync('pdftotext', ['-f', '1', '-l', '1', join(scratch, file), '-'], { encoding: 'utf8' });
        return { codes, ids: text.match(/\d{12}|ABC-123/g) };
      };
      const mine = read(`one-page-${browserName}.pdf`, `one-page-${browserName}`);
      const theirs = read(`one-${browserName}.pdf`, `one-cli-${browserName}`);
      assert.deepEqual(mine.codes, theirs.codes, 'the same codes in the same places');
      assert.equal(mine.codes.filter(Boolean).length, 6, 'six labels: the rows that can be made');
      // Text layers list a page's lines in their own order.
      assert.deepEqual(mine.ids.sort(), theirs.ids.sort(), 'the captions carry the same item IDs under the keywords');
      assert.deepEqual(mine.ids, ['600100000001', '600100000002', '600100000003', '600100000004', '600100000005', 'ABC-123']);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a list\'s copies column: index.csv is the CLI\'s byte for byte, the sheet holds every copy', async () => {
      const copies = [['关键词', '宝贝ID', '份数'], ['雨靴', '600100000001', '3'], ['书包', '600100000002', ''], ['水杯', '600100000003', '2']];
      const bytes = Buffer.from(csvText(copies, '\n'), 'utf8');
      writeFileSync(join(scratch, 'copies.csv'), bytes);
      const cli = cliBatch('copies.csv', `copies-cli-${browserName}`);
      assert.equal(cli.status, 0, cli.stderr);
      const { page, attempts } = await openPage(browser.browser, HTML);
      const got = await pageBatch(page, bytes, 'copies.csv');
      assert.ok(got.files, got.refused);
      assert.deepEqual(Buffer.from(got.files['index.csv']), cli.files['index.csv']);
      assert.deepEqual(indexRecords(cli.files['index.csv']).map((r) => r[7]), ['copies', '3', '1', '2']);
      await pageSheet(page, bytes, 'copies.csv');
      // Each row's labels together, in the rows' order, as quorvane-cli --sheet puts them.
      const labels = await page.$$eval('#label-sheet .sheet-code', (codes) => codes.map((c) => c.getAttribute('data-row')));
      assert.deepEqual(labels, ['1', '1', '1', '2', '3', '3']);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a list that cannot be read is refused with the CLI\'s words; an .xls with advice', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const xlsx = lists['items.xlsx'];
      const cases = [
        ['cut.xlsx', xlsx.subarray(0, Math.floor(xlsx.length / 2))],
        ['nogid.csv', Buffer.from('关键词,价格\n雨靴,12\n', 'utf8')],
        ['picture.csv', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 13])],
      ];
      for (const [name, bytes] of cases) {
        writeFileSync(join(scratch, name), bytes);
        const cli = runCli(['--batch', name, '--out-dir', `out-${name}`, '--host', HOST]);
        assert.notEqual(cli.status, 0, `the CLI refuses ${name}`);
        const got = await pageBatch(page, bytes, name);
        assert.ok(got.refused, `${name} is refused`);
        // The same words, but for the advice: the page has a column chooser, not the CLI's options.
        const [reason] = got.refused.split('；请在“指定列”');
        assert.ok(cli.stderr.includes(reason), `${name}: the page says "${got.refused}", the CLI "${cli.stderr}"`);
        assert.doesNotMatch(got.refused, /--/, `${name}: no command-line option in the page`);
      }
      // A list past the reader's bound is refused before it is read.
      const big = await page.evaluate(async () => {
        let read = false;
        await quorvane.batchPanel.chooseList({ name: '大清单.csv', size: 300 * 2 ** 20, arrayBuffer: async () => { read = true; } });
        return { read, status: document.getElementById('list-status').textContent, ready: !document.getElementById('batch-make').disabled };
      });
      assert.deepEqual(big, { read: false, ready: false, status: BIG_LIST });
      // The browser has no .xls reader: such a list is refused, saying what to do.
      const xls = Buffer.from('d0cf11e0a1b11ae1' + '00'.repeat(504), 'hex');
      const got = await pageBatch(page, xls, '商品.xls');
      assert.equal(got.refused, '商品.xls 是 Excel 97-2003 工作簿（.xls），这里读不了；请在 Excel 或 WPS 里把它另存为 .xlsx 或 .csv 再打开');
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('淘宝助理\'s export (a version line, an English and a Chinese header) gives its codes', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const items = [['雨靴 男款', '600123456789'], ['儿童雨衣', '600123456790']];
      const lines = ['version 1.00', 'title\tcid\tprice\tnum_id\tsubtitle', '宝贝名称\t宝贝类目\t宝贝价格\t数字ID\t宝贝卖点',
        ...items.map(([k, g]) => `${k}\t50012345\t39.00\t${g}\t包邮`)];
      // Saved again as .xlsx, as a seller does in Excel or WPS.
      writeFileSync(join(scratch, 'assistant.csv'), lines.map((l) => l.split('\t').map(csvField).join(',')).join('\n') + '\n');
      execFileSync('/usr/bin/python3', [join(ROOT, 'tests/items/make_workbook.py'), '--plain', join(scratch, 'assistant.csv'),
        join(scratch, 'assistant.xlsx')]);
      const forms = {
        'assistant.csv': Buffer.from(`\uFEFF${lines.join('\r\n')}\r\n`, 'utf16le'),
        'assistant-lf.csv': Buffer.from(`\uFEFF${lines.join('\n')}\n`, 'utf16le'),
        'assistant.xlsx': readFileSync(join(scratch, 'assistant.xlsx')),
      };
      for (const [name, bytes] of Object.entries(forms)) {
        const got = await pageBatch(page, bytes, name);
        assert.ok(got.files, `${name}: ${got.refused}`);
        const records = indexRecords(got.files['index.csv']).slice(1);
        assert.deepEqual(records.map((r) => [r[2], r[3]]), items, name);
        assert.deepEqual(records.map((r) => r[5]), items.map(([k, g]) => `${HOST}/search_result.html?search_key=${k}&gid=${g}`), name);
      }
      // The preview says which lines were no items.
      await page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'assistant.csv'), Array.from(forms['assistant.csv']));
      const status = await page.$eval('#list-status', (s) => s.textContent);
      assert.ok(status.includes('跳过了表头上面的版本行“version 1.00”'), status);
      assert.ok(status.includes('表头下面的第二行表头（宝贝名称、数字ID）不是宝贝，已跳过'), status);
      assert.equal(await page.$$eval('#list-rows tr', (rows) => rows.length), 1 + items.length);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('the preview reads the whole list, marks the rows whose address would change and offers escaping', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      await page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'items.csv'), Array.from(lists['items.csv']));
      const state = () => page.evaluate(() => ({
        status: document.getElementById('list-status').textContent,
        rows: [...document.querySelectorAll('#list-rows tr')].map((tr) => [...tr.children].map((c) => c.textContent)),
        escape: document.getElementById('list-escape').hidden ? '' : document.getElementById('list-escape-text').textContent,
        ready: !document.getElementById('batch-make').disabled,
      }));
      let shown = await state();
      assert.match(shown.status, /^已读取 CSV 文本，共 50 行。关键词：A 列（关键词），宝贝ID：B 列（宝贝ID），容错等级：D 列（容错等级），标签文字：E 列（备注）/);
      // Every keyword has a space: every row is listed, the two that fail with their faults.
      assert.equal(shown.rows.length, 51, 'a header and every row');
      assert.deepEqual(shown.rows[1], ['1', '雨靴 女 1', '600123400001', '关键词中的空格可能让手机扫码只搜到空格前面的字。']);
      assert.match(shown.rows[2][3], /关键词中的“&”会另起一个参数，关键词到它为止。/, 'AT&T loses its T');
      assert.match(shown.rows[17][3], /^A 列（关键词）是空的/);
      assert.match(shown.escape, /^48 行的关键词或宝贝ID中有会改变商店地址的字符/);
      assert.ok(shown.ready);
      // One click escapes this batch: the rows read as typed, only the faults are left.
      await page.click('#list-escape-on');
      // The preview is read again: until it is shown, the table is empty and 生成 is off.
      await page.waitForFunction(() => document.getElementById('list-escape').hidden && !document.getElementById('batch-make').disabled &&
        document.querySelectorAll('#list-rows tr').length < 51);
      shown = await state();
      assert.equal(shown.rows.length, 13, 'a header, the first ten rows and the two that fail');
      assert.deepEqual(shown.rows[1], ['1', '雨靴 女 1', '600123400001', '可以生成']);
      assert.deepEqual(shown.rows[7], ['7', '儿童书包 7', '600123400007', '可以生成'], 'the ID without the spaces around it');
      assert.deepEqual(shown.rows.slice(11).map((r) => r[0]), ['17', '33']);
      assert.deepEqual(await page.evaluate(() => JSON.parse(localStorage.getItem('quorvane.settings') ?? '{}').escape ?? false), false,
        'the settings stay as they were');
      // A row's problem beside its number, the row not named again.
      await page.evaluate(() => quorvane.batchPanel.chooseList(new TextEncoder().encode('关键词,宝贝ID\n雨靴,\n'), 'one.csv'));
      assert.deepEqual(await page.$$eval('#list-rows tr:nth-child(2) td', (cells) => cells.map((c) => c.textContent)),
        ['1', '雨靴', '', 'B 列（宝贝ID）是空的；每行都要有关键词和宝贝ID']);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a list whose ID header is unknown is made after choosing the column, and the choice is remembered', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const list = Buffer.from('商品标题,商品编码,价格\n雨靴 女,600123456789,12\n运动鞋,600123456790,30\n', 'utf8');
      await page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'shop.csv'), Array.from(list));
      const offered = await page.evaluate(() => ({
        status: document.getElementById('list-status').textContent,
        chooser: !document.getElementById('list-columns').hidden,
        columns: [...document.getElementById('column-gid').options].map((o) => o.textContent),
      }));
      assert.ok(offered.chooser, offered.status);
      assert.deepEqual(offered.columns, ['A（商品标题）', 'B（商品编码）', 'C（价格）']);
      assert.doesNotMatch(offered.status, /--columns/, 'no command-line option in the page');
      await page.evaluate(() => {
        document.getElementById('column-keyword').value = 'A';
        document.getElementById('column-gid').value = 'B';
      });
      await page.click('#list-columns-use');
      await page.waitForFunction(() => !document.getElementById('batch-make').disabled);
      const rows = await page.evaluate(() => [...document.querySelectorAll('#list-rows tr')].map((tr) => tr.children[2].textContent));
      assert.deepEqual(rows, ['宝贝ID', '600123456789', '600123456790']);
      // Chosen again by name, the list opens with its columns.
      await page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'shop.csv'), Array.from(list));
      assert.equal(await page.evaluate(() => document.getElementById('batch-make').disabled), false);
      const got = await pageBatch(page, list, 'shop.csv', { columns: 'keyword=A,gid=B' });
      assert.deepEqual(Object.keys(got.files).sort(), ['0001-600123456789.png', '0002-600123456790.png', 'index.csv']);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a workbook\'s sheets can be chosen, and the choice is remembered for the list', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      const choose = () => page.evaluate((bytes) => quorvane.batchPanel.chooseList(new Uint8Array(bytes), 'items.xlsx'),
        Array.from(lists['items.xlsx']));
      await choose();
      const sheets = () => page.evaluate(() => ({
        shown: !document.getElementById('list-sheets').hidden,
        names: [...document.getElementById('list-sheet').options].map((o) => o.textContent),
        chosen: document.getElementById('list-sheet').value,
        status: document.getElementById('list-status').textContent,
      }));
      let got = await sheets();
      assert.deepEqual([got.shown, got.names, got.chosen], [true, ['商品', '其他'], '']);
      assert.match(got.status, /^已读取 Excel/);
      await page.select('#list-sheet', '其他');
      // The other sheet's one row, read without a header.
      await page.waitForFunction(() => document.getElementById('list-rows').textContent.includes('these'));
      const rows = await page.evaluate(() => [...document.querySelectorAll('#list-rows tr')].map((tr) => tr.children[1].textContent));
      assert.deepEqual(rows, ['关键词', 'not']);
      // Chosen again, the list opens on the sheet chosen last.
      await choose();
      assert.equal((await sheets()).chosen, '其他');
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('Cancel during a long batch stops it and leaves the page usable', async () => {
      const { page, attempts, errors } = await openPage(browser.browser, HTML);
      const long = ['keyword,gid', ...Array.from({ length: 20000 }, (_, i) => `长清单 ${i},${700000000 + i}`)].join('\n');
      await page.evaluate((text) => quorvane.batchPanel.chooseList(new TextEncoder().encode(text), 'long.csv'), long);
      // The ZIP held in memory and downloaded, as where the page cannot write to disk (tests/web/stream.mjs has the disk).
      await page.evaluate(() => {
        window.showSaveFilePicker = undefined;
        window.__downloads = 0;
        HTMLAnchorElement.prototype.click = () => { window.__downloads++; };
      });
      await page.click('#batch-make');
      await page.waitForFunction(() => /已生成 \d+ \/ 20000 个/.test(document.getElementById('batch-progress-text').textContent), { timeout: 60000 });
      await page.click('#batch-cancel');
      await page.waitForFunction(() => document.getElementById('batch-progress-text').textContent === '已取消，没有生成 ZIP。');
      assert.equal(await page.evaluate(() => window.__downloads), 0, 'nothing is downloaded');
      // The single code and another batch still work.
      await page.evaluate(() => quorvane.batchPanel.chooseList(new TextEncoder().encode('keyword,gid\n雨靴,1\n'), 'short.csv'));
      await page.click('#batch-make');
      await page.waitForFunction(() => window.__downloads === 1, { timeout: 30000 });
      assert.match(await page.$eval('#batch-summary', (el) => el.textContent), /已生成 1 个二维码，打包在 short\.zip（浏览器的下载中）。/);
      assert.equal(await page.evaluate(() => quorvane.encode('after', 'M').ok), true);
      assert.deepEqual(errors, []);
      assert.deepEqual(attempts, []);
      await page.close();
    });

    test('a printed label sheet decodes every row in order, captions in its text', async () => {
      const { page, attempts } = await openPage(browser.browser, HTML);
      // The shop's host as the seller sets it in 设置….
      await page.evaluate((host) => localStorage.setItem('quorvane.settings', JSON.stringify({ host })), HOST);
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
      const pdf = await pageSheet(page, lists['items.csv'], 'items.csv', browserName);
      writeFileSync(join(scratch, 'sheet.pdf'), pdf);
      const text = execFileSync('pdftotext', [join(scratch, 'sheet.pdf'), '-'], { encoding: 'utf8' });
      const flat = text.replace(/\s+/g, '');
      const records = indexRecords(expected.files['index.csv']).slice(1);
      const rows = listRows().slice(1);
      // 48 labels on two pages of 24, and nothing else: the calibration
      // page never takes a sheet of labels.
      const info = execFileSync('pdfinfo', [join(scratch, 'sheet.pdf')], { encoding: 'utf8' });
      assert.match(info, /^Pages:\s+2$/m);
      assert.ok(!flat.includes('校准方块'), 'no calibration square in the label job');
      assert.match(await page.$eval('#batch-summary', (el) => el.textContent), /^已排好 48 个标签（2 页），在打印对话框中打印；2 行未生成（见下面）。/);
      const dpi = 300;
      execFileSync('pdftoppm', ['-r', String(dpi), '-png', '-f', '1', '-l', '2', join(scratch, 'sheet.pdf'), join(scratch, 'sheet')]);
      const pages = readdirSync(scratch).filter((f) => /^sheet-\d+\.png$/.test(f)).sort();
      assert.equal(pages.length, 2);
      records.forEach((record, i) => {
        const picture = PNG.sync.read(readFileSync(join(scratch, pages[Math.floor(i / 24)])));
        const place = i % 24;
        const crop = cut(picture, dpi, (place % 3) * 70, 0.5 + Math.floor(place / 3) * 37, 70, 37);
        const read = decode(PNG.sync.write(crop), `label-${i}.png`);
        assert.deepEqual(read.zxing, [record[5]], `label ${i + 1} (row ${record[0]})`);
        const source = rows[Number(record[0]) - 1];
        // Text layers differ in where they put spaces between runs of text,
        // a colour emoji may be drawn as a picture, and half-width kana
        // lose some of their text.
        const caption = (source[4] || source[0]).replace(/\s+|\p{Extended_Pictographic}|[\uFF61-\uFF9F]/gu, '');
        assert.ok(flat.includes(caption), `caption of row ${record[0]} (${caption}) in the text`);
      });
      assert.deepEqual(attempts, []);
      await page.close();
    });
  });
}

describe('the batch in the page', () => {
  let browser;
  before(async () => { browser = await launch(BROWSERS[0]); });
  after(async () => { await browser?.close(); });

  test('is in the first screen of a desktop, and a phone has a jump to it', async () => {
    const { page, attempts } = await openPage(browser.browser, HTML);
    await page.setViewport({ width: 1366, height: 768 });
    const top = await page.$eval('#batch h2', (h) => h.getBoundingClientRect().top);
    assert.ok(top > 0 && top < 768 - 100, `批量生成 at y=${top}`);
    await page.setViewport({ width: 390, height: 844 });
    const jump = await page.$eval('#batch-jump a', (a) => ({ top: a.getBoundingClientRect().top, text: a.textContent }));
    assert.ok(jump.top > 0 && jump.top < 844, `the jump at y=${jump.top}`);
    assert.match(jump.text, /^批量生成/);
    await page.click('#batch-jump a');
    await page.waitForFunction(() => {
      const top = document.querySelector('#batch h2').getBoundingClientRect().top;
      return top >= 0 && top < innerHeight - 100;
    });
    assert.deepEqual(attempts, []);
    await page.close();
  });

  test('a built-in template shows its numbers read-only; custom makes them editable; calibration prints alone', async () => {
    const { page, attempts } = await openPage(browser.browser, HTML);
    await page.evaluate(() => { globalThis.quorvaneNoPrintDialog = true; });
    await page.click('input[name="batch-output"][value="sheet"]');
    const boxes = () => page.evaluate(() => ['sheet-columns', 'sheet-rows', 'sheet-width', 'sheet-height', 'sheet-top']
      .map((id) => [document.getElementById(id).value, document.getElementById(id).readOnly]));
    await page.select('#sheet-template', 'a4-3x7');
    assert.deepEqual(await boxes(), [['3', true], ['7', true], ['63.5', true], ['38.1', true], [await page.$eval('#sheet-top', (e) => e.value), true]]);
    await page.select('#sheet-template', 'custom');
    assert.ok((await boxes()).every(([, readOnly]) => !readOnly), 'custom: editable');
    await page.click('#sheet-calibrate');
    const sheet = await page.$eval('#label-sheet', (s) => ({ pages: s.querySelectorAll('.sheet-page').length, text: s.textContent }));
    assert.deepEqual(sheet, { pages: 1, text: '校准方块：打印后应为 50 × 50 毫米。' });
    assert.deepEqual(attempts, []);
    await page.close();
  });
});

// The part of a page rasterised at dpi from (x, y) mm, w by h mm.
function cut(picture, dpi, x, y, w, h) {
  const px = (mm) => Math.round((mm * dpi) / 25.4);
  const out = new PNG({ width: px(w), height: px(h) });
  for (let row = 0; row < out.height; row++) {
    const from = ((px(y) + row) * picture.width + px(x)) * 4;
    picture.data.copy(out.data, row * out.width * 4, from, from + out.width * 4);
  }
  return out;
}

