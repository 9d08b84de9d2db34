// A player's first steps in headless Chromium, as a phone (touch, device pixel ratio 2.625) held
// sideways and upright, and as a desktop with a mouse: the page shows the start menu, Play is
// tapped, level 1 is won by dragging on the joystick (real touch or mouse events, no input
// script), the page is reloaded and the frontier is 2. Any console error fails the run.
//   node browser_journey.mjs URL LEVEL_FILE SHOTS_FOLDER   (CHROMIUM: the browser; PUPPETEER: its module)
import fs from 'node:fs';
import path from 'node:path';
import {check, finish, launchChromium, sleep} from './browser_common.mjs';

const [url, levelFile, shots] = process.argv.slice(2);
fs.mkdirSync(shots, {recursive: true});

const journeys = [
  {name: 'phone-landscape', viewport: {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true}, touch: true},
  {name: 'phone-portrait', viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true}, touch: true},
  {name: 'desktop-mouse', viewport: {width: 1280, height: 720, deviceScaleFactor: 1}, touch: false},
];

// A returning player (not the first run, English) at classic level 1.
const returningPlayer = JSON.stringify({generation: 1, text: JSON.stringify({first: 1, language: 1, level: 1})});

// The way from P to E through the level's grid, as the corners to steer to (cells, y down).
function routeOf(file) {
  const text = fs.readFileSync(file, 'utf8');
  const grid = text.split('[grid]\n')[1].split('\n[')[0].split('\n').map(l => l.trim()).filter(l => l);
  const find = ch => { for (let r = 0; r < grid.length; r++) { const c = grid[r].indexOf(ch); if (c >= 0) return [c, r]; } };
  const start = find('P'), goal = find('E');
  const key = ([c, r]) => c + ',' + r;
  const from = new Map([[key(start), null]]);
  const queue = [start];
  while (queue.length) {
    const cell = queue.shift();
    if (key(cell) === key(goal)) break;
    for (const [dc, dr] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const next = [cell[0] + dc, cell[1] + dr];
      const ch = (grid[next[1]] || '')[next[0]];
      if (!ch || ch === '#' || from.has(key(next))) continue;
      from.set(key(next), cell);
      queue.push(next);
    }
  }
  const cells = [];
  for (let cell = goal; cell; cell = from.get(key(cell))) cells.unshift(cell);
  const corners = cells.filter((c, i) => i === cells.length - 1 ||
    (i > 0 && cells[i - 1][0] !== cells[i + 1][0] && cells[i - 1][1] !== cells[i + 1][1]));
  return {start, corners};
}

const launch = () => launchChromium(['--autoplay-policy=user-gesture-required']);

async function openPage(browser, journey, errors) {
  const page = await browser.newPage();
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', e => errors.push(e.message));
  await page.setViewport(journey.viewport);
  await page.evaluateOnNewDocument(seed => {
    if (!localStorage.getItem('tintmaze.store.0') && !localStorage.getItem('tintmaze.store.1'))
      localStorage.setItem('tintmaze.store.0', seed);
  }, returningPlayer);
  return page;
}

async function loaded(page) {
  await page.waitForFunction(() => window.tintmaze && window.tintmaze.ready(), {timeout: 60000});
  return page.evaluate(() => window.tintmaze.dump());
}

async function sceneIs(page, index, seconds) {
  try {
    await page.waitForFunction(i => window.tintmaze.dump().scene.index === i, {timeout: seconds * 1000, polling: 100}, index);
    return true;
  } catch (e) {
    return false;
  }
}

async function centreOf(page, name) {
  const box = await page.evaluate(n => window.tintmaze.boxOf(n), name);
  return box && {x: box.x + box.width / 2, y: box.y + box.height / 2, radius: Math.min(box.width, box.height) / 2};
}

// Pointer actions through real input events: the touch screen or the mouse.
function pointerOf(page, touch) {
  return touch ? {
    tap: async (x, y) => { await page.touchscreen.tap(x, y); },
    down: async (x, y) => { await page.touchscreen.touchStart(x, y); },
    move: async (x, y) => { await page.touchscreen.touchMove(x, y); },
    up: async () => { await page.touchscreen.touchEnd(); },
  } : {
    tap: async (x, y) => { await page.mouse.click(x, y); },
    down: async (x, y) => { await page.mouse.move(x, y); await page.mouse.down(); },
    move: async (x, y) => { await page.mouse.move(x, y); },
    up: async () => { await page.mouse.up(); },
  };
}

