// The web page's figures for the README, in headless Chromium from a local
// server: the size of the page's files, page load to the title screen, a
// redraw in the page with each model beside the native redraw benchmark
// (back to back, and after the same pause, in turn),
// and the processor time of a page that waits for a key, on the animated
// title (shown, and in a tab behind another) and on the map.
//   node measure.mjs WEB_DIR NATIVE_BUILD_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchPage, serveFolders } from "./page_driver.mjs";

const [webDir, buildDir] = process.argv.slice(2).map(p => path.resolve(p));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The files a visit loads: those the service worker keeps, itself among them.
const cached = fs.readFileSync(path.join(webDir, "service_worker.js"), "utf8").match(/const FILES = (\[.*\]);/)[1];
const files = [...JSON.parse(cached).filter(f => f !== "./"), "service_worker.js"];
const sizes = Object.fromEntries(files.map(f => [f, fs.statSync(path.join(webDir, f)).size]));
const totalBytes = Object.values(sizes).reduce((a, b) => a + b, 0);

const work = fs.mkdtempSync(path.join(os.tmpdir(), "kosmiran-page-measure-"));
const server = await serveFolders({ "/": webDir });
const browser = await launchPage(path.join(work, "profile"));
const page = await browser.page(server.url, work);

const loads = [];
// Each open starts afresh: a page opened again goes back to the view it
// was left on, past the title.
for (let i = 0; i < 5; ++i) {
  await page.fresh();
  await page.open("/");
  loads.push((await page.progress()).firstWaitMs);
}

// The page's share of a core over three seconds, by the browser's task time.
async function taskShare() {
  const before = await page.page.metrics();
  await new Promise(done => setTimeout(done, 3000));
  const after = await page.page.metrics();
  return (after.TaskDuration - before.TaskDuration) / 3;
}
const titleShare = await taskShare();
const other = await page.page.browser().newPage();
await other.bringToFront();
const hiddenState = await page.page.evaluate(() => document.visibilityState);
const hiddenTitleShare = await taskShare();
await other.close();
await page.page.bringToFront();

// The work of a key, from the moment the page hands it over to the
// program's next wait for input: a date step (its redraw) and a key the
// map ignores (what every key costs besides: the poll loop until the
// program is seen to wait again).
async function workOf(key, pauseMs = 0, count = 31) {
  const times = [];
  for (let i = 0; i < count; ++i) {
    if (pauseMs) await new Promise(done => setTimeout(done, pauseMs));
    await page.type([key]);
    times.push((await page.progress()).lastWorkMs);
  }
  return median(times);
}
// The native redraw benchmarks named, each run `repetitions` times; their
// runs. The program's progress lines share standard output with the
// figures. The benchmark reads the shipped files of this source tree (a
// build made through ccache may not know the tree's path).
function redrawBench(names, repetitions) {
  const benchOut = path.join(os.tmpdir(), `kosmiran-redraw-bench-${process.pid}.json`);
  const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
  execFileSync(path.join(buildDir, "bench", "redraw_bench"), [`--benchmark_filter=^(${names.join("|")})(/|$)`,
    `--benchmark_repetitions=${repetitions}`, `--benchmark_out=${benchOut}`, "--benchmark_out_format=json"],
    { stdio: "ignore", env: { ...process.env, KOSMIRAN_SOURCE: source } });
  const runs = JSON.parse(fs.readFileSync(benchOut, "utf8")).benchmarks.filter(b => b.run_type === "iteration");
  fs.rmSync(benchOut);
  return runs;
}

// Like for like: the page's redraw after a date step typed 20 ms after the
// program last waited, and the native redraw after a pause of 20 ms, in
// turn, five times each.
await page.fresh();
await page.open("/");
await page.type(["x", "F2"]);
const paused = { page: [], native: [] };
for (let round = 0; round < 5; ++round) {
  paused.page.push((await workOf("D", 20, 15) - await workOf("j", 20, 15)) * 1000);
  paused.native.push(redrawBench(["BM_RedrawAfterDateStepAfterAPause"], 1)[0].real_time);
}

// Each model on the shipped map: the default one past the title and help
// pages, the precise one through the page's address, beside its benchmark.
const models = [
  { name: "default", open: "/", keys: ["x", "F2"], benchmark: "BM_RedrawAfterDateStep" },
  { name: "precise", open: "/#precise", keys: [], benchmark: "BM_PreciseRedrawAfterDateStep" },
];
for (const model of models) {
  await page.fresh();
  await page.open(model.open);
  await page.type(model.keys);
  model.stepMs = await workOf("D");
  model.ignoredMs = await workOf("j");
}

const idleShare = await taskShare();

await browser.close();
server.close();
fs.rmSync(work, { recursive: true, force: true });

const bench = redrawBench(models.map(m => m.benchmark), 3);
const nativeUs = name => median(bench.filter(b => b.run_name === name).map(b => b.real_time));

console.log(`files: ${(totalBytes / 1e6).toFixed(2)} MB in all (${files.map(f => `${f} ${(sizes[f] / 1e3).toFixed(0)} kB`).join(", ")})`);
console.log(`page load to the title screen: median ${median(loads).toFixed(0)} ms of ${loads.map(l => l.toFixed(0)).join(", ")}`);
for (const m of models) {
  const redrawUs = (m.stepMs - m.ignoredMs) * 1000, native = nativeUs(m.benchmark);
  console.log(`${m.name} model: date step in the page, key to the next wait: median ${(m.stepMs * 1000).toFixed(0)} us; an ignored key ${(m.ignoredMs * 1000).toFixed(0)} us`);
  console.log(`${m.name} model: redraw in the page (the difference): ${redrawUs.toFixed(0)} us; native (redraw_bench ${m.benchmark}): ${native.toFixed(0)} us; ratio ${(redrawUs / native).toFixed(2)}x`);
}
console.log(`default model after a pause of 20 ms: redraw in the page ${median(paused.page).toFixed(0)} us, native (BM_RedrawAfterDateStepAfterAPause) ${median(paused.native).toFixed(0)} us; ratio ${(median(paused.page) / median(paused.native)).toFixed(2)}x (in turn: ${paused.page.map((p, i) => (p / paused.native[i]).toFixed(2)).join(", ")})`);
console.log(`processor time of the title screen: ${(titleShare * 100).toFixed(2)} % of one core; behind another tab (${hiddenState}): ${(hiddenTitleShare * 100).toFixed(2)} %`);
console.log(`processor time while the map waits for a key: ${(idleShare * 100).toFixed(2)} % of one core`);
