// The browser build in headless Chromium (Debian's, driven by playwright-core) against the page
// served on 127.0.0.1: a new player answers the ads' consent form, sees the privacy notice, agrees,
// reaches the main menu and starts the first career level; after a reload the stored progress is there again. Also measures
// the frame rate while the level plays (software WebGL at 1280x720). Pictures of each step are
// left in build/web/test/.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';
import { buildFolder, site } from './paths.mjs';

// Places on the 1280x720 screen, from the top-left corner, of what a new player taps, as the
// shell's bot taps them (game/shell/ShellBot.cpp: the buttons of content/scenes/Splash.json and
// MainMenu.json).
const consentAgree = { x: 500, y: 500 }; // the ads' consent form (content/templates/ads/AdService.json)
const agree = { x: 460, y: 510 };
const agreeInside = { x: 330, y: 480 }; // on the button, clear of its label
const profileAccept = { x: 640, y: 610 };
const menuTaps = [
  { x: 640, y: 380 }, // Play
  { x: 640, y: 640 }, // the train shop's Select
  { x: 280, y: 340 }, // CAREER
  { x: 200, y: 210 }, // the first level
];
const levelPlay = { x: 1060, y: 650 };
const agreeColour = [242, 140, 26]; // the AGREE button's orange

const shots = join(buildFolder, 'test');
let server, browser, page;
const lines = [];

// Debian's chromium, or the one TRACKSIDE_CHROMIUM names.
function chromiumPath() {
  if (process.env.TRACKSIDE_CHROMIUM) return process.env.TRACKSIDE_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Waits for a line of the game's output (from the given line on), up to the given seconds; taps
// the place, if one is given, every two seconds meanwhile (a button may not take taps yet).
async function lineFrom(start, pattern, seconds, place) {
  const deadline = Date.now() + seconds * 1000;
  let tapped = 0;
  for (;;) {
    const found = lines.slice(start).find((l) => pattern.test(l));
    if (found) return found;
    if (Date.now() > deadline) assert.fail(`no line matching ${pattern} within ${seconds} s; the game said:\n${lines.slice(start).join('\n')}`);
    if (place && Date.now() - tapped > 2000) {
      await tap(place);
      tapped = Date.now();
    }
    await page.waitForTimeout(100);
  }
}

// The colour of a screen point as the page shows it (a screenshot, decoded by the browser).
async function colourAt(point, name) {
  const png = await page.screenshot();
  if (name) writeFileSync(join(shots, name + '.png'), png);
  return page.evaluate(
    async ({ data, x, y }) => {
      const picture = await createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      return Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
    },
    { data: png.toString('base64'), ...point },
  );
}

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 40);

// A tap as a finger makes it: down, a moment, up (the game sees each in a frame of its own).
async function tap(point) {
  await page.mouse.move(point.x, point.y);
  await page.mouse.down();
  await page.waitForTimeout(120);
  await page.mouse.up();
}

// Until the AGREE button shows (true) or the seconds run out (false).
async function noticeShows(seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (near(await colourAt(agreeInside), agreeColour)) return true;
    await page.waitForTimeout(250);
  }
  return false;
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(site);
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--enable-unsafe-swiftshader'];
  browser = await chromium.launch({ executablePath: chromiumPath(), args });
  page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  page.on('console', (message) => lines.push(message.text()));
  page.on('pageerror', (error) => lines.push('page error: ' + error.message));
});

after(async () => {
  await browser?.close();
  server?.close();
});

test('a new player answers the consent form, agrees to the privacy notice, reaches the main menu and starts a career level', async () => {
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await lineFrom(0, /^OnLoadConsentForm run$/, 60);
  await page.waitForTimeout(1000);
  await colourAt(agreeInside, 'consent-form');
  await lineFrom(0, /Consent Obtained/, 30, consentAgree);
  assert.ok(await noticeShows(60), 'the privacy notice with its AGREE button never showed:\n' + lines.join('\n'));
  await colourAt(agreeInside, 'privacy-notice');
  await tap(agree);
  // The logo, then the profile: its ACCEPT leads to the main menu.
  await page.waitForTimeout(3000);
  await colourAt(agreeInside, 'logo');
  await lineFrom(0, /^Analytics: MM_open$/, 60, profileAccept);
  await page.waitForTimeout(1000);
  await colourAt(agreeInside, 'main-menu');
  for (const place of menuTaps) {
    await tap(place);
    await page.waitForTimeout(700);
  }
  await lineFrom(0, /^Analytics: M1_LS0_Start$/, 60, levelPlay);
  assert.equal(await page.locator('#unsaved').isHidden(), true, 'the page says progress cannot be saved');

  // The frame rate while the level plays, once it has loaded.
  await page.waitForTimeout(4000);
  await colourAt(agreeInside, 'career-level');
  const frames = () => page.evaluate(() => window.Module.framesShown);
  const [first, start] = [await frames(), Date.now()];
  await page.waitForTimeout(5000);
  const rate = ((await frames()) - first) / ((Date.now() - start) / 1000);
  console.log(`frame rate in the first career level at 1280x720: ${rate.toFixed(1)} frames a second`);
  assert.ok(rate > 0, 'no frame was shown while the level played');
});

test('after a reload the stored progress is there: the main menu, without the consent form or the notice', async () => {
  const start = lines.length;
  await page.reload();
  // The consent is remembered (no tap answers it) and so is the privacy notice's answer.
  await lineFrom(start, /Consent Obtained/, 60);
  await lineFrom(start, /^Analytics: MM_open$/, 60);
  await page.waitForTimeout(1000);
  assert.ok(!near(await colourAt(agreeInside, 'after-reload'), agreeColour), 'the privacy notice showed again');
  // The store itself is in the browser's storage.
  const stored = await page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('/data');
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const files = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          files.onsuccess = () => resolve(files.result);
        };
      }),
  );
  assert.ok(stored.includes('/data/settings.sqlite'), 'no settings store in IndexedDB: ' + stored.join(', '));
});
