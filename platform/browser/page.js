// The page around a program: it starts the program once no other tab of
// the site runs one (they would share the stored files), brings files from
// the computer into the program folder and hands the folder out as a zip,
// and the printer's spool file as a download or to the print dialog.
(function () {
  const program = Module.taloProgram;
  const status = document.getElementById('status');
  const productFiles = ['TALOBUCH.ICN', 'TALOBUCH.DOC'];
  let running = false;

  function say(text) {
    status.textContent = text;
  }

  function download(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // A zip of stored files (no compression), each with its CRC-32 and its
  // time as MS-DOS date and time.
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }
  function zip(files) {
    const parts = [];
    const directory = [];
    let offset = 0;
    files.forEach((file) => {
      const name = new TextEncoder().encode(file.name);
      const t = new Date(file.time);
      const time = (t.getHours() << 11) | (t.getMinutes() << 5) | (t.getSeconds() >> 1);
      const date = ((Math.max(t.getFullYear(), 1980) - 1980) << 9) | ((t.getMonth() + 1) << 5) | t.getDate();
      const crc = crc32(file.bytes);
      const header = (signature, size) => {
        const h = new DataView(new ArrayBuffer(size));
        h.setUint32(0, signature, true);
        return h;
      };
      // version, flags, method 0, time, date, crc, sizes, name length
      const fields = (h, at) => {
        h.setUint16(at, 20, true);
        h.setUint16(at + 2, 0, true);
        h.setUint16(at + 4, 0, true);
        h.setUint16(at + 6, time, true);
        h.setUint16(at + 8, date, true);
        h.setUint32(at + 10, crc, true);
        h.setUint32(at + 14, file.bytes.length, true);
        h.setUint32(at + 18, file.bytes.length, true);
        h.setUint16(at + 22, name.length, true);
      };
      const local = header(0x04034b50, 30);
      fields(local, 4);
      const central = header(0x02014b50, 46);
      central.setUint16(4, 20, true);
      fields(central, 6);
      central.setUint32(42, offset, true);
      parts.push(local, name, file.bytes);
      directory.push(central, name);
      offset += 30 + name.length + file.bytes.length;
    });
    const size = directory.reduce((n, p) => n + p.byteLength, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(directory, [end]));
  }

  function dataFiles() {
    return Module.taloHost.files().filter((f) => !productFiles.includes(f.name) && !f.name.endsWith('.$$$'));
  }

  // A name the program folder can take as it is: one plain file name.
  function acceptableName(name) {
    return /^[A-Za-z0-9_$~!#%&@^'(){}-][A-Za-z0-9_$~!#%&@^'(){}.-]{0,63}$/.test(name) && !productFiles.includes(name.toUpperCase());
  }

  document.getElementById('import').addEventListener('change', async (e) => {
    const chosen = Array.from(e.target.files);
    e.target.value = '';
    if (!running) return;
    const refused = [];
    for (const file of chosen) {
      if (!acceptableName(file.name)) {
        refused.push(file.name);
        continue;
      }
      Module.taloHost.bringIn(file.name, new Uint8Array(await file.arrayBuffer()));
    }
    Module.taloHost.afterSave(() =>
      say(refused.length ? 'Nicht eingelesen: ' + refused.join(', ') : chosen.length + ' Datei(en) eingelesen'));
  });
  document.getElementById('zip').addEventListener('click', () => {
    if (running) download(program + '-DATEN.ZIP', zip(dataFiles()), 'application/zip');
  });
  function spoolFile() {
    return running ? Module.taloHost.files().find((f) => f.name === 'LPT1.TXT') : undefined;
  }
  document.getElementById('lpt1').addEventListener('click', () => {
    const file = spoolFile();
    if (file) download('LPT1.TXT', file.bytes, 'text/plain');
    else say('Keine Druckausgabe vorhanden');
  });
  document.getElementById('print').addEventListener('click', () => {
    const file = spoolFile();
    if (!file) {
      say('Keine Druckausgabe vorhanden');
      return;
    }
    const frame = document.createElement('iframe');
    frame.style.display = 'none';
    document.body.appendChild(frame);
    const pre = frame.contentDocument.createElement('pre');
    pre.textContent = Module.taloHost.printText(file.bytes);
    frame.contentDocument.body.appendChild(pre);
    frame.contentWindow.print();
    setTimeout(() => frame.remove(), 60000);
  });

  Module.onExit = () => {
    Module.taloHost.ended();
    say(program + ' ist beendet.');
  };

  // One program of the site at a time: the stored files are one folder.
  function start(release) {
    running = true;
    Module.onExit = ((ended) => () => {
      ended();
      Module.taloHost.afterSave(release);
    })(Module.onExit);
    const script = document.createElement('script');
    script.src = program + '.js';
    document.body.appendChild(script);
  }
  if (!navigator.locks) {
    start(() => {});
    return;
  }
  navigator.locks.request('talobuch-files', { ifAvailable: true }, (lock) => {
    if (!lock) {
      say('TALOBUCH oder TALOZYK läuft schon in einem anderen Tab.');
      return undefined;
    }
    return new Promise((release) => start(release));
  });
})();
