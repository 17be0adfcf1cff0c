// TALOBUCH's web build in headless chromium: the first screen pixel for
// pixel against the scripted backend's recording, a booking typed and
// clicked in, saved, found again after the page is reloaded, the account
// file brought into a fresh browser profile through the page, the CPU the
// tab takes while the program waits, a second tab that must not start, and
// the data folder handed out as a zip. Prints the figures it measures.
//   node tests/web/browser_test.js BUILD_WEB_DIR   (NODE_PATH: its node_modules)
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web', 'site');
const recording = zlib.gunzipSync(fs.readFileSync(path.join(__dirname, '..', 'shell', 'first_screen.gz')));
const temporary = fs.mkdtempSync(path.join(os.tmpdir(), 'talo-web-'));
const width = 640;
const height = 480;

function serve() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = path.basename(decodeURIComponent(request.url.split('?')[0]));
    fs.readFile(path.join(site, name), (error, bytes) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The date panel shows 15.03.1995, as on the scripted backend.
function fixedDate() {
  const RealDate = Date;
  const offset = new RealDate(1995, 2, 15, 12, 0, 0).getTime() - RealDate.now();
  // eslint-disable-next-line no-global-assign
  Date = class extends RealDate {
    constructor(...args) {
      if (args.length) super(...args);
      else super(RealDate.now() + offset);
    }
    static now() {
      return RealDate.now() + offset;
    }
  };
}

async function open(context, url) {
  const page = await context.newPage();
  page.on('pageerror', (e) => console.log('page error:', e.message, e.stack));
  await page.setViewport({ width: 700, height: 560 });
  await page.evaluateOnNewDocument(fixedDate);
  const started = Date.now();
  await page.goto(url);
  await settle(page);
  return { page, loadMs: Date.now() - started };
}

// Until the program waits for input with its screen still for a while and
// its files stored.
async function settle(page) {
  await page.waitForFunction(() => window.Module && Module.taloHost && Module.taloHost.settledFor(300), {
    polling: 50,
    timeout: 30000,
  });
}

function canvasPixels(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
  });
}

// The page point of screen pixel (x, y), whatever the scale.
async function pointOf(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('screen').getBoundingClientRect();
    return { left: b.left, top: b.top, scale: b.width / 640 };
  });
  return { x: r.left + (x + 0.5) * r.scale, y: r.top + (y + 0.5) * r.scale };
}

// The host pointer leaves the picture and comes in again, where the driver's
// pointer meets it, then moves to (x, y) and presses the left button.
async function click(page, x, y) {
  const p = await pointOf(page, x, y);
  await page.mouse.move(1, 1);
  await page.mouse.move(p.x, p.y, { steps: 4 });
  await page.mouse.down();
  await new Promise((r) => setTimeout(r, 100));
  await page.mouse.up();
  await settle(page);
}

async function key(page, name, modifier) {
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(name);
  if (modifier) await page.keyboard.up(modifier);
  await settle(page);
}

async function type(page, text) {
  await page.keyboard.type(text, { delay: 20 });
  await settle(page);
}

// The booking card's fields (booking number to amount), as shown.
async function card(page) {
  const p = await pointOf(page, 320, 400);
  await page.mouse.move(p.x, p.y);  // the pointer away from the card
  await settle(page);
  const rgba = await canvasPixels(page);
  const rows = [];
  for (let y = 70; y < 146; y++) rows.push(rgba.slice((y * width + 140) * 4, (y * width + 410) * 4).join(','));
  return rows.join('\n');
}

const kLoadX = 560;
const kSaveX = 595;
const kIconY = 70;
const kSollX = 595;
const kEntryY = 200;

async function firstScreen(page) {
  const rgba = await canvasPixels(page);
  const widen = (v) => (v << 2) | (v >> 4);
  // The driver's pointer starts in the middle of the screen: its 16 x 16
  // cell is left out.
  const underPointer = (x, y) => x >= 320 && x < 336 && y >= 240 && y < 256;
  let differ = 0;
  for (let i = 0; i < width * height; i++) {
    const x = i % width;
    const y = Math.floor(i / width);
    if (underPointer(x, y)) continue;
    const index = recording[48 + i];
    for (let c = 0; c < 3; c++) {
      if (rgba[i * 4 + c] !== widen(recording[index * 3 + c])) {
        if (differ++ < 5) console.log(`pixel (${x}, ${y}) differs from colour ${index}`);
        break;
      }
    }
  }
  assert.strictEqual(differ, 0, `${differ} pixels differ from the recording`);
}

