// The browser build played as a player would on a phone: build/web served on 127.0.0.1, opened
// in headless Chromium at a phone's landscape size with touch, driven over the DevTools protocol
// (puppeteer-core). The first visit taps through the main menu into mission 1 and fires, which
// the phone feels; a reload finds what it saved; the settings download the progress as a file
// and upload one in its place, refusing a damaged one; a visit with the server gone still
// starts the game from the service worker's copy; the canvas follows the page when the phone
// turns; a quit game leaves a page that starts it again. scripts/web-test installs
// puppeteer-core and runs this file.
'use strict';

const {test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {serveFolder} = require('./static_server.cjs');
const {launchChromium} = require('./chromium.cjs');

const root = path.resolve(__dirname, '..', '..');
const webFolder = process.env.LONGSHOT_WEB || path.join(root, 'build', 'web');
const phone = {width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
               isLandscape: true};
// Generous limits for a software-rendered browser on a busy machine; nothing waits for a
// fixed time, every wait ends as soon as the game shows what it waits for.
const sceneLimitMs = 90000;
const widgetLimitMs = 30000;

let server;
let browser;
let page;
let profile;
let downloads;
const lines = [];

// Resolves when a console line matching `pattern` has arrived (counting those before).
function waitForLine(pattern, limitMs = sceneLimitMs) {
  const started = Date.now();
  return new Promise((resolve, reject) => {
    const look = () => {
      const found = lines.find((line) => pattern.test(line));
      if (found) return resolve(found);
      if (Date.now() - started > limitMs)
        return reject(new Error(`no console line ${pattern} in ${limitMs} ms; last lines:\n` +
                                lines.slice(-15).join('\n')));
      setTimeout(look, 50);
    };
    look();
  });
}

// The centre of the shown widget at `widget` in the page's CSS pixels, or null.
async function widgetCentre(widget) {
  return page.evaluate((widgetPath) => {
    const answer = Module.ccall('longshot_widget_centre', 'string', ['string'], [widgetPath]);
    if (!answer) return null;
    const [x, y] = answer.split(' ').map(Number);
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {x: box.left + (x * box.width) / canvas.width,
            y: box.top + (y * box.height) / canvas.height};
  }, widget);
}

async function storedText(key) {
  return page.evaluate((storeKey) =>
      Module.ccall('longshot_stored_text', 'string', ['string'], [storeKey]), key);
}

// With $LONGSHOT_WEB_TEST_SHOTS set, pictures of the steps and of a step that failed, to look at.
async function keepPicture(name = 'failed-step') {
  const folder = process.env.LONGSHOT_WEB_TEST_SHOTS;
  if (folder) await page.screenshot({path: path.join(folder, `${name}.png`)});
}

// Resolves with the widget's centre once it is on the screen.
async function widgetShown(widget) {
  const started = Date.now();
  for (;;) {
    const centre = await widgetCentre(widget);
    if (centre) return centre;
    if (Date.now() - started > widgetLimitMs) {
      await keepPicture();
      throw new Error(`${widget} did not come on the screen`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A finger on the widget for a tenth of a second, as a player's tap.
async function touch(widget) {
  const at = await widgetShown(widget);
  await page.touchscreen.touchStart(at.x, at.y);
  await new Promise((resolve) => setTimeout(resolve, 100));
  await page.touchscreen.touchEnd();
}

// Taps the widget until `done` holds: a pop-up's button may come on the screen before its
// opening ends and take no tap until then.
async function tapUntil(widget, done, what) {
  const started = Date.now();
  while (!(await done())) {
    if (Date.now() - started > widgetLimitMs) {
      await keepPicture();
      throw new Error(`tapping ${widget}: ${what}; last lines:\n` + lines.slice(-10).join('\n'));
    }
    await touch(widget);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

async function gone(widget) {
  return (await widgetCentre(widget)) === null;
}

// How many distinct colours the page shows, counted on a coarse grid of its screenshot.
async function coloursOnScreen() {
  const picture = await page.screenshot({encoding: 'base64', type: 'png'});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const board = document.createElement('canvas');
    board.width = image.width;
    board.height = image.height;
    const context = board.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    for (let y = 0; y < image.height; y += 8)
      for (let x = 0; x < image.width; x += 8) {
        const at = (y * image.width + x) * 4;
        colours.add((pixels[at] >> 4) << 8 | (pixels[at + 1] >> 4) << 4 | pixels[at + 2] >> 4);
      }
    return colours.size;
  }, picture);
}

// Resolves once what the store saved has reached the browser's storage.
async function savedToBrowser() {
  const started = Date.now();
  for (;;) {
    // Two animation frames: the frame's store flush has run and asked for the copy.
    const saving = await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => requestAnimationFrame(() =>
            resolve(Module.savingDataFolder())))));
    if (!saving) return;
    if (Date.now() - started > widgetLimitMs) throw new Error('the store was never saved');
  }
}

// What the first tap is to change: the full screen and the browser's sound.
async function firstTapState() {
  return page.evaluate(() => ({
    fullScreen: document.fullscreenElement !== null,
    sound: Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none',
  }));
}

// Has the page keep the pulses the game asks the phone for, in place of the phone's motor.
async function recordPulses() {
  await page.evaluate(() => {
    window.pulsesFelt = [];
    Object.defineProperty(navigator, 'vibrate', {
      configurable: true,
      value: (pattern) => {
        window.pulsesFelt.push(pattern);
        return true;
      },
    });
  });
}

// A progress file's text sealed with the checksum the game checks: the 64-bit FNV-1a hash of
// every byte before its "checksum" member.
function sealed(text) {
  const body = Buffer.from(text.slice(0, text.lastIndexOf('"checksum"')), 'utf8');
  let hash = 0xcbf29ce484222325n;
  for (const byte of body) hash = BigInt.asUintN(64, (hash ^ BigInt(byte)) * 0x100000001b3n);
  return body.toString('utf8') + `"checksum": "fnv1a64:${hash.toString(16).padStart(16, '0')}"\n}\n`;
}

// Taps the widget until the page's file picker opens, then chooses `file` in it.
async function chooseFile(widget, file) {
  const started = Date.now();
  for (;;) {
    const picker = page.waitForFileChooser({timeout: 2000});
    await touch(widget);
    try {
      await (await picker).accept([file]);
      return;
    } catch (error) {
      if (Date.now() - started > widgetLimitMs) {
        await keepPicture();
        throw new Error(`tapping ${widget} opens no file picker: ${error.message}`);
      }
    }
  }
}

async function openGame(url) {
  lines.length = 0;
  await page.goto(url);
  await waitForLine(/scene UI_MainMenu \(0\) is on the screen/);
}

before(async () => {
  assert.ok(fs.existsSync(path.join(webFolder, 'longshot.wasm')),
            `no browser build in ${webFolder}: run scripts/build-web`);
  server = await serveFolder(webFolder);
  profile = fs.mkdtempSync(path.join(os.tmpdir(), 'longshot-chromium-'));
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'longshot-downloads-'));
  browser = await launchChromium(profile);
  page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (profile) fs.rmSync(profile, {recursive: true, force: true});
  if (downloads) fs.rmSync(downloads, {recursive: true, force: true});
});

