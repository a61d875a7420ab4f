// The web page in headless Chromium (and its first visit in Firefox ESR):
// keys, clicks, touch gestures, the command bar and the text fields give the
// same pictures as the native programs; a link reopens the same canvas; the
// view outlasts a reload; the page fits every window; keyboards and screen
// readers reach it; failures say what happened; it runs offline.
//   node page_test.mjs WEB_DIR NATIVE_BIN_DIR SHARE_DIR
// Fails (status 1) when anything differs or cannot run: a browser test that
// cannot run is a failure, never a skip.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { createRequire } from "node:module";
import { launchPage, serveFolders } from "./page_driver.mjs";

const [webDir, binDir, shareDir] = process.argv.slice(2).map(p => path.resolve(p));
if (process.argv.length !== 5) {
  console.error("usage: node page_test.mjs WEB_DIR NATIVE_BIN_DIR SHARE_DIR");
  process.exit(1);
}
for (const file of [path.join(webDir, "kosmiran.wasm"), path.join(binDir, "kosmiran"), path.join(binDir, "kosmiran-shot")]) {
  if (!fs.existsSync(file)) {
    console.error(`page_test: ${file} is missing (scripts/web --build-only builds the page, cmake the programs)`);
    process.exit(1);
  }
}
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

const work = fs.mkdtempSync(path.join(os.tmpdir(), "kosmiran-page-test-"));
const server = await serveFolders({ "/": webDir, "/reference/": work });
const browser = await launchPage(path.join(work, "chromium-profile"));

// A headless run of the native planetarium in a folder of the shipped
// files (kept between runs of one folder, as the settings are, unless
// `settings` gives the settings file to start from), its last screen as the
// picture NAME.png under the reference folder.
function headlessPicture(folder, name, scriptLines, { settings = null, args = [] } = {}) {
  const dir = path.join(work, folder);
  if (!fs.existsSync(dir)) {
    fs.mkdirSync(dir);
    for (const file of fs.readdirSync(shareDir)) if (file.endsWith(".dat")) fs.copyFileSync(path.join(shareDir, file), path.join(dir, file));
  }
  if (settings !== null) fs.writeFileSync(path.join(dir, "kosmini.dat"), settings);
  fs.writeFileSync(path.join(dir, "script.txt"), scriptLines.join("\n") + "\n");
  try {
    execFileSync(path.join(binDir, "kosmiran"), ["--headless", "--script", "script.txt", "--screenshot", `../${name}.png`, ...args],
                 { cwd: dir, stdio: "pipe" });
  } catch (e) {
    // Status 3: the script is used up and the program waits; the picture is written.
    if (e.status !== 3) throw new Error(`headless run ${name}: status ${e.status}: ${e.stderr}`);
  }
  return `/reference/${name}.png`;
}

function shotPicture(name, options) {
  execFileSync(path.join(binDir, "kosmiran-shot"), [...options, "-o", path.join(work, `${name}.png`)], { stdio: "pipe" });
  return `/reference/${name}.png`;
}

const checks = [];
function check(name, run) {
  checks.push({ name, run });
}
function expect(condition, said) {
  if (!condition) throw new Error(said);
}

// Keys typed one by one, each once the program waits for the next.
const toMap = ["x", "F2"];
const toSirius = [...toMap, "d", "a", "f", "S", "i", "r", "i", "u", "s", "Enter"];
const scriptOf = keys => keys.map(k => `key ${k}`);
const linkSettings = page => page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/home/link/kosmini.dat")));
const jupiter = "date=2020-12-21&time=17:30&utc-offset=1&lat=48.2&lon=16.37";

check("typed keys (title, F2, a day, a turn, find Sirius) give the headless picture", async page => {
  await page.fresh();
  await page.open("/");
  expect(await page.evaluate(() => document.getElementById("loading").hidden), "the loading line stays after the title shows");
  await page.type(toSirius);
  await page.expectCanvas(headlessPicture("home", "sirius", scriptOf(toSirius)));
});

