// The page around the WebAssembly programs: draws the screen rows they send, queues the
// keys of the page for them, stores their folder in the browser (IndexedDB), opens the
// print dialog on their print jobs, and offers the folder's files for download and
// upload. Loaded after key_numbers.js, before meridox.js, which reads the Module settings
// made here.
"use strict";

const FOLDER = "/MERIDOX";
const ROWS = 25;
const EMPTY = 0x7fffffff;  // the key queue's "nothing waiting"

// The number queued for a key event (see keyTextOfPageKey in browser_terminal.hpp), or
// null when the key is the browser's own (shortcuts with Ctrl, Alt or Meta, F11, F12).
function keyNumberOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return null;
  const key = event.key;
  // PAGE_KEY_NUMBERS (key_numbers.js, made by the build from the core's key codes).
  if (event.shiftKey && ("Shift+" + key) in PAGE_KEY_NUMBERS) return PAGE_KEY_NUMBERS["Shift+" + key];
  if (key in PAGE_KEY_NUMBERS) return PAGE_KEY_NUMBERS[key];
  if ([...key].length === 1) return key.codePointAt(0);
  return null;
}

// The folder in the browser's storage (IndexedDB): one record per file, keyed by its path,
// as {timestamp, mode, contents} (the toolchain's IDBFS layout, so folders stored by
// earlier builds of the page still load). Each save stores only its own file in one
// transaction, so tabs and windows of the same site never overwrite each other's files;
// before a listing, a load or a save the page reads what the other tabs stored.
const DATABASE = FOLDER, DATABASE_VERSION = 21, RECORDS = "FILE_DATA";
const FILE_MODE = 0o100644;

const storage = {
  db: null,           // the open database, if any
  refused: false,
  onRefused: null,    // told once when storage turns out to be refused

  // Opens the database and loads the folder; false (and the page told) when the browser
  // refuses storage.
  async open() {
    try {
      await this.connect();
      await this.refresh();
      return true;
    } catch (error) {
      console.error("MERIDOX: the browser refuses storage", error);
      this.refuse();
      return false;
    }
  },

  connect() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(DATABASE, DATABASE_VERSION);
      request.onupgradeneeded = () => {
        const db = request.result;
        const records = db.objectStoreNames.contains(RECORDS)
          ? request.transaction.objectStore(RECORDS) : db.createObjectStore(RECORDS);
        if (!records.indexNames.contains("timestamp")) records.createIndex("timestamp", "timestamp", { unique: false });
      };
      request.onsuccess = () => {
        const db = request.result;
        // Another page that upgrades or deletes the database closes this connection; the
        // next use opens it again.
        db.onversionchange = () => {
          db.close();
          if (this.db === db) this.db = null;
        };
        this.db = db;
        resolve(db);
      };
      request.onerror = () => reject(request.error);
      // An open that another page blocks never holds the programs for good.
      setTimeout(() => reject(new Error("the browser's storage did not open")), 10000);
    });
  },

  refuse() {
    this.db = null;
    if (this.refused) return;
    this.refused = true;
    if (this.onRefused) this.onRefused();
  },

  path(name) {
    return name.startsWith("/") ? name : FS.cwd().replace(/\/$/, "") + "/" + name;
  },

  // One transaction on the records; resolves to the last request's result.
  async transact(mode, work) {
    if (!this.db) await this.connect();
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction(RECORDS, mode, { durability: "strict" });
      let result;
      work(transaction.objectStore(RECORDS), (value) => { result = value; });
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = transaction.onerror = () => reject(transaction.error || new Error("storage failed"));
    });
  },

  // Brings the folder up to date with what is stored: files stored by other tabs appear,
  // files they replaced take their new content. Nothing stored is removed from the folder.
  async refresh() {
    if (this.refused) return;
    const records = await this.transact("readonly", (store, done) => {
      const found = [];
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return done(found);
        found.push([cursor.key, cursor.value]);
        cursor.continue();
      };
    });
    for (const [path, record] of records) this.place(path, record);
  },

  // A stored file into the folder, when it is one of the folder's own and differs.
  place(path, record) {
    const name = path.slice(FOLDER.length + 1);
    if (!path.startsWith(FOLDER + "/") || !name || name.includes("/") || name.startsWith(".")) return;
    if (!record || !record.contents || !FS.isFile(record.mode)) return;
    const contents = record.contents instanceof Uint8Array ? record.contents : new Uint8Array(record.contents);
    try {
      if (FS.analyzePath(path).exists) {
        const local = FS.readFile(path);
        if (local.length === contents.length && local.every((b, i) => b === contents[i])) return;
      }
      const temporary = FOLDER + "/.stored-" + name;
      FS.writeFile(temporary, contents);
      FS.rename(temporary, path);
    } catch (error) {
      console.error("MERIDOX: a stored file could not be placed in the folder", path, error);
    }
  },

  // Stores one file in one transaction: "stored"; "present" when onlyIfAbsent and the
  // storage already holds that name (its file is then put in the folder); "session" when
  // the browser refuses storage (the file lives until the page closes). A failure rejects
  // with the browser's error (name "QuotaExceededError" when the storage is full).
  async store(name, bytes, onlyIfAbsent) {
    if (this.refused) return "session";
    const path = this.path(name);
    const record = { timestamp: new Date(), mode: FILE_MODE, contents: bytes };
    let present = null;
    await this.transact("readwrite", (store) => {
      if (!onlyIfAbsent) {
        store.put(record, path);
        return;
      }
      store.get(path).onsuccess = (event) => {
        present = event.target.result || null;
        if (!present) store.put(record, path);
      };
    });
    if (present) {
      this.place(path, present);
      return "present";
    }
    return "stored";
  },
};

