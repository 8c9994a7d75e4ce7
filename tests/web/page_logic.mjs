// The page's own logic that is more than wiring, run in node without a
// browser: column letters, sizes in pixels, and the label sheet's HTML (each
// code and caption line where the desktop's layout puts it, cut marks as
// thin boxes, pages of the sheet's labels), the streamed ZIP read back.
//   node --test tests/web/page_logic.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { columnName, rowsWarned } from '../../web/page/wording.js';
import { escapeXml, resolveSize } from '../../web/page/picture.js';
import { sheetHtml } from '../../web/page/batch.js';
import { ZipStream, crc32 } from '../../web/page/zip_stream.js';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { unzipSync } from 'fflate';

test('column letters run A-Z, then AA, as the spreadsheets name them', () => {
  const cases = [[0, 'A'], [25, 'Z'], [26, 'AA'], [51, 'AZ'], [52, 'BA'], [701, 'ZZ'], [702, 'AAA']];
  for (const [index, name] of cases) assert.equal(columnName(index), name, String(index));
});

test('a size in millimetres becomes whole pixels at the resolution', () => {
  const cases = [
    [{ unit: 'px', value: 300, dpi: 96 }, 300],
    [{ unit: 'px', value: 299.6, dpi: 96 }, 300],
    [{ unit: 'mm', value: 25.4, dpi: 300 }, 300],
    [{ unit: 'mm', value: 30, dpi: 600 }, 709],
  ];
  for (const [size, side] of cases) assert.equal(resolveSize(size).side, side, JSON.stringify(size));
});

test('texts put into the sheet cannot make markup', () => {
  assert.equal(escapeXml('<a href="x">&\'</a>'), '&#60;a href=&#34;x&#34;&#62;&#38;&#39;&#60;/a&#62;');
  assert.match(rowsWarned(48), /^48 行/);
});

test('a sheet places each code and caption line at the layout\'s millimetres, a page per sheetful', () => {
  const box = (x, y, width, height) => ({ x, y, width, height });
  const layout = {
    page: { width: 210, height: 297 },
    labels: [
      { code: box(1, 2, 30, 30), lines: [box(1, 33, 60, 4), box(1, 37, 60, 4)], centred: true, fontPt: 9 },
      { code: box(71, 2, 30, 30), lines: [box(71, 33, 60, 4)], centred: false, fontPt: 8 },
    ],
    cuts: [{ x1: 70, y1: 0, x2: 70, y2: 5 }, { x1: 0, y1: 37, x2: 5, y2: 37 }],
  };
  const rows = [1, 2, 3].map((row) => ({ row, caption: [`关键词 ${row} <b>`, `60012345678${row}`], svg: `<svg id="c${row}"></svg>` }));
  const html = sheetHtml(rows, layout);
  const pages = html.split('<div class="sheet-page"').slice(1);
  assert.equal(pages.length, 2, 'two labels a page: three rows take two pages');
  assert.match(pages[0], /data-row="1" style="left:1mm;top:2mm;width:30mm;height:30mm"><svg id="c1"><\/svg>/);
  assert.match(pages[0], /data-row="2" style="left:71mm;top:2mm;/);
  assert.match(pages[1], /data-row="3" style="left:1mm;top:2mm;/, 'the third row starts the second page');
  // Keyword over ID; a label with room for one line shows only the first.
  assert.match(pages[0], /sheet-caption centred" style="left:1mm;top:33mm;width:60mm;height:4mm;font-size:9pt;line-height:4mm">关键词 1 &#60;b&#62;<\/div>/);
  assert.match(pages[0], /top:37mm;[^>]*>600123456781<\/div>/);
  assert.doesNotMatch(pages[0], /600123456782/, 'the second label has one line');
  // A vertical cut mark is a box 0.1 mm wide centred on its line.
  assert.match(pages[0], /cut-mark" style="left:69.95mm;top:0mm;width:0.1mm;height:5mm"/);
  assert.match(pages[1], /cut-mark" style="left:0mm;top:36.95mm;width:5mm;height:0.1mm"/, 'every page has the marks');
});

// The streamed ZIP as a reader sees it: names, bytes and CRCs back, and the
// ZIP64 records where an offset passes 4 GiB (the offset is moved there, as
// if 4 GiB had been written before).
test('the streamed ZIP reads back whole; past 4 GiB its offsets and end go to ZIP64 records', () => {
  const zip = new ZipStream(new Date(2026, 11, 13, 10, 20, 30));
  const files = { '雨靴_600123456789.png': new Uint8Array([137, 80, 78, 71, 1, 2, 3]), 'index.csv': new TextEncoder().encode('\uFEFFa,b\r\n') };
  const parts = [];
  for (const [name, bytes] of Object.entries(files)) parts.push(...zip.add(name, bytes, name.endsWith('.csv')));
  parts.push(zip.finish());
  const whole = Buffer.concat(parts);
  const back = unzipSync(new Uint8Array(whole));
  assert.deepEqual(Object.keys(back), Object.keys(files));
  for (const [name, bytes] of Object.entries(files)) assert.deepEqual(back[name], bytes);
  assert.equal(crc32(new TextEncoder().encode('123456789')), 0xcbf43926);
  const dir = mkdtempSync(join(tmpdir(), 'quorvane-zip-'));
  try {
    writeFileSync(join(dir, 'a.zip'), whole);
    const listed = spawnSync('unzip', ['-l', join(dir, 'a.zip')], { encoding: 'utf8' });
    assert.equal(listed.status, 0, listed.stderr);
    assert.match(listed.stdout, /2026-12-13 10:20\s+雨靴_600123456789\.png/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }

  const far = new ZipStream();
  far.offset = 2 ** 32 + 10;
  far.add('a.png', new Uint8Array([1]));
  const tail = Buffer.from(far.finish());
  // The file's directory entry: offset 0xFFFFFFFF and the ZIP64 extra field with the true one.
  assert.equal(tail.readUInt32LE(42), 0xffffffff);
  assert.equal(tail.readUInt16LE(46 + 5), 0x0001);
  assert.equal(Number(tail.readBigUInt64LE(46 + 5 + 4)), 2 ** 32 + 10);
  const end = tail.length - 22;
  assert.equal(tail.readUInt32LE(end - 76), 0x06064b50);
  assert.equal(Number(tail.readBigUInt64LE(end - 76 + 48)), 2 ** 32 + 10 + 30 + 5 + 1);
  assert.equal(tail.readUInt32LE(end - 20), 0x07064b50);
  assert.equal(tail.readUInt32LE(end + 16), 0xffffffff);
});