async function player(page) {
  return page.evaluate(() => {
    const d = window.tintmaze.dump();
    const p = d.objects.find(o => o.tag === 'Player');
    return {at: p && p.position, level: d.globals['Levels.level'], scene: d.scene.index};
  });
}

// Steers the character along the route's corners by holding the joystick towards each in turn.
async function winLevelOne(page, pointer, route) {
  const stick = await centreOf(page, 'Canvas/Joystick');
  if (!check(stick, 'the level shows its joystick')) return false;
  let state = await player(page);
  const origin = state.at;
  const toWorld = ([c, r]) => [origin[0] + (c - route.start[0]), origin[1] - (r - route.start[1])];
  const targets = route.corners.map(toWorld);
  await pointer.down(stick.x, stick.y);
  const deadline = Date.now() + 60000;
  let next = 0;
  while (Date.now() < deadline) {
    state = await player(page);
    if (state.level >= 2) break;
    if (!state.at) { await sleep(50); continue; }
    const [tx, ty] = targets[Math.min(next, targets.length - 1)];
    let dx = tx - state.at[0], dy = ty - state.at[1];
    const distance = Math.hypot(dx, dy);
    if (distance < 0.3 && next < targets.length - 1) { next++; continue; }
    // Straight along the corridor: the larger axis only, so the character keeps off the walls.
    if (Math.abs(dx) > Math.abs(dy)) dy = 0; else dx = 0;
    const length = Math.hypot(dx, dy) || 1;
    await pointer.move(stick.x + dx / length * stick.radius * 0.85, stick.y - dy / length * stick.radius * 0.85);
    await sleep(40);
  }
  await pointer.up();
  return state.level >= 2;
}

// A thumb holds the joystick while another finger taps the pause button: the pause panel opens.
async function twoFingers(page, j) {
  await sleep(1500);
  const play = await centreOf(page, 'Canvas/Play');
  await page.touchscreen.tap(play.x, play.y);
  if (!check(await sceneIs(page, 10, 10), j.name + ': Play opens level 2, the frontier')) return;
  await sleep(500);
  const stick = await centreOf(page, 'Canvas/Joystick'), pause = await centreOf(page, 'Canvas/PauseButton');
  const thumb = await page.touchscreen.touchStart(stick.x, stick.y);
  await thumb.move(stick.x + stick.radius * 0.8, stick.y);
  await sleep(150);
  const finger = await page.touchscreen.touchStart(pause.x, pause.y);
  await sleep(60);
  await finger.end();
  await sleep(300);
  const paused = await page.evaluate(() => window.tintmaze.dump().objects.some(o => o.tag === 'Pause'));
  await thumb.end();
  check(paused, j.name + ': with a thumb on the joystick, another finger opens the pause panel');
}

async function journey(j, route) {
  console.log('== ' + j.name);
  const errors = [];
  const {browser, dir} = await launch();
  try {
    const page = await openPage(browser, j, errors);
    await page.goto(url);
    const first = await loaded(page);
    check(first.scene.index === 0, j.name + ': the start menu shows (scene ' + first.scene.index + ')');
    await sleep(1500);  // the start menu takes no touches for its first 1.2 s
    await page.screenshot({path: path.join(shots, j.name + '-start.png')});
    const pointer = pointerOf(page, j.touch);
    const play = await centreOf(page, 'Canvas/Play');
    if (!check(play, j.name + ': the Play button is on the page')) return;
    await pointer.tap(play.x, play.y);
    if (!check(await sceneIs(page, 9, 10), j.name + ': Play opens classic level 1')) return;
    await sleep(500);
    await page.screenshot({path: path.join(shots, j.name + '-level1.png')});
    check(await winLevelOne(page, pointer, route), j.name + ': level 1 is won by dragging on the joystick');
    await sleep(1500);  // the store writes at most once a second
    await page.reload();
    const again = await loaded(page);
    check(again.prefs.level && again.prefs.level.int === 2 && again.globals['Levels.level'] === 2,
          j.name + ': after a reload the frontier is 2 (stored ' + JSON.stringify(again.prefs.level) + ')');
    if (j.touch) await twoFingers(page, j);
    await sleep(300);
  } finally {
    check(errors.length === 0, j.name + ': no console errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await browser.close();
    fs.rmSync(dir, {recursive: true, force: true});
  }
}

const route = routeOf(levelFile);
for (const j of journeys) await journey(j, route);
finish();