test('the browser build from the main menu to a shot in mission 1, saved and offline', async (t) => {
  let saved;

  await t.test('a first visit: the first tap takes the full screen and starts the sound, taps ' +
               'through the main menu into mission 1 and fires', async () => {
    await openGame(server.url);
    assert.match(await storedText('cash'), /^(missing|int 0)$/, 'a new player');
    assert.deepEqual(await firstTapState(), {fullScreen: false, sound: 'suspended'});
    await tapUntil('Canvas/Welcome/Card/Claim', () => gone('Canvas/Welcome/Card/Claim'),
                   'the welcome gift is not claimed');
    assert.deepEqual(await firstTapState(), {fullScreen: true, sound: 'running'},
                     'the first tap takes the full screen and starts the sound');
    await tapUntil('Canvas/Reward/Card/Ok', () => gone('Canvas/Reward/Card/Ok'),
                   'the reward notice stays');
    await keepPicture('main-menu');
    await tapUntil('Canvas/Main/MissionCard/Play',
                   async () => (await widgetCentre('Canvas/Board/Details/Start')) !== null,
                   'the board does not open');
    await keepPicture('board');
    await tapUntil('Canvas/Board/Strip/Content/Slot1',
                   async () => lines.some((line) => /Mission Selected 1/.test(line)),
                   'mission 1 is not selected');
    lines.length = 0;
    await tapUntil('Canvas/Board/Details/Start',
                   async () => lines.some((line) => /scene loading \(1\)/.test(line)) ||
                               lines.some((line) => /scene chapter_one/.test(line)),
                   'the mission does not start');
    await waitForLine(/scene chapter_one \(2\) is on the screen/);
    await waitForLine(/Mission Selected 1/);
    await keepPicture('mission-1');
    await recordPulses();
    await tapUntil('Canvas/Controls/Fire',
                   async () => lines.some((line) => /Shoot1/.test(line)), 'the rifle is not fired');
    // The shot leaves the rifle a fifth of a second after the press, and the phone feels it.
    await page.waitForFunction(() => window.pulsesFelt.length > 0, {timeout: widgetLimitMs});
    assert.equal(await page.evaluate(() => window.pulsesFelt[0]), 40, 'a short pulse on the shot');
    assert.ok(await coloursOnScreen() > 20, 'the mission is drawn on the canvas');
    await keepPicture('mission-1-shot');
    // The mission logs each step of a shot at the error level, as its rules say; nothing else
    // may come at that level.
    const errors = lines.filter((line) => /page error|\[error\]/.test(line) &&
                                          !/^\[error\] Shoot\d?$/.test(line));
    assert.deepEqual(errors, [], 'no errors');
    saved = {cash: await storedText('cash'), gold: await storedText('gold'),
             energy: await storedText('energy'), mission: await storedText('currentmission')};
    assert.match(saved.cash, /^int [1-9]/, 'the welcome gift paid cash');
    assert.equal(saved.mission, 'int 1');
    await savedToBrowser();
  });

  await t.test('a reload keeps what the first visit saved; the page can be installed', async () => {
    await openGame(server.url);
    await waitForLine(/progress store: .* holds [1-9]\d* keys/);
    assert.deepEqual({cash: await storedText('cash'), gold: await storedText('gold'),
                      energy: await storedText('energy'),
                      mission: await storedText('currentmission')}, saved);
    assert.ok(await gone('Canvas/Welcome/Card/Claim'), 'no second welcome gift');
    const session = await page.createCDPSession();
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'the page can be added to a home screen');
    await session.detach();
  });

  await t.test('the settings download the progress as a file and upload one in its place',
               async () => {
    await tapUntil('Canvas/Main/BottomRow/Settings',
                   async () => (await widgetCentre('Canvas/Settings/Card/ProgressFile')) !== null,
                   'the settings do not open, or have no progress file row');
    const session = await browser.target().createCDPSession();
    await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    const downloaded = path.join(downloads, 'longshot-progress.json');
    await tapUntil('Canvas/Settings/Card/ProgressFile/Download',
                   async () => fs.existsSync(downloaded), 'no progress file is downloaded');
    await session.detach();
    const text = fs.readFileSync(downloaded, 'utf8');
    const file = JSON.parse(text);
    assert.equal(file.format, 'longshot-progress');
    assert.deepEqual(file.keys.find((key) => key.key === 'cash'),
                     {key: 'cash', type: 'int', value: Number(saved.cash.split(' ')[1])});
    await keepPicture('settings-progress-file');

    // Another device's progress: loaded whole, and the menu starts again with it.
    const carried = path.join(downloads, 'carried.json');
    fs.writeFileSync(carried, sealed(text.replace(/"key": "cash", "type": "int", "value": \d+/,
                                                   '"key": "cash", "type": "int", "value": 4321')));
    lines.length = 0;
    await chooseFile('Canvas/Settings/Card/ProgressFile/Upload', carried);
    await waitForLine(/progress file: loaded \d+ keys/);
    await waitForLine(/scene UI_MainMenu \(0\) is on the screen/);
    assert.equal(await storedText('cash'), 'int 4321');

    // A file damaged on the way changes nothing.
    await tapUntil('Canvas/Main/BottomRow/Settings',
                   async () => (await widgetCentre('Canvas/Settings/Card/ProgressFile')) !== null,
                   'the settings do not open again');
    const damaged = path.join(downloads, 'damaged.json');
    fs.writeFileSync(damaged, text.replace('"format"', '"fornat"'));
    lines.length = 0;
    await chooseFile('Canvas/Settings/Card/ProgressFile/Upload', damaged);
    await waitForLine(/progress file: not loaded: it is not a Longshot progress file/);
    assert.equal(await storedText('cash'), 'int 4321');

    // The file downloaded first puts the progress back as it was.
    lines.length = 0;
    await chooseFile('Canvas/Settings/Card/ProgressFile/Upload', downloaded);
    await waitForLine(/scene UI_MainMenu \(0\) is on the screen/);
    assert.equal(await storedText('cash'), saved.cash);
    await savedToBrowser();
  });

  await t.test('a second visit with the server gone still starts the game', async () => {
    // The worker controls the page once it has stored every file of the build.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               {timeout: widgetLimitMs});
    await server.close();
    await openGame(server.url);
    assert.equal(await storedText('cash'), saved.cash);
    assert.ok(await coloursOnScreen() > 20, 'the menu is drawn');
    await keepPicture('offline-main-menu');
  });

  await t.test('the canvas follows the page when the phone turns', async () => {
    for (const size of [{width: 390, height: 844}, {width: 844, height: 390}]) {
      await page.setViewport({...phone, ...size, isLandscape: size.width > size.height});
      await page.waitForFunction((w, h) => {
        const canvas = document.getElementById('canvas');
        return canvas.width === w && canvas.height === h;
      }, {timeout: widgetLimitMs}, size.width, size.height);
      // The menu is laid out anew for the canvas on the next frame: its play button lies on it.
      const started = Date.now();
      let play;
      do {
        play = await widgetShown('Canvas/Main/MissionCard/Play');
        if (play.x < size.width && play.y < size.height) break;
        await new Promise((resolve) => setTimeout(resolve, 50));
      } while (Date.now() - started < widgetLimitMs);
      assert.ok(play.x > 0 && play.x < size.width && play.y > 0 && play.y < size.height,
                `the play button at ${play.x}, ${play.y} on ${size.width}x${size.height}`);
      await keepPicture(`main-menu-${size.width}x${size.height}`);
    }
  });

  await t.test('quitting from the menu leaves a page that starts the game again', async () => {
    await tapUntil('Canvas/Main/BottomRow/Quit',
                   async () => (await widgetCentre('Canvas/Quit/Card/Yes')) !== null,
                   'the quit question does not come');
    const pageText = () => page.evaluate(() => document.getElementById('status').innerText);
    await tapUntil('Canvas/Quit/Card/Yes', async () => /play again/i.test(await pageText()),
                   'the game does not end');
    await keepPicture('quit');
    lines.length = 0;
    await page.touchscreen.tap(phone.width / 2, phone.height / 2);
    await waitForLine(/scene UI_MainMenu \(0\) is on the screen/);
  });
});
