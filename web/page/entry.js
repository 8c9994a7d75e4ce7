// Starts the page once the module has loaded. window.quorvane is the API
// for those who build on the page (README: the browser edition).
import { start } from './main.js';
import { createQuorvane } from './api.js';

const ready = start(globalThis.createQuorvaneModule).then((page) => {
  globalThis.quorvane = page;
  // Milliseconds from opening the file to the first code shown.
  document.documentElement.dataset.readyAt = String(performance.now());
  document.documentElement.dataset.ready = 'true';
  return page;
});
globalThis.quorvaneReady = ready;
// The API alone, without the page around it.
globalThis.createQuorvane = () => createQuorvane(globalThis.createQuorvaneModule);
