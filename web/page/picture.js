// The page's arithmetic of picture sizes, as the desktop's: millimetres
// become whole pixels at the resolution, and the symbol is placed by the
// module's own layout (whole pixels a module, centred, a quiet zone of two
// modules). The pictures themselves are the desktop's writers' (api.picture).
export const QUIET = 2;
export const MM_PER_INCH = 25.4;
export const LARGEST_SIZE = 16384;

/** @param {number} mm @param {number} dpi */
export function pixelsFromMm(mm, dpi) {
  return Math.round((mm * dpi) / MM_PER_INCH);
}

// { side, dpi } for a size in pixels or millimetres at dpi.
/** @param {{ unit: string, value: number, dpi: number }} size */
export function resolveSize({ unit, value, dpi }) {
  const side = unit === 'mm' ? pixelsFromMm(value, dpi) : Math.round(value);
  return { side, dpi };
}

/** @param {unknown} text */
export function escapeXml(text) {
  return String(text).replace(/[<>&"']/g, (c) => `&#${c.charCodeAt(0)};`);
}
