// What the page's scripts find around them: the module emscripten makes
// (quorvane-module.js, its exports listed in web/CMakeLists.txt) and the
// globals the page and its tests share. For the type check only.

interface QuorvaneModule {
  HEAPU8: Uint8Array;
  UTF8ToString(pointer: number): string;
  _malloc(size: number): number;
  _free(pointer: number): void;
  [exported: `_quorvane_${string}`]: (...args: number[]) => number;
}

declare function createQuorvaneModule(options: { wasmBinary: Uint8Array }): Promise<QuorvaneModule>;

interface Window {
  quorvane: unknown;
  quorvaneReady: Promise<unknown>;
  createQuorvane: () => Promise<unknown>;
  quorvaneNoPrintDialog?: boolean;
}

declare var quorvane: unknown;
declare var quorvaneReady: Promise<unknown>;
declare var quorvaneNoPrintDialog: boolean | undefined;
