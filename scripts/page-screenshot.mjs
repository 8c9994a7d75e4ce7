// Makes the README's pictures of the browser edition: the page as it first
// opens on a desktop screen (1366×768, the batch in the first screen) and
// on a phone (390×844, with the jump to the batch), in headless chromium,
// offline. Usage: node scripts/page-screenshot.mjs (after scripts/web).
import { existsSync } from 'node:fs';
import { join } from 'node:path';

import { PHONE, launch, openPage } from '../tests/web/browsers.mjs';
import { HTML, ROOT } from '../tests/web/paths.mjs';

if (!existsSync(HTML)) throw new Error(`${HTML} is missing: run scripts/web first`);
const browser = await launch('chromium');
try {
  const shots = [
    ['docs/page-desktop.png', { width: 1366, height: 768 }],
    ['docs/page-phone.png', { ...PHONE, deviceScaleFactor: 2 }],
  ];
  for (const [file, viewport] of shots) {
    const { page, attempts } = await openPage(browser.browser, HTML, viewport);
    if (attempts.length > 0) throw new Error(`the page reached for the network: ${attempts.join(', ')}`);
    await page.screenshot({ path: join(ROOT, file) });
    await page.close();
    console.log(`wrote ${file}`);
  }
} finally {
  await browser.close();
}