check("the view outlasts a reload without a quit, and a quit still keeps the settings", async page => {
  await page.type(["r", "s"]);
  const shown = await page.canvasData();
  await page.open("/");
  await page.waitIdle();
  expect((await page.canvasData()) === shown, "after a reload the page shows another picture");
  await page.type(["q"]);
  await page.waitEnded();
  await page.expectText("#ended", "has ended");
  await page.expectText("#ended", "KOSMIRAN has ended.\nCurrent parameters have been saved as defaults\nReturned to video mode 3");
  const stored = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile("/store/kosmini.dat")));
  headlessPicture("home", "sirius-quit", [...scriptOf([...toSirius, "r", "s"]), "key q"]);
  expect(stored === fs.readFileSync(path.join(work, "home", "kosmini.dat"), "utf8"), `stored settings ${stored}`);
});

check("reset settings brings the shipped settings back", async page => {
  await page.clickAndReload("#reset-settings");
  await page.type(toMap);
  await page.expectCanvas(headlessPicture("shipped", "shipped", scriptOf(toMap)));
});

check("a click on the azimuth bar turns the view as in a headless run", async page => {
  const before = await page.canvasData();
  const at = await page.clickCanvas(170, 5);
  expect((await page.canvasData()) !== before, "the view did not turn");
  await page.expectCanvas(headlessPicture("shipped", "turned", [...scriptOf(toMap), `mouse ${at.x} ${at.y}`, "click left"]));
});

check("the capture key offers the capture file and its picture", async page => {
  await page.type(["p"]);
  await page.waitFor(() => document.querySelectorAll("#downloads a").length === 2);
  const names = await page.evaluate(() => [...document.querySelectorAll("#downloads a")].map(a => a.download));
  expect(names.join() === "map1,map1.png", `offered: ${names}`);
  // Header (10 bytes) and four planes of 100 bytes by 600 rows.
  const size = await page.evaluate(() => Module.FS.readFile("map1").length);
  expect(size === 10 + 4 * 100 * 600, `map1 holds ${size} bytes`);
});

// The same sky with each model.
const jupiterFind = jupiter + "&find=Jupiter";
// Places and zones of an address (the page's gazetteer and the browser's
// zone data) as kosmiran-shot takes them (its own and the system's).
const placeAddresses = [
  ["place-sydney", "place=Sydney&date=2024-01-15&time=21:00&find=Canopus"],
  ["place-madras", "place=Madras,%20US&tz=America/Los_Angeles&date=2017-08-21&time=10:20&find=Sun&zoom=8"],
  ["place-coordinates", "place=33%C2%B052'S%20151%C2%B012'E&tz=Australia/Sydney&date=2024-07-01&time=20:00"],
  ["place-repeated", "place=Vienna&date=2021-10-31&time=02:30"],
];
check("an address opens the sky of kosmiran-shot's options, with either model and with places", async page => {
  const names = [];
  for (const [name, address] of [["link", jupiterFind], ["link-precise", jupiterFind + "&status&precise"], ...placeAddresses]) {
    await page.open("/#" + address);
    await page.waitIdle();
    const options = address.split("&").flatMap(pair => ["--" + pair.split("=")[0], ...pair.split("=").slice(1).map(decodeURIComponent)]);
    await page.expectCanvas(shotPicture(name, options));
    names.push(name);
  }
  // Were the two pictures alike, the page could ignore the model unseen.
  const [plain, precise] = names.map(name => fs.readFileSync(path.join(work, `${name}.png`)));
  expect(!plain.equals(precise), "the precise picture is the default one: the check proves nothing");
});

