// What the headless-Chromium tests of the page share: the browser on a fresh profile, a pause, and
// the checks a run counts and ends with.   (CHROMIUM: the browser; PUPPETEER: its module)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const puppeteer = (await import(process.env.PUPPETEER)).default;

export const sleep = ms => new Promise(r => setTimeout(r, ms));

// Headless Chromium on a profile folder of its own (`dir`, for the caller to remove); `extraArgs`
// go after the usual flags.
export async function launchChromium(extraArgs = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tintmaze-chromium-'));
  const args = ['--headless', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--disable-quic', ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM, userDataDir: dir, args});
  return {browser, dir};
}

let failures = 0;

export function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}

// Says how the run went and ends it: 1 when any check failed.
export function finish() {
  console.log(failures ? failures + ' checks failed' : 'every check passed');
  process.exit(failures ? 1 : 0);
}
