// A zip archive put together in the page, as a course system unpacks it: each file stored as it is,
// with its CRC-32, every date the same fixed one (1980-01-01 00:00), so that the same files in the
// same order make the same bytes.

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes: Uint8Array): number {
  let crc = 0xffffffff;
  for (let k = 0; k < bytes.length; ++k) crc = crcTable[(crc ^ bytes[k]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// `files` in their order, each name "folder/file"; the archive's bytes. The classic format counts
// in 32 bits and 65535 entries, far above a page.
function zipArchive(files: { name: string; bytes: Uint8Array }[]): Uint8Array {
  const parts: Uint8Array[] = [];
  const directory: Uint8Array[] = [];
  let offset = 0;
  let directorySize = 0;
  const fixedDate = (1 << 5) | 1;
  for (const file of files) {
    const name = new TextEncoder().encode(file.name);
    const utf8 = /[^\x00-\x7f]/.test(file.name);
    const crc = crc32(file.bytes);
    // What the local header and the directory's entry share: version 2.0 needed, the flags (bit 11:
    // the name is UTF-8), stored, the date, the CRC, both sizes, the name's length, no extra field.
    const common = (view: DataView, at: number) => {
      view.setUint16(at, 20, true);
      view.setUint16(at + 2, utf8 ? 0x0800 : 0, true);
      view.setUint16(at + 4, 0, true);
      view.setUint16(at + 6, 0, true);
      view.setUint16(at + 8, fixedDate, true);
      view.setUint32(at + 10, crc, true);
      view.setUint32(at + 14, file.bytes.length, true);
      view.setUint32(at + 18, file.bytes.length, true);
      view.setUint16(at + 22, name.length, true);
      view.setUint16(at + 24, 0, true);
    };
    const local = new Uint8Array(30 + name.length);
    const localView = new DataView(local.buffer);
    localView.setUint32(0, 0x04034b50, true);
    common(localView, 4);
    local.set(name, 30);
    parts.push(local, file.bytes);

    const entry = new Uint8Array(46 + name.length);
    const entryView = new DataView(entry.buffer);
    entryView.setUint32(0, 0x02014b50, true);
    // Made on Unix by format 2.0, so that unzip keeps the permissions: a plain file, rw-r--r--.
    entryView.setUint16(4, (3 << 8) | 20, true);
    common(entryView, 6);
    entryView.setUint32(38, 0o100644 << 16 >>> 0, true);
    entryView.setUint32(42, offset, true);
    entry.set(name, 46);
    directory.push(entry);
    offset += local.length + file.bytes.length;
    directorySize += entry.length;
  }
  const end = new Uint8Array(22);
  const endView = new DataView(end.buffer);
  endView.setUint32(0, 0x06054b50, true);
  endView.setUint16(8, files.length, true);
  endView.setUint16(10, files.length, true);
  endView.setUint32(12, directorySize, true);
  endView.setUint32(16, offset, true);
  const all = [...parts, ...directory, end];
  const out = new Uint8Array(all.reduce((sum, part) => sum + part.length, 0));
  let at = 0;
  for (const part of all) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}
