// Pictures of a symbol drawn from its modules: a 1-bit PNG with its
// resolution, and an SVG in pixels or millimetres. Sizes follow the
// desktop's rules: millimetres become whole pixels at the resolution, and
// the symbol is placed by the module's own layout (whole pixels a module,
// centred, a quiet zone of two modules).
import { zlibSync } from 'fflate';

export const QUIET = 2;
export const MM_PER_INCH = 25.4;
export const LARGEST_SIZE = 16384;

export function pixelsFromMm(mm, dpi) {
  return Math.round((mm * dpi) / MM_PER_INCH);
}

// { side, dpi } for a size in pixels or millimetres at dpi.
export function resolveSize({ unit, value, dpi }) {
  const side = unit === 'mm' ? pixelsFromMm(value, dpi) : Math.round(value);
  return { side, dpi };
}

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes, crc = 0xffffffff) {
  for (let i = 0; i < bytes.length; i++) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return crc;
}

function chunk(type, data) {
  const out = new Uint8Array(12 + data.length);
  const view = new DataView(out.buffer);
  view.setUint32(0, data.length);
  for (let i = 0; i < 4; i++) out[4 + i] = type.charCodeAt(i);
  out.set(data, 8);
  view.setUint32(8 + data.length, (crc32(out.subarray(4, 8 + data.length)) ^ 0xffffffff) >>> 0);
  return out;
}

// The bytes of a 1-bit greyscale PNG of side by side pixels: white, with
// the modules black at the layout's scale and offset, and pHYs for dpi.
export function pngFromSymbol(symbol, { side, dpi, scale, offset }) {
  const stride = Math.ceil(side / 8);
  const raw = new Uint8Array((stride + 1) * side).fill(0xff);
  for (let y = 0; y < side; y++) raw[y * (stride + 1)] = 0;  // filter: none
  for (let my = 0; my < symbol.size; my++) {
    const row = symbol.rows[my];
    const line = new Uint8Array(stride).fill(0xff);
    for (let mx = 0; mx < symbol.size; mx++) {
      if (row[mx] !== 1) continue;
      const x0 = offset + mx * scale;
      for (let x = x0; x < x0 + scale && x < side; x++) line[x >> 3] &= ~(0x80 >> (x & 7));
    }
    for (let dy = 0; dy < scale; dy++) {
      const y = offset + my * scale + dy;
      if (y < side) raw.set(line, y * (stride + 1) + 1);
    }
  }
  const header = new Uint8Array(13);
  const h = new DataView(header.buffer);
  h.setUint32(0, side);
  h.setUint32(4, side);
  header[8] = 1;  // bit depth
  header[9] = 0;  // greyscale
  const phys = new Uint8Array(9);
  const perMetre = Math.round(dpi / (MM_PER_INCH / 1000));
  new DataView(phys.buffer).setUint32(0, perMetre);
  new DataView(phys.buffer).setUint32(4, perMetre);
  phys[8] = 1;  // the unit is the metre
  const parts = [
    new Uint8Array([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('pHYs', phys),
    // Level 6: the same size as 9 for these pictures, in two thirds of the time.
    chunk('IDAT', zlibSync(raw, { level: 6 })),
    chunk('IEND', new Uint8Array(0)),
  ];
  const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  let at = 0;
  for (const p of parts) {
    out.set(p, at);
    at += p.length;
  }
  return out;
}

// One path of the dark modules, a run of a row at a time, in module units
// from the top left of the quiet zone.
export function modulePath(symbol, quiet = QUIET) {
  let d = '';
  for (let y = 0; y < symbol.size; y++) {
    const row = symbol.rows[y];
    for (let x = 0; x < symbol.size; ) {
      if (row[x] !== 1) {
        x++;
        continue;
      }
      let end = x + 1;
      while (end < symbol.size && row[end] === 1) end++;
      d += `M${x + quiet} ${y + quiet}h${end - x}v1h${x - end}z`;
      x = end;
    }
  }
  return d;
}

// An SVG of the symbol with its quiet zone; width and height as given
// ("30mm", "100%"), its viewBox the modules.
export function svgFromSymbol(symbol, { width, height = width, quiet = QUIET, title } = {}) {
  const across = symbol.size + 2 * quiet;
  const size = width === undefined ? '' : ` width="${width}" height="${height}"`;
  const label = title === undefined ? '' : `<title>${escapeXml(title)}</title>`;
  return (
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.1"${size} viewBox="0 0 ${across} ${across}" ` +
    `shape-rendering="crispEdges">${label}<rect width="${across}" height="${across}" fill="#fff"/>` +
    `<path d="${modulePath(symbol, quiet)}" fill="#000"/></svg>`
  );
}

export function escapeXml(text) {
  return String(text).replace(/[<>&"']/g, (c) => `&#${c.charCodeAt(0)};`);
}
