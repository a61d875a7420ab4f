// Driving the web page for the browser test and the measurements: a local
// server on a free port, headless Chromium from Debian, and the page's own
// progress counters (KosmiranPage.progress) to type each key once the
// program waits for the next, as a person would.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import puppeteer from "puppeteer-core";

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".png": "image/png", ".data": "application/octet-stream",
};
const kWaitMs = 30000;
// The machine's key names that puppeteer names otherwise.
const kPuppeteerKeys = { Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft", Right: "ArrowRight", Esc: "Escape",
                         PgUp: "PageUp", PgDn: "PageDown" };

// Serves each folder under its prefix ({"/": web, "/reference/": pictures})
// on 127.0.0.1 at a port the system picks, never a fixed one.
export async function serveFolders(folders) {
  const prefixes = Object.keys(folders).sort((a, b) => b.length - a.length);
  const server = http.createServer((request, response) => {
    const url = decodeURIComponent(new URL(request.url, "http://host").pathname);
    const prefix = prefixes.find(p => url.startsWith(p));
    const relative = url.slice(prefix.length) || "index.html";
    const file = path.join(folders[prefix], relative);
    if (relative.split("/").includes("..")) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      // Cross-origin isolated, the page's clock reads to 5 us instead of 100.
      response.writeHead(200, {
        "Content-Type": kTypes[path.extname(file)] || "application/octet-stream", "Cache-Control": "no-store",
        "Cross-Origin-Opener-Policy": "same-origin", "Cross-Origin-Embedder-Policy": "require-corp",
      });
      response.end(data);
    });
  });
  await new Promise(listening => server.listen(0, "127.0.0.1", listening));
  return { url: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

// Headless Chromium, or with `firefox` Firefox ESR in the zone `zone` (the
// zone of a Chromium tab is set per tab, see open).
export async function launchPage(profileDir, { firefox = false, zone = null } = {}) {
  fs.mkdirSync(profileDir, { recursive: true });
  let browser;
  if (firefox) {
    browser = await puppeteer.launch({ browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true,
                                       args: ["--profile", profileDir], env: { ...process.env, ...(zone ? { TZ: zone } : {}) } });
  } else {
    const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                  "--no-first-run", "--disable-sync", `--user-data-dir=${profileDir}`];
    // Chromium refuses to run as root inside its sandbox.
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, userDataDir: profileDir });
  }
  return {
    close: () => browser.close(),
    // A tab on the server at `base`; pictures that differ are kept in keepDir.
    page: async (base, keepDir) => driver(await browser.newPage(), base, keepDir),
  };
}

