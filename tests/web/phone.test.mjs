// The browser build as a phone's player meets it: turning the phone, leaving and coming back,
// two tabs, storage that is off, full or holding a store too big to keep, the installed page
// started offline, and the site folder holding only what the page loads. OW_URL is where the
// site is served and OW_WEB_ROOT the folder (scripts/test-web.sh sets both).
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import http from 'node:http';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  PHONE,
  STORE_KEY,
  dump,
  findControl,
  openGame,
  playFirstLevel,
  sharedPhoneBrowser,
  tapControl,
  waitForDump,
  waitForRunning,
} from './browser.mjs';

const URL_BASE = process.env.OW_URL;
const SITE = process.env.OW_WEB_ROOT;
const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SHOTS = path.join(ROOT, 'build-web');
const TEST_TIMEOUT_MS = 120000;
const UPRIGHT = { width: PHONE.viewport.height, height: PHONE.viewport.width };
// The store is written this soon after a change (the page says half a second).
const WRITE_WITHIN_MS = 1000;

const phoneContext = sharedPhoneBrowser(() => {
  assert.ok(URL_BASE, 'OW_URL must name the served site (scripts/test-web.sh sets it)');
  assert.ok(SITE, 'OW_WEB_ROOT must name the site folder (scripts/test-web.sh sets it)');
});

const state = (page) => page.evaluate(() => document.body.dataset.state);
const stored = async (page) => JSON.parse((await page.evaluate((key) => localStorage.getItem(key), STORE_KEY)) || 'null');

// The dump's frame stays put while the game is in the background.
async function assertStopped(page, why) {
  await page.waitForTimeout(300);
  const frame = (await dump(page)).frame;
  await page.waitForTimeout(500);
  assert.equal((await dump(page)).frame, frame, why);
}

// Every enabled control lies inside the visible size.
function outside(s) {
  const [w, h] = s.visibleSize;
  return s.controls.filter((c) => c.enabled && !(c.x >= 0 && c.y >= 0 && c.x + c.w <= w + 0.5 && c.y + c.h <= h + 0.5));
}
function assertControlsInside(s) {
  assert.deepEqual(outside(s), [], `controls outside ${s.visibleSize}`);
}

// Opened upright, turned sideways: the notice, then a main menu laid out for the landscape size
// whose Play opens the play window.
async function menuAfterTurning(size, shot) {
  const { context, page, problems } = await phoneContext({ viewport: UPRIGHT });
  await openGame(page, URL_BASE);
  await page.locator('#turn').waitFor({ state: 'visible' });
  await page.screenshot({ path: path.join(SHOTS, 'phone-notice-turn.png') });
  await assertStopped(page, 'nothing runs behind the rotate notice');
  await page.setViewportSize(size);
  await page.locator('#turn').waitFor({ state: 'hidden' });
  const menu = await waitForDump(page, 'the main menu laid out sideways', (s) =>
    s.scene === 'QBMainMenu' && s.visibleSize[0] === size.width && !!findControl(s, 'Play') && !outside(s).length);
  assertControlsInside(menu);
  await page.waitForTimeout(1500); // the title's rise
  await page.screenshot({ path: path.join(SHOTS, shot) });
  return { context, page, problems, menu };
}

