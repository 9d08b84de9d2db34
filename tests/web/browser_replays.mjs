// Classic levels from the first to the last, won in the page by their kept replays (?input=, the
// solver's joystick deflections, played at the headless game's fixed frame): the page's drawing,
// input and sound around the same game reach the same wins as the headless runs, and
// window.tintmaze.dump() gives, byte for byte, the desktop program's --dump of the same run
// (TINT_DESKTOP_GAME, else build/release/tintmaze, when there).
//   node browser_replays.mjs URL SOURCE_DIR PAGE_DIR   (CHROMIUM: the browser; PUPPETEER: its module)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {check, finish, launchChromium, sleep} from './browser_common.mjs';

const [url, sourceDir, pageDir] = process.argv.slice(2);
const levels = [1, 40, 80, 120, 160];
const desktop = [process.env.TINT_DESKTOP_GAME, path.join(sourceDir, 'build', 'release', 'tintmaze')]
  .find(f => f && fs.existsSync(f));

function desktopDump(scene, script) {
  const out = path.join(os.tmpdir(), `tintmaze-dump-${process.pid}-${scene}.json`);
  execFileSync(desktop, ['--headless', '--scene', String(scene), '--input', script, '--dump', out],
               {env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}, stdio: 'ignore'});
  const text = fs.readFileSync(out, 'utf8');
  fs.rmSync(out, {force: true});
  return text;
}
// The scripts are served by the page's own site, as ?input= requires.
const served = path.join(pageDir, 'test-input');
fs.mkdirSync(served, {recursive: true});
for (const n of levels) {
  const name = String(n).padStart(3, '0') + '.input';
  fs.copyFileSync(path.join(sourceDir, 'tests', 'replays', 'classic', name), path.join(served, name));
}

const {browser, dir} = await launchChromium();
const counters = d => d.globals['Levels.level'] + d.globals['LevelChooserHarder1.LevelHarder1'] +
  d.globals['LevelChooserHarder2.LevelHarder2'] + d.globals['LevelChooserHarder3.LevelHarder3'] + d.globals['MissionsPlay.etap'];
if (!desktop) console.log('note: no desktop program (TINT_DESKTOP_GAME): the dumps are not compared');
try {
  for (const n of levels) {
    const errors = [];
    const page = await browser.newPage();
    page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', e => errors.push(e.message));
    // The replays were made on the headless game's 1920x1080 screen, whose shape places the
    // anchored side walls: the page's canvas has the same size.
    await page.setViewport({width: 960, height: 540, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    const script = 'test-input/' + String(n).padStart(3, '0') + '.input';
    await page.goto(url + '?offline=0&scene=' + (8 + n) + '&input=' + script);
    await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
    const before = counters(await page.evaluate(() => window.tintmaze.dump()));
    await page.waitForFunction(() => window.tintmaze.scriptEnded, {timeout: 120000, polling: 200});
    const after = await page.evaluate(() => window.tintmaze.dump());
    const panel = after.objects.some(o => ['Win', 'WinNext', 'StageClear'].includes(o.name));
    check(counters(after) === before + 1 && panel && after.scene.index === 8 + n,
          `classic level ${n} is won in the page by its replay (counters ${before} -> ${counters(after)}, win panel ${panel})`);
    if (desktop) {
      const same = (await page.evaluate(() => window.tintmaze.dumpText())) ===
                   desktopDump(8 + n, path.join(sourceDir, 'tests', 'replays', 'classic', script.split('/')[1]));
      check(same, `level ${n}: the page's dump is the desktop's --dump of the same run`);
    }
    check(errors.length === 0, `level ${n}: no console errors` + (errors.length ? ': ' + errors.join(' | ') : ''));
    await page.close();
  }
} finally {
  await browser.close();
  fs.rmSync(dir, {recursive: true, force: true});
  fs.rmSync(served, {recursive: true, force: true});
}
finish();
