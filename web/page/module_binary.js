// The module's WebAssembly, which the page carries deflated in base64 (a
// third of its size as emscripten's own inline form): inflated once.
import { inflateSync } from 'fflate';

/** @type {Uint8Array | null} */
let binary = null;

export function moduleBinary() {
  if (binary === null) {
    const text = document.getElementById('module-wasm')?.textContent?.trim() ?? '';
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    binary = inflateSync(bytes);
  }
  return binary;
}

// The module factory of the page's script, given the bytes.
export function moduleFactory(wasmBinary = moduleBinary()) {
  return () => globalThis.createQuorvaneModule({ wasmBinary });
}
