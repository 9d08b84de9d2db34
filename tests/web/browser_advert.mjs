// The page's own advert cards, in headless Chromium: a level opened with an interstitial due shows
// the card after its loading delay, the game standing still behind it; once it can be closed, a tap
// or click on its close control, or Escape, closes it and play goes on.
//   node browser_advert.mjs URL SHOTS_DIR   (CHROMIUM: the browser; PUPPETEER: its module)
import fs from 'node:fs';
import path from 'node:path';
import {check, finish, launchChromium, sleep} from './browser_common.mjs';

const [url, shots] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});
// Five levels since the last interstitial: the next level start shows one.
const due = JSON.stringify({generation: 1, text: JSON.stringify({first: 1, language: 1, level: 3, levelAd: 5})});
const frames = page => page.evaluate(() => window.tintmaze.dump().frames);

async function standsStill(page) {
  const a = await frames(page);
  await sleep(400);
  return (await frames(page)) === a;
}

// The close control's centre in CSS pixels: a square of a tenth of the shorter side (48 device
// pixels at least), its corner 0.3 of a side from the top and right edges.
function closeCentre(v) {
  const w = v.width * v.deviceScaleFactor, h = v.height * v.deviceScaleFactor;
  const side = Math.max(48, Math.min(w, h) * 0.1);
  return {x: (w - side * 0.8) / v.deviceScaleFactor, y: side * 0.8 / v.deviceScaleFactor};
}

const cases = [
  {name: 'phone-tap', viewport: {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
   close: (page, at) => page.touchscreen.tap(at.x, at.y)},
  {name: 'desktop-click', viewport: {width: 1280, height: 720, deviceScaleFactor: 1},
   close: (page, at) => page.mouse.click(at.x, at.y)},
  {name: 'desktop-escape', viewport: {width: 1280, height: 720, deviceScaleFactor: 1},
   close: page => page.keyboard.press('Escape')},
];

for (const c of cases) {
  console.log('== ' + c.name);
  const {browser, dir} = await launchChromium();
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', e => errors.push(e.message));
    await page.setViewport(c.viewport);
    await page.evaluateOnNewDocument(seed => {
      if (!localStorage.getItem('tintmaze.store.0')) localStorage.setItem('tintmaze.store.0', seed);
    }, due);
    await page.goto(url + '?offline=0&scene=9');
    await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
    let still = false;
    for (let i = 0; i < 25 && !still; ++i) still = await standsStill(page);
    if (!check(still, c.name + ': the card comes up and the level stands still behind it')) continue;
    await page.screenshot({path: path.join(shots, 'advert-' + c.name + '.png')});
    await sleep(2500);  // an interstitial can be closed after 2 s
    check(await standsStill(page), c.name + ': the card stays until it is closed');
    await c.close(page, closeCentre(c.viewport));
    await sleep(500);
    check(!(await standsStill(page)), c.name + ': closing the card lets play go on');
    const prefs = (await page.evaluate(() => window.tintmaze.dump())).prefs;
    check(prefs.levelAd && prefs.levelAd.int === 0, c.name + ': the interstitial counter starts again (' +
          JSON.stringify(prefs.levelAd) + ')');
  } finally {
    check(errors.length === 0, c.name + ': no console errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

finish();