// "Link to this view" after each state the command keys reach: the page's
// canvas equals a headless run of the same keys from the same settings, and
// the link reopens exactly that canvas.
const linkCases = [
  { name: "grid and status shown now", base: jupiter, keys: ["r", "s"] },
  { name: "grid, labels, figures, boxes and status by default", base: jupiter, keys: ["R", "L", "B", "S", "C"] },
  { name: "status, then the grid over it", base: jupiter, keys: ["s", "r", "b"] },
  { name: "the figure of one found constellation", base: jupiter, keys: ["f", "B", "e", "t", "Enter", "c"] },
  { name: "every figure after a find", base: jupiter, keys: ["f", "V", "e", "g", "a", "Enter", "c", "C"] },
  { name: "the box of a found planet", base: jupiter, keys: ["f", "J", "u", "p", "Enter", "l"] },
  { name: "the box of one planet by its digit", base: jupiter, keys: ["b", "5"] },
  { name: "no boxes", base: jupiter, keys: ["B"] },
  { name: "zoom, turns and tilts", base: jupiter, keys: ["Z", "Z", "Z", "a", "a", "E", "Up"] },
  { name: "a month and a century back, zoomed out", base: jupiter, keys: ["m", "Alt-Y", "z"] },
  { name: "the precise model", base: jupiter + "&precise", keys: ["f", "S", "a", "t", "Enter", "Z", "Z", "5"], args: ["--precise"] },
  { name: "a place next to the bounds", base: "lat=-89.99999999999&lon=359.99999999999&utc-offset=13.999999999", keys: ["A", "E"] },
];
const linkFigures = [];
check("the link to this view reopens the same canvas after every state of the command keys", async page => {
  await page.fresh();
  for (const [i, c] of linkCases.entries()) {
    try {
      await page.open("/#" + c.base);
      await page.waitIdle();
      const settings = await linkSettings(page);
      await page.type(c.keys);
      const shown = await page.canvasData();
      await page.expectCanvas(headlessPicture(`link-${i}`, `link-${i}`, scriptOf([...toMap, ...c.keys]), { settings, args: c.args }));
      const link = await page.link();
      await page.expectText("#link", "Link");
      await page.open(link);
      await page.waitIdle();
      expect((await page.canvasData()) === shown, `${link} shows another picture`);
      linkFigures.push(link.length);
    } catch (e) {
      throw new Error(`${c.name}: ${e.message}`);
    }
  }
});

