// One page of the application in a fresh browser context (its own storage), and what a test
// can read of it. Waits are for conditions, with a timeout; nothing is timed.
'use strict';

const { chromium } = require('playwright-core');

const WAIT_MS = 30000;
const VIEWPORT = { width: 1100, height: 760 };

// Where the controls a test presses are drawn at this viewport size: the canvas has no elements
// to find them by.
const SPOTS = {
  skip: { x: 765, y: 47 },
  start: { x: 506, y: 232 },
  settings: { x: 63, y: 442 },
  'session start': { x: 389, y: 497 },
  // With the settings scrolled to their end.
  'export json': { x: 429, y: 320 },
};

let baseUrl = '';

async function openBrowser(url) {
  baseUrl = url;
  return chromium.launch({
    executablePath: process.env.GW_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update',
      '--no-first-run'],
  });
}

// Records the page's console, errors and the type of every blob it offers as a download.
function recordBlobs() {
  const created = URL.createObjectURL;
  window.gwBlobTypes = [];
  URL.createObjectURL = (blob) => {
    window.gwBlobTypes.push(blob.type);
    return created.call(URL, blob);
  };
}

// `context` opens the page as another tab beside an open one, sharing its storage;
// `colorScheme` is the browser's ('light' unless told).
async function openPage(browser, { before, beforeArg, context: shared, colorScheme = 'light' } = {}) {
  const context =
    shared ||
    (await browser.newContext({ viewport: VIEWPORT, acceptDownloads: true, colorScheme }));
  const page = await context.newPage();
  const logs = [];
  const errors = [];
  page.on('console', (message) => logs.push(message.text()));
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(recordBlobs);

  const waitFor = async (condition, what = 'a condition') => {
    const start = Date.now();
    while (!(await condition())) {
      if (Date.now() - start > WAIT_MS) throw new Error(`timed out waiting for ${what}`);
      await page.waitForTimeout(50);
    }
  };
  let loadMark = 0;
  // The routes shown since the page was last loaded.
  const routes = () =>
    logs.slice(loadMark).map((line) => /route "([^"]*)"/.exec(line)).filter(Boolean).map((match) => match[1]);
  let seen = 0;
  const app = {
    page,
    routes,
    errors: () => errors,
    waitFor,
    // The next log line (after those already waited for) holding `text`.
    async waitForLog(text) {
      await waitFor(() => logs.slice(seen).some((line) => line.includes(text)), `"${text}"`);
      seen += logs.slice(seen).findIndex((line) => line.includes(text)) + 1;
    },
    async waitForRoute(route) {
      await app.waitForLog(`route "${route}"`);
    },
    // Once the application is drawn; the routes it showed on the way are still to be waited for.
    async goto(query = '') {
      await app.loaded(() => page.goto(baseUrl + query));
    },
    async reload() {
      await app.loaded(() => page.reload());
    },
    async loaded(load) {
      const mark = logs.length;
      seen = mark;
      loadMark = mark;
      await load();
      await app.waitForLog('ready frame');
      seen = mark;
    },
    async clickText(name) {
      await page.mouse.click(SPOTS[name].x, SPOTS[name].y);
    },
    async navigate(route) {
      await app.clickText(route.slice(1));
      await app.waitForRoute(route);
    },
    // Scrolls the screen to its end, however long it is.
    async scrollToEnd() {
      await page.mouse.move(600, 400);
      for (let i = 0; i < 8; i += 1) await page.mouse.wheel(0, 1500);
      await app.waitForStill();
    },
    // Until two looks at the page in a row are the same: whatever moved has come to rest.
    async waitForStill() {
      let before = await page.screenshot();
      await waitFor(async () => {
        const now = await page.screenshot();
        const still = now.equals(before);
        before = now;
        return still;
      }, 'the page to come to rest');
    },
    lastBlobType: () => page.evaluate(() => window.gwBlobTypes[window.gwBlobTypes.length - 1]),
    shoot: (file) => page.screenshot({ path: file }),
    context,
    close: () => (shared ? page.close() : context.close()),
  };
  if (before) {
    // Any page of the origin reaches its storage.
    await page.goto(baseUrl + 'qtloader.js');
    await page.evaluate(before, beforeArg);
  }
  await app.goto();
  return app;
}

module.exports = { openBrowser, openPage };
