// The browser version end to end: the built dist/ folder served on 127.0.0.1, driven in the
// machine's headless Chromium. The page is one canvas, so the checks read what the page itself
// exposes: its console (the application names each route it shows), its title, its storage and
// its downloads. Usage: node run.js DIST [SCREENSHOT_DIR]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve } = require('./serve');
const { openBrowser, openPage } = require('./page');

const dist = path.resolve(process.argv[2] || 'build-web/dist');
const shots = path.resolve(process.argv[3] || path.join(dist, '..', 'screenshots'));
const STORAGE_KEY = 'gw-web-db';

const storedText = (page) => page.evaluate((key) => localStorage.getItem(key), STORAGE_KEY);
const storedHas = (text, words) =>
  text !== null && Buffer.from(text, 'base64').includes(Buffer.from(words));

// A thought parked through the capture shortcut: typed, and Enter saves it.
async function capture(app, words) {
  await app.page.keyboard.press('Control+Shift+Space');
  await app.waitForLog('gw:capture-open');
  await app.page.keyboard.type(words);
  await app.page.keyboard.press('Enter');
  await app.waitForLog('gw:capture-close');
}

async function skipTour(app) {
  await app.waitForRoute('/onboarding');
  await app.clickText('skip');
  await app.waitForRoute('/');
}

// The red, green and blue of one point of the page as drawn.
async function colourAt(page, x, y) {
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 } });
  // One pixel: whatever the row's filter, its bytes are the colour itself.
  let at = 8;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    if (type === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const [, r, g, b] = zlib.inflateSync(Buffer.concat(data));
  return { r, g, b };
}
const isDark = ({ r, g, b }) => 0.2126 * r + 0.7152 * g + 0.0722 * b < 100;
// A point of Today's background, clear of every control.
const BACKGROUND = { x: 700, y: 600 };