// The map's years end where the readers' do: a step past the last one
// stays on it, and the link of that view opens it.
check("a view at the map's last year links to itself", async page => {
  await page.open("/#date=5800000-06-15&time=12:00&find=Sun");
  await page.waitIdle();
  await page.type(["Y"]);
  const before = await page.canvasData();
  const link = await page.link();
  expect(/#date=5800000-06-15&/.test(link), `link ${link}`);
  await page.open(link);
  await page.waitIdle();
  expect((await page.canvasData()) === before, "the link shows another picture");
});

// The almanac button: kosmiran-shot's almanac of the date and place on the
// screen, and the picture as it was.
check("the almanac shows kosmiran-shot's rise, transit and set for the view", async page => {
  await page.open("/#" + jupiter);
  await page.waitIdle();
  const before = await page.canvasData();
  await page.click("#almanac-view");
  await page.waitFor(() => !document.getElementById("almanac").hidden);
  const rows = await page.evaluate(() =>
    [...document.querySelectorAll("#almanac-table tr")].map(tr => [...tr.cells].map(c => c.textContent)));
  const native = JSON.parse(execFileSync(path.join(binDir, "kosmiran-shot"),
    ["--almanac", "--json", ...jupiter.split("&").flatMap(w => ["--" + w.split("=")[0], w.split("=")[1]])],
    { encoding: "utf8" }));
  expect(native.bodies.length === 10, `native almanac: ${JSON.stringify(native)}`);
  for (const b of native.bodies) {
    const row = rows.find(r => r[0] === b.name);
    const shown = row && [row[1], row[2], row[4]].join(" ");
    expect(shown === [b.rise || "–", b.transit || "–", b.set || "–"].join(" "), `${b.name}: shown ${shown}, native ${JSON.stringify(b)}`);
  }
  const civil = rows.find(r => r[0] === "civil twilight");
  expect(civil && civil[1] === native.twilight[0].begins && civil[4] === native.twilight[0].ends, `civil twilight ${civil}`);
  await page.expectText("#almanac-said", "Almanac for 2020-12-21 at 48.20, 16.37");
  expect((await page.canvasData()) === before, "the almanac changed the picture");
  await page.click("#almanac-view");
  expect(await page.evaluate(() => document.getElementById("almanac").hidden), "a second press hides it");
  // Outside the precise model's years: one sentence instead of the table.
  await page.open("/#date=0900-06-01&time=12:00");
  await page.waitIdle();
  await page.click("#almanac-view");
  await page.expectText("#almanac-said", "Almanac: the precise model covers the years 1000 to 2999");
});

const badAddresses = [
  ["date=2020-13-01", "address: date=2020-13-01:"],
  ["lat=95", "a latitude from -90 to 90"],
  ["colour=red", "colour is no name of a view"],
  ["frames=3", "frames has no place in a page's address"],
  ["grid=1", "grid is a switch and takes no value"],
  ["find=%zz", "a broken %-escape"],
  ["find=Sirius%00garbage", "no value holds control characters"],
  ["find=" + "x".repeat(10000), "(10005 characters)"],
  ["tz=Mars/Olympus", "tz=Mars/Olympus: no time zone of that name"],
  ["place=Vienna&date=2021-03-28&time=02:30", "time=02:30: the clocks of Europe/Vienna skip 2021-03-28 02:30"],
  ["place=Nowhereville", "place=Nowhereville: no place of that name"],
];
check("a bad address gets one short line and the stored settings", async page => {
  for (const [bad, said] of badAddresses) {
    await page.open("/#" + bad);
    await page.expectText("#message", said);
    await page.expectText("#message", "The stored settings are used instead.");
    const { line, wide } = await page.evaluate(() => ({
      line: document.getElementById("message").textContent.length,
      wide: document.documentElement.scrollWidth > innerWidth,
    }));
    expect(line < 400 && !wide, `the message is ${line} characters long, the page wider than the window: ${wide}`);
    await page.type(toMap);
    await page.expectCanvas("/reference/shipped.png");
  }
});

// Every window: the whole screen and every control without a sideways
// scroll; on a desktop the controls above the fold too.
const windows = [
  { name: "phone", width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  { name: "phone sideways", width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 3 },
  { name: "small window", width: 700, height: 500 },
  { name: "laptop", width: 1366, height: 657, aboveFold: true },
  { name: "full HD", width: 1920, height: 1080, aboveFold: true },
];
const layoutFigures = [];
async function layout(page) {
  return page.evaluate(() => {
    const c = document.getElementById("screen").getBoundingClientRect();
    const controls = [...document.querySelectorAll("#controls button, #controls input, #controls summary")]
      .filter(e => e.offsetParent !== null && !e.closest("details:not([open]) > div"))
      .map(e => ({ name: e.textContent || e.id, r: e.getBoundingClientRect() }));
    return {
      canvas: { left: c.left, top: c.top, right: c.right, bottom: c.bottom, scale: c.width / document.getElementById("screen").width },
      sideways: document.documentElement.scrollWidth > innerWidth,
      outside: controls.filter(({ r }) => r.left < 0 || r.right > innerWidth).map(c => c.name),
      below: controls.filter(({ r }) => r.bottom > innerHeight).map(c => c.name),
      width: innerWidth, height: innerHeight,
    };
  });
}
check("the screen and the controls fit phones, small and large windows", async page => {
  for (const w of windows) {
    await page.open("/", w);
    await page.waitIdle();
    const l = await layout(page);
    const { canvas: c } = l;
    layoutFigures.push(`${w.name} ${w.width} x ${w.height}: screen ${Math.round(c.right - c.left)} x ${Math.round(c.bottom - c.top)} (${c.scale.toFixed(2)}x)`);
    expect(!l.sideways, `${w.name}: the page scrolls sideways`);
    expect(c.left >= 0 && c.top >= 0 && c.right <= l.width && c.bottom <= l.height, `${w.name}: the screen leaves the window: ${JSON.stringify(c)}`);
    expect(l.outside.length === 0, `${w.name}: controls beside the window: ${l.outside}`);
    if (w.aboveFold) expect(l.below.length === 0, `${w.name}: controls below the fold: ${l.below}`);
    expect(c.scale >= 1 ? Number.isInteger(c.scale) : true, `${w.name}: a scale of ${c.scale} above 1x`);
  }
  // One scale for every screen: the help pages as the map.
  const mapScale = (await layout(page)).canvas.scale;
  await page.type(["F1"]);
  const helpScale = (await layout(page)).canvas.scale;
  expect(helpScale === mapScale, `the map at ${mapScale}x, the help at ${helpScale}x`);
  await page.expectText("#screen-text", "COMMAND KEYS");
  await page.type(["F2"]);
});

check("on a phone, a swipe, a pinch, a tap and the find field do what their keys do", async page => {
  await page.fresh();
  // Taps lead from the title past the help pages to the map.
  await page.open("/", windows[0]);
  const title = await page.pointOf(320, 200);
  await page.touch([[[title.x, title.y]]]);
  await page.touch([[[title.x, title.y]]]);
  await page.expectCanvas(headlessPicture("phone-title", "phone-title", scriptOf(["F2", "F2"])));
  await page.open("/#" + jupiter, windows[0]);
  await page.waitIdle();
  const settings = await linkSettings(page);
  const centre = await page.pointOf(400, 300);
  // A swipe to the left turns right (A); a drag down tilts up (E).
  await page.touch([[[centre.x, centre.y]], [[centre.x - 30, centre.y]], [[centre.x - 60, centre.y + 55]]]);
  await page.expectCanvas(headlessPicture("phone", "phone-swipe", scriptOf([...toMap, "A", "E"]), { settings }));
  // Fingers spread by 1.3: one zoom step in.
  await page.touch([[[centre.x - 50, centre.y], [centre.x + 50, centre.y]], [[centre.x - 65, centre.y], [centre.x + 65, centre.y]]]);
  await page.expectCanvas(headlessPicture("phone", "phone-pinch", scriptOf([...toMap, "A", "E", "Z"]), { settings }));
  await page.page.type("#entry-text", "Jupiter");
  await page.click("#find");
  // A step of a day on the command bar.
  await page.click("[data-key=D]");
  await page.expectCanvas(headlessPicture("phone", "phone-find", scriptOf([...toMap, "A", "E", "Z", "f", ..."Jupiter", "Enter", "D"]), { settings }));
  // The link reopens the picture (before a tap has brought the mouse's arrow).
  const link = await page.link();
  await page.open(link, windows[0]);
  await page.waitIdle();
  await page.expectCanvas("/reference/phone-find.png");
  // A tap clicks: on the azimuth bar it turns the view.
  const bar = await page.pointOf(170, 5);
  await page.touch([[[bar.x, bar.y]]]);
  const at = await page.evaluate(p => KosmiranPage.screenPoint({ clientX: p.x, clientY: p.y }), bar);
  await page.expectCanvas(headlessPicture("phone", "phone-tap",
    [...scriptOf([...toMap, "A", "E", "Z", "f", ..."Jupiter", "Enter", "D"]), `mouse ${at.x} ${at.y}`, "click left"], { settings }));
});

check("keyboards: Tab leaves the canvas, Enter acts on a button, Esc leaves the find prompt, browser keys stay the browser's", async page => {
  await page.open("/#" + jupiter);
  await page.waitIdle();
  const settings = await linkSettings(page);
  await page.page.focus("#screen");
  await page.page.keyboard.press("Tab");
  expect(await page.evaluate(() => document.activeElement.tagName === "BUTTON"), "Tab stayed on the canvas");
  await page.page.focus("[data-key=D]");
  await page.page.keyboard.press("Enter");
  await page.settleAll();
  await page.page.focus("#screen");
  const before = await page.canvasData();
  await page.type(["f", "S", "i"]);
  await page.page.keyboard.press("Escape");
  await page.settleAll();
  expect((await page.canvasData()) === before, "Esc did not leave the find prompt as it was");
  await page.expectCanvas(headlessPicture("keyboard", "keyboard", scriptOf([...toMap, "D"]), { settings }));
  // The screen's new text in the live region: a message, then a menu.
  await page.type(["f", "X", "y", "z", "Enter"]);
  await page.expectText("#screen-text", "Xyz is not recognized\nHit ENTER or f to continue");
  await page.type(["Enter"]);
  // The Variable Menu's value typed through the page's text field.
  await page.click("[data-key=v]");
  await page.expectText("#screen-text", "Select Item(s) to Change");
  await page.page.type("#entry-text", "1999");
  await page.click("#type-value");
  await page.expectCanvas(headlessPicture("keyboard", "keyboard-menu",
    scriptOf([...toMap, "D", "f", "X", "y", "z", "Enter", "Enter", "v", ..."1999", "Enter"]), { settings }));
  await page.type(["Esc"]);
  const kept = await page.evaluate(() => [["r", true], ["l", true], ["f", true], ["p", true], ["s", true], ["d", true]]
    .map(([key, ctrl]) => new KeyboardEvent("keydown", { key, code: "Key" + key.toUpperCase(), ctrlKey: ctrl, bubbles: true, cancelable: true }))
    .concat([new KeyboardEvent("keydown", { key: "ArrowLeft", altKey: true, bubbles: true, cancelable: true }),
             new KeyboardEvent("keydown", { key: "F11", bubbles: true, cancelable: true }),
             new KeyboardEvent("keydown", { key: "F12", bubbles: true, cancelable: true })])
    .filter(e => !document.getElementById("screen").dispatchEvent(e)).map(e => e.key));
  expect(kept.length === 0, `the page keeps the browser's keys ${kept}`);
});

check("an accessibility check (axe-core) finds no violation", async page => {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await axe.run(document)).violations.map(v => `${v.id}: ${v.nodes.length}`));
  expect(violations.length === 0, `violations: ${violations.join("; ")}`);
});