// Why a save failed, for the page's status line.
function storageFailure(error) {
  return error && error.name === "QuotaExceededError" ? "full" : "failed";
}

// Where a run of a row holds a menu's chosen entry: [start, end) of its characters, or
// null. The entry is drawn in reverse video (a lit background) as "   LABEL   " over the
// unlit entries, so it is the part of a lit run, up to the first box line, that meets an
// unlit run on its side and holds words. (A lit box with words, such as the title box, is
// closed by box lines on both sides; a lit band or report runs from edge to edge.)
const BOX_LINE = /[\u2500-\u259f]/;
function chosenPart(chars, background, backgroundBefore, backgroundAfter) {
  const lit = background & 7;
  if (lit === 0) return null;
  const words = (from, to) => /[A-Za-z]/.test(chars.slice(from, to).join(""));
  if (backgroundBefore !== null && (backgroundBefore & 7) !== lit) {
    let end = chars.findIndex((ch) => BOX_LINE.test(ch));
    if (end < 0) end = chars.length;
    if (words(0, end)) return [0, end];
  }
  if (backgroundAfter !== null && (backgroundAfter & 7) !== lit) {
    let start = chars.length;
    while (start > 0 && !BOX_LINE.test(chars[start - 1])) --start;
    if (words(start, chars.length)) return [start, chars.length];
  }
  return null;
}

// Screen text as words for a screen reader: box lines, blocks and decorations out, blanks
// run together.
function spokenText(text) {
  return text.replace(/[\u2500-\u25ff\u2600-\u26ff\u2022]/g, " ").replace(/\s+/g, " ").trim();
}

// A row's text in pieces for reading: split at box lines, each piece with the column of
// the box line before it (0 outside any box), so boxes side by side are read one by one.
function rowPieces(row, text) {
  const pieces = [];
  let box = 0, piece = "";
  [...text].forEach((ch, i) => {
    if (!BOX_LINE.test(ch)) {
      piece += ch;
      return;
    }
    pieces.push({ row, box, text: spokenText(piece) });
    box = i + 1;
    piece = "";
  });
  pieces.push({ row, box, text: spokenText(piece) });
  return pieces;
}

// Pieces in reading order: each box (or the text outside boxes) whole, from top to bottom,
// boxes that start on the same row from left to right. Empty pieces count for where a box
// starts; the text outside boxes starts where its first words are.
function readingOrder(pieces) {
  const firstRow = new Map();
  for (const p of pieces) {
    if (p.box === 0 && !p.text) continue;
    if (!firstRow.has(p.box) || p.row < firstRow.get(p.box)) firstRow.set(p.box, p.row);
  }
  return pieces.filter((p) => p.text)
    .sort((a, b) => firstRow.get(a.box) - firstRow.get(b.box) || a.box - b.box || a.row - b.row)
    .map((p) => p.text).join(" ");
}