test('turning the phone: the game waits behind the notice and the menu is laid out again', { timeout: TEST_TIMEOUT_MS }, async () => {
  const small = await menuAfterTurning({ width: 667, height: 375 }, 'phone-menu-667x375.png');
  assert.deepEqual(small.problems, []);
  const { page, problems, menu } = await menuAfterTurning(PHONE.viewport, 'phone-menu-844x390.png');
  // Upright once more: the notice and a game standing still; sideways, the same menu.
  await page.setViewportSize(UPRIGHT);
  await page.locator('#turn').waitFor({ state: 'visible' });
  await assertStopped(page, 'nothing runs behind the rotate notice the second time');
  await page.setViewportSize(PHONE.viewport);
  await page.locator('#turn').waitFor({ state: 'hidden' });
  await page.waitForTimeout(500); // past the wait for a settled size
  const again = await waitForDump(page, 'the menu running again', (s) => s.frame > menu.frame + 5);
  assert.deepEqual(again.controls, menu.controls);
  await tapControl(page, 'Play');
  await waitForDump(page, 'the play window', (s) => s.window && s.window.class === 'QBPlayWindow');
  await page.reload();
  await waitForRunning(page);

  // In a battle: upright stops it and lets the screen sleep; sideways again brings it back
  // under the pause window, the battle's layout as it was.
  let s = await playFirstLevel(page);
  assert.notEqual(await page.evaluate(() => document.body.dataset.wake), 'off', 'a battle keeps the screen on');
  await tapControl(page, 'Start\nwave');
  await waitForDump(page, 'the first wave', (d) => d.level.wavesStarted === 1);
  await page.setViewportSize(UPRIGHT);
  await page.locator('#turn').waitFor({ state: 'visible' });
  await assertStopped(page, 'the battle stops behind the rotate notice');
  assert.equal(await page.evaluate(() => document.body.dataset.wake), 'off');
  await page.setViewportSize(PHONE.viewport);
  s = await waitForDump(page, 'the pause window', (d) => d.window && d.window.class === 'QBLevelPauseWindow');
  assert.equal(s.level.paused, true);
  assert.equal(s.scene, 'QBLevel');
  assertControlsInside(s);

  // Closed, then the page hidden and shown again: the pause window once more.
  await page.keyboard.press('Escape');
  await waitForDump(page, 'the battle again', (d) => !d.window && !d.level.paused);
  await page.evaluate(() => Module._ow_web_page_hidden());
  await page.evaluate(() => Module._ow_web_page_shown());
  await waitForDump(page, 'the pause window after the page was hidden', (d) => d.window && d.window.class === 'QBLevelPauseWindow');
  assert.deepEqual(problems, []);
});

test('safe-area insets keep the game clear of a notch', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phoneContext();
  await openGame(page, URL_BASE);
  // A notch on the left and a home bar below, as env(safe-area-inset-*) would give them.
  await page.evaluate(() => {
    const root = document.documentElement.style;
    root.setProperty('--ow-inset-left', '44px');
    root.setProperty('--ow-inset-right', '20px');
    root.setProperty('--ow-inset-bottom', '21px');
  });
  const box = await page.locator('canvas#game').boundingBox();
  assert.deepEqual(box, { x: 44, y: 0, width: PHONE.viewport.width - 64, height: PHONE.viewport.height - 21 });
  const menu = await waitForDump(page, 'the menu laid out inside the insets', (s) =>
    s.scene === 'QBMainMenu' && s.visibleSize[0] === box.width && !!findControl(s, 'Play') && !outside(s).length);
  assertControlsInside(menu);
  // Taps land where the controls are drawn, by touch and by mouse.
  const s = await playFirstLevel(page);
  assertControlsInside(s);
  const pause = s.controls.find((c) => c.kind === 'QBIconButton' && c.x + c.w > s.visibleSize[0] - 20 && c.y + c.h > s.visibleSize[1] - 20);
  assert.ok(pause, 'the pause button in the top right corner');
  await page.mouse.click(box.x + pause.x + pause.w / 2, box.y + s.visibleSize[1] - (pause.y + pause.h / 2));
  await waitForDump(page, 'the pause window by mouse', (d) => d.window && d.window.class === 'QBLevelPauseWindow');
  assert.deepEqual(problems, []);
});

test('one tab plays at a time and the other takes over with the progress', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page: first } = await phoneContext();
  await openGame(first, URL_BASE);
  const second = await context.newPage();
  await second.goto(URL_BASE);
  await second.locator('#busy').waitFor({ state: 'visible' });
  await second.screenshot({ path: path.join(SHOTS, 'phone-notice-busy.png') });
  assert.equal(await state(second), 'busy');
  assert.equal(await second.evaluate(() => typeof window.Module.calledRun), 'undefined', 'the waiting tab runs no game');

  // A change the first tab made just before: taken over with the store written.
  await waitForDump(first, 'the main menu', (s) => s.scene === 'QBMainMenu' && !!findControl(s, 'sound'));
  await tapControl(first, 'sound');
  await waitForDump(first, 'the sound off', (s) => s.soundEnabled === false);
  await second.locator('#busy button').click();
  await waitForRunning(second);
  assert.equal((await waitForDump(second, 'the main menu', (s) => s.scene === 'QBMainMenu')).soundEnabled, false);
  await first.locator('#taken').waitFor({ state: 'visible' });
  await first.screenshot({ path: path.join(SHOTS, 'phone-notice-taken.png') });
  await assertStopped(first, 'the tab that gave way stops');

  // And back: the second tab stops, the first starts again from the store.
  await tapControl(second, 'music');
  await waitForDump(second, 'the music off', (s) => s.musicEnabled === false);
  await first.locator('#taken button').click();
  await second.locator('#taken').waitFor({ state: 'visible' });
  await first.waitForFunction(() => document.body.dataset.state === 'running' && window.owDump);
  const again = await waitForDump(first, 'the main menu again', (s) => s.scene === 'QBMainMenu');
  assert.deepEqual([again.soundEnabled, again.musicEnabled], [false, false]);

  // A tab waiting when the one that plays is closed plays by itself.
  const third = await context.newPage();
  await third.goto(URL_BASE);
  await third.locator('#busy').waitFor({ state: 'visible' });
  await first.close();
  await waitForRunning(third);
  await waitForDump(third, 'the main menu in the third tab', (s) => s.scene === 'QBMainMenu');
});

