// Progress in browser storage, in headless Chromium: the newest copy torn (a crash while the
// browser wrote it) gives way to the previous good one, which the next save does not overwrite;
// storage that is full, or refused outright, is reported once and play goes on.
//   node browser_store.mjs URL   (CHROMIUM: the browser; PUPPETEER: its module)
import fs from 'node:fs';
import {check, finish, launchChromium, sleep} from './browser_common.mjs';

const [url] = process.argv.slice(2);
const slot = (generation, store) => JSON.stringify({generation, text: JSON.stringify(store)});

async function withPage(prepare, body) {
  const {browser, dir} = await launchChromium();
  const log = {errors: [], warnings: []};
  try {
    const page = await browser.newPage();
    page.on('console', m => (m.type() === 'error' ? log.errors : log.warnings).push(m.text()));
    page.on('pageerror', e => log.errors.push(e.message));
    await page.setViewport({width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true});
    await page.evaluateOnNewDocument(prepare);
    await page.goto(url + '?offline=0');
    await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
    await body(page, log);
  } finally {
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

// The page hides and shows again: the game's pause hooks save everything.
async function pauseAndResume(page) {
  await page.evaluate(() => { Module._tint_web_visibility(1); Module._tint_web_visibility(0); });
  await sleep(300);
}

const frames = page => page.evaluate(() => window.tintmaze.dump().frames);

// A good copy at level 5 and a newer one torn half way.
const torn = {good: slot(4, {first: 1, language: 1, level: 5}), torn: slot(5, {first: 1, language: 1, level: 9}).slice(0, 40)};
await withPage(new Function(`
  if (!sessionStorage.getItem('seeded')) {
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem('tintmaze.store.0', ${JSON.stringify(torn.good)});
    localStorage.setItem('tintmaze.store.1', ${JSON.stringify(torn.torn)});
  }`), async (page, log) => {
  const d = await page.evaluate(() => window.tintmaze.dump());
  check(d.globals['Levels.level'] === 5, 'a torn newest copy gives way to the previous good one (level ' + d.globals['Levels.level'] + ')');
  await pauseAndResume(page);
  const stored = await page.evaluate(() => [0, 1].map(i => {
    try { return JSON.parse(localStorage.getItem('tintmaze.store.' + i)); } catch (e) { return null; }
  }));
  check(stored[0] && JSON.parse(stored[0].text).level === 5 && stored[1] && stored[1].generation === 5 &&
        JSON.parse(stored[1].text).level === 5,
        'the next save replaces the torn copy and keeps the good one');
  await page.reload();
  await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
  check((await page.evaluate(() => window.tintmaze.dump().globals['Levels.level'])) === 5, 'a reload reads the new copy');
  check(log.errors.length === 0, 'no console errors: ' + log.errors.join(' | '));
});

// Storage that is full: every write throws.
await withPage(new Function(`
  localStorage.setItem('tintmaze.store.0', ${JSON.stringify(slot(1, {first: 1, language: 1, level: 3}))});
  window.storageFull = true;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (window.storageFull && key.startsWith('tintmaze.')) throw new DOMException('full', 'QuotaExceededError');
    return setItem.call(this, key, value);
  };`), async (page, log) => {
  await pauseAndResume(page);
  await pauseAndResume(page);
  const before = await frames(page);
  await sleep(1500);
  const reports = log.warnings.filter(w => w.includes('refused to save progress'));
  check(reports.length === 1, 'a full storage is reported once (' + reports.length + ' reports)');
  check(await page.evaluate(() => document.getElementById('notice').textContent.includes('refused to save')),
        'the page shows the problem');
  check((await frames(page)) > before + 30, 'play goes on');
  await page.evaluate(() => { window.storageFull = false; });
  await page.evaluate(() => Module._tint_web_visibility(1));
  const saved = await page.evaluate(() => JSON.parse(localStorage.getItem('tintmaze.store.1') || 'null'));
  check(saved && JSON.parse(saved.text).level === 3, 'once there is room again the store is saved');
  check(log.errors.length === 0, 'no console errors: ' + log.errors.join(' | '));
});

// Storage refused outright (site data blocked): the game plays on without it.
await withPage(() => {
  Object.defineProperty(window, 'localStorage', {get() { throw new DOMException('denied', 'SecurityError'); }});
}, async (page, log) => {
  const before = await frames(page);
  await pauseAndResume(page);
  await sleep(1000);
  const reports = log.warnings.filter(w => w.includes('browser storage is refused'));
  check(reports.length === 1, 'refused storage is reported once (' + reports.length + ' reports)');
  check((await frames(page)) > before + 30, 'play goes on without storage');
  check(log.errors.length === 0, 'no console errors: ' + log.errors.join(' | '));
});

// Two tabs: the first keeps the progress, the second plays without saving and says so once.
{
  const {browser, dir} = await launchChromium();
  try {
    const open = async () => {
      const page = await browser.newPage();
      const warnings = [];
      page.on('console', m => warnings.push(m.text()));
      await page.evaluateOnNewDocument(seed => {
        if (!localStorage.getItem('tintmaze.store.0')) localStorage.setItem('tintmaze.store.0', seed);
      }, slot(1, {first: 1, language: 1, level: 7}));
      await page.goto(url + '?offline=0');
      await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
      return {page, warnings};
    };
    const generations = page => page.evaluate(() => [0, 1].map(i => {
      try { return JSON.parse(localStorage.getItem('tintmaze.store.' + i)).generation; } catch (e) { return null; }
    }));
    const first = await open();
    await pauseAndResume(first.page);
    const second = await open();
    const before = await generations(second.page);
    await pauseAndResume(second.page);
    await pauseAndResume(second.page);
    await sleep(1500);
    check(JSON.stringify(await generations(second.page)) === JSON.stringify(before), 'a second tab saves nothing');
    check(second.warnings.filter(w => w.includes('another tab')).length === 1, 'the second tab says so once');
    check(first.warnings.every(w => !w.includes('another tab')), 'the first tab keeps saving');
  } finally {
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

finish();
