// Headless Chromium for the browser tests and the measurement, and the ways they drive the page:
// a phone context, the game's state dump and taps on its controls by caption.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

// The machine's network is closed: without the background-networking switches Chromium keeps
// trying to reach its own services. Playwright adds --enable-unsafe-swiftshader itself; it is
// named here too because WebGL under headless needs it (--use-gl=swiftshader instead takes the
// WebGL context away).
export const CHROMIUM_ARGS = [
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--enable-unsafe-swiftshader',
];

// The phone the game is tested on: a landscape handset at two device pixels a point.
export const PHONE = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 2,
  hasTouch: true,
  isMobile: true,
};

export const STORE_KEY = 'orbit-warden/store.json';
// The running level's recording, kept beside the store.
export const LEVEL_KEY = 'orbit-warden/level.replay';

const WAIT_MS = 20000;
const POLL_MS = 50;

function findChromium() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found && fs.existsSync(found)) {
        return found;
      }
    } catch {
      // not on PATH: try the next name
    }
  }
  throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM=/path');
}

// Every launch gets a fresh temporary profile of its own (Playwright makes and removes it).
export async function launchBrowser() {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: CHROMIUM_ARGS });
}

// A page in a context of its own: the test phone, or it with some of its settings changed.
export async function newPhonePage(browser, overrides = {}) {
  const context = await browser.newContext({ ...PHONE, ...overrides });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    // A failed load is reported below with its address instead.
    if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
      problems.push(`console error: ${message.text()}`);
    }
  });
  page.on('response', (response) => {
    // The browser asks for /favicon.ico of its own accord; the page never names it.
    if (response.status() >= 400 && new URL(response.url()).pathname !== '/favicon.ico') {
      problems.push(`HTTP ${response.status()} for ${response.url()}`);
    }
  });
  return { context, page, problems };
}

// One browser for the tests of a file: launched before them (after `checks`, which may refuse
// to start), closed after them with every context they opened. Returns what opens a page in
// it: newPhonePage's page, its context kept for the closing.
export function sharedPhoneBrowser(checks = () => {}) {
  let browser;
  const contexts = [];
  before(async () => {
    checks();
    browser = await launchBrowser();
  });
  after(async () => {
    for (const context of contexts) {
      await context.close();
    }
    await browser?.close();
  });
  return async (overrides = {}) => {
    const opened = await newPhonePage(browser, overrides);
    contexts.push(opened.context);
    return opened;
  };
}

// Opens the game and waits for its first drawn frame; a page that reports "error" fails at once.
export async function openGame(page, url) {
  await page.goto(url);
  await waitForRunning(page);
}

export async function waitForRunning(page) {
  await page.waitForFunction(
    () => ['running', 'error'].includes(document.body.dataset.state),
    null,
    { timeout: WAIT_MS },
  );
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== 'running') {
    const text = await page.evaluate(() => document.body.innerText);
    throw new Error(`the page reports "${state}": ${text}`);
  }
}

export async function dump(page) {
  return JSON.parse(await page.evaluate(() => window.owDump()));
}

// Polls the dump until `accept` holds for it; the error names what was awaited and the last dump.
export async function waitForDump(page, what, accept, timeoutMs = WAIT_MS) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await dump(page);
    if (accept(last)) {
      return last;
    }
    if (Date.now() > deadline) {
      const controls = (last.controls || []).map((c) => `${JSON.stringify(c.caption)}${c.enabled ? '' : ' (disabled)'}`);
      throw new Error(
        `timed out waiting for ${what}: scene ${last.scene}, window ${JSON.stringify(last.window)}, ` +
          `controls ${controls.join(', ')}`,
      );
    }
    await page.waitForTimeout(POLL_MS);
  }
}

// The same caption match as the headless `press`: exact, else with the spaces around each line
// ignored.
function captionMatches(caption, wanted) {
  const trimLines = (text) =>
    text
      .split('\n')
      .map((line) => line.trim())
      .join('\n');
  return caption === wanted || trimLines(caption) === trimLines(wanted);
}

export function findControl(state, caption) {
  return (state.controls || []).find((c) => c.enabled && captionMatches(c.caption, caption));
}

// Where a point of the game's world (origin bottom left) lies on the page.
export async function pagePoint(page, state, x, y) {
  const box = await page.locator('canvas#game').boundingBox();
  const height = state.visibleSize[1];
  return { x: box.x + x, y: box.y + (height - y) };
}

// Waits for an enabled control with this caption and taps its centre with a finger.
export async function tapControl(page, caption) {
  const state = await waitForDump(page, `an enabled control "${caption}"`, (s) => !!findControl(s, caption));
  const c = findControl(state, caption);
  const point = await pagePoint(page, state, c.x + c.w / 2, c.y + c.h / 2);
  await page.touchscreen.tap(point.x, point.y);
  return state;
}

// From the main menu to the first level with its tutorial pages closed: the level running, its
// HUD waiting for the first wave.
export async function playFirstLevel(page) {
  await tapControl(page, 'Play');
  await waitForDump(page, 'the play window', (s) => s.window && s.window.class === 'QBPlayWindow');
  await tapControl(page, 'Campaign');
  await waitForDump(page, 'the level select', (s) => s.scene === 'QBLevelSelectMenu');
  await tapControl(page, 'level 1');
  let state = await waitForDump(page, 'the first level', (s) => s.scene === 'QBLevel' && s.level);
  // The first level may open on tutorial pages; page through them to the battle.
  for (let pages = 0; state.window && /^QBTutorialWindow/.test(state.window.class); pages++) {
    if (pages > 10) {
      throw new Error(`the tutorial does not end: still ${state.window.class}`);
    }
    const way = ['To battle', 'Ok', 'Next'].find((caption) => findControl(state, caption));
    if (!way) {
      state = await waitForDump(page, 'a way through the tutorial', (s) =>
        ['To battle', 'Ok', 'Next'].some((caption) => findControl(s, caption)),
      );
      continue;
    }
    const before = state.window.class;
    await tapControl(page, way);
    state = await waitForDump(page, `the tutorial to leave ${before}`, (s) => !s.window || s.window.class !== before);
  }
  return waitForDump(page, 'the level to run', (s) => s.level && !s.level.paused && !s.window);
}
