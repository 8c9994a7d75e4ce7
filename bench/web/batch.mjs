// The browser edition's batch benchmark, in Chromium from file:// with the
// network blocked: a 1000-row XLSX list to a ZIP of PNG files through the
// page's API (the worker), codes a second; the longest the page's main
// thread was blocked meanwhile (a requestAnimationFrame gap probe and the
// longtask observer); for a 10,000-row list the worker's module memory
// (its peak: it only grows) and the page's JavaScript heap; the file's size.
//   node bench/web/batch.mjs   (after scripts/web)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launch, openPage } from '../../tests/web/browsers.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const HTML = join(ROOT, 'build/web/quorvane.html');
const scratch = mkdtempSync(join(tmpdir(), 'quorvane-web-bench-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));

// A shop's list of n rows as XLSX (openpyxl, through the tests' writer).
function xlsx(n) {
  const rows = ['keyword,gid,price,level,caption'];
  for (let i = 1; i <= n; i++) rows.push(`商品 ${i} 雨靴,${600000000000 + i},${(i % 97) + 0.5},,`);
  writeFileSync(join(scratch, `list-${n}.csv`), rows.join('\n') + '\n');
  execFileSync('/usr/bin/python3', [join(ROOT, 'tests/items/make_workbook.py'), join(scratch, `list-${n}.csv`), join(scratch, `list-${n}.xlsx`)]);
  return readFileSync(join(scratch, `list-${n}.xlsx`));
}

const html = readFileSync(HTML);
console.log(`quorvane.html: ${statSync(HTML).size} bytes, ${gzipSync(html, { level: 9 }).length} gzipped`);

const browser = await launch('chromium');
try {
  const { page, attempts } = await openPage(browser.browser, HTML);
  for (const n of [1000, 10000]) {
    const list = xlsx(n);
    const runs = [];
    for (let run = 0; run < 3; run++) {
      runs.push(await page.evaluate(async (bytes, name) => {
        // The main thread's gaps: between animation frames, and long tasks.
        let longest = 0;
        let last = performance.now();
        let probing = true;
        const frame = (t) => {
          longest = Math.max(longest, t - last);
          last = t;
          if (probing) requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
        let longTask = 0;
        const observer = 'PerformanceObserver' in globalThis && PerformanceObserver.supportedEntryTypes?.includes('longtask')
          ? new PerformanceObserver((l) => { for (const e of l.getEntries()) longTask = Math.max(longTask, e.duration); })
          : null;
        observer?.observe({ entryTypes: ['longtask'] });
        const t0 = performance.now();
        const out = await quorvane.batch(new Uint8Array(bytes), { name, format: 'png', size: { unit: 'px', value: 300, dpi: 300 } });
        const ms = performance.now() - t0;
        probing = false;
        observer?.disconnect();
        return { ms, made: out.summary.made, zip: out.zip.length, frameGap: longest, longTask, moduleMemory: out.summary.moduleMemory };
      }, Array.from(list), `list-${n}.xlsx`));
    }
    const metrics = await page.metrics();
    const best = runs.reduce((a, b) => (a.ms <= b.ms ? a : b));
    console.log(`chromium, ${n}-row XLSX -> ZIP of ${best.made} PNGs (300 px): best of 3 ${best.ms.toFixed(0)} ms, ` +
      `${((best.made * 1000) / best.ms).toFixed(0)} codes/s; ZIP ${best.zip} bytes; ` +
      `longest main-thread gap ${Math.max(...runs.map((r) => r.frameGap)).toFixed(1)} ms (frames), ` +
      `${Math.max(...runs.map((r) => r.longTask)).toFixed(1)} ms (long tasks); ` +
      `worker module memory ${(best.moduleMemory / 1048576).toFixed(1)} MiB; page JS heap ${(metrics.JSHeapUsedSize / 1048576).toFixed(1)} MiB`);
  }
  if (attempts.length > 0) throw new Error(`requests left the computer: ${attempts}`);
} finally {
  await browser.close();
}