// Without Web Locks the newest tab takes over through the BroadcastChannel.
test('without Web Locks the tab opened last plays and the other gives way', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context } = await phoneContext();
  await context.addInitScript(() => Object.defineProperty(navigator, 'locks', { value: undefined }));
  const older = await context.newPage();
  await openGame(older, URL_BASE);
  await waitForDump(older, 'the main menu', (s) => !!findControl(s, 'sound'));
  await tapControl(older, 'sound');
  await waitForDump(older, 'the sound off', (s) => s.soundEnabled === false);
  const newer = await context.newPage();
  await openGame(newer, URL_BASE);
  await older.locator('#taken').waitFor({ state: 'visible' });
  assert.equal((await waitForDump(newer, 'the main menu', (s) => s.scene === 'QBMainMenu')).soundEnabled, false);
  await assertStopped(older, 'the older tab stops');
  // Its Play here opens it again, which takes over in turn.
  await older.locator('#taken button').click();
  await waitForRunning(older);
  await newer.locator('#taken').waitFor({ state: 'visible' });
});

// Without Web Locks and BroadcastChannel both tabs play; the store's own check is what is left.
test('a tab never overwrites a newer store another tab wrote', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context } = await phoneContext();
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'locks', { value: undefined });
    window.BroadcastChannel = undefined;
  });
  const older = await context.newPage();
  await openGame(older, URL_BASE);
  const newer = await context.newPage();
  await openGame(newer, URL_BASE);
  await waitForDump(newer, 'the main menu', (s) => !!findControl(s, 'sound'));
  await tapControl(newer, 'sound');
  await newer.waitForFunction((key) => JSON.parse(localStorage.getItem(key) || '{}').soundEnabled === false, STORE_KEY, { timeout: WRITE_WITHIN_MS });

  await waitForDump(older, 'the main menu', (s) => !!findControl(s, 'music'));
  await tapControl(older, 'music');
  await older.locator('#newer').waitFor({ state: 'visible', timeout: 3000 });
  await older.screenshot({ path: path.join(SHOTS, 'phone-notice-newer.png') });
  const kept = await stored(older);
  assert.equal(kept.soundEnabled, false, 'the newer store stays');
  assert.notEqual(kept.musicEnabled, false, 'the older tab did not write');
  assert.equal(await newer.locator('#newer').isVisible(), false);
});

// Off: reading it throws (blocked cookies). Full: another key took the whole quota, so the
// first write of the store (the setting below) is refused.
async function storageOff(context) {
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('storage is off', 'SecurityError');
      },
    });
  });
}
async function storageFull(context, page) {
  await page.goto(URL_BASE + 'manifest.webmanifest');
  await page.evaluate(() => {
    let size = 8 << 20;
    for (let n = 0; size > 16; n++) {
      try {
        localStorage.setItem(`filler-${n}`, 'z'.repeat(size));
      } catch {
        size >>= 1;
      }
    }
  });
}