check("a stop says what happened, offers Start again and disables the rest", async page => {
  await page.open("/#" + jupiter);
  await page.waitIdle();
  await page.evaluate(() => dispatchEvent(new ErrorEvent("error", { error: new Error("the machine stopped"), message: "the machine stopped" })));
  await page.waitFor(() => !document.getElementById("ended").hidden);
  await page.expectText("#ended", "KOSMIRAN stopped: the machine stopped");
  const enabled = await page.evaluate(() => [...document.querySelectorAll("#controls button, #controls input")]
    .filter(e => !e.disabled && e.offsetParent !== null).map(e => e.id));
  expect(enabled.join() === "start-again", `enabled after the stop: ${enabled}`);
  await page.clickAndReload("#start-again");
  // The program's own fatal stop, as it prints it in text mode.
  await page.evaluate(() => {
    KosmiranPage.printed("Could not open kosmfind.dat", true);
    KosmiranPage.printed("Program Aborted kosmfind.dat.", true);
    KosmiranPage.ended(0);
  });
  await page.expectText("#ended", "KOSMIRAN stopped: Could not open kosmfind.dat");
});

check("a quit in a shared link's sky says the view is not stored, and Keep this view keeps it", async page => {
  await page.fresh();
  await page.open("/#" + jupiterFind);
  await page.waitIdle();
  const shown = await page.canvasData();
  expect(await page.evaluate(() => !document.getElementById("keep-view").hidden), "a shared link offers no Keep this view");
  // The Esc button asks first: "Go on" sends nothing, "Send Esc" ends it.
  const { given } = await page.progress();
  await page.click("#quit");
  expect(await page.evaluate(() => document.getElementById("confirm-quit").open), "the Esc button did not ask");
  await page.click("#confirm-quit-no");
  expect((await page.progress()).given === given, "Go on sent a key");
  await page.click("#quit");
  await page.click("#confirm-quit-yes");
  await page.waitEnded();
  await page.expectText("#ended", "The shared view is not stored");
  await page.clickAndReload("#keep-view");
  await page.waitIdle();
  expect((await page.evaluate(() => location.hash)) === "", "the kept view opens as a link");
  expect((await page.canvasData()) === shown, "the kept view shows another picture");
});

