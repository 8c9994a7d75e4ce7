// Where the web tests find what they test: the page, quorvane-cli and the
// decoding helper (scripts/test's web stage builds them), and which
// browsers to drive. Each can be set from the environment.
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const HTML = process.env.QUORVANE_WEB_HTML ?? join(ROOT, 'build/web/quorvane.html');
export const BIN = process.env.QUORVANE_BIN ?? join(ROOT, 'build/bin');
export const CLI = join(BIN, 'quorvane-cli');
export const READ = join(BIN, 'quorvane_web_read');
export const BROWSER_NAMES = (process.env.QUORVANE_WEB_BROWSERS ?? 'chromium,firefox').split(',');
