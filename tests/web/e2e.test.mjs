// The browser build on a phone: played only by taps on the controls its state dump lists, with
// the picture checked for size and crispness under both renderers, and progress kept across a
// reload. OW_URL is where build-web/ is served (scripts/test-web.sh serves it and sets it).
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import {
  LEVEL_KEY,
  PHONE,
  STORE_KEY,
  dump,
  findControl,
  openGame,
  pagePoint,
  playFirstLevel,
  sharedPhoneBrowser,
  tapControl,
  waitForDump,
  waitForRunning,
} from './browser.mjs';
import { crispness, decodePng, isCrisp } from './pixels.mjs';

const URL_BASE = process.env.OW_URL;
const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const BATTLE_SHOT = path.join(ROOT, 'build-web', 'e2e-battle.png');

// Tests wait on the game's own pace; the page is given this long for everything.
const TEST_TIMEOUT_MS = 120000;

const phonePage = sharedPhoneBrowser(() => {
  assert.ok(URL_BASE, 'OW_URL must name the served build-web/ (scripts/test-web.sh sets it)');
});

async function phone(query = '') {
  const opened = await phonePage();
  await openGame(opened.page, URL_BASE + query);
  return opened;
}

function noProblems(problems) {
  assert.deepEqual(problems, [], 'the page logged errors');
}

// The canvas fills the phone's screen in points and its backing store has a texel per device
// pixel, so nothing rescales the picture after the game draws it.
async function checkCanvasSize(page) {
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('game');
    const box = canvas.getBoundingClientRect();
    return { cssWidth: box.width, cssHeight: box.height, width: canvas.width, height: canvas.height };
  });
  assert.deepEqual(size, {
    cssWidth: PHONE.viewport.width,
    cssHeight: PHONE.viewport.height,
    width: PHONE.viewport.width * PHONE.deviceScaleFactor,
    height: PHONE.viewport.height * PHONE.deviceScaleFactor,
  });
  const state = await dump(page);
  assert.deepEqual(state.visibleSize, [PHONE.viewport.width, PHONE.viewport.height]);
}

// A screenshot of the base's art, left of the first turret slot and above the HUD's bottom
// buttons: still while no wave runs.
async function checkBaseIsCrisp(page, state) {
  const slots = state.level.slots;
  const firstSlot = Math.min(...slots.map((s) => s.x));
  const bottom = Math.max(...state.controls.filter((c) => c.caption === 'health').map((c) => c.y + c.h));
  const top = state.visibleSize[1] - 20;
  assert.ok(firstSlot > 120 && top - bottom > 100, `room for the base's art: slot at ${firstSlot}, ${bottom}..${top}`);
  const corner = await pagePoint(page, state, 8, top);
  const clip = { x: corner.x, y: corner.y, width: firstSlot - 60, height: top - bottom - 10 };
  const shot = decodePng(await page.screenshot({ clip, scale: 'device' }));
  assert.equal(shot.width, clip.width * PHONE.deviceScaleFactor, 'the screenshot is in device pixels');
  const measure = crispness(shot);
  assert.ok(isCrisp(measure), `the base's art is not crisp at DPR 2: ${JSON.stringify(measure)}`);
}