// The place field (the gazetteer, fetched when it is first used) and Now set
// the sky of the view on the screen; the page says what it took.
check("the place field and Now set the sky without typing numbers", async () => {
  const tab = await browser.page(server.url, work);
  try {
    await tab.page.emulateTimezone("Europe/Vienna");
    await tab.page.evaluateOnNewDocument(fixClock, testClock);
    // An address's now, at a place, in the place's zone.
    await tab.open("/#now&place=Sydney&find=Canopus");
    await tab.waitIdle();
    const sydney = await tab.link();
    expect(/date=2024-03-21&time=02:04:05&utc-offset=11&lat=-33.8678&lon=151.2073&/.test(sydney), `now at Sydney: ${sydney}`);
    await tab.open("/#" + jupiter);
    await tab.waitIdle();
    const fetchedBefore = await tab.evaluate(() => performance.getEntriesByType("resource").some(e => e.name.endsWith("places.txt")));
    expect(!fetchedBefore, "the gazetteer was fetched before the place field was used");
    await tab.page.type("#place", "Madras, US");
    await tab.clickAndReload("#go-place");
    await tab.waitIdle();
    await tab.expectText("#first-visit", "The sky of Madras, Oregon, US (America/Los_Angeles).");
    const madras = await tab.link();
    expect(/date=2020-12-21&time=17:30:00&utc-offset=-8&lat=44.6335&lon=-121.1295&/.test(madras), `after the place: ${madras}`);
    await tab.clickAndReload("#now");
    await tab.waitIdle();
    const now = await tab.link();
    expect(/date=2024-03-20&time=08:04:05&utc-offset=-7&lat=44.6335&lon=-121.1295&/.test(now), `after Now: ${now}`);
    // Here: the browser's location, asked for only now, in the browser's zone.
    await tab.page.browserContext().overridePermissions(server.url, ["geolocation"]);
    await tab.page.setGeolocation({ latitude: -33.8688, longitude: 151.2093 });
    await tab.clickAndReload("#here");
    await tab.waitIdle();
    await tab.expectText("#first-visit", "The sky here: -33.8688, 151.2093.");
    const here = await tab.link();
    expect(/date=2024-03-20&time=08:04:05&utc-offset=1&lat=-33.8688&lon=151.2093&/.test(here), `after Here: ${here}`);
  } finally {
    await tab.page.close();
  }
});

