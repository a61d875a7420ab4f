// The page around the planetarium: the canvas and its size, the input queue
// the web host takes its input from (keys, the command bar, the mouse, touch
// gestures, the text fields), the browser's storage, the sky of an address
// (now, place=, tz=), the links, the almanac, the downloads and the end of
// the run.
// The web host (web/host.cpp and the files beside it) calls KosmiranPage.
"use strict";

const KosmiranPage = (() => {
  const $ = id => document.getElementById(id);
  const canvas = $("screen");
  const context = canvas.getContext("2d");
  const screenBox = $("screen-box");

  // Input kinds as the web host numbers them.
  const KEY = 1, MOVE = 2, BUTTON = 3, LINK_REQUEST = 4, ALMANAC_REQUEST = 5;
  const VIEW_KEY = "kosmiran-view", ZONE_KEY = "kosmiran-zone";

  const queue = [];
  const pendingKeys = [];  // a sequence, given one key each time the program waits
  let wake = null;  // resolves the host's wait for input
  let running = true;
  let shared = false;  // the sky of a shared link
  let findPromptOpen = false;
  let onTitle = true;  // the title and the help pages of the start
  let currentView = "";
  let linkWanted = null;  // what the next address of the view is for
  const printedLines = [];
  const channel = new MessageChannel();
  const turns = [];
  channel.port1.onmessage = () => turns.shift()();

  // What a test (and the README's figures) read: the input events given so
  // far, how many of them the program had dealt with when it last waited
  // for input, how often it waited with nothing to time (no CPU then), when
  // it first waited (the title is up), how long it worked on the input
  // before it waited again, its exit status once it ended, and the keys of
  // a sequence still to give.
  const progress = { given: 0, settled: 0, idleWaits: 0, firstWaitMs: null, lastWorkMs: null, ended: null, pending: 0 };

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

  // Keys one by one, each once the program has dealt with the one before:
  // the program throws keys typed ahead of its work away.
  function sendKeys(names) {
    if (!running) return;
    const idle = pendingKeys.length === 0 && wake !== null;
    pendingKeys.push(...names);
    if (idle) push({ kind: KEY, name: pendingKeys.shift() });
    progress.pending = pendingKeys.length;
  }

  // --- messages ---------------------------------------------------------------

  function message(text) {
    const line = $("message");
    if (!line.hidden && line.textContent.includes(text)) return;
    line.textContent = line.hidden ? text : line.textContent + " " + text;
    line.hidden = false;
    fitScale();
  }

  // The program's text for screen readers: of each screen as it waits for
  // input, the rows that are new (a help page whole, a menu, a message, the
  // date line after a step); the lines it prints in a text mode are kept
  // for the end of the run.
  const screenText = $("screen-text");
  let shownRows = new Set();
  function textScreen(text) {
    const rows = text.split("\n").filter(r => r.trim());
    const fresh = rows.filter(r => !shownRows.has(r));
    shownRows = new Set(rows);
    if (fresh.length) screenText.textContent = fresh.join("\n");
  }
  // What the program says as it ends: the lines it printed in a text mode
  // since it last showed a graphics screen.
  function printed(line, textMode) {
    if (textMode) printedLines.push(line);
  }

  // --- the screen -------------------------------------------------------------

  // The largest screen the program shows (its map); every screen is shown at
  // its scale, in a box of its size, so that nothing jumps between screens.
  let boxWidth = 800, boxHeight = 600;

  // The screen's scale for a room, above 1x in whole steps with sharp
  // pixels, below it smoothly.
  function scaleFor(width, height) {
    const fit = Math.max(0.1, Math.min(width / boxWidth, height / boxHeight));
    return fit >= 1 ? Math.floor(fit) : fit;
  }

  // The controls beneath the screen, or beside it (a window held sideways, a
  // wide one): whichever shows the screen larger with every control in the
  // window, unless the other shows it much larger with the controls a
  // scroll away (a phone held upright).
  function fitScale() {
    const controls = $("controls");
    const width = document.documentElement.clientWidth - 16, height = innerHeight - 16;
    const layouts = [false, true].map(beside => {
      document.body.classList.toggle("beside", beside);
      if (beside) return { beside, scale: scaleFor(width - controls.offsetWidth - 8, height), shown: controls.scrollHeight <= height };
      const below = controls.offsetHeight + 8;
      const shown = height - below >= height * 0.45;
      return { beside, scale: scaleFor(width, shown ? height - below : height), shown };
    });
    const best = (list, better) => list.reduce((a, b) => (better(b, a) ? b : a));
    const largest = Math.max(...layouts.map(l => l.scale));
    const shownOnes = layouts.filter(l => l.shown && l.scale >= 0.75 * largest);
    const chosen = shownOnes.length ? best(shownOnes, (b, a) => b.scale > a.scale)
                                    : best(layouts, (b, a) => b.scale >= a.scale);
    document.body.classList.toggle("beside", chosen.beside);
    const scale = chosen.scale;
    canvas.classList.toggle("sharp", scale >= 1);
    screenBox.style.width = Math.floor(boxWidth * scale) + "px";
    screenBox.style.height = Math.floor(boxHeight * scale) + "px";
    canvas.style.width = Math.floor(canvas.width * scale) + "px";
    canvas.style.height = Math.floor(canvas.height * scale) + "px";
  }
  addEventListener("resize", fitScale);
  fitScale();

  // The machine's screen in `rgba`, of which the rectangle of `changed`
  // (left, top, width, height) has changed.
  function present(rgba, width, height, ...changed) {
    if (height !== 400) printedLines.length = 0;  // a graphics screen, not text mode's 640 x 400
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      // A graphics screen that is not the map the box was made for (the
      // 640 x 480 mode, say) sets the box.
      if (height >= 480 && (width !== boxWidth || height !== boxHeight)) {
        boxWidth = width;
        boxHeight = height;
      }
      fitScale();
    }
    // The pixels are a view of the machine's memory: the canvas copies them.
    context.putImageData(new ImageData(rgba, width, height), 0, 0, ...changed);
  }

  // --- keys -------------------------------------------------------------------

  const NAMED = {
    Enter: "Enter", Escape: "Esc", Backspace: "Backspace", ArrowUp: "Up", ArrowDown: "Down",
    ArrowLeft: "Left", ArrowRight: "Right", Home: "Home", End: "End", PageUp: "PgUp", PageDown: "PgDn",
    Insert: "Ins", Delete: "Del",
  };
  // The Ctrl and Alt keys the planetarium has a use for; every other one
  // (Ctrl-R, Ctrl-L, Alt-Left ...) stays the browser's, as F11 and F12 do.
  const PROGRAM_CHORDS = new Set(["Ctrl-a", "Ctrl-t", "Ctrl-y", "Ctrl-z", "Alt-b", "Alt-c", "Alt-t", "Alt-y", "Alt-z"]);

  // The key name of the machine's key table ("F2", "Ctrl-t", "q"), or null
  // for a key the planetarium has no use for.
  function keyName(e) {
    const ctrl = e.ctrlKey, alt = e.altKey;
    if (e.metaKey) return null;
    // AltGr (Ctrl and Alt together) gives the character on the key.
    if (e.key.length === 1 && (!ctrl && !alt || ctrl && alt)) return e.key === " " ? "Space" : e.key;
    if (ctrl || alt) {
      const letter = /^Key([A-Z])$/.exec(e.code);
      const name = letter && (ctrl ? "Ctrl-" : "Alt-") + letter[1].toLowerCase();
      return name && PROGRAM_CHORDS.has(name) ? name : null;
    }
    const base = NAMED[e.key] || (/^F([1-9]|10)$/.test(e.key) ? e.key : null);
    return base && (e.shiftKey && /^F/.test(base) ? "Shift-" : "") + base;
  }

  // Esc in the find prompt leaves it: the entry emptied, then Enter twice
  // (once for the empty entry, once for its message).
  const CANCEL_FIND = [...Array(50).fill("Backspace"), "Enter", "Enter"];

  document.addEventListener("keydown", e => {
    if (!running || e.defaultPrevented) return;
    const target = e.target;
    // A text field keeps every key; a button, link or summary its own (Tab,
    // Enter and Space act on it); Tab leaves the canvas.
    if (target.closest("input, textarea, select, dialog")) return;
    if (e.key === "Tab") return;
    if (target.closest("button, a, summary") && (e.key === "Enter" || e.key === " ")) return;
    const name = keyName(e);
    if (!name) return;
    e.preventDefault();
    if (name === "Esc" && findPromptOpen) sendKeys(CANCEL_FIND);
    else push({ kind: KEY, name });
  });

  function keyButton(button) {
    if (button.id === "quit") {
      $("confirm-quit").showModal();
      return;
    }
    sendKeys([button.dataset.key]);
  }
  for (const button of document.querySelectorAll("#commands button")) {
    button.addEventListener("click", () => keyButton(button));
  }
  $("confirm-quit-yes").addEventListener("click", () => {
    $("confirm-quit").close();
    sendKeys([findPromptOpen ? CANCEL_FIND : ["Esc"]].flat());
  });
  $("confirm-quit-no").addEventListener("click", () => $("confirm-quit").close());

  // --- text fields: the find prompt and the menus' typed values --------------

  function typedKeys(text) {
    return [...text].filter(c => c >= " " && c <= "~").map(c => (c === " " ? "Space" : c));
  }
  $("entry").addEventListener("submit", e => {
    e.preventDefault();
    const text = $("entry-text").value.trim();
    if (!text) return;
    sendKeys([...(findPromptOpen ? [] : ["f"]), ...typedKeys(text), "Enter"]);
    $("entry-text").value = "";
  });
  $("type-value").addEventListener("click", () => {
    sendKeys([...typedKeys($("entry-text").value), "Enter"]);
    $("entry-text").value = "";
  });

  // --- the mouse and touch ----------------------------------------------------

  // The machine's pixel under a point of the page, whatever the scale.
  function screenPoint(e) {
    const box = canvas.getBoundingClientRect();
    const along = (at, start, shown, size) => Math.min(size - 1, Math.max(0, Math.floor((at - start) * size / shown)));
    return { x: along(e.clientX, box.left, box.width, canvas.width), y: along(e.clientY, box.top, box.height, canvas.height) };
  }
  function click(point, button) {
    push({ kind: MOVE, ...point });
    push({ kind: BUTTON, x: button, y: 1 });
    push({ kind: BUTTON, x: button, y: 0 });
  }
  canvas.addEventListener("mousemove", e => push({ kind: MOVE, ...screenPoint(e) }));
  for (const [type, down] of [["mousedown", 1], ["mouseup", 0]]) {
    canvas.addEventListener(type, e => {
      if (e.button !== 0 && e.button !== 2) return;
      e.preventDefault();
      if (down) canvas.focus({ preventScroll: true });
      push({ kind: MOVE, ...screenPoint(e) });
      push({ kind: BUTTON, x: e.button === 0 ? 0 : 1, y: down });
    });
  }
  canvas.addEventListener("contextmenu", e => e.preventDefault());

  // Gestures: a swipe turns (sideways) and tilts (up and down) a step of the
  // program's per SWIPE_STEP_PX, as a drag of the sky; a pinch zooms a step
  // per factor of 1.25 (the zoom keys' own); a tap clicks, or leaves a text
  // screen.
  const SWIPE_STEP_PX = 48, TAP_PX = 10;
  let gesture = null;
  const distance = (a, b) => Math.hypot(a.clientX - b.clientX, a.clientY - b.clientY);
  canvas.addEventListener("touchstart", e => {
    e.preventDefault();
    const t = e.touches;
    gesture = t.length >= 2 ? { pinch: distance(t[0], t[1]), moved: true }
                            : { x: t[0].clientX, y: t[0].clientY, first: t[0], moved: false };
  }, { passive: false });
  canvas.addEventListener("touchmove", e => {
    e.preventDefault();
    if (!gesture) return;
    const t = e.touches;
    if (t.length >= 2) {
      const now = distance(t[0], t[1]);
      if (!gesture.pinch) gesture = { pinch: now, moved: true };
      for (; now >= gesture.pinch * 1.25; gesture.pinch *= 1.25) sendKeys(["Z"]);
      for (; now <= gesture.pinch * 0.8; gesture.pinch *= 0.8) sendKeys(["z"]);
      return;
    }
    if (gesture.pinch) return;
    const dx = t[0].clientX - gesture.x, dy = t[0].clientY - gesture.y;
    if (Math.abs(dx) > TAP_PX || Math.abs(dy) > TAP_PX) gesture.moved = true;
    for (; gesture.x - t[0].clientX >= SWIPE_STEP_PX; gesture.x -= SWIPE_STEP_PX) sendKeys(["A"]);
    for (; t[0].clientX - gesture.x >= SWIPE_STEP_PX; gesture.x += SWIPE_STEP_PX) sendKeys(["a"]);
    for (; t[0].clientY - gesture.y >= SWIPE_STEP_PX; gesture.y += SWIPE_STEP_PX) sendKeys(["E"]);
    for (; gesture.y - t[0].clientY >= SWIPE_STEP_PX; gesture.y -= SWIPE_STEP_PX) sendKeys(["e"]);
  }, { passive: false });
  canvas.addEventListener("touchend", e => {
    e.preventDefault();
    if (gesture && !gesture.moved && e.touches.length === 0) {
      // On the title and the help pages (a text screen, 400 pixels high) a
      // tap goes on to the map, as F2 does; on the map it clicks.
      if (onTitle || canvas.height === 400) sendKeys(["F2"]);
      else click(screenPoint(gesture.first), 0);
    }
    if (e.touches.length === 0) gesture = null;
  }, { passive: false });

  // --- pictures and captures --------------------------------------------------

  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
  }

  function pictureName() {
    return "kosmiran-" + new Date().toISOString().slice(0, 19).replace(/[-:]/g, "").replace("T", "-") + ".png";
  }

  $("save-picture").addEventListener("click", () => {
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
    $("downloads").append(item);
    canvas.toBlob(blob => {
      const picture = document.createElement("a");
      picture.href = URL.createObjectURL(blob);
      picture.download = name + ".png";
      picture.textContent = name + ".png";
      item.append(" and the picture ", picture);
    }, "image/png");
  }

  // --- the browser's storage --------------------------------------------------

  const storage = {
    broken: false,
    failed() {
      if (this.broken) return;
      this.broken = true;
      message("This browser keeps no site data for this page, so the settings and the view last until it is closed.");
    },
    // IndexedDB opens (it is missing in some private windows, and throws
    // where site data is blocked).
    async usable() {
      try {
        if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
        await new Promise((opened, failed) => {
          const request = indexedDB.open("kosmiran-probe");
          request.onsuccess = () => { request.result.close(); opened(); };
          request.onerror = () => failed(request.error);
          setTimeout(() => failed(new Error("no answer")), 3000);
        });
        return true;
      } catch (e) {
        this.failed();
        return false;
      }
    },
    get(key) {
      try { return localStorage.getItem(key) || ""; } catch (e) { this.failed(); return ""; }
    },
    set(key, value) {
      try { localStorage.setItem(key, value); } catch (e) { this.failed(); }
    },
    forget(key) {
      try { localStorage.removeItem(key); } catch (e) { /* nothing kept */ }
    },
    // The view of the screen after each change; a shared link's only while
    // it is open.
    keepView(address) {
      currentView = address;
      if (!shared) this.set(VIEW_KEY, address);
    },
    keptView() {
      return this.get(VIEW_KEY);
    },
  };

  // --- the address: links, now, places and zones ------------------------------

  const pageUrl = hash => location.origin + location.pathname + (hash ? "#" + hash : "");

  $("link-view").addEventListener("click", () => {
    linkWanted = "show";
    push({ kind: LINK_REQUEST });
  });

  // An empty address: the view's year lies outside those an address holds.
  async function showLink(address) {
    const wanted = linkWanted;
    linkWanted = null;
    if (wanted === "keep") return keepView(address);
    const url = pageUrl(address);
    const link = $("link-address");
    if (!address) {
      link.removeAttribute("href");
      link.textContent = "none: its year lies outside -5800000 to 5800000, which no link can open";
      $("link-said").textContent = "Link to this view:";
      $("link").hidden = false;
      return;
    }
    link.href = url;
    link.textContent = url;
    $("link-said").textContent = "Link to this view (copy it):";
    $("link").hidden = false;
    try {
      // A browser may ask the person first, or never answer.
      await Promise.race([navigator.clipboard.writeText(url),
                          new Promise((_, late) => setTimeout(() => late(new Error("no answer")), 2000))]);
      $("link-said").textContent = "Link copied:";
    } catch (e) { /* no clipboard here: the link is shown to copy */ }
  }

  // --- the almanac of the sky on the screen ----------------------------------

  $("almanac-view").addEventListener("click", () => {
    if ($("almanac").hidden) push({ kind: ALMANAC_REQUEST });
    else $("almanac").hidden = true;
  });

  // The JSON of kosmiran-shot --almanac --json, as a table: a row a body,
  // then the twilights and the Moon's phase.
  function showAlmanac(json) {
    let day;
    try {
      day = JSON.parse(json);
    } catch (e) {
      day = { error: "no almanac for this view" };
    }
    const panel = $("almanac"), table = $("almanac-table");
    table.replaceChildren();
    // A row of cells; a sentence in place of the times spans them.
    const row = (cells, header) => {
      const tr = document.createElement("tr");
      for (const text of cells) {
        const cell = document.createElement(header ? "th" : "td");
        cell.textContent = text;
        tr.append(cell);
      }
      table.append(tr);
    };
    const sentence = (name, text) => {
      row([name, text]);
      table.lastChild.lastChild.colSpan = 4;
    };
    if (!day.bodies) {
      $("almanac-said").textContent = "Almanac: " + (day.error || "none for this view");
      panel.hidden = false;
      return;
    }
    const offset = day.utc_offset_h, sign = offset < 0 ? "−" : "+";
    const hours = Math.floor(Math.abs(offset)), minutes = Math.round((Math.abs(offset) - hours) * 60);
    $("almanac-said").textContent =
      `Almanac for ${day.date} at ${day.latitude.toFixed(2)}, ${day.longitude.toFixed(2)}, local time ` +
      `(UT ${sign} ${hours}:${String(minutes).padStart(2, "0")}); precise model, upper limb of the Sun ` +
      "and the Moon, refraction at the horizon, the Moon's parallax";
    row(["", "rises", "transit", "altitude", "sets"], true);
    const time = t => t || "–";
    for (const b of day.bodies) {
      if (b.all_day === "does not rise") sentence(b.name, "does not rise");
      else if (b.all_day === "does not set") row([b.name, "does not set", time(b.transit), `${b.transit_altitude_deg.toFixed(1)}°`, ""]);
      else row([b.name, time(b.rise), time(b.transit), b.transit ? `${b.transit_altitude_deg.toFixed(1)}°` : "", time(b.set)]);
    }
    for (const t of day.twilight || []) {
      const depression = { civil: 6, nautical: 12, astronomical: 18 }[t.kind];
      if (t.sun_stays) sentence(`${t.kind} twilight`, `the Sun stays ${t.sun_stays} −${depression}°`);
      else row([`${t.kind} twilight`, time(t.begins), "", "", time(t.ends)]);
    }
    if (day.moon) sentence("Moon at noon", `${day.moon.phase}, ${Math.round(day.moon.lit_fraction * 100)}% lit`);
    panel.hidden = false;
  }

  // A shared link's view becomes the person's own, and opens as such.
  function keepView(address) {
    storage.set(VIEW_KEY, address || currentView);
    if (sky.zone) storage.set(ZONE_KEY, sky.zone);
    location.assign(pageUrl(""));
  }
  $("keep-view").addEventListener("click", () => {
    if (running) {
      linkWanted = "keep";
      push({ kind: LINK_REQUEST });
    } else {
      keepView(currentView);
    }
  });

  // A new address opens its sky.
  addEventListener("hashchange", () => location.reload());

  const sky = (() => {
    const two = n => String(n).padStart(2, "0");

    function zoneKnown(zone) {
      try {
        new Intl.DateTimeFormat("en", { timeZone: zone });
        return true;
      } catch (e) {
        return false;
      }
    }
    // The zone's offset from UT at an instant, in hours ("GMT+05:45").
    function offsetAt(zone, utcMs) {
      const name = new Intl.DateTimeFormat("en", { timeZone: zone, timeZoneName: "longOffset" })
        .formatToParts(new Date(utcMs)).find(p => p.type === "timeZoneName").value;
      const m = /GMT(?:([+-])(\d\d):(\d\d)(?::(\d\d))?)?/.exec(name);
      if (!m || !m[1]) return 0;
      return (m[1] === "-" ? -1 : 1) * (Number(m[2]) + Number(m[3]) / 60 + Number(m[4] || 0) / 3600);
    }
    // Local date and time in the zone at an instant.
    function localAt(zone, utcMs) {
      const parts = {};
      for (const p of new Intl.DateTimeFormat("en-CA", {
        timeZone: zone, year: "numeric", month: "2-digit", day: "2-digit", hour: "2-digit", minute: "2-digit",
        second: "2-digit", hourCycle: "h23",
      }).formatToParts(new Date(utcMs))) parts[p.type] = p.value;
      return { date: `${parts.year}-${parts.month}-${parts.day}`, time: `${parts.hour}:${parts.minute}:${parts.second}` };
    }
    // The offset of a local date and time of the zone, and whether the
    // clocks skip that time (then the offset before it is given) or show it
    // twice (then the first). Years are the planetarium's: -1 is 1 BC.
    function localTimeIn(zone, date, time) {
      const d = /^(-?\d+)-(\d\d)-(\d\d)$/.exec(date), t = /^(\d\d):(\d\d)(?::(\d\d))?/.exec(time || "00:00");
      if (!d || !t) return { offset: 0 };
      const local = new Date(Date.UTC(2000, Number(d[2]) - 1, Number(d[3]), Number(t[1]), Number(t[2]), Number(t[3] || 0)));
      const year = Number(d[1]);
      const localMs = local.setUTCFullYear(year < 0 ? year + 1 : year);
      const before = offsetAt(zone, localMs - 86400e3), after = offsetAt(zone, localMs + 86400e3);
      const valid = [...new Set([before, after])].filter(o => offsetAt(zone, localMs - o * 3600e3) === o);
      return { offset: valid.length ? valid[0] : before, skipped: valid.length === 0, twice: valid.length === 2 };
    }
    const offsetOfLocal = (zone, date, time) => localTimeIn(zone, date, time).offset;
    // A number as the address reader takes it: every digit, no exponent.
    const formatNumber = x => {
      const text = String(x);
      return /e/.test(text) ? x.toFixed(20).replace(/0+$/, "").replace(/\.$/, "") : text;
    };

    // Coordinates as people write them: "48.2,16.37", "48.2N 16.37E",
    // "33°52'S 151°12'E".
    function coordinates(text) {
      const plain = /^\s*(-?\d+(?:\.\d+)?)\s*[,;\s]\s*(-?\d+(?:\.\d+)?)\s*$/.exec(text);
      if (plain) return { lat: Number(plain[1]), lon: Number(plain[2]) };
      const part = "(\\d+(?:\\.\\d+)?)(?:\\s*[°d]\\s*(\\d+(?:\\.\\d+)?)\\s*['m]?(?:\\s*(\\d+(?:\\.\\d+)?)\\s*(?:\"|''|s)?)?)?\\s*";
      const m = new RegExp(`^\\s*${part}([NS])[\\s,]*${part}([EW])\\s*$`, "i").exec(text);
      if (!m) return null;
      const degrees = (d, mi, s, hemisphere, negative) =>
        (Number(d) + Number(mi || 0) / 60 + Number(s || 0) / 3600) * (hemisphere.toUpperCase() === negative ? -1 : 1);
      return { lat: degrees(m[1], m[2], m[3], m[4], "S"), lon: degrees(m[5], m[6], m[7], m[8], "W") };
    }

    // Names compared without case and marks, as the gazetteer's own tool
    // folds them ("Zurich" finds Zürich).
    const LETTERS = { "ß": "ss", "æ": "ae", "ø": "o", "œ": "oe", "ł": "l", "đ": "d", "ð": "d", "þ": "th", "ı": "i" };
    const fold = s => s.normalize("NFD").replace(/[\u0300-\u036f]/g, "").toLowerCase()
      .replace(/[ßæøœłđðþı]/g, c => LETTERS[c]).trim();
    // The principal cities of the time zones (zone_cities.js): the places
    // the page knows without the gazetteer.
    const zones = typeof KosmiranZones === "object" ? KosmiranZones : {};
    const zoneCity = zone => {
      const city = zones[zone];
      const named = city && (city[2] || zone);
      return city && { name: named.slice(named.lastIndexOf("/") + 1).replace(/_/g, " "), lat: city[0], lon: city[1], zone };
    };
    function zonePlaces() {
      return Object.keys(zones).filter(zone => !zones[zone][2]).map(zoneCity);
    }
    // The gazetteer (places.txt: %zones, %countries, %regions, %places, tab
    // fields, largest place first), fetched when it is first needed.
    let gazetteer = null;
    function readGazetteer(text) {
      const zoneNames = [], countries = new Map(), regions = new Map(), places = [];
      let section = "";
      for (const line of text.split("\n")) {
        if (!line || line[0] === "#") continue;
        if (line[0] === "%") {
          section = line;
          continue;
        }
        const f = line.split("\t");
        if (section === "%zones") zoneNames.push(f[0]);
        else if (section === "%countries") countries.set(f[0], f[1]);
        else if (section === "%regions") regions.set(f[0] + "\t" + f[1], f[2]);
        else if (section === "%places") {
          places.push({ name: f[0], country: f[1], region: regions.get(f[1] + "\t" + f[2]) || "",
                        lat: Number(f[3]), lon: Number(f[4]), zone: zoneNames[Number(f[5])], people: Number(f[6]) });
        }
      }
      for (const p of places) p.countryName = countries.get(p.country) || "";
      return places;
    }
    async function loadGazetteer() {
      if (!gazetteer) {
        gazetteer = fetch("places.txt")
          .then(response => (response.ok ? response.text() : Promise.reject(new Error(response.status))))
          .then(readGazetteer)
          .catch(() => null);
      }
      return gazetteer;
    }
    const placeName = p => [p.name, p.region, p.country].filter(w => w).join(", ");
    // "Vienna", "Madras, US", "Springfield, Illinois": the largest place of
    // the name, in the country or region after the comma; else a time
    // zone's city. With `near`, up to five names that begin alike instead.
    async function findPlace(text, near = false) {
      const [name, narrowing] = text.split(",").map(fold);
      const places = (await loadGazetteer()) || zonePlaces();
      const fits = p => !narrowing || [p.country, p.countryName, p.region].some(w => w && fold(w) === narrowing);
      if (near) {
        const start = name.slice(0, 3);
        return places.filter(p => fold(p.name).startsWith(start) && fits(p)).slice(0, 5).map(placeName);
      }
      return places.find(p => fold(p.name) === name && fits(p)) ||
             zonePlaces().find(p => fold(p.name) === name) || null;
    }

    // The address with now, place= and tz= turned into date=, time=,
    // utc-offset=, lat= and lon=, or "" (with one line said) when they name
    // nothing.
    async function address(hash) {
      const pairs = hash.split("&").filter(p => p);
      const named = name => pairs.find(p => p === name || p.startsWith(name + "="));
      const value = name => {
        const p = named(name);
        try { return p && p.includes("=") ? decodeURIComponent(p.slice(p.indexOf("=") + 1)) : ""; } catch (e) { return null; }
      };
      if (!named("now") && !named("place") && !named("tz")) return hash;
      const refuse = text => {
        message(`address: ${text.length > 80 ? text.slice(0, 80) + "..." : text}. The stored settings are used instead.`);
        return "";
      };
      let zone = null, place = null;
      if (named("tz")) {
        zone = value("tz");
        if (!zone || !zoneKnown(zone)) return refuse(`tz=${zone}: no time zone of that name`);
      }
      if (named("place")) {
        const text = value("place") || "";
        place = coordinates(text) || (await findPlace(text));
        if (!place) {
          const near = await findPlace(text, true);
          return refuse(`place=${text}: no place of that name` + (near.length ? ` (${near.join("; ")})` : ""));
        }
        if (!zone && place.zone) zone = place.zone;
      }
      zone = zone || Intl.DateTimeFormat().resolvedOptions().timeZone;
      const kept = pairs.filter(p => !/^(now|place|tz)(=|$)/.test(p) &&
                                     !(place && /^(lat|lon)=/.test(p)) && !(named("now") && /^(date|time)=/.test(p)));
      let date = value("date"), time = value("time");
      if (named("now")) ({ date, time } = localAt(zone, clock().getTime()));
      const added = [];
      if (named("now")) added.push(`date=${date}`, `time=${time}`);
      if (place) added.push(`lat=${formatNumber(place.lat)}`, `lon=${formatNumber(place.lon)}`);
      if (!named("utc-offset") && date) {
        const local = localTimeIn(zone, date, time);
        if (local.skipped) return refuse(`time=${time || "00:00"}: the clocks of ${zone} skip ${date} ${time || "00:00"}`);
        if (local.twice) message(`${date} ${time} comes twice in ${zone}: the first, ${formatNumber(local.offset)} hours from UT, is taken.`);
        added.push(`utc-offset=${formatNumber(local.offset)}`);
      }
      sky.zone = zone;
      return [...added, ...kept].join("&");
    }

    // A first visit: now, at the principal city of the browser's zone.
    async function firstVisit() {
      const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
      const city = zoneCity(zone);
      if (!city) return "";
      const line = $("first-visit");
      line.textContent = `The sky of now at ${city.name}, the city of your time zone (${zone}). `;
      const change = document.createElement("button");
      change.type = "button";
      change.textContent = "Change the place";
      change.addEventListener("click", () => $("place").focus());
      line.append(change);
      line.hidden = false;
      fitScale();
      storage.set(ZONE_KEY, zone);
      return address(`now&tz=${encodeURIComponent(zone)}&lat=${city.lat}&lon=${city.lon}`);
    }

    return { address, firstVisit, findPlace, placeName, coordinates, loadGazetteer, zone: null, offsetOfLocal, localAt };
  })();
  // The clock a first visit and "Now" read (a test may set it).
  const clock = () => new Date();

  // Another sky for the view on the screen: the program starts again on it,
  // and the page says once what it took (`said`).
  const SAID_KEY = "kosmiran-said";
  function openSky(change, said) {
    if (said) storage.set(SAID_KEY, said);
    const pairs = new Map(currentView.split("&").filter(p => p).map(p => [p.split("=")[0], p]));
    change(pairs);
    const address = [...pairs.values()].join("&");
    if (sky.zone) storage.set(ZONE_KEY, sky.zone);
    if (shared) {
      // One load of the new address (a new hash alone would load it twice).
      history.replaceState(null, "", pageUrl(address));
      location.reload();
      return;
    }
    storage.set(VIEW_KEY, address);
    location.assign(pageUrl(""));
  }
  function setSky(pairs, place, zone) {
    const date = (pairs.get("date") || "").split("=")[1], time = (pairs.get("time") || "").split("=")[1];
    if (place) {
      pairs.set("lat", `lat=${Math.round(place.lat * 1e6) / 1e6}`);
      pairs.set("lon", `lon=${Math.round(place.lon * 1e6) / 1e6}`);
    }
    if (zone && date) {
      sky.zone = zone;
      pairs.set("utc-offset", `utc-offset=${Math.round(sky.offsetOfLocal(zone, date, time) * 1e6) / 1e6}`);
    }
  }
  $("now").addEventListener("click", () => {
    const zone = storage.get(ZONE_KEY) || sky.zone || Intl.DateTimeFormat().resolvedOptions().timeZone;
    const { date, time } = sky.localAt(zone, clock().getTime());
    openSky(pairs => {
      pairs.set("date", `date=${date}`);
      pairs.set("time", `time=${time}`);
      setSky(pairs, null, zone);
    }, `The sky of now: ${date} ${time} (${zone}).`);
  });
  $("sky").addEventListener("submit", async e => {
    e.preventDefault();
    const text = $("place").value.trim();
    if (!text) return;
    const place = await sky.findPlace(text) || sky.coordinates(text);
    if (!place) {
      const near = await sky.findPlace(text, true);
      message(`No place is called ${text.length > 60 ? text.slice(0, 60) + "..." : text}` +
              (near.length ? ` (near: ${near.join("; ")}).` : "."));
      return;
    }
    const zone = place.zone || Intl.DateTimeFormat().resolvedOptions().timeZone;
    openSky(pairs => setSky(pairs, place, zone),
            `The sky of ${place.name ? sky.placeName(place) : text} (${zone}).`);
  });
  // The place field's suggestions, once it is first used.
  $("place").addEventListener("focus", async () => {
    const list = $("places");
    if (list.childElementCount) return;
    const places = (await sky.loadGazetteer()) || [];
    for (const p of places.slice(0, 3000)) {
      const option = document.createElement("option");
      option.value = `${p.name}, ${p.country}`;
      option.label = sky.placeName(p);
      list.append(option);
    }
  }, { once: true });
  $("here").addEventListener("click", () => {
    if (!navigator.geolocation) {
      message("This browser does not tell the page where it is.");
      return;
    }
    navigator.geolocation.getCurrentPosition(
      position => openSky(pairs => setSky(pairs, { lat: position.coords.latitude, lon: position.coords.longitude },
                                          Intl.DateTimeFormat().resolvedOptions().timeZone),
                          `The sky here: ${position.coords.latitude.toFixed(4)}, ${position.coords.longitude.toFixed(4)}.`),
      () => message("The browser did not say where it is."));
  });

  // --- settings, the end, a fatal stop ----------------------------------------

  $("start-again").addEventListener("click", () => location.reload());

  // The shipped settings back: the stored file and view go, and the page
  // starts again without the address of a link.
  $("reset-settings").addEventListener("click", () => {
    storage.forget(VIEW_KEY);
    storage.forget(ZONE_KEY);
    const again = () => location.assign(pageUrl(""));
    try {
      Module.FS.unlink("/store/kosmini.dat");
    } catch (e) { /* none stored */ }
    try {
      Module.FS.syncfs(false, again);
    } catch (e) {
      again();
    }
  });

  // After the end, what needs the program; after a stop, all but Start again.
  function disableControls(all) {
    const selector = all ? "#controls button, #controls input" : "#commands button, #entry button, #entry input, #link-view, #almanac-view";
    for (const control of document.querySelectorAll(selector)) control.disabled = !control.closest("#ended");
  }

  function stopped(text) {
    if (progress.ended !== null) return;
    running = false;
    progress.ended = -1;
    disableControls(true);
    $("ended-text").textContent = "KOSMIRAN stopped: " + text;
    $("keep-view").hidden = true;
    $("ended").hidden = false;
    $("loading").hidden = true;
    fitScale();
  }

  function ended(status) {
    running = false;
    progress.ended = status;
    queue.length = 0;
    pendingKeys.length = 0;
    progress.pending = 0;
    const said = printedLines.join("\n").trim();
    if (/Program Aborted/.test(said)) {
      progress.ended = null;
      stopped(said);
      return;
    }
    disableControls(false);
    $("ended-text").textContent = shared
      ? "KOSMIRAN has ended. The shared view is not stored: \"Keep this view\" keeps it for the next visit."
      : "KOSMIRAN has ended." + (said ? "\n" + said : "");
    $("keep-view").hidden = !shared;
    $("ended").hidden = false;
    fitScale();
  }

  function opens(isShared) {
    shared = isShared;
    $("keep-view").hidden = !shared;
    const said = storage.get(SAID_KEY);
    if (said) {
      storage.forget(SAID_KEY);
      const line = $("first-visit");
      line.textContent = said;
      line.hidden = false;
      fitScale();
    }
  }

  // The service worker keeps the page's files for a visit offline.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("service_worker.js").catch(() => { /* served without it */ });
  }

  return {
    progress,
    present,
    message,
    offerCapture,
    showLink,
    showAlmanac,
    ended,
    stopped,
    opens,
    screenPoint,
    printed,
    textScreen,
    storage,
    sky,
    programState(findPrompt, pastTitle) {
      findPromptOpen = findPrompt;
      onTitle = !pastTitle;
    },
    loading(text) { if (text) $("loading").textContent = text; },
    takeEvent: () => queue.shift() || null,
    // Resolves when input comes, or after timeoutMs (never, when negative).
    waitForInput(timeoutMs, workMs) {
      if (pendingKeys.length && !queue.length) push({ kind: KEY, name: pendingKeys.shift() });
      progress.pending = pendingKeys.length;
      // After a stop the program waits for ever.
      if (!running) return new Promise(() => {});
      if (queue.length) return Promise.resolve();
      if (progress.settled !== progress.given) progress.lastWorkMs = workMs;
      progress.settled = progress.given;
      if (progress.firstWaitMs === null) {
        progress.firstWaitMs = performance.now();
        $("loading").hidden = true;
      }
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
      if (!running) return new Promise(() => {});
      if (queue.length) return Promise.resolve();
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
// the end screen has said all there is to say. Any other error stops the
// page, and says so.
for (const type of ["error", "unhandledrejection"]) {
  addEventListener(type, e => {
    const thrown = e.error || e.reason;
    if (thrown && thrown.name === "ExitStatus") {
      e.preventDefault();
      return;
    }
    KosmiranPage.stopped(String((thrown && thrown.message) || e.message || thrown || "an error of the page"));
  });
}

var Module = {
  print: text => console.log(text),
  printErr: text => console.error(text),
  // The loader's own words, but for how much of the data has come.
  setStatus: text => /^Downloading data/.test(text || "") && KosmiranPage.loading(text.replace(/^Downloading data\.\.\./, "Loading KOSMIRAN…")),
  onAbort: what => KosmiranPage.stopped(String(what)),
};