test('a phone plays by touch from the main menu into a running wave', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phone();
  assert.equal(await page.evaluate(() => window.owRenderer), 'webgl');
  assert.equal(typeof (await page.evaluate(() => window.owFirstFrameMs)), 'number');
  const menu = await waitForDump(page, 'the main menu', (s) => s.scene === 'QBMainMenu' && !!findControl(s, 'Play'));
  assert.equal(menu.level, null);
  await checkCanvasSize(page);

  let state = await playFirstLevel(page);
  assert.deepEqual([state.level.pack, state.level.index], [0, 0]);
  assert.equal(state.level.wavesStarted, 0);
  assert.deepEqual(state.level.turrets, []);
  await checkBaseIsCrisp(page, state);

  // Build on the rightmost free slot, nearest the ships.
  const slot = state.level.slots.filter((s) => s.state === 1).sort((a, b) => b.tag - a.tag)[0];
  assert.ok(slot, 'a free slot');
  const gold = state.level.gold;
  await tapControl(page, `slot ${slot.tag}`);
  state = await waitForDump(page, 'the shop', (s) => s.window && s.window.tag === 3);
  const laser = findControl(state, 'Laser');
  assert.ok(laser && laser.kind === 'QBIconButtonWithPrice', 'the shop sells a laser turret');
  await tapControl(page, 'Laser');
  state = await waitForDump(page, `a turret on slot ${slot.tag}`, (s) => !s.window && s.level.turrets.length === 1);
  assert.deepEqual(
    state.level.turrets.map((t) => [t.type, t.level, t.slot]),
    [[1, 1, slot.tag]],
  );
  assert.ok(state.level.gold < gold, `the turret was paid for: gold ${gold} -> ${state.level.gold}`);
  assert.equal(state.level.slots.find((s) => s.tag === slot.tag).state, 2);
  assert.equal(findControl(state, `slot ${slot.tag}`), undefined, 'a built slot offers no building');

  await tapControl(page, 'Start\nwave');
  state = await waitForDump(page, 'the first wave', (s) => s.level.wavesStarted === 1);
  state = await waitForDump(page, 'ships on the field', (s) => s.level.enemies.length > 0);
  assert.ok(state.level.enemiesTotal > 0);
  await waitForDump(page, 'the turret to take aim', (s) => s.level.turrets.some((t) => t.target !== null));

  fs.mkdirSync(path.dirname(BATTLE_SHOT), { recursive: true });
  await page.screenshot({ path: BATTLE_SHOT });
  noProblems(problems);
});

test('the Canvas 2D fallback draws the same crisp picture', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phone('?renderer=canvas2d');
  assert.equal(await page.evaluate(() => window.owRenderer), 'canvas2d');
  await checkCanvasSize(page);
  const state = await playFirstLevel(page);
  await checkBaseIsCrisp(page, state);
  noProblems(problems);
});

test('a setting switched in the main menu survives a reload', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phone();
  let state = await waitForDump(page, 'the main menu', (s) => s.scene === 'QBMainMenu' && !!findControl(s, 'sound'));
  assert.equal(state.soundEnabled, true, 'a fresh store starts with the sound on');
  await tapControl(page, 'sound');
  await waitForDump(page, 'the sound off', (s) => s.soundEnabled === false);

  await page.reload();
  await waitForRunning(page);
  state = await waitForDump(page, 'the main menu again', (s) => s.scene === 'QBMainMenu');
  assert.equal(state.soundEnabled, false, 'the sound is still off after the reload');
  const stored = JSON.parse(await page.evaluate((key) => localStorage.getItem(key), STORE_KEY));
  assert.ok(stored.soundEnabled === false || stored.soundEnabled === 0, `stored: ${JSON.stringify(stored)}`);

  // And back: the switch is a toggle, not a latch.
  await tapControl(page, 'sound');
  await waitForDump(page, 'the sound on', (s) => s.soundEnabled === true);
  noProblems(problems);
});