function driver(page, base, keepDir) {
  const errors = [];
  page.on("pageerror", e => errors.push(e.message));
  const waitFor = (test, arg) => page.waitForFunction(test, { timeout: kWaitMs, polling: 10 }, arg);
  const progress = () => page.evaluate(() => ({ ...KosmiranPage.progress }));
  // Every event given has been dealt with and the program waits again, or
  // it has ended.
  const settle = given =>
    waitFor(n => (KosmiranPage.progress.settled >= n && KosmiranPage.progress.given === n) || KosmiranPage.progress.ended !== null, given);
  // The same for whatever the page gave, a sequence of keys included.
  const settleAll = () => waitFor(() => {
    const p = KosmiranPage.progress;
    return (p.pending === 0 && p.settled === p.given) || p.ended !== null;
  });
  const throwPageErrors = () => {
    if (errors.length) throw new Error("the page failed: " + errors.splice(0).join("; "));
  };

  const self = {
    page,
    waitFor,
    progress,
    evaluate: (f, ...a) => page.evaluate(f, ...a),
    settleAll,
    // Loads the page afresh (an address alone would only change the hash)
    // and waits until the program first waits for input; `viewport` as
    // puppeteer takes it, a phone's with touch.
    async open(where, viewport = { width: 1000, height: 800 }) {
      await page.goto("about:blank");
      await page.setViewport(viewport);
      await page.goto(base + where);
      await waitFor(() => typeof KosmiranPage === "object" && KosmiranPage.progress.firstWaitMs !== null);
      throwPageErrors();
    },
    // Nothing kept: the site's storage, caches and service worker cleared.
    async fresh() {
      await page.goto("about:blank");
      const cdp = await page.createCDPSession();
      await cdp.send("Storage.clearDataForOrigin", { origin: base, storageTypes: "all" });
      await cdp.detach();
    },
    // "Link to this view": the address it shows.
    async link() {
      await page.evaluate(() => { document.getElementById("link").hidden = true; });
      await page.click("#link-view");
      await waitFor(() => !document.getElementById("link").hidden);
      const url = await page.evaluate(() => document.getElementById("link-address").href);
      return url.slice(url.indexOf("/", url.indexOf("//") + 2));
    },
    async waitIdle() {
      await waitFor(() => KosmiranPage.progress.idleWaits > 0 && KosmiranPage.progress.settled === KosmiranPage.progress.given);
    },
    // Keys by the machine's names ("D", "Up", "Alt-Y", "Enter").
    async type(keys) {
      for (const key of keys) {
        const { given } = await progress();
        const [, chord, name] = /^(?:(Ctrl|Alt)-)?(.+)$/.exec(key);
        const modifier = { Ctrl: "Control", Alt: "Alt" }[chord];
        if (modifier) await page.keyboard.down(modifier);
        await page.keyboard.press(kPuppeteerKeys[name] || name);
        if (modifier) await page.keyboard.up(modifier);
        await settle(given + 1);
      }
      throwPageErrors();
    },
    async click(selector) {
      await page.click(selector);
      await settleAll();
    },
    // A page point of a pixel of the machine's screen.
    async pointOf(x, y) {
      return page.evaluate(([x, y]) => {
        const c = document.getElementById("screen"), r = c.getBoundingClientRect();
        return { x: r.left + (x + 0.5) * r.width / c.width, y: r.top + (y + 0.5) * r.height / c.height };
      }, [x, y]);
    },
    // Touches as a phone gives them: each step a list of fingers' points.
    async touch(steps) {
      const cdp = await page.createCDPSession();
      const points = list => list.map(([x, y], id) => ({ x, y, id }));
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(steps[0]) });
      for (const step of steps.slice(1)) await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(step) });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      await cdp.detach();
      await settleAll();
    },
    async clickAndReload(selector) {
      await Promise.all([page.waitForNavigation({ timeout: kWaitMs }), page.click(selector)]);
      await waitFor(() => typeof KosmiranPage === "object" && KosmiranPage.progress.firstWaitMs !== null);
    },
    // A left click near a pixel of the machine's screen; the pixel the page
    // gives the program, which on a screen shown below 1x may be a neighbour
    // (the mouse points at whole pixels of the page).
    async clickCanvas(x, y) {
      const at = await self.pointOf(x, y);
      const point = { x: Math.round(at.x), y: Math.round(at.y) };
      await page.mouse.move(point.x, point.y);
      await page.mouse.down();
      await page.mouse.up();
      await settle((await progress()).given);
      return page.evaluate(p => KosmiranPage.screenPoint({ clientX: p.x, clientY: p.y }), point);
    },
    waitEnded: () => waitFor(() => KosmiranPage.progress.ended !== null),
    canvasData: () => page.evaluate(() => document.getElementById("screen").toDataURL()),
    // The canvas as a PNG in keepDir, to look at.
    async keepCanvas(name) {
      const shown = await self.canvasData();
      fs.writeFileSync(path.join(keepDir, name), Buffer.from(shown.replace(/^data:image\/png;base64,/, ""), "base64"));
      return path.join(keepDir, name);
    },
    async expectText(selector, text) {
      const shown = await page.evaluate(s => {
        const e = document.querySelector(s);
        return e && !e.hidden ? e.textContent : null;
      }, selector);
      if (shown === null || !shown.includes(text)) throw new Error(`${selector} shows ${JSON.stringify(shown)}, not ${JSON.stringify(text)}`);
    },
    // The canvas pixel for pixel against a PNG the server holds.
    async expectCanvas(pictureUrl) {
      const result = await page.evaluate(async url => {
        const screen = document.getElementById("screen");
        const image = await createImageBitmap(await (await fetch(url)).blob());
        if (image.width !== screen.width || image.height !== screen.height)
          return `the canvas is ${screen.width} x ${screen.height}, the picture ${image.width} x ${image.height}`;
        const other = new OffscreenCanvas(image.width, image.height).getContext("2d");
        other.drawImage(image, 0, 0);
        const want = other.getImageData(0, 0, image.width, image.height).data;
        const have = screen.getContext("2d").getImageData(0, 0, image.width, image.height).data;
        let differing = 0, first = null;
        for (let i = 0; i < want.length; i += 4) {
          if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
            differing += 1;
            if (first === null) first = `(${(i / 4) % image.width}, ${Math.floor(i / 4 / image.width)})`;
          }
        }
        return differing === 0 ? "" : `${differing} pixels differ, the first at ${first}`;
      }, pictureUrl);
      if (result) {
        // The canvas beside the picture it should have been, to look at.
        const kept = await self.keepCanvas("page-" + path.basename(pictureUrl));
        throw new Error(`${pictureUrl}: ${result} (the page's picture: ${kept})`);
      }
    },
  };
  return self;
}