// Milliseconds of the renderer's main thread per second while nothing happens.
async function idleCpu(page) {
  const session = await page.target().createCDPSession();
  await session.send('Performance.enable');
  const taskSeconds = async () =>
    (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const before = await taskSeconds();
  const seconds = 5;
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return ((await taskSeconds()) - before) * 1000 / seconds;
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/TALOBUCH.html`;
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${path.join(temporary, 'profile')}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
  try {
    const context = browser.defaultBrowserContext();
    let { page, loadMs } = await open(context, url);
    console.log(`first screen after ${loadMs} ms`);
    await firstScreen(page);
    const emptyCard = await card(page);
    const idle = await idleCpu(page);
    console.log(`idle tab: ${idle.toFixed(2)} ms of main thread per second`);
    assert.ok(idle < 50, 'the waiting tab keeps its main thread busy');

    // A second tab of the site starts no program on the same stored files.
    const second = await context.newPage();
    await second.goto(url);
    await second.waitForFunction(() => document.getElementById('status').textContent.includes('anderen Tab'));
    assert.ok(!(await second.evaluate(() => Boolean(Module.taloHost))), 'the second tab started a program');
    await second.close();

    // A debit booking: its icon clicked, its fields typed; then saved as 12345.
    await click(page, kSollX, kEntryY);
    await key(page, 'KeyL', 'Control');
    await type(page, '1.3.95\rbar\rMiete\r20\r');
    await type(page, 'J');
    const booked = await card(page);
    assert.notStrictEqual(booked, emptyCard, 'the booking is not shown');
    await click(page, kSaveX, kIconY);
    await key(page, 'KeyE', 'Control');
    await type(page, '12345\r\r');
    const files = await page.evaluate(() =>
      Module.taloHost.files().map((f) => ({ name: f.name, bytes: Array.from(f.bytes) })));
    const names = files.map((f) => f.name).sort();
    assert.ok(names.includes('Y0000012.345') && names.includes('KONTO.LST'), `saved files: ${names}`);

    // The data as a zip: every file of the folder but the product's, byte for
    // byte (read back by Python's zipfile, which checks the CRCs).
    const downloads = path.join(temporary, 'downloads');
    const cdp = await page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#zip');
    const zipPath = path.join(downloads, 'TALOBUCH-DATEN.ZIP');
    for (let i = 0; i < 100 && !fs.existsSync(zipPath); i++) await new Promise((r) => setTimeout(r, 100));
    const unpacked = JSON.parse(execFileSync('python3', ['-c', `
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
print(json.dumps({n: list(z.read(n)) for n in z.namelist()}))`, zipPath]));
    const dataFiles = files.filter((f) => !['TALOBUCH.ICN', 'TALOBUCH.DOC'].includes(f.name));
    assert.deepStrictEqual(Object.keys(unpacked).sort(), dataFiles.map((f) => f.name).sort());
    dataFiles.forEach((f) => assert.deepStrictEqual(unpacked[f.name], f.bytes, `${f.name} in the zip`));

    // Reloaded: the account chosen from the list shows the booking.
    await page.close();
    ({ page } = await open(context, url));
    await click(page, kLoadX, kIconY);
    await key(page, 'Enter');
    assert.strictEqual(await card(page), booked, 'the reloaded account does not show the booking');
    await page.close();

    // A fresh profile: the account file and KONTO.LST brought in through the page.
    const fresh = await browser.createBrowserContext();
    ({ page } = await open(fresh, url));
    const chosen = files.filter((f) => f.name === 'Y0000012.345' || f.name === 'KONTO.LST').map((f) => {
      const file = path.join(temporary, f.name);
      fs.writeFileSync(file, Buffer.from(f.bytes));
      return file;
    });
    const input = await page.$('#import');
    await input.uploadFile(...chosen);
    await page.waitForFunction(() => document.getElementById('status').textContent === '2 Datei(en) eingelesen');
    await click(page, kLoadX, kIconY);
    await key(page, 'Enter');
    assert.strictEqual(await card(page), booked, 'the imported account does not show the booking');
    await fresh.close();
    console.log('browser test passed');
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(temporary, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
