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

export async function launchPage(profileDir) {
  fs.mkdirSync(profileDir, { recursive: true });
  const args = ["--headless", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--no-first-run", "--disable-sync", `--user-data-dir=${profileDir}`];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, userDataDir: profileDir });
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
  const throwPageErrors = () => {
    if (errors.length) throw new Error("the page failed: " + errors.splice(0).join("; "));
  };

  const self = {
    page,
    waitFor,
    progress,
    evaluate: (f, ...a) => page.evaluate(f, ...a),
    // Loads the page afresh (an address alone would only change the hash)
    // and waits until the program first waits for input.
    async open(where) {
      await page.goto("about:blank");
      await page.setViewport({ width: 1000, height: 800 });
      await page.goto(base + where);
      await waitFor(() => typeof KosmiranPage === "object" && KosmiranPage.progress.firstWaitMs !== null);
      throwPageErrors();
    },
    async waitIdle() {
      await waitFor(() => KosmiranPage.progress.idleWaits > 0 && KosmiranPage.progress.settled === KosmiranPage.progress.given);
    },
    async type(keys) {
      for (const key of keys) {
        const { given } = await progress();
        await page.keyboard.press(key);
        await settle(given + 1);
      }
      throwPageErrors();
    },
    async click(selector) {
      await page.click(selector);
    },
    async clickAndReload(selector) {
      await Promise.all([page.waitForNavigation({ timeout: kWaitMs }), page.click(selector)]);
      await waitFor(() => typeof KosmiranPage === "object" && KosmiranPage.progress.firstWaitMs !== null);
    },
    // A left click at a pixel of the machine's screen.
    async clickCanvas(x, y) {
      const box = await page.evaluate(() => {
        const c = document.getElementById("screen"), r = c.getBoundingClientRect();
        return { left: r.left, top: r.top, scale: r.width / c.width };
      });
      await page.mouse.move(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
      await page.mouse.down();
      await page.mouse.up();
      await settle((await progress()).given);
    },
    waitEnded: () => waitFor(() => KosmiranPage.progress.ended !== null),
    canvasData: () => page.evaluate(() => document.getElementById("screen").toDataURL()),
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
        const shown = await self.canvasData();
        const kept = path.join(keepDir, "page-" + path.basename(pictureUrl));
        fs.writeFileSync(kept, Buffer.from(shown.replace(/^data:image\/png;base64,/, ""), "base64"));
        throw new Error(`${pictureUrl}: ${result} (the page's picture: ${kept})`);
      }
    },
  };
  return self;
}