const cases = {
  async 'a first visit shows the welcome tour, and what is added survives a reload'(browser) {
    const app = await openPage(browser);
    await app.shoot(path.join(shots, 'web-welcome.png'));
    await skipTour(app);
    await app.page.keyboard.press('Control+Shift+Space');
    await app.waitForLog('gw:capture-open');
    await app.waitForStill();
    await app.shoot(path.join(shots, 'web-capture.png'));
    await app.page.keyboard.press('Escape');
    await app.waitForLog('gw:capture-close');
    await capture(app, 'Buy oat milk');
    await app.waitForStill();
    await app.shoot(path.join(shots, 'web-today.png'));
    await app.waitFor(async () => storedHas(await storedText(app.page), 'Buy oat milk'));
    await app.reload();
    await app.waitForRoute('/');
    assert.ok(!app.routes().includes('/onboarding'), 'the tour came back after a reload');
    // The reloaded database holds the first thought: the next save carries both.
    await capture(app, 'Call the dentist');
    await app.waitFor(async () => storedHas(await storedText(app.page), 'Call the dentist'));
    assert.ok(storedHas(await storedText(app.page), 'Buy oat milk'));
    await app.close();
  },

  async '?fresh shows the tour again and its first save replaces the stored copy'(browser) {
    const app = await openPage(browser);
    await skipTour(app);
    await capture(app, 'Old thought');
    await app.waitFor(async () => storedHas(await storedText(app.page), 'Old thought'));
    await app.goto('?fresh');
    await skipTour(app);
    await app.waitFor(async () => !storedHas(await storedText(app.page), 'Old thought'));
    assert.notEqual(await storedText(app.page), null);
    // The address forgets the key: reloading it keeps what was done since.
    assert.ok(!app.page.url().includes('fresh'), app.page.url());
    await capture(app, 'New thought');
    await app.waitFor(async () => storedHas(await storedText(app.page), 'New thought'));
    await app.reload();
    await app.waitForRoute('/');
    assert.ok(storedHas(await storedText(app.page), 'New thought'));
    await app.close();
  },

  async 'a second tab opens what the first stored, so neither stores over the other'(browser) {
    const first = await openPage(browser);
    await skipTour(first);
    const second = await openPage(browser, { context: first.context });
    await second.waitForRoute('/');
    await capture(first, 'Written in the first tab');
    await second.waitForLog('another tab stored its copy');
    await second.waitForLog('ready frame');
    await capture(second, 'Written in the second tab');
    await first.waitForLog('another tab stored its copy');
    await first.waitForLog('ready frame');
    const stored = await storedText(first.page);
    assert.ok(storedHas(stored, 'Written in the first tab'));
    assert.ok(storedHas(stored, 'Written in the second tab'));
    await second.close();
    await first.close();
  },

  async 'closing the capture overlay gives the keyboard back to where it was'(browser) {
    const app = await openPage(browser);
    await skipTour(app);
    // Twice from the top: the "All tasks" link.
    await app.page.keyboard.press('Tab');
    await app.page.keyboard.press('Tab');
    await app.waitForStill();
    // The link and its focus ring.
    const link = { clip: { x: 930, y: 320, width: 110, height: 40 } };
    const before = await app.page.screenshot(link);
    for (const close of ['Escape', 'Enter']) {
      await app.page.keyboard.press('Control+Shift+Space');
      await app.waitForLog('gw:capture-open');
      await app.page.keyboard.press(close);
      await app.waitForLog('gw:capture-close');
      await app.waitForStill();
      assert.ok((await app.page.screenshot(link)).equals(before), `no focus ring after ${close}`);
    }
    await app.shoot(path.join(shots, 'web-after-capture.png'));
    // The link has the keyboard again, not the shell's "Skip to content".
    await app.page.keyboard.press('Enter');
    await app.waitForRoute('/tasks');
    await app.close();
  },

  async 'the "System" theme follows the browser\'s colour scheme, and its changes'(browser) {
    const app = await openPage(browser, { colorScheme: 'dark' });
    await skipTour(app);
    await app.waitForStill();
    await app.shoot(path.join(shots, 'web-today-dark.png'));
    assert.ok(isDark(await colourAt(app.page, BACKGROUND.x, BACKGROUND.y)), 'light in a dark browser');
    await app.page.emulateMedia({ colorScheme: 'light' });
    await app.waitFor(async () => !isDark(await colourAt(app.page, BACKGROUND.x, BACKGROUND.y)),
      'the light colours');
    await app.close();
  },

  async 'text under the key that is not base64 opens an empty application'(browser) {
    const app = await openPage(browser, {
      before: (key) => localStorage.setItem(key, 'this is not base64!'),
      beforeArg: STORAGE_KEY,
    });
    await app.waitForRoute('/onboarding');
    assert.deepEqual(app.errors(), []);
    await app.close();
  },

  async 'the page title follows a running block and the mini panel shows it'(browser) {
    const app = await openPage(browser);
    await skipTour(app);
    assert.equal(await app.page.title(), 'Gladwhirl');
    await app.clickText('start');
    await app.waitForStill();
    await app.clickText('session start');
    await app.waitForRoute('/focus');
    await app.waitFor(async () => /Open focus · Gladwhirl$/.test(await app.page.title()), 'the title');
    await app.shoot(path.join(shots, 'web-focus.png'));
    await app.page.evaluate(() => window.dispatchEvent(new CustomEvent('gw:mini')));
    await app.waitForLog('gw:mini');
    await app.shoot(path.join(shots, 'web-mini.png'));
    await app.close();
  },

  async 'a JSON export downloads as application/json'(browser) {
    const app = await openPage(browser);
    await skipTour(app);
    await capture(app, 'Exported thought');
    await app.navigate('/settings');
    await app.scrollToEnd();
    await app.shoot(path.join(shots, 'web-settings-end.png'));
    const [file] = await Promise.all([app.page.waitForEvent('download'), app.clickText('export json')]);
    assert.match(file.suggestedFilename(), /^gladwhirl-export-\d{4}-\d\d-\d\d\.json$/);
    assert.equal(await app.lastBlobType(), 'application/json');
    assert.ok(fs.readFileSync(await file.path(), 'utf8').includes('Exported thought'));
    await app.close();
  },
};

(async () => {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve(dist);
  const browser = await openBrowser(server.url);
  let failed = 0;
  for (const [name, run] of Object.entries(cases)) {
    try {
      await run(browser);
      console.log(`ok    ${name}`);
    } catch (error) {
      failed += 1;
      console.log(`FAIL  ${name}\n      ${error.stack || error}`);
    }
  }
  await browser.close();
  server.close();
  console.log(failed ? `${failed} of ${Object.keys(cases).length} failed` : 'all passed');
  process.exit(failed ? 1 : 0);
})();