// Storage the browser does not have, or refuses.
const storageCases = [
  ["no IndexedDB", () => Object.defineProperty(window, "indexedDB", { value: undefined })],
  ["site data blocked", () => {
    const refuse = () => { throw new DOMException("The operation is insecure.", "SecurityError"); };
    Object.defineProperty(window, "indexedDB", { get: refuse });
    Object.defineProperty(window, "localStorage", { get: refuse });
  }],
];
check("storage that is missing or blocked gets one plain sentence and the page runs", async page => {
  for (const [name, setUp] of storageCases) {
    const tab = await browser.page(server.url, work);
    try {
      await tab.fresh();
      await tab.page.emulateTimezone("UTC");
      await tab.page.evaluateOnNewDocument(setUp);
      await tab.open("/");
      await tab.expectText("#message", "This browser keeps no site data for this page");
      await tab.type(toMap);
      await tab.expectCanvas("/reference/shipped.png");
      await tab.type(["q"]);
      await tab.waitEnded();
      await tab.expectText("#ended", "Current parameters have been saved as defaults");
    } catch (e) {
      throw new Error(`${name}: ${e.message}`);
    } finally {
      await tab.page.close();
    }
  }
});

check("after one visit the page opens offline", async page => {
  await page.fresh();
  await page.open("/");
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    return (await caches.keys()).filter(name => name.startsWith("kosmiran-")).length;
  });
  expect(cached === 1, `${cached} caches of the page`);
  await page.page.setOfflineMode(true);
  try {
    await page.open("/");
    await page.type(toMap);
    await page.expectCanvas("/reference/shipped.png");
  } finally {
    await page.page.setOfflineMode(false);
  }
});

