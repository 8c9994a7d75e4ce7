// The system browsers driven by puppeteer-core, offline: every request but
// file:, data: and blob: is aborted and remembered, so a test can fail on
// any attempt to reach the network.
import puppeteer from 'puppeteer-core';
import { mkdtempSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const BROWSERS = {
  chromium: { executablePath: '/usr/bin/chromium', browser: 'chrome' },
  firefox: { executablePath: '/usr/bin/firefox-esr', browser: 'firefox' },
};

export const PHONE = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
export const DESKTOP = { width: 1280, height: 900 };

export async function launch(name) {
  const { executablePath, browser } = BROWSERS[name];
  if (!existsSync(executablePath)) throw new Error(`${executablePath} is missing (scripts/deps installs it)`);
  const profile = mkdtempSync(join(tmpdir(), `quorvane-${name}-`));
  const args =
    browser === 'chrome'
      ? ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-default-apps', `--user-data-dir=${profile}`]
      : [];
  const instance = await puppeteer.launch({
    browser,
    executablePath,
    headless: true,
    args,
    userDataDir: browser === 'firefox' ? profile : undefined,
    extraPrefsFirefox: browser === 'firefox'
      ? { 'network.proxy.type': 0, 'browser.download.folderList': 2, 'dom.events.asyncClipboard.clipboardItem': true }
      : undefined,
  });
  const close = async () => {
    await instance.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { name, browser: instance, close };
}

// A page with the network blocked, in a browser context of its own (its own
// localStorage); attempts lists every request refused. Closing the page
// closes its context.
export async function offlinePage(browser, viewport = DESKTOP) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    await context.close();
  };
  const attempts = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (/^(file|data|blob):/.test(url)) {
      request.continue();
    } else {
      attempts.push(url);
      request.abort();
    }
  });
  await page.setViewport(viewport);
  return { page, attempts };
}

export async function openPage(browser, file, viewport = DESKTOP) {
  const { page, attempts } = await offlinePage(browser, viewport);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(`file://${file}`, { waitUntil: 'load' });
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', { timeout: 20000 });
  return { page, attempts, errors };
}
