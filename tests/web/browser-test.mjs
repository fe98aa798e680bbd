// The page as a phone's browser shows it, in headless Chromium: it loads, draws its first frame,
// stays silent until the first touch and plays its music from then on, a tap on a button and a
// drag on the stick work, a save outlives a reload, and nothing is printed as an error. Prints one JSON line of figures; exits non-zero on the first failure.
// Usage: node browser-test.mjs PAGE_DIR [CHROMIUM]
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";

const pageDir = path.resolve(process.argv[2] ?? "build/web");
const browserPath = process.argv[3] ?? "/usr/bin/chromium";
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };

function fail(message) {
  console.error(`browser test: ${message}`);
  process.exit(1);
}

// The page's own files only, as a static web server gives them.
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const file = path.join(pageDir, name === "/" ? "index.html" : name);
  if (!file.startsWith(pageDir) || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
  fs.createReadStream(file).pipe(response);
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const address = `http://127.0.0.1:${server.address().port}/`;

// A phone held upright: 360x640 CSS pixels at twice the density, touch only. Audio waits for the
// page's first gesture, as in browsers by default ("user-gesture-required" leaves Web Audio free).
const browser = await chromium.launch({
  executablePath: browserPath,
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--autoplay-policy=document-user-activation-required"],
});
const phone = { width: 360, height: 640, deviceScaleFactor: 2 };
const context = await browser.newContext({ viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.deviceScaleFactor, hasTouch: true, isMobile: true });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
// The test's own session shows the same phone, or its screenshots would drop the pixel ratio.
await cdp.send("Emulation.setDeviceMetricsOverride", { ...phone, mobile: true });
// Playwright's own evaluation in the page counts as a user gesture, which would let the page's audio
// start before any touch; the test looks into the page without one.
async function inPage(code, arg) {
  const expression = `(${code})(${JSON.stringify(arg ?? null)})`;
  const { result, exceptionDetails } = await cdp.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true, userGesture: false });
  if (exceptionDetails) fail(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
  return result.value;
}
// When the game last wrote its storage.
await page.addInitScript(() => {
  const setItem = Storage.prototype.setItem;
  window.lastStorageWrite = 0;
  Storage.prototype.setItem = function (key, value) {
    window.lastStorageWrite = performance.now();
    return setItem.call(this, key, value);
  };
});
// What reaches the speakers: an analyser beside every connection to an audio context's output.
await page.addInitScript(() => {
  const connect = AudioNode.prototype.connect;
  window.soundTaps = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      let tap = window.soundTaps.find((t) => t.context === this.context);
      if (!tap) window.soundTaps.push((tap = { context: this.context, analyser: this.context.createAnalyser() }));
      connect.call(this, tap.analyser);
    }
    return connect.call(this, target, ...rest);
  };
});
const errors = [];
page.on("console", (message) => { if (message.type() === "error") errors.push(message.text()); });
page.on("pageerror", (error) => errors.push(String(error)));

// From UI units of the 720x1280 layout to the page's CSS pixels.
const at = (x, y) => ({ x: (x * 360) / 720, y: (y * 640) / 1280 });

async function canvasPixels() {
  const clip = await inPage(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    return { x: box.x, y: box.y, width: box.width, height: box.height, scale: 1 };
  });
  const shot = await cdp.send("Page.captureScreenshot", { format: "png", clip, captureBeyondViewport: false });
  return Buffer.from(shot.data, "base64");
}

// How far apart two screenshots are: the share of differing bytes, decoded by Chromium itself.
async function difference(a, b) {
  return inPage(async ([first, second]) => {
    const decode = async (base64) => {
      const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context2d = canvas.getContext("2d");
      context2d.drawImage(image, 0, 0);
      return context2d.getImageData(0, 0, image.width, image.height).data;
    };
    const [x, y] = [await decode(first), await decode(second)];
    let differ = 0;
    for (let i = 0; i < x.length; i += 4) if (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]) > 24) ++differ;
    return differ / (x.length / 4);
  }, [a.toString("base64"), b.toString("base64")]);
}

// Colours seen in a screenshot: one colour is a page that drew nothing.
async function colours(png) {
  return inPage(async (base64) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context2d = canvas.getContext("2d");
    context2d.drawImage(image, 0, 0);
    const data = context2d.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] >> 4) * 256 + (data[i + 1] >> 4) * 16 + (data[i + 2] >> 4));
    return seen.size;
  }, png.toString("base64"));
}

async function firstFrame() {
  const started = Date.now();
  for (;;) {
    if (Date.now() - started > 60000) fail("no frame within 60 s");
    const ready = await inPage(() => typeof Module !== "undefined" && Module.calledRun === true);
    if (ready) {
      const shot = await canvasPixels();
      if ((await colours(shot)) > 8) return { shot, ms: Date.now() - started };
    }
    await page.waitForTimeout(50);
  }
}

