// The browser edition's benchmark: the page's WebAssembly encoder against
// the JavaScript peers in one page, in Chromium and Firefox from file://
// with the network blocked; then the real quorvane.html's time to its first
// code and from Enter to a new code. Prints times and ratios.
//   node bench/web/run.mjs   (after scripts/web)
import { build } from 'esbuild';
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { launch, openPage, offlinePage } from '../../tests/web/browsers.mjs';
import { inline, moduleParts } from '../../web/module_parts.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const HTML = join(ROOT, 'build/web/quorvane.html');
const MODULE = join(ROOT, 'build-web/bin/quorvane-module.js');
const BENCH = join(ROOT, 'build/web-bench/bench.html');
const BROWSERS = (process.env.QUORVANE_WEB_BROWSERS ?? 'chromium,firefox').split(',');

const bundle = await build({
  entryPoints: [join(ROOT, 'bench/web/peers.js')],
  bundle: true,
  format: 'iife',
  minify: true,
  write: false,
  logLevel: 'error',
});
const module = moduleParts(MODULE);
mkdirSync(dirname(BENCH), { recursive: true });
writeFileSync(BENCH, readFileSync(join(ROOT, 'bench/web/bench.html'), 'utf8')
  .replace('/*MODULE*/', () => module.script)
  .replace('/*WASM*/', () => module.wasm)
  .replace('/*SCRIPT*/', () => inline(bundle.outputFiles[0].text)));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const html = readFileSync(HTML);
console.log(`quorvane.html: ${statSync(HTML).size} bytes, ${gzipSync(html, { level: 9 }).length} gzipped`);

for (const name of BROWSERS) {
  const browser = await launch(name);
  try {
    const { page, attempts } = await offlinePage(browser.browser);
    page.on('pageerror', (e) => console.error(`${name}: ${e}`));
    await page.goto(`file://${BENCH}`, { waitUntil: 'load' });
    const results = await page.evaluate(() => window.benchResults);
    await page.close();
    console.log(`\n${name}`);
    for (const [workload, row] of Object.entries(results)) {
      const { version, quorvane, ...peers } = row;
      const [fastest, fastestTime] = Object.entries(peers).sort((a, b) => a[1] - b[1])[0];
      console.log(`  ${workload} (version ${version}): quorvane ${quorvane.toFixed(2)} µs`);
      for (const [peer, time] of Object.entries(peers))
        console.log(`    ${peer.padEnd(18)} ${time.toFixed(2).padStart(10)} µs  ${(time / quorvane).toFixed(1).padStart(7)}x`);
      console.log(`    fastest peer: ${fastest}, quorvane ${(fastestTime / quorvane).toFixed(1)} times as fast`);
    }

    // The real page: open to first code, five times.
    const opens = [];
    for (let i = 0; i < 5; i++) {
      const opened = await openPage(browser.browser, HTML);
      opens.push(Number(await opened.page.evaluate(() => document.documentElement.dataset.readyAt)));
      attempts.push(...opened.attempts);
      if (i < 4) await opened.page.close();
      else {
        // Enter to a new code: the handler, the SVG built, style and layout
        // done; and to the next frame.
        const timings = await opened.page.evaluate(async () => {
          const keyword = document.getElementById('keyword');
          const handled = [];
          const framed = [];
          for (let i = 0; i < 40; i++) {
            keyword.value = `运动鞋 ${i}`;
            const t0 = performance.now();
            keyword.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
            document.querySelector('#picture svg').getBoundingClientRect();
            handled.push(performance.now() - t0);
            await new Promise((r) => requestAnimationFrame(() => r()));
            framed.push(performance.now() - t0);
          }
          return { handled, framed };
        });
        console.log(`  first code shown after opening: median ${median(opens).toFixed(0)} ms (${opens.map((t) => t.toFixed(0)).join(', ')})`);
        console.log(`  Enter to the new code laid out: median ${median(timings.handled).toFixed(2)} ms; to the next frame ${median(timings.framed).toFixed(2)} ms`);
        await opened.page.close();
      }
    }
    if (attempts.length) throw new Error(`network requests attempted: ${attempts.join(', ')}`);
  } finally {
    await browser.close();
  }
}
