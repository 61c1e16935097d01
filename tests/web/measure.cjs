// Measures the browser build in headless Chromium and takes pictures of it: the download
// (longshot.wasm and longshot.data, as sent and gzip-compressed), the time from opening the
// page to the game's first frame (first visit and a visit from the service worker's copy), and
// the frame rate readout of mission 1 (the game's own --show-fps) with the CPU the browser
// used for it. `scripts/web-test --measure FOLDER` runs it.
//
//     node tests/web/measure.cjs [PICTURE_FOLDER]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {serveFolder} = require('./static_server.cjs');
const {launchChromium} = require('./chromium.cjs');

const root = path.resolve(__dirname, '..', '..');
const webFolder = process.env.LONGSHOT_WEB || path.join(root, 'build', 'web');
const pictures = process.argv[2];
const readoutSeconds = 12;

function megabytes(bytes) {
  return (bytes / 1048576).toFixed(2) + ' MiB';
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function downloadSizes() {
  for (const name of ['longshot.wasm', 'longshot.data', 'longshot.js']) {
    const data = fs.readFileSync(path.join(webFolder, name));
    const packed = zlib.gzipSync(data, {level: 9});
    console.log(`${name}: ${megabytes(data.length)}, ${megabytes(packed.length)} gzip-compressed`);
  }
}

// CPU seconds the browser's processes (the page's renderer, the GPU process that rasterises in
// software, the browser itself) have used so far, from /proc.
function browserCpuSeconds(browser) {
  const ticksPerSecond = 100;  // USER_HZ on Linux
  const parents = new Map();
  const ticks = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      ticks.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // a process that ended while it was read
    }
  }
  const root = browser.process().pid;
  let total = 0;
  for (const [pid, used] of ticks) {
    for (let at = pid; at > 1; at = parents.get(at) || 0)
      if (at === root) {
        total += used;
        break;
      }
  }
  return total / ticksPerSecond;
}

async function withPage(browser, size, visit) {
  const page = await browser.newPage();
  await page.emulate({viewport: {...size, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
                                 isLandscape: size.width > size.height},
                      userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  try {
    return await visit(page, lines);
  } finally {
    await page.close();
  }
}

async function firstFrameMs(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('longshot-first-frame').length > 0,
                             {timeout: 120000});
  return page.evaluate(() => performance.getEntriesByName('longshot-first-frame')[0].startTime);
}

// The game's frame-rate lines in mission 1 after `readoutSeconds` of it, the first dropped (it
// holds the scene's start).
// and the CPU the browser used meanwhile, in cores.
async function missionReadout(browser, page, url, lines) {
  await page.goto(url + '?arg=--show-fps&arg=--scene&arg=chapter_one');
  const started = Date.now();
  let cpuStart = null;
  while (Date.now() - started < readoutSeconds * 1000) {
    await new Promise((r) => setTimeout(r, 250));
    if (cpuStart === null && Date.now() - started > 2000)
      cpuStart = {cpu: browserCpuSeconds(browser), at: Date.now()};
  }
  const cores = (browserCpuSeconds(browser) - cpuStart.cpu) / ((Date.now() - cpuStart.at) / 1000);
  return {lines: lines.filter((line) => /fps, frame work/.test(line)).slice(1), cores};
}

async function main() {
  downloadSizes();
  const server = await serveFolder(webFolder);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'longshot-chromium-'));
  const browser = await launchChromium(profile);
  try {
    const phone = {width: 844, height: 390};
    await withPage(browser, phone, async (page, lines) => {
      const first = await firstFrameMs(page, server.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                 {timeout: 120000});
      const kept = [];
      for (let i = 0; i < 3; ++i) kept.push(await firstFrameMs(page, server.url));
      console.log(`first frame: ${first.toFixed(0)} ms on the first visit, ` +
                  `${median(kept).toFixed(0)} ms (median of 3) from the service worker's copy`);
      if (pictures) {
        while (!lines.some((line) => /scene UI_MainMenu \(0\) is on the screen/.test(line)))
          await new Promise((r) => setTimeout(r, 100));
        await new Promise((r) => setTimeout(r, 1500));  // the welcome pop-up's opening
        await page.screenshot({path: path.join(pictures, 'browser-main-menu-844x390.png')});
      }
    });
    for (const size of [phone, {width: 1280, height: 720}]) {
      await withPage(browser, size, async (page, lines) => {
        const readout = await missionReadout(browser, page, server.url, lines);
        console.log(`mission 1 at ${size.width}x${size.height}, the browser using ` +
                    `${readout.cores.toFixed(2)} cores:`);
        for (const line of readout.lines) console.log('  ' + line);
        if (pictures)
          await page.screenshot({path: path.join(pictures,
                                                 `browser-mission-1-${size.width}x${size.height}.png`)});
      });
    }
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
