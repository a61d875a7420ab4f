// The web page in headless Chromium: keys, clicks and addresses give the
// same pictures as the native programs, the settings outlast a reload, the
// capture key offers its file, and a bad address says what is wrong.
//   node page_test.mjs WEB_DIR NATIVE_BIN_DIR SHARE_DIR
// Fails (status 1) when anything differs or cannot run: a browser test that
// cannot run is a failure, never a skip.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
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

const work = fs.mkdtempSync(path.join(os.tmpdir(), "kosmiran-page-test-"));
const server = await serveFolders({ "/": webDir, "/reference/": work });
const browser = await launchPage(path.join(work, "chromium-profile"));

// A headless run of the native planetarium in a folder of the shipped
// files (kept between runs of one folder, as the settings are), its last
// screen as the picture NAME.png under the reference folder.
function headlessPicture(folder, name, scriptLines) {
  const dir = path.join(work, folder);
  if (!fs.existsSync(dir)) {
    fs.mkdirSync(dir);
    for (const file of fs.readdirSync(shareDir)) if (file.endsWith(".dat")) fs.copyFileSync(path.join(shareDir, file), path.join(dir, file));
  }
  fs.writeFileSync(path.join(dir, "script.txt"), scriptLines.join("\n") + "\n");
  try {
    execFileSync(path.join(binDir, "kosmiran"), ["--headless", "--script", "script.txt", "--screenshot", `../${name}.png`], { cwd: dir, stdio: "pipe" });
  } catch (e) {
    // Status 3: the script is used up and the program waits; the picture is written.
    if (e.status !== 3) throw new Error(`headless run ${name}: status ${e.status}: ${e.stderr}`);
  }
  return `/reference/${name}.png`;
}

const checks = [];
function check(name, run) {
  checks.push({ name, run });
}

// Keys typed one by one, each once the program waits for the next.
const toSirius = ["x", "F2", "d", "a", "f", "S", "i", "r", "i", "u", "s", "Enter"];
const scriptOf = keys => keys.map(k => `key ${k}`);

check("typed keys (title, F2, a day, a turn, find Sirius) give the headless picture", async page => {
  await page.open("/");
  await page.type(toSirius);
  await page.expectCanvas(headlessPicture("home", "sirius", scriptOf(toSirius)));
});

check("quitting keeps the settings: after a reload the map opens where it was left", async page => {
  await page.type(["q"]);
  await page.waitEnded();
  await page.expectText("#ended", "has ended");
  await page.open("/");
  await page.type(["x", "F2"]);
  // The native program in the folder of the first check quits there too.
  headlessPicture("home", "sirius-quit", [...scriptOf(toSirius), "key q"]);
  await page.expectCanvas(headlessPicture("home", "sirius-again", scriptOf(["x", "F2"])));
});

check("reset settings brings the shipped settings back", async page => {
  await page.clickAndReload("#reset-settings");
  await page.type(["x", "F2"]);
  await page.expectCanvas(headlessPicture("shipped", "shipped", scriptOf(["x", "F2"])));
});

check("a click on the azimuth bar turns the view as in a headless run", async page => {
  const before = await page.canvasData();
  await page.clickCanvas(170, 5);
  if ((await page.canvasData()) === before) throw new Error("the view did not turn");
  await page.expectCanvas(headlessPicture("shipped", "turned", [...scriptOf(["x", "F2"]), "mouse 170 5", "click left"]));
});

check("the capture key offers the capture file and its picture", async page => {
  await page.type(["p"]);
  await page.waitFor(() => document.querySelectorAll("#downloads a").length === 2);
  const names = await page.evaluate(() => [...document.querySelectorAll("#downloads a")].map(a => a.download));
  if (names.join() !== "map1,map1.png") throw new Error(`offered: ${names}`);
  // Header (10 bytes) and four planes of 100 bytes by 600 rows.
  const size = await page.evaluate(() => Module.FS.readFile("map1").length);
  if (size !== 10 + 4 * 100 * 600) throw new Error(`map1 holds ${size} bytes`);
});

