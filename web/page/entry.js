// Starts the page once the module has loaded. window.quorvane is the API
// for those who build on the page (README: the browser edition).
import { start } from './main.js';
import { createQuorvane } from './api.js';
import { moduleFactory } from './module_binary.js';

/** @type {Promise<unknown>} */
const ready = start(moduleFactory()).then((page) => {
  globalThis.quorvane = page;
  // Milliseconds from opening the file to the first code shown.
  document.documentElement.dataset.readyAt = String(performance.now());
  document.documentElement.dataset.ready = 'true';
  return page;
}, (error) => {
  // A browser without WebAssembly, or one that refused the page's module.
  const element = (/** @type {string} */ id) => /** @type {HTMLElement} */ (document.getElementById(id));
  element('failure').hidden = false;
  element('failure-lines').textContent = '这个浏览器无法运行本页面的二维码模块。请用新版的 Edge、Chrome、Firefox 或 Safari 打开这个文件。';
  element('failure-note').textContent = String(error);
  throw error;
});
globalThis.quorvaneReady = ready;
// The API alone, without the page around it.
globalThis.createQuorvane = () => createQuorvane(moduleFactory());
