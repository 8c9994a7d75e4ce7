// The module as the page carries it: the factory's script, and its
// WebAssembly deflated and in base64 (read back by web/page/module_binary.js).
import { readFileSync } from 'node:fs';
import { deflateRawSync } from 'node:zlib';

// A closing script tag inside a script would end it early.
export const inline = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

export function moduleParts(modulePath) {
  return {
    script: inline(readFileSync(modulePath, 'utf8')),
    wasm: deflateRawSync(readFileSync(modulePath.replace(/\.js$/, '.wasm')), { level: 9 }).toString('base64'),
  };
}
