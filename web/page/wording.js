// The page's sentences, in Chinese as the window's: what the module and the
// address builder find comes as data and is worded here.

export const STARTER_KEYWORD = '这里填关键词';
export const STARTER_GID = '这里输入宝贝ID';
export const FAILURE_TITLE = '程序运行异常提示';

export const LEVELS = [
  ['L', 'L （低 - 7%）'],
  ['M', 'M （中 - 15%）'],
  ['Q', 'Q （中高 - 25%）'],
  ['H', 'H （高 - 30%）'],
];

export const ACCEPTED_HOSTS =
  '可填域名、IPv4 地址或方括号中的 IPv6 地址，可带端口，也可以 http:// 或 https:// 开头，' +
  '例如 shop.example.com、https://shop.example.com:8443、[2001:db8::1]。';

const HOST_PROBLEMS = {
  empty: '请填写商店的主机名。',
  scheme: '只能以 http:// 或 https:// 开头。',
  userinfo: '主机名中不能有用户名或密码（“@”）。',
  path: '只填主机名，不要路径、“?”或“#”：搜索页的路径由本工具加上。',
  whitespace: '主机名中不能有空格。',
  port: '端口须是 1 到 65535 之间的数字。',
  name: '主机名只能由字母、数字、“-”和“.”组成，每段 1 到 63 个字符（中文域名请填它以 xn-- 开头的形式）。',
  ipv4: 'IPv4 地址须是四个 0 到 255 的数，例如 192.0.2.7。',
  ipv6: 'IPv6 地址须写在方括号中，例如 [2001:db8::1]。',
};

export function hostProblem(problem) {
  return HOST_PROBLEMS[problem] ?? '';
}

// What the character does to the address when it goes in unescaped.
export function characterEffect(character, field) {
  const inKeyword = field === 'keyword';
  const box = inKeyword ? '关键词' : '宝贝ID';
  const start = `${box}中的${character === ' ' ? '空格' : `“${character}”`}`;
  switch (character) {
    case '#':
      return start + (inKeyword ? '会让其后的内容连同宝贝ID一起丢失。' : '会让其后的内容丢失。');
    case '&':
      return `${start}会另起一个参数，${box}到它为止。`;
    case '+':
      return `${start}会被当成空格。`;
    case '%':
      return `${start}会被当成转义的开头。`;
    case ' ':
      return start + (inKeyword ? '可能让手机扫码只搜到空格前面的字。' : '可能让手机扫码丢掉空格后面的部分。');
    default:
      return '';
  }
}

const UNITS = { digits: '个数字', characters: '个字符', bytes: '个字节（UTF-8）' };

// The line under a text-too-long report.
export function capacityNote({ unit, length, limit, fitsAtL }, level) {
  const u = UNITS[unit] ?? '';
  return (
    `二维码内容（连同搜索地址）有 ${length} ${u}，容错等级 ${level} 时最大的二维码（版本 40）最多能放 ${limit} ${u}。` +
    (fitsAtL ? '请缩短关键词或宝贝ID，或选用较低的容错等级。' : '请缩短关键词或宝贝ID。')
  );
}

export function exampleHostNote(name) {
  return `商店地址还是内置的示例主机 ${name}，这样的二维码打不开你的商店。请在“设置…”中填写商店的主机名。`;
}

export function starterNote(keyword, gid) {
  const boxes = [keyword && `关键词还是示例文字“${STARTER_KEYWORD}”`, gid && `宝贝ID还是示例文字“${STARTER_GID}”`];
  return `${boxes.filter(Boolean).join('，')}：这个二维码里是这些示例文字。`;
}

export const PRINT_REMINDER = '打印时请选“实际大小”（缩放 100 %），不要选“适合页面”，标签才是所设的毫米数。';

// Batches.
export const sizeTooSmall = (side, version) => `${side} 像素的图片放不下这个二维码（版本 ${version}）；请把大小调大`;
export const LIST_FORMATS = { csv: 'CSV 文本', xlsx: 'Excel 工作簿（.xlsx）', ods: 'OpenDocument 表格（.ods）', xls: 'Excel 97-2003 工作簿（.xls）' };
export const listRead = (format, rowCount) =>
  `已读取 ${LIST_FORMATS[format] ?? format}` + (rowCount >= 0 ? `，共 ${rowCount} 行` : '');
export const COLUMN_ROLES = { keyword: '关键词', gid: '宝贝ID', level: '容错等级', caption: '标签文字' };
export const columnName = (index) => {
  let name = '';
  for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
};
export const progress = (done, total) => (total >= 0 ? `已生成 ${done} / ${total} 个` : `已生成 ${done} 个`);
// What was made and where, then what was not: files in a ZIP, or labels
// for the print dialog.
export const batchDone = ({ rows, made }, where) => {
  const left = rows - made;
  if (made === 0) return `一个也没有生成：${rows} 行都有问题（见下面）。`;
  const what = where.labels ? `已排好 ${made} 个标签（${where.pages} 页），在打印对话框中打印`
    : `已生成 ${made} 个二维码，打包在 ${where.zip}（浏览器的下载中）`;
  return what + (left > 0 ? `；${left} 行未生成（见下面）` : '') + '。';
};
// A row's reason without the row it names first ("第 2 行（文件第 3 行）："),
// where the row is said already.
export const withoutPlace = (text, where) => (where && text.startsWith(`${where}：`) ? text.slice(where.length + 1) : text);
// A kind of failure with its rows, each row named once: the first row's
// reason names its own row.
export const failedRows = (group) => {
  if (group.rows.length === 1) return group.first;
  const reason = withoutPlace(group.first, group.where);
  return `第 ${group.rows.slice(0, 20).join('、')}${group.rows.length > 20 ? ' 等' : ''} 行（共 ${group.rows.length} 行）：${reason}`;
};
export const unreadLines = (n) => `${n} 行因引号没有闭合而无法读取。`;
export const BATCH_CANCELLED = '已取消，没有生成 ZIP。';
export const BATCH_RUNNING = '正在生成…';
export const ROW_OK = '可以生成';
export const PRINT_AT_100 = '打印时请选择“实际大小”或缩放 100 %，不要“适合页面”。';
export const sheetPages = (labels, pages) => `${labels} 个标签，${pages} 页`;
export const CALIBRATE = '打印校准页';
export const CALIBRATION = '校准方块：打印后应为 50 × 50 毫米。';