// The same sky with each model; the precise one last, for the link below.
// Without boxes: the find boxes Jupiter alone, which a link cannot say.
const jupiter = "date=2020-12-21&time=17:30&utc-offset=1&lat=48.2&lon=16.37&find=Jupiter&no-boxes";
const addresses = [["link", jupiter], ["link-precise", jupiter + "&status&precise"]];
check("an address opens the sky of kosmiran-shot's options, with either model", async page => {
  for (const [name, address] of addresses) {
    await page.open("/#" + address);
    await page.waitIdle();
    const options = address.split("&").flatMap(pair => ["--" + pair.split("=")[0], ...pair.split("=").slice(1)]);
    execFileSync(path.join(binDir, "kosmiran-shot"), [...options, "-o", path.join(work, `${name}.png`)], { stdio: "pipe" });
    await page.expectCanvas(`/reference/${name}.png`);
  }
  // Were the two pictures alike, the page could ignore the model unseen.
  const [plain, precise] = addresses.map(([name]) => fs.readFileSync(path.join(work, `${name}.png`)));
  if (plain.equals(precise)) throw new Error("the precise picture is the default one: the check proves nothing");
});

check("the link to this view opens the same picture", async page => {
  const before = await page.canvasData();
  await page.click("#link-view");
  await page.waitFor(() => !document.getElementById("link").hidden);
  const url = await page.evaluate(() => document.getElementById("link-address").href);
  if (!/#date=2020-12-21&time=17:30:00&utc-offset=1&lat=48.2&lon=16.37&az=.*&status&precise$/.test(url)) throw new Error(`link ${url}`);
  await page.open(url.slice(url.indexOf("/", url.indexOf("//") + 2)));
  await page.waitIdle();
  if ((await page.canvasData()) !== before) throw new Error("the link shows another picture");
});

// The map's years end where the readers' do: a step past the last one
// stays on it, and the link of that view opens it.
check("a view at the map's last year links to itself", async page => {
  await page.open("/#date=5800000-06-15&time=12:00&find=Sun");
  await page.waitIdle();
  await page.type(["Y"]);
  const before = await page.canvasData();
  await page.click("#link-view");
  await page.waitFor(() => !document.getElementById("link").hidden);
  const url = await page.evaluate(() => document.getElementById("link-address").href);
  if (!/#date=5800000-06-15&/.test(url)) throw new Error(`link ${url}`);
  await page.open(url.slice(url.indexOf("/", url.indexOf("//") + 2)));
  await page.waitIdle();
  if ((await page.canvasData()) !== before) throw new Error("the link shows another picture");
});

const badAddresses = [
  ["date=2020-13-01", "address: date=2020-13-01:"],
  ["lat=95", "a latitude from -90 to 90"],
  ["colour=red", "colour is no name of a view"],
  ["frames=3", "frames has no place in a page's address"],
  ["grid=1", "grid is a switch and takes no value"],
  ["find=%zz", "a broken %-escape"],
];
check("a bad address gets one line and the stored settings", async page => {
  for (const [bad, said] of badAddresses) {
    await page.open("/#" + bad);
    await page.expectText("#message", said);
    await page.expectText("#message", "The stored settings are used instead.");
    await page.type(["x", "F2"]);
    await page.expectCanvas("/reference/shipped.png");
  }
});

let failed = 0;
const page = await browser.page(server.url, work);
for (const { name, run } of checks) {
  try {
    await run(page);
    console.log(`ok - ${name}`);
  } catch (e) {
    failed += 1;
    console.log(`not ok - ${name}\n  ${String(e.stack || e).split("\n").join("\n  ")}`);
  }
}
await browser.close();
server.close();
if (failed === 0) fs.rmSync(work, { recursive: true, force: true });
else console.log(`pictures and pages kept in ${work}`);
process.exit(failed === 0 ? 0 : 1);