// Tells a screen reader, through a polite live region, what each frame changed: a new
// screen (many rows changed) whole, in reading order; otherwise the rows whose text changed
// (a verdict, a hint, the next prompt), of a row that only grew just what was added (typing
// at a prompt); and the menu entry now chosen.
const NEW_SCREEN_ROWS = 6;
class Announcer {
  constructor(region) {
    this.region = region;
    this.texts = [];          // each row's text now
    this.changed = new Map(); // row -> its text before this frame
    this.chosen = "";
  }

  rowDrawn(row, text) {
    if (!this.changed.has(row)) this.changed.set(row, this.texts[row] || "");
    this.texts[row] = text;
  }

  frameShown(rows) {
    const changed = [...this.changed].filter(([row, before]) => spokenText(before) !== spokenText(this.texts[row]));
    this.changed.clear();
    let pieces = [];
    if (changed.length >= NEW_SCREEN_ROWS) {
      this.texts.forEach((text, row) => pieces.push(...rowPieces(row, text || "")));
    } else {
      for (const [row, before] of changed) {
        const now = this.texts[row];
        const kept = before.trimEnd();
        if (kept.trim() && now.startsWith(kept)) pieces.push({ row, box: 0, text: spokenText(now.slice(kept.length)) });
        else pieces.push(...rowPieces(row, now));
      }
    }
    const parts = [readingOrder(pieces)];
    const mark = rows.map((row) => row.querySelector("mark")).find((m) => m);
    const chosen = mark ? spokenText(mark.textContent) : "";
    if (chosen && (chosen !== this.chosen || parts[0])) parts.push("Chosen: " + chosen + ".");
    this.chosen = chosen;
    const text = parts.filter((part) => part).join(" ");
    if (text) this.say(text);
  }

  // Each message is a new paragraph of the region, so the same words said twice are heard
  // twice; the older ones go.
  say(text) {
    const line = document.createElement("p");
    line.textContent = text;
    this.region.appendChild(line);
    while (this.region.childElementCount > 3) this.region.firstElementChild.remove();
  }
}

