// Debian's Chromium, headless, for the browser test: found on PATH (or $LONGSHOT_CHROMIUM), in a
// profile folder of the caller's, with WebGL 2 drawn by its software rasteriser (SwiftShader)
// since a test machine has no GPU, and without the background traffic of a user's browser.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const modules = process.env.LONGSHOT_WEB_TEST_MODULES ||
    path.resolve(__dirname, '..', '..', 'build', 'web-test', 'node_modules');
const puppeteer = require(path.join(modules, 'puppeteer-core'));

function findChromium() {
  if (process.env.LONGSHOT_CHROMIUM) return process.env.LONGSHOT_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (folder && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no chromium on PATH (scripts/install-deps --web installs it)');
}

function launchChromium(profile, extraFlags = []) {
  const flags = [
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', ...extraFlags,
  ];
  // Chromium refuses to start as root with its sandbox; a user's runs keep it.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({executablePath: findChromium(), headless: 'new', userDataDir: profile,
                           args: flags, ignoreDefaultArgs: ['--enable-automation']});
}

module.exports = {launchChromium, puppeteer};
