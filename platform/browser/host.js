// The page's side of the browser backend, run before the program: the
// canvas, the queue of the tab's input, the waits, and the program folder
// /talo/ kept in the browser's IndexedDB. The folder is read from the
// database before the program starts and written back whenever the program
// waits after it has changed a file, and when it ends.
Module['taloHost'] = (function () {
  const folder = '/talo';
  const productFiles = ['TALOBUCH.ICN', 'TALOBUCH.DOC'];
  const width = 640;
  const height = 480;
  const queue = [];
  let waker = null;
  let canvas = null;
  let context = null;
  let image = null;
  let dirty = false;
  let syncing = false;
  let waiting = false;
  let shownAt = 0;
  const savedListeners = [];

  function wake() {
    waiting = false;
    if (!waker) return;
    const w = waker;
    waker = null;
    w();
  }

  function push(event) {
    queue.push(event);
    wake();
  }

  function heldBits(e) {
    const state = (name) => (e.getModifierState ? e.getModifierState(name) : false);
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (state('AltGraph') ? 8 : 0) |
      (state('NumLock') ? 16 : 0) | (state('CapsLock') ? 32 : 0) | (state('ScrollLock') ? 64 : 0) |
      (e.repeat ? 128 : 0);
  }

  // The screen pixel under the pointer; outside the picture it lies beyond
  // its edges.
  function screenPoint(e) {
    const r = canvas.getBoundingClientRect();
    return {
      x: Math.floor(((e.clientX - r.left) * width) / r.width),
      y: Math.floor(((e.clientY - r.top) * height) / r.height),
    };
  }

  // The largest whole scale that fits the window below the page's bar.
  function fit() {
    const bar = document.getElementById('bar');
    const room = window.innerHeight - (bar ? bar.offsetHeight : 0);
    const k = Math.max(1, Math.floor(Math.min(window.innerWidth / width, room / height)));
    canvas.style.width = width * k + 'px';
    canvas.style.height = height * k + 'px';
  }

  // The keys the browser lets a page have go to the program; F11 and F12
  // stay the browser's (full screen, developer tools).
  function listen() {
    document.addEventListener('keydown', (e) => {
      if (e.key === 'F11' || e.key === 'F12') return;
      e.preventDefault();
      push({ kind: 1, code: e.code, key: e.key, held: heldBits(e) });
    });
    document.addEventListener('keyup', (e) => {
      if (e.key === 'F11' || e.key === 'F12') return;
      e.preventDefault();
      push({ kind: 2, held: heldBits(e) });
    });
    window.addEventListener('pointermove', (e) => push(Object.assign({ kind: 3 }, screenPoint(e))));
    const button = (down) => (e) => {
      e.preventDefault();
      if (down) canvas.setPointerCapture(e.pointerId);
      push(Object.assign({ kind: 4, button: e.button, down: down }, screenPoint(e)));
    };
    canvas.addEventListener('pointerdown', button(true));
    canvas.addEventListener('pointerup', button(false));
    canvas.addEventListener('pointerenter', () => push({ kind: 5 }));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    window.addEventListener('resize', fit);
    window.addEventListener('beforeunload', (e) => {
      if (dirty || syncing) e.preventDefault();
    });
  }

  // Writes the folder back to the database; a change made meanwhile is
  // written by the next round.
  function save() {
    if (syncing || !dirty) return;
    dirty = false;
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        dirty = true;
        console.error('TALOBUCH: the files could not be written to the browser storage', error);
      }
      if (dirty) {
        save();
        return;
      }
      savedListeners.splice(0).forEach((f) => f());
    });
  }

  // Every change of a file in the folder marks it for the next save.
  function trackChanges() {
    const marking = (name, wrote) => {
      const original = FS[name];
      FS[name] = function () {
        if (!wrote || wrote.apply(null, arguments)) dirty = true;
        return original.apply(FS, arguments);
      };
    };
    marking('close', (stream) => (stream.flags & 3) !== 0);
    ['rename', 'unlink', 'rmdir', 'mkdir', 'truncate', 'ftruncate', 'symlink'].forEach((name) => marking(name));
  }

  function sameBytes(path, bytes) {
    try {
      const old = FS.readFile(path);
      return old.length === bytes.length && old.every((b, i) => b === bytes[i]);
    } catch (e) {
      return false;
    }
  }

  // Replaces a file of the folder as the programs do: the bytes into a new
  // file beside it, then renamed over the old one.
  function replaceFile(name, bytes) {
    const path = folder + '/' + name;
    const temporary = folder + '/' + name + '.$$$';
    FS.writeFile(temporary, bytes);
    FS.rename(temporary, path);
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('talo-files');
    FS.syncfs(true, (error) => {
      if (error) console.error('TALOBUCH: the browser storage could not be read', error);
      removeRunDependency('talo-files');
    });
  });

  // The product's files join the folder, the program's path names it, and
  // the program runs there.
  Module['onRuntimeInitialized'] = function () {
    productFiles.forEach((name) => {
      const bytes = FS.readFile('/product/' + name);
      if (!sameBytes(folder + '/' + name, bytes)) replaceFile(name, bytes);
    });
    FS.symlink(folder + '/' + Module['taloProgram'], '/proc/self/exe');
    FS.chdir(folder);
    trackChanges();
    dirty = true;
  };

  return {
    openCanvas: function () {
      canvas = document.getElementById('screen');
      if (!canvas) return false;
      canvas.width = width;
      canvas.height = height;
      context = canvas.getContext('2d');
      image = context.createImageData(width, height);
      fit();
      listen();
      canvas.focus();
      return true;
    },
    show: function (rgb) {
      const out = image.data;
      for (let i = 0, o = 0; i < rgb.length; i += 3, o += 4) {
        out[o] = rgb[i];
        out[o + 1] = rgb[i + 1];
        out[o + 2] = rgb[i + 2];
        out[o + 3] = 255;
      }
      context.putImageData(image, 0, 0);
      shownAt = performance.now();
    },
    inputPending: function () {
      return queue.length > 0;
    },
    nextEvent: function () {
      return queue.shift();
    },
    wait: function (ms, wakeUp) {
      if (queue.length > 0) {
        wakeUp();
        return;
      }
      save();
      waiting = true;
      let timer = null;
      waker = () => {
        if (timer !== null) clearTimeout(timer);
        wakeUp();
      };
      if (ms >= 0) timer = setTimeout(wake, ms);
    },
    // The program waits with nothing queued, and its screen has not changed
    // for ms milliseconds; every change of the files is in the database.
    settledFor: function (ms) {
      return waiting && queue.length === 0 && performance.now() - shownAt >= ms && !dirty && !syncing;
    },
    // The page's side: the files of the folder, a file brought in, and a
    // call once every change so far is in the database.
    files: function () {
      return FS.readdir(folder)
        .filter((name) => FS.isFile(FS.stat(folder + '/' + name).mode))
        .map((name) => ({ name: name, bytes: FS.readFile(folder + '/' + name), time: FS.stat(folder + '/' + name).mtime }));
    },
    bringIn: function (name, bytes) {
      replaceFile(name, bytes);
      save();
    },
    afterSave: function (f) {
      if (!dirty && !syncing) f();
      else {
        savedListeners.push(f);
        save();
      }
    },
    printText: function (bytes) {
      const at = _malloc(bytes.length);
      HEAPU8.set(bytes, at);
      const text = UTF8ToString(_taloPrintoutText(at, bytes.length));
      _free(at);
      return text;
    },
    ended: function () {
      dirty = true;
      save();
    },
  };
})();