const page = {
  rows: [],
  cursor: null,
  announcer: null,
  keys: [],
  keyWaiter: null,
  frames: 0,
  firstFrameAt: null,
  lastKeyAt: null,
  lastKeyFrameAt: null,
  storage,

  build() {
    const screen = document.getElementById("screen");
    for (let r = 0; r < ROWS; ++r) {
      const row = document.createElement("div");
      row.className = "row";
      row.textContent = " ".repeat(80);
      screen.appendChild(row);
      this.rows.push(row);
    }
    this.cursor = document.createElement("div");
    this.cursor.id = "cursor";
    this.cursor.setAttribute("aria-hidden", "true");
    screen.appendChild(this.cursor);
    this.announcer = new Announcer(document.getElementById("announcer"));
  },

  // One row: its 80 characters and its runs of (length, foreground, background). A menu's
  // chosen entry (see chosenPart) is a <mark>, so assistive technology tells it apart
  // without its colours.
  drawRow(row, text, runs) {
    const chars = [...text];
    const element = this.rows[row - 1];
    const spans = document.createDocumentFragment();
    const add = (tag, className, from, to) => {
      if (from >= to) return;
      const span = document.createElement(tag);
      span.className = className;
      span.textContent = chars.slice(from, to).join("");
      spans.appendChild(span);
    };
    let at = 0;
    for (let i = 0; i < runs.length; i += 3) {
      const length = runs[i], fg = runs[i + 1], bg = runs[i + 2];
      const className = "f" + (fg & 15) + " b" + (bg & 7) + (fg & 16 ? " blink" : "");
      const chosen = chosenPart(chars.slice(at, at + length), bg, i > 0 ? runs[i - 1] : null,
                                i + 3 < runs.length ? runs[i + 5] : null);
      if (chosen) {
        add("span", className, at, at + chosen[0]);
        add("mark", className, at + chosen[0], at + chosen[1]);
        add("span", className, at + chosen[1], at + length);
      } else {
        add("span", className, at, at + length);
      }
      at += length;
    }
    element.replaceChildren(spans);
    this.announcer.rowDrawn(row, text);
  },

  // The end of a frame: the border colour and the cursor at the input position.
  showFrame(border, cursorRow, cursorColumn) {
    document.body.className = "b" + (border & 15);
    this.cursor.style.left = "calc(" + (cursorColumn - 1) + " * var(--cell-width))";
    this.cursor.style.top = "calc(" + cursorRow + " * var(--line) * 1em - 0.2em)";
    this.frames += 1;
    const now = performance.now();
    if (this.firstFrameAt === null) {
      this.firstFrameAt = now;
      document.getElementById("screen").setAttribute("aria-busy", "false");
    }
    if (this.lastKeyAt !== null && this.lastKeyFrameAt === null) this.lastKeyFrameAt = now;
    this.announcer.frameShown(this.rows);
  },

  pushKey(number) {
    this.keys.push(number);
    this.lastKeyAt = performance.now();
    this.lastKeyFrameAt = null;
    if (this.keyWaiter) {
      const wake = this.keyWaiter;
      this.keyWaiter = null;
      wake();
    }
  },
  takeKey() {
    return this.keys.length ? this.keys.shift() : EMPTY;
  },
  // Resolves when a key is waiting: the program awaits it instead of polling.
  keyArrived() {
    if (this.keys.length) return Promise.resolve();
    return new Promise((resolve) => { this.keyWaiter = resolve; });
  },

  // A print job: one sheet per form feed, in 80 monospace columns, then the print dialog.
  print(text) {
    const sheets = text.replace(/\r\n?/g, "\n").split("\f");
    if (sheets.length > 1 && sheets[sheets.length - 1].trim() === "") sheets.pop();
    const holder = document.getElementById("print-pages");
    holder.replaceChildren(...sheets.map((sheet) => {
      const pre = document.createElement("pre");
      pre.className = "print-page";
      pre.textContent = sheet;
      return pre;
    }));
    window.print();
  },

  // A save the browser could not store: the program reports its error number on the
  // screen, and the status line says what happened in words.
  storageFailed(path, full) {
    const name = path.replace(/^.*\//, "");
    this.status(full
      ? "The browser's storage for this site is full, so " + name + " was not saved. Your results are still here: free some of the browser's storage, then save again."
      : "The browser could not store " + name + ", so it was not saved. Your results are still here.");
  },

  // The browser refuses storage: the notice above the screen says that nothing is kept.
  showStorageRefused() {
    document.getElementById("storage-notice").hidden = false;
  },

  // The screen takes the window's height less the toolbar's and the notice's, whatever
  // lines they wrap to (a narrow window, a large zoom).
  fitScreen() {
    const style = document.documentElement.style;
    const heights = () => {
      style.setProperty("--toolbar", document.getElementById("files").offsetHeight + "px");
      style.setProperty("--notice", document.querySelector("header").offsetHeight + "px");
    };
    new ResizeObserver(heights).observe(document.getElementById("files"));
    new ResizeObserver(heights).observe(document.querySelector("header"));
    heights();
  },

  status(text) {
    document.getElementById("status").textContent = text;
  },

  // The folder's files, as the programs list them (hidden temporary files left out).
  files() {
    return FS.readdir(FOLDER)
      .filter((name) => name !== "." && name !== ".." && !name.startsWith("."))
      .filter((name) => FS.isFile(FS.stat(FOLDER + "/" + name).mode))
      .sort();
  },

  // The file list under the Download button, with what other tabs stored.
  async showDownloads() {
    const list = document.getElementById("file-list");
    if (!list.hidden) {
      list.hidden = true;
      return;
    }
    await this.refreshFolder();
    const names = this.files();
    list.replaceChildren(...names.map((name) => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = name;
      button.addEventListener("click", () => this.download(name));
      return button;
    }));
    if (!names.length) this.status("The folder holds no files yet.");
    list.hidden = names.length === 0;
  },

  // The folder brought up to date from storage; a storage that fails here leaves the
  // folder as this tab knows it.
  async refreshFolder() {
    try {
      await this.storage.refresh();
    } catch (error) {
      console.error("MERIDOX: reading the stored folder failed", error);
    }
  },

  download(name) {
    const bytes = FS.readFile(FOLDER + "/" + name);
    const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    this.status("Downloaded " + name + ".");
  },

  // An uploaded score file is stored first, then goes into the folder whole beside its
  // target and is renamed into place, so an old file of that name is replaced only by a
  // complete new one, and only with the student's consent.
  async upload(file) {
    const name = file.name.replace(/^.*[\\/]/, "");
    if (!/^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,59}\.zor$/i.test(name)) {
      this.status("Only score files (.ZOR) with a plain name can be uploaded.");
      return;
    }
    if (file.size > 1 << 20) {
      this.status(name + " is too large for a score file.");
      return;
    }
    const target = FOLDER + "/" + name;
    const replace = () => window.confirm("Replace " + name + " in the folder?");
    await this.refreshFolder();
    if (FS.analyzePath(target).exists && !replace()) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    let outcome;
    try {
      outcome = await this.storage.store(target, bytes, !FS.analyzePath(target).exists);
      // Another tab stored a file of that name meanwhile.
      if (outcome === "present") {
        if (!replace()) return;
        outcome = await this.storage.store(target, bytes, false);
      }
    } catch (error) {
      this.status(storageFailure(error) === "full"
        ? name + " was not uploaded: the browser's storage for this site is full."
        : name + " was not uploaded: the browser could not store it.");
      return;
    }
    const temporary = FOLDER + "/.upload-" + name;
    try {
      FS.writeFile(temporary, bytes);
      FS.rename(temporary, target);
    } catch (error) {
      try { FS.unlink(temporary); } catch (ignored) { /* not written */ }
      this.status(name + " could not be written.");
      return;
    }
    this.status(outcome === "session" ? "Uploaded " + name + ", kept only until the page closes." : "Uploaded " + name + ".");
  },
};