// A first visit, nothing stored: now at the city of the browser's zone, by
// a clock the test sets, in Chromium and in Firefox ESR.
const testClock = Date.UTC(2024, 2, 20, 15, 4, 5);  // 2024-03-20 15:04:05 UT
const fixClock = at => {
  const Real = Date;
  globalThis.Date = class extends Real {
    constructor(...a) { super(...(a.length ? a : [at])); }
    static now() { return at; }
  };
};
const firstVisits = [
  // The zone's older name, as Chromium gives it, has the city of the zone.
  { zone: "Asia/Katmandu", city: "Kathmandu", options: ["--date", "2024-03-20", "--time", "20:49:05", "--utc-offset", "5.75", "--lat", "27.7167", "--lon", "85.3167"] },
  { zone: "Australia/Sydney", city: "Sydney", options: ["--date", "2024-03-21", "--time", "02:04:05", "--utc-offset", "11", "--lat", "-33.8667", "--lon", "151.2167"], firefox: true },
];
async function firstVisit(tab, v) {
  await tab.page.evaluateOnNewDocument(fixClock, testClock);
  await tab.open("/");
  await tab.waitIdle();
  await tab.expectText("#first-visit", `The sky of now at ${v.city}`);
  await tab.expectCanvas(shotPicture(`first-${v.city}`, v.options));
}
check("a first visit opens on now at the city of the browser's time zone (Chromium)", async () => {
  const v = firstVisits[0];
  const tab = await browser.page(server.url, work);
  try {
    await tab.fresh();
    await tab.page.emulateTimezone(v.zone);
    await firstVisit(tab, v);
  } finally {
    await tab.page.close();
  }
});
check("a first visit opens on now at the city of the browser's time zone (Firefox ESR)", async () => {
  const v = firstVisits[1];
  const firefox = await launchPage(path.join(work, "firefox-profile"), { firefox: true, zone: v.zone });
  try {
    await firstVisit(await firefox.page(server.url, work), v);
  } finally {
    await firefox.close();
  }
});

let failed = 0;
const started = Date.now();
const page = await browser.page(server.url, work);
await page.page.emulateTimezone("UTC");
for (const { name, run } of checks) {
  const t0 = Date.now();
  try {
    await run(page);
    console.log(`ok - ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failed += 1;
    console.log(`not ok - ${name}\n  ${String(e.stack || e).split("\n").join("\n  ")}`);
  }
}
console.log(`# layouts: ${layoutFigures.join("; ")}`);
console.log(`# link lengths: ${linkFigures.join(", ")} characters; ${((Date.now() - started) / 1000).toFixed(1)} s in all`);
await browser.close();
server.close();
if (failed === 0) fs.rmSync(work, { recursive: true, force: true });
else console.log(`pictures and pages kept in ${work}`);
process.exit(failed === 0 ? 0 : 1);