for (const [kind, fill, said] of [['off', storageOff, /storage is off/], ['full', storageFull, /storage is full/]]) {
  test(`storage that is ${kind} is said once and the game plays on`, { timeout: TEST_TIMEOUT_MS }, async () => {
    const { context, page, problems } = await phoneContext();
    await fill(context, page);
    await openGame(page, URL_BASE);
    // Storage that cannot be read is said at the start; a full one at the first write.
    const notice = page.locator('#nosave');
    if (!(await notice.isVisible())) {
      await tapControl(page, 'sound');
    }
    await notice.waitFor({ state: 'visible', timeout: WRITE_WITHIN_MS + 1000 });
    assert.match(await notice.innerText(), said);
    await page.screenshot({ path: path.join(SHOTS, `phone-notice-${kind}.png`) });
    await notice.locator('button').click();
    const sound = (await dump(page)).soundEnabled;
    await tapControl(page, 'sound');
    await waitForDump(page, 'the sound switched', (s) => s.soundEnabled === !sound);
    await page.waitForTimeout(WRITE_WITHIN_MS + 500);
    assert.equal(await notice.isVisible(), false, 'said only once');
    await playFirstLevel(page);
    assert.deepEqual(problems, []);
  });
}

test('a store too big for the quota is replaced by its sound values and saving works again', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phoneContext();
  // A page of the same origin to fill the storage from before the game reads it.
  await page.goto(URL_BASE + 'manifest.webmanifest');
  const filled = await page.evaluate((key) => {
    const junk = 'x'.repeat(4500000);
    localStorage.setItem(key, `{"soundEnabled": false, "junk": "${junk}"}`);
    try {
      localStorage.setItem('probe', junk);
      localStorage.removeItem('probe');
      return false;
    } catch {
      return true;
    }
  }, STORE_KEY);
  assert.ok(filled, 'the store leaves no room for a copy of itself');
  await openGame(page, URL_BASE);
  let s = await waitForDump(page, 'the main menu', (d) => d.scene === 'QBMainMenu' && !!findControl(d, 'sound'));
  assert.equal(s.soundEnabled, false, 'the sound value was kept');
  const keys = await page.evaluate(() => Object.keys(localStorage));
  assert.ok(!keys.some((k) => k.includes('.bad-')), `no copy kept: ${keys}`);
  assert.equal((await stored(page)).soundEnabled, false);
  assert.equal(await page.locator('#nosave').isVisible(), false, 'nothing to tell: saving works');

  await tapControl(page, 'sound');
  s = await waitForDump(page, 'the sound on', (d) => d.soundEnabled === true);
  await page.waitForFunction((key) => JSON.parse(localStorage.getItem(key)).soundEnabled === true, STORE_KEY, { timeout: WRITE_WITHIN_MS });
  // Room beside the store for another key of the game's.
  await page.evaluate(() => localStorage.setItem('orbit-warden/beside', 'y'.repeat(1000000)));
  assert.deepEqual(problems, []);
});

test('address options open only what the store has unlocked, unless a developer asks', { timeout: TEST_TIMEOUT_MS }, async () => {
  const cases = [
    ['?start=level:1:9', 'QBMainMenu'],
    ['?start=survival', 'QBMainMenu'],
    ['?start=level:0:0', 'QBLevel'],
    ['?start=levels', 'QBLevelSelectMenu'],
    ['?start=level:1:9&dev=1', 'QBLevel'],
    ['?dev=1&start=survival', 'QBLevel'],
  ];
  for (const [query, scene] of cases) {
    const { context, page } = await phoneContext();
    await openGame(page, URL_BASE + query);
    await waitForDump(page, `${scene} for ${query}`, (s) => s.scene === scene);
    await context.close();
  }
});

function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http
      .get(url, { headers: encoding ? { 'Accept-Encoding': encoding } : {} }, (response) => {
        let size = 0;
        response.on('data', (chunk) => (size += chunk.length));
        response.on('end', () => resolve({ headers: response.headers, size }));
      })
      .on('error', reject);
  });
}

