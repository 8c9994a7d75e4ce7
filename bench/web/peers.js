// The encoders the benchmark page times against the page's own: linked and
// called through their documented APIs only. Each makes the symbol's
// modules for a UTF-8 text at level L.
import QRCode from 'qrcode';
import qrcodeGenerator from 'qrcode-generator';
import qrcodegen from 'nayuki-qr-code-generator';
import { BarcodeFormat, EncodeHintType, QRCodeWriter } from '@zxing/library';
import { createQuorvane } from '../../web/page/api.js';
import { moduleFactory } from '../../web/page/module_binary.js';

// Its documented way to encode other than Latin-1: its byte function replaced.
const utf8 = new TextEncoder();
qrcodeGenerator.stringToBytes = (s) => Array.from(utf8.encode(s));
const zxingWriter = new QRCodeWriter();
const zxingHints = new Map([[EncodeHintType.ERROR_CORRECTION, 'L'], [EncodeHintType.CHARACTER_SET, 'UTF-8']]);

export const peers = {
  'node-qrcode': (text) => QRCode.create(text, { errorCorrectionLevel: 'L' }).modules.size,
  'qrcode-generator': (text) => {
    const qr = qrcodeGenerator(0, 'L');
    qr.addData(text, 'Byte');
    qr.make();
    return qr.getModuleCount();
  },
  'nayuki': (text) => qrcodegen.QrCode.encodeText(text, qrcodegen.QrCode.Ecc.LOW).size,
  '@zxing/library': (text) => zxingWriter.encode(text, BarcodeFormat.QR_CODE, 0, 0, zxingHints).getWidth(),
};

globalThis.benchPeers = peers;
globalThis.benchQuorvane = () => createQuorvane(moduleFactory());
