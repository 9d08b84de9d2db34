// The page's figures in headless Chromium at a phone's size (915x412, touch, pixel ratio 2.625):
// the first frame of the start menu from navigation, with an empty cache and with the service
// worker's cache warm; a level frame's main-thread time (every task of the page's main thread,
// so the game's frame, the canvas calls and the browser's own work, over frames drawn); and what
// the page downloads, compressed (gzip -9).
//   bench/web_page_bench.sh [BUILD_WEB]  serves the page and runs this
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const [url, pageDir] = process.argv.slice(2);
const puppeteer = (await import(process.env.PUPPETEER)).default;
const viewport = {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const returningPlayer = JSON.stringify({generation: 1, text: JSON.stringify({first: 1, language: 1, level: 1})});
const sleep = ms => new Promise(r => setTimeout(r, ms));
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function launch() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tintmaze-bench-'));
  const args = ['--headless', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return {browser: await puppeteer.launch({executablePath: process.env.CHROMIUM, userDataDir: dir, args}), dir};
}

async function newPage(browser) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(seed => {
    if (!localStorage.getItem('tintmaze.store.0')) localStorage.setItem('tintmaze.store.0', seed);
  }, returningPlayer);
  return page;
}

async function firstFrame(page, address) {
  await page.goto(address);
  await page.waitForFunction(() => window.tintmaze && window.tintmaze.firstFrameAt !== null, {timeout: 60000, polling: 20});
  return page.evaluate(() => window.tintmaze.firstFrameAt);
}

async function startUp() {
  const cold = [], warm = [];
  for (let run = 0; run < 3; run++) {
    const {browser, dir} = await launch();
    const page = await newPage(browser);
    cold.push(await firstFrame(page, url));
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(500);
    for (let again = 0; again < 2; again++) warm.push(await firstFrame(page, url));
    const controlled = await page.evaluate(() => !!navigator.serviceWorker.controller);
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
    if (!controlled) console.log('warning: the service worker did not take the page over');
  }
  console.log(`first frame of the start menu from navigation: ${median(cold).toFixed(0)} ms with an empty cache ` +
              `(runs ${cold.map(x => x.toFixed(0)).join(', ')}; goal <= 1500), ` +
              `${median(warm).toFixed(0)} ms from the service worker's cache (runs ${warm.map(x => x.toFixed(0)).join(', ')}; goal <= 700)`);
}

async function levelFrame(scene, name) {
  const {browser, dir} = await launch();
  const page = await newPage(browser);
  await firstFrame(page, url + '?scene=' + scene + '&offline=0');
  await sleep(2000);
  const sample = async () => ({metrics: await page.metrics(), frames: await page.evaluate(() => window.tintmaze.dump().frames)});
  const before = await sample();
  await sleep(5000);
  const after = await sample();
  const frames = after.frames - before.frames;
  const task = (after.metrics.TaskDuration - before.metrics.TaskDuration) * 1000;
  const script = (after.metrics.ScriptDuration - before.metrics.ScriptDuration) * 1000;
  console.log(`${name} (scene ${scene}) at 915x412: ${(task / frames).toFixed(2)} ms of main-thread time a frame ` +
              `(script ${(script / frames).toFixed(2)} ms), ${(frames / 5).toFixed(0)} frames a second (goal <= 4 ms)`);
  await browser.close();
  fs.rmSync(dir, {recursive: true, force: true});
}

function downloadSize() {
  const worker = fs.readFileSync(path.join(pageDir, 'sw.js'), 'utf8');
  const files = JSON.parse(worker.match(/var FILES = (\[.*\]);/)[1].replace(/'/g, '"'));
  let raw = 0, packed = 0;
  const rows = files.map(f => {
    const bytes = fs.readFileSync(path.join(pageDir, f));
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    raw += bytes.length;
    packed += gz;
    return `  ${f.padEnd(22)} ${(bytes.length / 1e6).toFixed(2).padStart(6)} MB  gzip ${(gz / 1e6).toFixed(2).padStart(5)} MB`;
  });
  console.log(`everything the page downloads: ${(raw / 1e6).toFixed(2)} MB, gzip -9 ${(packed / 1e6).toFixed(2)} MB (goal <= 6 MB)`);
  console.log(rows.join('\n'));
}

downloadSize();
await startUp();
await levelFrame(9, 'classic level 1');
await levelFrame(168, 'classic level 160');
