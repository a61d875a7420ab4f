// The page around the planetarium: the canvas, the input queue the web host
// takes its input from, the buttons, the downloads and the end of the run.
// The web host (web/host.cpp) calls KosmiranPage; nothing else does.
"use strict";

const KosmiranPage = (() => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const messageLine = document.getElementById("message");
  const downloads = document.getElementById("downloads");

  // Input kinds as the web host numbers them.
  const KEY = 1, MOVE = 2, BUTTON = 3, LINK_REQUEST = 4;

  const queue = [];
  let wake = null;  // resolves the host's wait for input
  let running = true;
  let scale = 1;
  const channel = new MessageChannel();
  const turns = [];
  channel.port1.onmessage = () => turns.shift()();

  // What a test (and the README's figures) read: the input events given so
  // far, how many of them the program had dealt with when it last waited
  // for input, how often it waited with nothing to time (no CPU then), when
  // it first waited (the title is up), how long it worked on the input
  // before it waited again, and its exit status once it ended.
  const progress = { given: 0, settled: 0, idleWaits: 0, firstWaitMs: null, lastWorkMs: null, ended: null };

  function push(event) {
    if (!running) return;
    // Moves between two looks of the program: only the last one counts.
    const last = queue[queue.length - 1];
    if (event.kind === MOVE && last && last.kind === MOVE) queue.pop();
    queue.push(event);
    progress.given += 1;
    wakeHost();
  }

  function wakeHost() {
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }
  // A tab shown again wakes a program that rests while nothing is seen.
  document.addEventListener("visibilitychange", () => {
    if (!document.hidden) wakeHost();
  });

  // --- the screen -----------------------------------------------------------

  function fitScale() {
    const room = document.getElementById("keys").offsetHeight + 120;
    const fit = Math.min((window.innerWidth - 16) / canvas.width, (window.innerHeight - room) / canvas.height);
    scale = Math.max(1, Math.floor(fit));
    canvas.style.width = canvas.width * scale + "px";
    canvas.style.height = canvas.height * scale + "px";
  }
  window.addEventListener("resize", fitScale);

  function present(rgba, width, height) {
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      fitScale();
    }
    // The pixels are a view of the machine's memory: the canvas copies them.
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  // --- keys -----------------------------------------------------------------

  const NAMED = {
    Enter: "Enter", Escape: "Esc", Backspace: "Backspace", Tab: "Tab", ArrowUp: "Up", ArrowDown: "Down",
    ArrowLeft: "Left", ArrowRight: "Right", Home: "Home", End: "End", PageUp: "PgUp", PageDown: "PgDn",
    Insert: "Ins", Delete: "Del",
  };

  // The key name of the machine's key table ("F2", "Ctrl-T", "q"), or null
  // for a key the PC keyboard does not have.
  function keyName(e) {
    const ctrl = e.ctrlKey, alt = e.altKey;
    // AltGr (Ctrl and Alt together) gives the character on the key.
    if (e.key.length === 1 && (!ctrl && !alt || ctrl && alt)) return e.key;
    let base = NAMED[e.key] || (/^F([1-9]|1[0-2])$/.test(e.key) ? e.key : null);
    if (!base && (ctrl || alt)) {
      const letter = /^Key([A-Z])$/.exec(e.code) || /^Digit([0-9])$/.exec(e.code);
      if (letter) base = letter[1].toLowerCase();
      else if (e.code === "Space") base = "Space";
    }
    if (!base) return null;
    return (ctrl ? "Ctrl-" : alt ? "Alt-" : e.shiftKey ? "Shift-" : "") + base;
  }

  document.addEventListener("keydown", e => {
    if (!running) return;
    const name = keyName(e);
    if (!name) return;
    // The keys a page may keep stay with the planetarium (F1, F5, Ctrl-A,
    // Alt-C ...); those the browser never gives up have buttons.
    e.preventDefault();
    push({ kind: KEY, name });
  });

  for (const button of document.querySelectorAll("#keys button")) {
    button.addEventListener("click", () => {
      push({ kind: KEY, name: button.dataset.key });
      button.blur();
    });
  }

  // --- the mouse ------------------------------------------------------------

  // The machine's pixel under the pointer, whatever the scale.
  function screenPoint(e) {
    const box = canvas.getBoundingClientRect();
    const along = (at, start, shown, size) => Math.min(size - 1, Math.max(0, Math.floor((at - start) * size / shown)));
    return { x: along(e.clientX, box.left, box.width, canvas.width), y: along(e.clientY, box.top, box.height, canvas.height) };
  }
  canvas.addEventListener("mousemove", e => push({ kind: MOVE, ...screenPoint(e) }));
  for (const [type, down] of [["mousedown", 1], ["mouseup", 0]]) {
    canvas.addEventListener(type, e => {
      if (e.button !== 0 && e.button !== 2) return;
      e.preventDefault();
      push({ kind: MOVE, ...screenPoint(e) });
      push({ kind: BUTTON, x: e.button === 0 ? 0 : 1, y: down });
    });
  }
  canvas.addEventListener("contextmenu", e => e.preventDefault());

  // --- pictures and captures ------------------------------------------------

  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
  }

  function pictureName() {
    return "kosmiran-" + new Date().toISOString().slice(0, 19).replace(/[-:]/g, "").replace("T", "-") + ".png";
  }

  document.getElementById("save-picture").addEventListener("click", () => {
    canvas.toBlob(blob => download(blob, pictureName()), "image/png");
  });

  // A capture of the capture key: the file pixvault wrote, and the screen
  // as a PNG, both offered for download.
  function offerCapture(name) {
    const item = document.createElement("li");
    const file = document.createElement("a");
    file.href = URL.createObjectURL(new Blob([Module.FS.readFile(name)], { type: "application/octet-stream" }));
    file.download = name;
    file.textContent = name;
    item.append("Captured: ", file);
    downloads.append(item);
    canvas.toBlob(blob => {
      const picture = document.createElement("a");
      picture.href = URL.createObjectURL(blob);
      picture.download = name + ".png";
      picture.textContent = name + ".png";
      item.append(" and the picture ", picture);
    }, "image/png");
  }

  // --- the address ----------------------------------------------------------

  document.getElementById("link-view").addEventListener("click", () => push({ kind: LINK_REQUEST }));

  // An empty address: the view's year lies outside those an address holds.
  function showLink(address) {
    const line = document.getElementById("link");
    const link = document.getElementById("link-address");
    if (!address) {
      link.removeAttribute("href");
      link.textContent = "none: its year lies outside -5800000 to 5800000, which no link can open";
      line.hidden = false;
      return;
    }
    const url = location.origin + location.pathname + "#" + address;
    link.href = url;
    link.textContent = url;
    line.hidden = false;
    if (navigator.clipboard) navigator.clipboard.writeText(url).catch(() => {});
  }

  // A new address opens its sky.
  window.addEventListener("hashchange", () => location.reload());

  // --- settings and the end -------------------------------------------------

  function startAgain() {
    location.reload();
  }
  document.getElementById("start-again").addEventListener("click", startAgain);

  // The shipped settings back: the stored file goes, and the page starts
  // again without the address of a link.
  document.getElementById("reset-settings").addEventListener("click", () => {
    const FS = Module.FS;
    try { FS.unlink("/store/kosmini.dat"); } catch (e) { /* none stored */ }
    FS.syncfs(false, () => {
      history.replaceState(null, "", location.pathname);
      location.reload();
    });
  });

  function message(text) {
    messageLine.textContent = text;
    messageLine.hidden = false;
  }

  function ended(status) {
    running = false;
    progress.ended = status;
    queue.length = 0;
    for (const button of document.querySelectorAll("#keys button, #link-view")) button.disabled = true;
    document.getElementById("ended").hidden = false;
  }

  return {
    progress,
    present,
    message,
    offerCapture,
    showLink,
    ended,
    takeEvent: () => queue.shift() || null,
    // Resolves when input comes, or after timeoutMs (never, when negative).
    waitForInput(timeoutMs, workMs) {
      if (queue.length || !running) return Promise.resolve();
      if (progress.settled !== progress.given) progress.lastWorkMs = workMs;
      progress.settled = progress.given;
      if (progress.firstWaitMs === null) progress.firstWaitMs = performance.now();
      if (timeoutMs < 0) progress.idleWaits += 1;
      return new Promise(resolve => {
        wake = resolve;
        if (timeoutMs >= 0) {
          setTimeout(() => {
            if (wake === resolve) {
              wake = null;
              resolve();
            }
          }, timeoutMs);
        }
      });
    },
    // Resolves after timeoutMs or when input comes; in a hidden tab, where
    // nothing is seen, only when input comes or the tab shows again.
    rest(timeoutMs) {
      if (queue.length || !running) return Promise.resolve();
      return new Promise(resolve => {
        wake = resolve;
        if (document.hidden) return;
        setTimeout(() => {
          if (wake === resolve) {
            wake = null;
            resolve();
          }
        }, timeoutMs);
      });
    },
    // The browser's turn: events, painting; back as soon as it is done.
    yieldTurn() {
      return new Promise(resolve => {
        turns.push(resolve);
        channel.port2.postMessage(0);
      });
    },
  };
})();

// The program's end stops its code with an exception of the run-time's:
// the end screen has said all there is to say.
for (const type of ["error", "unhandledrejection"]) {
  window.addEventListener(type, e => {
    const thrown = e.error || e.reason;
    if (thrown && thrown.name === "ExitStatus") e.preventDefault();
  });
}

var Module = {
  print: text => console.log(text),
  printErr: text => console.error(text),
};
