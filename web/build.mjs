// Writes the browser edition's one file: the page with its style, the
// WebAssembly module (its script, and its bytes deflated) and the page's
// script bundled by esbuild, all inline.
//   node web/build.mjs MODULE.js OUT.html
import { build } from 'esbuild';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { inline, moduleParts } from './module_parts.mjs';

const [modulePath, outPath] = process.argv.slice(2);
if (!modulePath || !outPath) {
  console.error('usage: node web/build.mjs MODULE.js OUT.html');
  process.exit(2);
}
const page = join(dirname(fileURLToPath(import.meta.url)), 'page');

// One script of the page, bundled and minified for the browsers it supports.
const script = async (entry) =>
  (
    await build({
      entryPoints: [join(page, entry)],
      bundle: true,
      format: 'iife',
      minify: true,
      target: ['chrome100', 'firefox100'],
      write: false,
      legalComments: 'none',
    })
  ).outputFiles[0].text;

const bundle = await script('entry.js');
// The batch worker, started from the page's text of it (web/page/batch.js).
const worker = await script('batch_worker.js');
const style = await build({
  entryPoints: [join(page, 'style.css')],
  bundle: true,
  minify: true,
  write: false,
});

const module = moduleParts(modulePath);
const html = readFileSync(join(page, 'index.html'), 'utf8')
  .replace('/*STYLE*/', () => style.outputFiles[0].text.trim())
  .replace('/*MODULE*/', () => module.script)
  .replace('/*WASM*/', () => module.wasm)
  .replace('/*WORKER*/', () => inline(worker))
  .replace('/*SCRIPT*/', () => inline(bundle));

mkdirSync(dirname(outPath), { recursive: true });
writeFileSync(outPath, html);
const bytes = Buffer.byteLength(html);
console.log(`${outPath}: ${bytes} bytes, ${gzipSync(html, { level: 9 }).length} gzipped`);
if (bytes >= 600 * 1024) {
  console.error('the page is 600 KB or more');
  process.exit(1);
}