// The WebGL context taken away and given back, as a phone's browser does on an app switch or a
// GPU reset: the game plays on through a short loss, says so on the page and stops once the loss
// lasts, and draws the same crisp picture, textures and all, once the context is back.
test('the game survives a lost WebGL context', { timeout: TEST_TIMEOUT_MS }, async () => {
  const { page, problems } = await phone();
  let state = await playFirstLevel(page);
  // The extension can only be had while the context lives.
  const haveExtension = await page.evaluate(() => {
    const gl = document.getElementById('game').getContext('webgl');
    window.owLoseContext = gl && gl.getExtension('WEBGL_lose_context');
    return !!window.owLoseContext;
  });
  assert.ok(haveExtension, 'WEBGL_lose_context');
  const webglState = () => page.evaluate(() => document.body.dataset.webgl ?? null);
  const stalledNotice = page.locator('#stalled');
  assert.equal(await webglState(), null);

  await page.evaluate(() => window.owLoseContext.loseContext());
  await page.waitForFunction(() => document.body.dataset.webgl !== undefined);
  const lostFrame = (await dump(page)).frame;
  state = await waitForDump(page, 'the game to play on without its context', (s) => s.frame > lostFrame + 5);
  assert.equal(state.scene, 'QBLevel');
  assert.equal(await stalledNotice.isVisible(), false, 'no notice for a short loss');

  // Past the wait the page says so, and the game stops as on a hidden page; the page's frames
  // and the dump go on.
  await page.waitForFunction(() => document.body.dataset.webgl === 'stalled');
  await stalledNotice.waitFor({ state: 'visible' });
  assert.match(await stalledNotice.innerText(), /reload/i);
  await page.waitForTimeout(300); // the Background reaches the game on its next tick
  await page.evaluate(() => window.owFrameStats());
  const stoppedFrame = (await dump(page)).frame;
  await page.waitForTimeout(500);
  assert.equal((await dump(page)).frame, stoppedFrame, 'the game is stopped while nobody can see it');
  assert.ok((await page.evaluate(() => window.owFrameStats())).frames > 0, 'the page still gets frames');

  await page.evaluate(() => window.owLoseContext.restoreContext());
  await page.waitForFunction(() => document.body.dataset.webgl === undefined);
  await stalledNotice.waitFor({ state: 'hidden' });
  state = await waitForDump(page, 'the game to play again', (s) => s.frame > stoppedFrame + 5);
  assert.equal(await page.evaluate(() => window.owRenderer), 'webgl');
  await checkBaseIsCrisp(page, state);
  noProblems(problems);
});

// A phone's browser drops a hidden tab without a word, and a crash gives none either: the page
// is killed with no hide event, and the level comes back from what its periodic writes kept.
// The level is paused behind its pause window for the last seconds before the kill, so that
// the state written last is the state the dump shows.
test('a level survives its tab being killed', { timeout: 3 * TEST_TIMEOUT_MS }, async () => {
  const { context, page, problems } = await phone();
  let state = await playFirstLevel(page);
  const slot = state.level.slots.filter((s) => s.state === 1).sort((a, b) => b.tag - a.tag)[0];
  await tapControl(page, `slot ${slot.tag}`);
  await waitForDump(page, 'the shop', (s) => s.window && s.window.tag === 3);
  await tapControl(page, 'Laser');
  await waitForDump(page, 'the turret', (s) => !s.window && s.level.turrets.length === 1);
  await tapControl(page, 'Start\nwave');
  const started = (await waitForDump(page, 'the first wave', (s) => s.level.wavesStarted === 1)).frame;
  // A minute of play; the tutorial page that follows the first wave is closed as it comes.
  for (state = await dump(page); state.frame < started + 3600; state = await dump(page)) {
    assert.equal(state.scene, 'QBLevel');
    if (findControl(state, 'Ok')) {
      await tapControl(page, 'Ok');
    }
    await page.waitForTimeout(250);
  }
  await tapControl(page, 'pause');
  await waitForDump(page, 'the pause window', (s) => s.window && s.window.tag === 4 && s.level.paused);
  const kept = await page.evaluate((key) => localStorage.getItem(key), LEVEL_KEY);
  await page.waitForFunction(
    ([key, before]) => localStorage.getItem(key) !== before,
    [LEVEL_KEY, kept],
    { timeout: 15000 },
  );
  const before = await dump(page);
  assert.equal(before.scene, 'QBLevel');
  // The renderer is crashed: no pagehide, no visibilitychange, nothing of the page runs again.
  const crashed = new Promise((resolve) => page.once('crash', resolve));
  const session = await context.newCDPSession(page);
  session.send('Page.crash').catch(() => {}); // answered by nobody: the page is gone
  await crashed;
  await page.close().catch(() => {});

  const reopened = await context.newPage();
  await openGame(reopened, URL_BASE);
  state = await waitForDump(reopened, 'the offer to resume', (s) => s.window && s.window.class === 'QBResumeWindow');
  assert.ok(state.labels.includes('Level 1, zone 1'), state.labels.join(', '));
  await tapControl(reopened, 'Resume level');
  const after = await waitForDump(
    reopened,
    'the level resumed',
    (s) => s.scene === 'QBLevel' && s.window && s.window.tag === 4,
  );
  assert.deepEqual(after.level, before.level);
  noProblems(problems.filter((p) => !/crash|Target closed|Target page/i.test(p)));
});
