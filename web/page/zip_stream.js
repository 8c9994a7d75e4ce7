// A ZIP written front to back as its files come, each stored (PNGs are
// deflated already) or deflated (SVG text), so nothing of a file is kept once it is written. Only
// the central directory stays, packed in one growing buffer (about 60 bytes
// and the name per file: a ZIP's reader needs it at the end). ZIP64 records
// where a count passes 65,535 or an offset 4 GiB.

import { deflateSync } from 'fflate';

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

/** @param {Uint8Array} bytes */
export function crc32(bytes) {
  let c = 0xffffffff;
  for (let i = 0; i < bytes.length; i++) c = CRC_TABLE[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const MAX32 = 0xffffffff;
const MAX16 = 0xffff;
const encoder = new TextEncoder();

export class ZipStream {
  /** @param {Date} [when] every file's time */
  constructor(when = new Date()) {
    this.time = (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1);
    this.date = ((Math.max(when.getFullYear(), 1980) - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate();
    this.offset = 0;
    this.entries = 0;
    this.directory = new Uint8Array(1 << 16);
    this.directoryLength = 0;
  }

  /** @param {number} n bytes more room in the directory */
  room(n) {
    if (this.directoryLength + n <= this.directory.length) return;
    const grown = new Uint8Array(Math.max(this.directory.length * 2, this.directoryLength + n));
    grown.set(this.directory.subarray(0, this.directoryLength));
    this.directory = grown;
  }

  // What a file's local header and its directory entry both say, from the
  // version needed to the name's length, written at `at`.
  /**
   * @param {DataView} v @param {number} at @param {number} version
   * @param {{ method: number, crc: number, size: number, length: number, name: number }} entry
   */
  described(v, at, version, entry) {
    v.setUint16(at, version, true);
    v.setUint16(at + 2, 0x0800, true); // the name is UTF-8
    v.setUint16(at + 4, entry.method, true);
    v.setUint16(at + 6, this.time, true);
    v.setUint16(at + 8, this.date, true);
    v.setUint32(at + 10, entry.crc, true);
    v.setUint32(at + 14, entry.size, true);
    v.setUint32(at + 18, entry.length, true);
    v.setUint16(at + 22, entry.name, true);
  }

  // A file's local header followed by its bytes: the pieces to write next.
  /** @param {string} name @param {Uint8Array} file @param {boolean} [deflate] @returns {Uint8Array[]} */
  add(name, file, deflate = false) {
    const path = encoder.encode(name);
    const crc = crc32(file);
    const bytes = deflate ? deflateSync(file, { level: 6 }) : file;
    const method = deflate ? 8 : 0;
    const size = bytes.length;
    const local = new Uint8Array(30 + path.length);
    const l = new DataView(local.buffer);
    const entry = { method, crc, size, length: file.length, name: path.length };
    l.setUint32(0, 0x04034b50, true);
    this.described(l, 4, 20, entry);
    local.set(path, 30);

    // Files are small; only the offset may pass 4 GiB.
    const far = this.offset >= MAX32;
    const extra = far ? 12 : 0;
    this.room(46 + path.length + extra);
    const at = this.directoryLength;
    const d = new DataView(this.directory.buffer, at, 46 + path.length + extra);
    d.setUint32(0, 0x02014b50, true);
    d.setUint16(4, 0x032d, true);
    this.described(d, 6, far ? 45 : 20, entry);
    d.setUint16(30, extra, true);
    d.setUint32(38, 0o100644 << 16, true);
    d.setUint32(42, far ? MAX32 : this.offset, true);
    this.directory.set(path, at + 46);
    if (far) {
      d.setUint16(46 + path.length, 0x0001, true);
      d.setUint16(48 + path.length, 8, true);
      d.setBigUint64(50 + path.length, BigInt(this.offset), true);
    }
    this.directoryLength += 46 + path.length + extra;
    this.offset += local.length + size;
    this.entries++;
    return [local, bytes];
  }

  // The central directory and the end records: the ZIP's last bytes.
  /** @returns {Uint8Array} */
  finish() {
    const size = this.directoryLength;
    const start = this.offset;
    const wide = this.entries > MAX16 || start >= MAX32 || size >= MAX32;
    const tail = new Uint8Array(size + (wide ? 56 + 20 : 0) + 22);
    tail.set(this.directory.subarray(0, size));
    const v = new DataView(tail.buffer);
    let at = size;
    if (wide) {
      v.setUint32(at, 0x06064b50, true);
      v.setBigUint64(at + 4, 44n, true);
      v.setUint16(at + 12, 0x032d, true);
      v.setUint16(at + 14, 45, true);
      v.setBigUint64(at + 24, BigInt(this.entries), true);
      v.setBigUint64(at + 32, BigInt(this.entries), true);
      v.setBigUint64(at + 40, BigInt(size), true);
      v.setBigUint64(at + 48, BigInt(start), true);
      v.setUint32(at + 56, 0x07064b50, true);
      v.setBigUint64(at + 64, BigInt(start + size), true);
      v.setUint32(at + 72, 1, true);
      at += 76;
    }
    v.setUint32(at, 0x06054b50, true);
    v.setUint16(at + 8, Math.min(this.entries, MAX16), true);
    v.setUint16(at + 10, Math.min(this.entries, MAX16), true);
    v.setUint32(at + 12, Math.min(size, MAX32), true);
    v.setUint32(at + 16, Math.min(start, MAX32), true);
    this.directory = new Uint8Array(0);
    return tail;
  }
}