// The site folder holds exactly what the page and its service worker load; the files come
// precompressed; the sounds come after the first frame; once installed the page starts offline.
test('the site is what the page loads, compressed, and starts offline once installed', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { context, page, problems } = await phoneContext();
  const requested = new Set();
  context.on('request', (request) => requested.add(new URL(request.url()).pathname));
  await openGame(page, URL_BASE);
  await page.waitForFunction(() => document.body.dataset.sound === 'ready');
  const timing = await page.evaluate(() => ({
    firstFrame: window.owFirstFrameMs,
    sound: performance.getEntriesByType('resource').find((e) => e.name.endsWith('/orbit-warden.sound'))?.startTime,
  }));
  assert.ok(timing.sound >= timing.firstFrame, `the sounds are asked for after the first frame: ${JSON.stringify(timing)}`);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller);

  const served = fs.readdirSync(SITE).filter((name) => !/\.(gz|br)$/.test(name)).sort();
  const loaded = [...requested].map((p) => (p === '/' ? 'index.html' : p.slice(1))).filter((n) => n !== 'favicon.ico');
  assert.deepEqual([...new Set(loaded)].sort(), served, 'the site folder holds what the page loads, and only that');

  for (const [name, type] of [['orbit-warden.wasm', 'application/wasm'], ['orbit-warden.data', 'application/octet-stream'], ['orbit-warden.js', 'text/javascript; charset=utf-8']]) {
    const plain = await get(URL_BASE + name);
    const br = await get(URL_BASE + name, 'gzip, deflate, br');
    const gz = await get(URL_BASE + name, 'gzip');
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.equal(br.headers['content-encoding'], 'br');
    assert.equal(gz.headers['content-encoding'], 'gzip');
    for (const answer of [plain, br, gz]) {
      assert.equal(answer.headers['content-type'], type);
      assert.equal(answer.headers.vary, 'Accept-Encoding');
    }
    assert.equal(plain.size, fs.statSync(path.join(SITE, name)).size);
    assert.ok(br.size < gz.size && gz.size < plain.size, `${name}: ${br.size} < ${gz.size} < ${plain.size}`);
  }

  // Installed: the page starts with no network at all, sounds and all.
  await context.setOffline(true);
  await page.reload();
  await waitForRunning(page);
  await waitForDump(page, 'the main menu offline', (s) => s.scene === 'QBMainMenu' && !!findControl(s, 'Play'));
  await page.waitForFunction(() => document.body.dataset.sound === 'ready');
  await page.goto(URL_BASE + '?seed=3');
  await waitForRunning(page);
  await context.setOffline(false);
  assert.deepEqual(problems, []);
});

// A copy of the site on a server of its own, so that a test may deploy a new build into it.
async function serveCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ow-site-'));
  fs.cpSync(SITE, dir, { recursive: true });
  const server = spawn('python3', [path.join(ROOT, 'scripts', 'web-server.py'), dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (line) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(line));
      if (found) resolve(found[0]);
    });
    server.on('exit', () => reject(new Error('the server of the copy stopped')));
  });
  return { dir, url, stop: () => { server.kill(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

// A new build waits while a page of the old one plays a level, and is what the next start runs.
const NEW_VERSION = '0123456789abcdef';
const NEW_CACHE = `orbit-warden-${NEW_VERSION}`;
test('a new build is taken at the next start, never in the middle of a level', { timeout: TEST_TIMEOUT_MS }, async () => {
  const copy = await serveCopy();
  try {
    const { context, page } = await phoneContext();
    await openGame(page, copy.url);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller);
    const [oldCache] = await page.evaluate(() => caches.keys());
    await playFirstLevel(page);

    // Deployed: another build, another content hash. Another page's visit finds it.
    const sw = path.join(copy.dir, 'sw.js');
    fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(/(const CACHE = PREFIX \+ ')[0-9a-f]+/, `$1${NEW_VERSION}`));
    for (const suffix of ['.gz', '.br']) fs.rmSync(sw + suffix, { force: true });
    const visit = await context.newPage();
    await visit.goto(copy.url);
    await page.waitForFunction(
      (name) => navigator.serviceWorker.getRegistration().then((r) => r.waiting && r.waiting.state === 'installed' && caches.has(name)),
      NEW_CACHE,
    );
    assert.ok(await page.evaluate((name) => caches.has(name), oldCache), 'the old build keeps its cache while it plays');
    const s = await waitForDump(page, 'the level playing on', (d) => d.scene === 'QBLevel' && !d.window);
    assert.equal(s.level.paused, false);

    // The next start: every page of the old build closed, a new one opened.
    await visit.close();
    await page.close();
    const next = await context.newPage();
    await openGame(next, copy.url);
    await next.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !r.waiting && !!r.active));
    await next.waitForFunction((name) => caches.keys().then((k) => k.length === 1 && k[0] === name), NEW_CACHE);
  } finally {
    copy.stop();
  }
});
