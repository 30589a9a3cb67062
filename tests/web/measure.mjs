// Measures the browser build on the test phone and prints one JSON line: the time from navigation
// to the first drawn frame (median of fresh loads) on 127.0.0.1 and on two mobile networks
// (Chromium's network emulation: bandwidth and a round trip's latency), the frame callback's work
// with a crowded battlefield, and the sizes of what the site sends (as they are, gzip, brotli).
// Not a test: it passes nothing. OW_URL is where the site is served (scripts/measure-web.sh
// serves build-web/site/ and sets it).
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { launchBrowser, newPhonePage, openGame, playFirstLevel } from './browser.mjs';

const LOADS = 5;
const THROTTLED_LOADS = 3;
// The goal is a first frame under 1.5 s on the first.
const NETWORKS = {
  '9Mbit-85ms': { latency: 85, down: 9e6, up: 1.5e6 },
  '1.6Mbit-150ms': { latency: 150, down: 1.6e6, up: 0.75e6 },
};
const SHIPS = 150;
const SAMPLE_MS = 5000;
// Lets the crowd spread over the field before the sample starts.
const SETTLE_MS = 1000;

const url = process.env.OW_URL;
if (!url) {
  console.error('measure: OW_URL must name the served build-web/ (scripts/measure-web.sh sets it)');
  process.exit(2);
}
const webRoot = process.env.OW_WEB_ROOT || path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/site');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

const round = (value, digits = 1) => Number(value.toFixed(digits));

// Each load in a context of its own: no cache, no store, no service worker, as a first visit.
async function firstFrameTimes(browser, network = null, loads = LOADS) {
  const times = [];
  for (let i = 0; i < loads; i++) {
    const { context, page } = await newPhonePage(browser);
    if (network) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: network.latency,
        downloadThroughput: network.down / 8,
        uploadThroughput: network.up / 8,
      });
    }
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

// What the site sends of each file: as it is, and its precompressed copies where it has them.
function sentSizes() {
  const sizes = {};
  const size = (name) => (fs.existsSync(path.join(webRoot, name)) ? fs.statSync(path.join(webRoot, name)).size : null);
  for (const name of fs.readdirSync(webRoot).sort()) {
    if (!/\.(gz|br)$/.test(name)) {
      sizes[name] = { bytes: size(name), gzipBytes: size(name + '.gz'), brotliBytes: size(name + '.br') };
    }
  }
  return sizes;
}

const browser = await launchBrowser();
try {
  const loads = await firstFrameTimes(browser);
  const throttled = {};
  for (const [name, network] of Object.entries(NETWORKS)) {
    const times = await firstFrameTimes(browser, network, THROTTLED_LOADS);
    throttled[name] = { median: round(median(times)), loads: times.map((t) => round(t)) };
  }
  const frames = await crowdedFrames(browser);
  console.log(
    JSON.stringify({
      firstFrameMs: { median: round(median(loads)), loads: loads.map((t) => round(t)) },
      firstFrameThrottledMs: throttled,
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
      sent: sentSizes(),
    }),
  );
} finally {
  await browser.close();
}
