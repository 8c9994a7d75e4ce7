// quorvane-cli's symbol for a text: its --info line (version, mask) and
// its modules, read from the terminal drawing without colours or quiet
// zone (half blocks: two module rows a line).
import { spawnSync } from 'node:child_process';

const TOP = '▀';
const BOTTOM = '▄';
const BOTH = '█';

function run(cli, args, text) {
  const r = spawnSync(cli, ['--text', '-', ...args], { input: Buffer.from(text, 'utf8'), maxBuffer: 1 << 24 });
  if (r.error) throw r.error;
  return { status: r.status, stdout: r.stdout.toString('utf8'), stderr: r.stderr.toString('utf8') };
}

// { ok: true, version, mask, size, rows: ['0101…', …] } or { ok: false, lines }
export function cliSymbol(cli, text, level) {
  const levelArgs = level === undefined ? [] : ['--level', level];
  const info = run(cli, [...levelArgs, '--info'], text);
  if (info.status !== 0) {
    return { ok: false, status: info.status, lines: info.stderr.replace(/\r/g, '').split('\n').slice(0, 3) };
  }
  const version = Number(/version=(\d+)/.exec(info.stdout)[1]);
  const mask = Number(/mask=(\d+)/.exec(info.stdout)[1]);
  const drawing = run(cli, [...levelArgs, '--quiet-zone', '0', '--no-color'], text);
  if (drawing.status !== 0) throw new Error(`quorvane-cli drew nothing: ${drawing.stderr}`);
  const size = 17 + 4 * version;
  const rows = [];
  for (const line of drawing.stdout.split('\n').filter((l) => l.length > 0)) {
    const cells = [...line].slice(0, size);
    let top = '';
    let bottom = '';
    for (let x = 0; x < size; x++) {
      const c = cells[x] ?? ' ';
      top += c === TOP || c === BOTH ? '1' : '0';
      bottom += c === BOTTOM || c === BOTH ? '1' : '0';
    }
    rows.push(top, bottom);
  }
  return { ok: true, version, mask, size, rows: rows.slice(0, size) };
}