var Module = {
  meridoxPage: page,
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: () => page.status("MERIDOX stopped. Reload the page to start again."),
};

page.build();
page.fitScreen();
focusScreen();
storage.onRefused = () => page.showStorageRefused();
window.meridoxPage = page;

// Ctrl+M moves from the screen to the buttons below it and back (Esc also comes back from
// the buttons); every other key on the screen, Tab included, goes to the programs.
function isToolbarKey(event) {
  return event.ctrlKey && !event.altKey && !event.metaKey && (event.key === "m" || event.key === "M");
}
function focusScreen() {
  document.getElementById("screen").focus();
}
function focusToolbar() {
  document.getElementById("download").focus();
}

document.addEventListener("keydown", (event) => {
  const inToolbar = event.target.closest && event.target.closest("#files");
  if (isToolbarKey(event)) {
    event.preventDefault();
    if (inToolbar) focusScreen();
    else focusToolbar();
    return;
  }
  if (inToolbar) {  // the toolbar's own keys
    if (event.key === "Escape") {
      event.preventDefault();
      focusScreen();
    }
    return;
  }
  const number = keyNumberOf(event);
  if (number === null) return;
  event.preventDefault();
  page.pushKey(number);
});
// Pasted text goes in as typed characters, up to its first line end.
document.addEventListener("paste", (event) => {
  const text = (event.clipboardData || window.clipboardData).getData("text/plain");
  event.preventDefault();
  for (const ch of text.split(/\r|\n/)[0]) page.pushKey(ch.codePointAt(0));
});
// Closing the page is the terminal's hang-up: the tutor saves results not yet saved to a new
// score file (stored as far as the browser lets a closing page finish).
window.addEventListener("pagehide", (event) => {
  if (!event.persisted) page.pushKey(-255);
});
document.getElementById("download").addEventListener("click", () => page.showDownloads());
document.getElementById("upload").addEventListener("click", () => document.getElementById("upload-input").click());
document.getElementById("upload-input").addEventListener("change", (event) => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) page.upload(file);
});
