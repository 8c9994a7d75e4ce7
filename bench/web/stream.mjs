// The page's batch and the tab's memory: an N-row list made through the
// page's button at its default options in Chromium from file://, the ZIP
// going to a file as the save dialog would give it (written to disk, then
// dropped), the tab's resident memory (the renderer process that grows,
// read from /proc every 100 ms) at its peak, and the page's JavaScript heap.
//   node bench/web/stream.mjs [rows...]   (after scripts/web; 200000 by default)
//   QUORVANE_WEB_HTML=/path/to/quorvane.html node bench/web/stream.mjs 200000   (another build of the page)
import { existsSync, readdirSync, readFileSync } from 'node:fs';

import { launch, openPage } from '../../tests/web/browsers.mjs';
import { HTML } from '../../tests/web/paths.mjs';

const counts = process.argv.slice(2).map(Number);
if (counts.length === 0) counts.push(200000);

// The browser's renderer processes: the tab's page and its worker live there.
function renderers(root) {
  const out = [];
  const children = (pid) => {
    const file = `/proc/${pid}/task/${pid}/children`;
    return existsSync(file) ? readFileSync(file, 'utf8').split(/\s+/).filter(Boolean).map(Number) : [];
  };
  const walk = (pid) => {
    for (const child of children(pid)) {
      try {
        if (readFileSync(`/proc/${child}/cmdline`, 'utf8').includes('--type=renderer')) out.push(child);
      } catch {
        // gone meanwhile
      }
      walk(child);
    }
  };
  walk(root);
  return out;
}
const rss = (pid) => {
  try {
    return Number(readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1]) * 1024;
  } catch {
    return 0;
  }
};
const mb = (n) => `${(n / (1024 * 1024)).toFixed(0)} MB`;

console.log(`page: ${HTML}`);
const browser = await launch('chromium');
try {
  for (const n of counts) {
    const { page } = await openPage(browser.browser, HTML);
    const text = ['keyword,gid', ...Array.from({ length: n }, (_, i) => `商品 ${i + 1} 雨靴,${600000000000 + i}`)].join('\n');
    await page.evaluate(() => {
      window.__written = 0;
      window.__downloads = 0;
      HTMLAnchorElement.prototype.click = () => { window.__downloads++; };
      // The save dialog's file: bytes counted and let go, as a disk takes them.
      window.showSaveFilePicker = async () => ({
        remove: async () => {},
        createWritable: async () => ({
          write: async (bytes) => { window.__written += bytes.length; },
          close: async () => {},
          abort: async () => {},
        }),
      });
    });
    await page.evaluate((t) => quorvane.batchPanel.chooseList(new TextEncoder().encode(t), 'bench.csv'), text);
    const pids = renderers(browser.browser.process().pid);
    // The tab is the renderer that grows: each one's start and peak.
    const before = new Map(pids.map((p) => [p, rss(p)]));
    const peaks = new Map(before);
    let heap = 0;
    const probe = setInterval(() => { for (const p of pids) peaks.set(p, Math.max(peaks.get(p), rss(p))); }, 100);
    const t0 = performance.now();
    await page.click('#batch-make');
    for (;;) {
      const state = await page.evaluate(() => document.getElementById('batch-summary').textContent);
      heap = Math.max(heap, (await page.metrics()).JSHeapUsedSize);
      if (state !== '') break;
      await new Promise((r) => setTimeout(r, 500));
    }
    clearInterval(probe);
    const seconds = (performance.now() - t0) / 1000;
    const tab = pids.reduce((a, p) => (peaks.get(p) - before.get(p) > peaks.get(a) - before.get(a) ? p : a), pids[0]);
    const where = await page.evaluate(() => ({ written: window.__written, downloads: window.__downloads,
      said: document.getElementById('batch-summary').textContent.slice(0, 80) }));
    console.log(`${n} rows: ${seconds.toFixed(0)} s, tab ${mb(before.get(tab))} before, peak ${mb(peaks.get(tab))}, ` +
      `page's JS heap peak ${mb(heap)}; ZIP ${where.written ? `${mb(where.written)} to the file` : `downloaded (${where.downloads})`}; ${where.said}`);
    await page.close();
  }
} finally {
  await browser.close();
}
