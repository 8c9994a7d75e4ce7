// The page's own words, in Chinese as the window's: its controls and hints.
// What the libraries find (a row's fault, an address-changing character, a
// text too long, a batch's summary) comes worded from wording/ through the
// module.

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

/** @param {string} name */
export function exampleHostNote(name) {
  return `商店地址还是内置的示例主机 ${name}，这样的二维码打不开你的商店。请在“设置…”中填写商店的主机名。`;
}

/** @param {boolean} keyword @param {boolean} gid */
export function starterNote(keyword, gid) {
  const boxes = [keyword && `关键词还是示例文字“${STARTER_KEYWORD}”`, gid && `宝贝ID还是示例文字“${STARTER_GID}”`];
  return `${boxes.filter(Boolean).join('，')}：这个二维码里是这些示例文字。`;
}

export const PRINT_REMINDER = '打印时请选“实际大小”（缩放 100 %），不要选“适合页面”，标签才是所设的毫米数。';

// Batches.
/** @type {Record<string, string>} */
export const LIST_FORMATS = { csv: 'CSV 文本', xlsx: 'Excel 工作簿（.xlsx）', ods: 'OpenDocument 表格（.ods）', xls: 'Excel 97-2003 工作簿（.xls）' };
/** @param {string} format @param {number} rowCount */
export const listRead = (format, rowCount) =>
  `已读取 ${LIST_FORMATS[format] ?? format}` + (rowCount >= 0 ? `，共 ${rowCount} 行` : '');
/** @type {Record<string, string>} */
export const COLUMN_ROLES = { keyword: '关键词', gid: '宝贝ID', level: '容错等级', caption: '标签文字' };
/** @param {number} index */
export const columnName = (index) => {
  let name = '';
  for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return name;
};
/** @param {number} done @param {number} total */
export const progress = (done, total) => (total >= 0 ? `已生成 ${done} / ${total} 个` : `已生成 ${done} 个`);
// What was made and where, then what was not: files in a ZIP, or labels
// for the print dialog.
/**
 * @param {{ rows: number, made: number }} summary
 * @param {{ zip?: string, saved?: boolean, labels?: boolean, pages?: number }} where
 */
export const batchDone = ({ rows, made }, where) => {
  const left = rows - made;
  if (made === 0) return `一个也没有生成：${rows} 行都有问题（见下面）。`;
  const what = where.labels ? `已排好 ${made} 个标签（${where.pages} 页），在打印对话框中打印`
    : `已生成 ${made} 个二维码，打包在 ${where.zip}（${where.saved ? '已保存到所选的位置' : '浏览器的下载中'}）`;
  return what + (left > 0 ? `；${left} 行未生成（见下面）` : '') + '。';
};
// A row's reason without the row it names first ("第 2 行（文件第 3 行）："),
// where the row is said already.
/** @param {string} text @param {string} [where] */
export const withoutPlace = (text, where) => (where && text.startsWith(`${where}：`) ? text.slice(where.length + 1) : text);
/** @param {number} n */
export const rowsWarned = (n) => `${n} 行的关键词或宝贝ID中有会改变商店地址的字符（见下表）。开启转义可让关键词原样到达店铺。`;
export const BATCH_CANCELLED = '已取消，没有生成 ZIP。';
// A list this long is said with its count before it is made.
export const LARGE_LIST_ROWS = 100000;
/** @param {number} rows @param {number} codes */
export const largeList = (rows, codes) =>
  `这份清单共 ${rows} 行（表格中重复的行也算在内），将生成 ${codes} 个二维码，需要较长时间。`;
/** @param {number} row @param {number} megabytes */
export const zipTooLarge = (row, megabytes) =>
  `ZIP 已超过 ${megabytes} MB：这个浏览器只能把它放在内存中，所以做到第 ${row} 行就停止了，没有生成 ZIP。` +
  '请用桌面版（窗口或 quorvane-cli）制作，或把清单分成较小的几份；在 Chrome 或 Edge 中打开本页可以直接写入磁盘。';
export const BATCH_RUNNING = '正在生成…';
export const ROW_OK = '可以生成';
export const PRINT_AT_100 = '打印时请选择“实际大小”或缩放 100 %，不要“适合页面”。';
/** @param {number} labels @param {number} pages */
export const sheetPages = (labels, pages) => `${labels} 个标签，${pages} 页`;
export const CALIBRATE = '打印校准页';
export const CALIBRATION = '校准方块：打印后应为 50 × 50 毫米。';