// The audio contexts' states and clocks, and the loudest sample reaching the output over half a second.
const sound = () => inPage(async () => {
  let peak = 0;
  for (let read = 0; read < 10; ++read) {
    for (const { analyser } of window.soundTaps) {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  return { states: window.soundTaps.map((t) => t.context.state), clocks: window.soundTaps.map((t) => t.context.currentTime), peak };
});
const heard = (level) => level.states.length > 0 && level.states.every((state) => state === "running") && level.peak > 0.02;
// Audio the browser suspends again (a call on the phone) comes back on the next gesture.
const suspendSound = () => inPage(() => Promise.all(window.soundTaps.map((t) => t.context.suspend())));

const storedKeys = () => inPage(() => Object.keys(localStorage).filter((k) => k.startsWith("squad-escort/")).sort());

const loadStart = Date.now();
await page.goto(address);
const first = await firstFrame();
const loadToFirstFrame = Date.now() - loadStart;
if (!(await inPage(() => document.getElementById("loading").hidden))) fail("the loading note still covers the game");
const size = await inPage(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
if (size[0] !== 720 || size[1] !== 1280) fail(`canvas is ${size[0]}x${size[1]}, not 720x1280 on a 360x640 screen at ratio 2`);

// A fresh page asks for the terms first: accept them (the game scene loads behind the bar),
// then collect the day's reward the start popup offers and close its popup.
const tapAt = async (x, y, wait) => {
  const point = at(x, y);
  await page.touchscreen.tap(point.x, point.y);
  await page.waitForTimeout(wait);
};
await page.waitForTimeout(500);
const beforeTouch = await sound();
if (!beforeTouch.states.length) fail("the page made no audio context");
if (beforeTouch.states.some((state) => state !== "suspended") || beforeTouch.clocks.some((t) => t > 0) || beforeTouch.peak > 0)
  fail(`audio played before the first touch: ${JSON.stringify(beforeTouch)}`);
await tapAt(360, 815, 3000); // ACCEPT
// The first touch starts the sound: the music, started before it, is heard from then on.
const afterTouch = await sound();
if (!heard(afterTouch)) fail(`no music after the first touch: ${JSON.stringify(afterTouch)}`);
await tapAt(360, 1050, 1000); // COLLECT!
await tapAt(360, 1050, 1000); // CLOSE

// A tap on the settings button opens the settings popup over a dimmed screen.
await page.waitForTimeout(500);
const beforeTap = await canvasPixels();
const settings = at(625, 215);
await page.touchscreen.tap(settings.x, settings.y);
await page.waitForTimeout(800);
const afterTap = await canvasPixels();
const tapChange = await difference(beforeTap, afterTap);
if (tapChange < 0.2) fail(`tapping the settings button changed ${(tapChange * 100).toFixed(1)}% of the screen`);
for (const [gesture, give] of [["a touch", () => tapAt(360, 40, 300)], ["a key", () => page.keyboard.press("KeyA")]]) {
  await suspendSound();
  await give();
  const after = await sound();
  if (!heard(after)) fail(`audio suspended after the first touch did not come back on ${gesture}: ${JSON.stringify(after)}`);
}

// Each start of the game counts itself in the save. A reload 30 ms after the game's last write
// finds that count, and this start adds one.
const plays = () => inPage(() => localStorage.getItem("squad-escort/PlaysCount"));
const playsBefore = await plays();
const keysBefore = await storedKeys();
if (!/^s[0-9]+$/.test(playsBefore ?? "")) fail(`no play count saved (${playsBefore}); the page's storage holds ${keysBefore}`);
await inPage(() => new Promise((done) => setTimeout(done, Math.max(0, window.lastStorageWrite + 30 - performance.now()))));
await page.reload();
const second = await firstFrame();
const playsAfter = await plays();
const keysAfter = await storedKeys();
if (playsAfter !== `s${Number(playsBefore.slice(1)) + 1}`) fail(`after a reload the play count is ${playsAfter}, after ${playsBefore}`);
const lost = keysBefore.filter((k) => !keysAfter.includes(k));
if (lost.length) fail(`keys lost over a reload: ${lost}`);

// The reloaded page waits for a touch again; this time the first is a drag on the stick.
const reloadedSound = await sound();
if (reloadedSound.states.some((state) => state !== "suspended") || reloadedSound.peak > 0)
  fail(`audio played before the reloaded page's first touch: ${JSON.stringify(reloadedSound)}`);

// A finger on the stick starts the level and steers the squad up the screen; the sound starts
// once the browser counts the touch as a gesture (when it lifts, in Chromium).
const stick = at(360, 740);
const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
await page.waitForTimeout(500);
const beforeDrag = await canvasPixels();
await touch("touchStart", [{ x: stick.x, y: stick.y }]);
for (let step = 1; step <= 10; ++step) {
  await touch("touchMove", [{ x: stick.x, y: stick.y - step * 6 }]);
  await page.waitForTimeout(30);
}
await page.waitForTimeout(2000);
const duringDrag = await canvasPixels();
await touch("touchEnd", []);
const dragChange = await difference(beforeDrag, duringDrag);
if (dragChange < 0.1) fail(`dragging the stick changed ${(dragChange * 100).toFixed(1)}% of the screen`);
const duringLevel = await sound();
if (!heard(duringLevel)) fail(`no music during the level: ${JSON.stringify(duringLevel)}`);
fs.writeFileSync(path.join(pageDir, "..", "web-test", "first-frame.png"), first.shot);
fs.writeFileSync(path.join(pageDir, "..", "web-test", "after-tap.png"), afterTap);
fs.writeFileSync(path.join(pageDir, "..", "web-test", "during-drag.png"), duringDrag);

if (errors.length) fail(`console errors: ${errors.join(" | ")}`);

const sizes = {};
for (const file of ["squad-escort.wasm", "squad-escort.js", "squad-escort.data"]) {
  const bytes = fs.readFileSync(path.join(pageDir, file));
  sizes[file] = { raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length, brotli: zlib.brotliCompressSync(bytes).length };
}
console.log(JSON.stringify({ loadToFirstFrameMs: loadToFirstFrame, reloadToFirstFrameMs: second.ms, tapChange, dragChange,
  musicPeak: [afterTouch.peak, duringLevel.peak], savedKeys: keysBefore.length, plays: [playsBefore, playsAfter], sizes }));
await browser.close();
server.close();
