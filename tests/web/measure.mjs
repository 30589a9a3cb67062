// Measures the browser build on the test phone and prints one JSON line: the time from navigation
// to the first drawn frame (median of fresh loads), the frame callback's work with a crowded
// battlefield, and the gzip sizes of what the page downloads. Not a test: it passes nothing.
// OW_URL is where build-web/ is served (scripts/measure-web.sh serves it and sets it).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { launchBrowser, newPhonePage, openGame, playFirstLevel } from './browser.mjs';

const LOADS = 5;
const SHIPS = 150;
const SAMPLE_MS = 5000;
// Lets the crowd spread over the field before the sample starts.
const SETTLE_MS = 1000;

const url = process.env.OW_URL;
if (!url) {
  console.error('measure: OW_URL must name the served build-web/ (scripts/measure-web.sh sets it)');
  process.exit(2);
}
const webRoot = process.env.OW_WEB_ROOT || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const round = (value, digits = 1) => Number(value.toFixed(digits));

// Each load in a context of its own: no cache, no store, as a first visit.
async function firstFrameTimes(browser) {
  const times = [];
  for (let i = 0; i < LOADS; i++) {
    const { context, page } = await newPhonePage(browser);
    await openGame(page, url);
    times.push(await page.evaluate(() => window.owFirstFrameMs));
    await context.close();
  }
  return times;
}

async function crowdedFrames(browser) {
  const { context, page } = await newPhonePage(browser);
  await openGame(page, url);
  await playFirstLevel(page);
  await page.evaluate((ships) => window.owBench(ships), SHIPS);
  await page.waitForTimeout(SETTLE_MS);
  await page.evaluate(() => window.owFrameStats());
  await page.waitForTimeout(SAMPLE_MS);
  const stats = await page.evaluate(() => window.owFrameStats());
  const enemies = JSON.parse(await page.evaluate(() => window.owDump())).level.enemies.length;
  const renderer = await page.evaluate(() => window.owRenderer);
  await context.close();
  return { ...stats, enemiesOnField: enemies, renderer };
}

function gzipSizes() {
  const sizes = {};
  for (const name of fs.readdirSync(webRoot).sort()) {
    const extension = path.extname(name);
    if (['.wasm', '.js', '.data'].includes(extension)) {
      const bytes = fs.readFileSync(path.join(webRoot, name));
      sizes[name] = { bytes: bytes.length, gzipBytes: zlib.gzipSync(bytes, { level: 9 }).length };
    }
  }
  return sizes;
}

const browser = await launchBrowser();
try {
  const loads = await firstFrameTimes(browser);
  const frames = await crowdedFrames(browser);
  console.log(
    JSON.stringify({
      firstFrameMs: { median: round(median(loads)), loads: loads.map((t) => round(t)) },
      frameWithShips: {
        ships: SHIPS,
        renderer: frames.renderer,
        seconds: SAMPLE_MS / 1000,
        frames: frames.frames,
        meanMs: round(frames.meanMs, 2),
        p95Ms: round(frames.p95Ms, 2),
        maxMs: round(frames.maxMs, 2),
        enemiesOnField: frames.enemiesOnField,
      },
      gzip: gzipSizes(),
    }),
  );
} finally {
  await browser.close();
}
