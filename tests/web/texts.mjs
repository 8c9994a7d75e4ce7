// Texts for comparing the page's symbols with quorvane-cli's: a table of
// the cases that matter and a seeded stream of random ones.

// The most version 40 holds, by mode and level.
const BYTES = { L: 2953, M: 2331, Q: 1663, H: 1273 };

export const TABLE = [
  { name: 'ASCII address', text: 'http://m.example.com/search_result.html?search_key=rain boots&gid=600123', level: 'M' },
  { name: 'digits', text: '0123456789', level: 'L' },
  { name: 'alphanumeric', text: 'AC-42 $%*+./:', level: 'Q' },
  { name: 'Chinese', text: 'http://m.example.com/search_result.html?search_key=运动鞋 男款&gid=600123456789', level: 'H' },
  { name: 'emoji', text: '🔥爆款 👟 限时', level: 'L' },
  { name: 'half-width kana', text: 'ｽﾆｰｶｰ ｾｰﾙ ﾞﾟ', level: 'M' },
  { name: 'lower-case level', text: 'level q', level: 'q' },
  { name: 'no level', text: 'no level given', level: undefined },
  { name: 'tab only', text: '\t', level: 'L' },
  ...Object.entries(BYTES).flatMap(([level, most]) => [
    { name: `version 40 edge at ${level}`, text: 'a'.repeat(most), level },
    { name: `one byte too long at ${level}`, text: 'a'.repeat(most + 1), level },
  ]),
  { name: 'version 40 edge of digits at L', text: '7'.repeat(7089), level: 'L' },
  { name: 'too long in Chinese at H', text: '码'.repeat(500), level: 'H' },
  { name: 'only spaces', text: '  \u3000 \u3000', level: 'L' },
  { name: 'bad level', text: 'x', level: 'LM' },
];

// mulberry32: a small seeded generator, the same stream on every run.
export function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const ALNUM = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:';
// Code point ranges a seller's text may hold.
const RANGES = [
  [0x20, 0x7e],      // ASCII
  [0x4e00, 0x9fff],  // CJK ideographs
  [0x3000, 0x303f],  // CJK punctuation, the ideographic space
  [0xff01, 0xff9f],  // full-width forms and half-width kana
  [0x1f300, 0x1faff],// emoji
  [0x00a0, 0x024f],  // Latin-1 and Latin Extended
  [0xac00, 0xd7a3],  // Hangul: outside GBK, four bytes in GB18030
  [0x20000, 0x2a6df],// CJK Extension B
  [0x09, 0x0d],      // tab and line breaks
];

export function randomCases(count, seed) {
  const next = random(seed);
  const pick = (n) => Math.floor(next() * n);
  const cases = [];
  for (let i = 0; i < count; i++) {
    const kind = pick(10);
    // Mostly short, now and then near the limits.
    const length = next() < 0.1 ? 200 + pick(1200) : 1 + pick(60);
    let text = '';
    if (kind === 0) {
      for (let k = 0; k < length * 3; k++) text += String(pick(10));
    } else if (kind === 1) {
      for (let k = 0; k < length * 2; k++) text += ALNUM[pick(ALNUM.length)];
    } else {
      const ranges = kind === 2 ? [RANGES[0]] : RANGES;
      for (let k = 0; k < length; k++) {
        const [lo, hi] = ranges[pick(ranges.length)];
        text += String.fromCodePoint(lo + pick(hi - lo + 1));
      }
    }
    cases.push({ text, level: 'LMQH'[pick(4)] });
  }
  return cases;
}
