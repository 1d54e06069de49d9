// The page around the WebAssembly programs: draws the screen rows they send, queues the
// keys of the page for them, stores their folder in the browser (IndexedDB), opens the
// print dialog on their print jobs, and offers the folder's files for download and
// upload. Loaded before meridox.js, which reads the Module settings made here.
"use strict";

const FOLDER = "/MERIDOX";
const ROWS = 25;
const EMPTY = 0x7fffffff;  // the key queue's "nothing waiting"

// PC scan codes of the extended keys; the programs get character 0 and the code.
const SCAN_CODES = {
  ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77,
  Home: 71, End: 79, PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
};
// Keys that are one control character.
const CONTROL_KEYS = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };

// The number queued for a key event (see keyTextOfPageKey in browser_terminal.hpp), or
// null when the key is the browser's own (shortcuts with Ctrl, Alt or Meta, F11, F12).
function keyNumberOf(event) {
  if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return null;
  const key = event.key;
  if (key === "Tab" && event.shiftKey) return -15;
  if (key in SCAN_CODES) return -SCAN_CODES[key];
  if (key in CONTROL_KEYS) return CONTROL_KEYS[key];
  if ([...key].length === 1) return key.codePointAt(0);
  return null;
}

const page = {
  rows: [],
  cursor: null,
  keys: [],
  keyWaiter: null,
  frames: 0,
  firstFrameAt: null,
  lastKeyAt: null,
  lastKeyFrameAt: null,
  storing: Promise.resolve(true),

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
  },

  // One row: its 80 characters and its runs of (length, foreground, background).
  drawRow(row, text, runs) {
    const chars = [...text];
    const element = this.rows[row - 1];
    const spans = document.createDocumentFragment();
    let at = 0;
    for (let i = 0; i < runs.length; i += 3) {
      const length = runs[i], fg = runs[i + 1], bg = runs[i + 2];
      const span = document.createElement("span");
      span.className = "f" + (fg & 15) + " b" + (bg & 7) + (fg & 16 ? " blink" : "");
      span.textContent = chars.slice(at, at + length).join("");
      spans.appendChild(span);
      at += length;
    }
    element.replaceChildren(spans);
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

  // Stores the folder in IndexedDB, one store at a time; resolves to whether it worked.
  storeFolder() {
    this.storing = this.storing.then(() => new Promise((resolve) => {
      FS.syncfs(false, (error) => {
        if (error) console.error("MERIDOX: storing the folder failed", error);
        resolve(!error);
      });
    }));
    return this.storing;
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

  showDownloads() {
    const list = document.getElementById("file-list");
    if (!list.hidden) {
      list.hidden = true;
      return;
    }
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

  // An uploaded score file goes in whole beside its target and is renamed into place, so
  // an old file of that name is replaced only by a complete new one.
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
    if (FS.analyzePath(target).exists && !window.confirm("Replace " + name + " in the folder?")) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const temporary = FOLDER + "/.upload-" + name;
    try {
      FS.writeFile(temporary, bytes);
      FS.rename(temporary, target);
    } catch (error) {
      try { FS.unlink(temporary); } catch (ignored) { /* not written */ }
      this.status(name + " could not be written.");
      return;
    }
    this.status((await this.storeFolder()) ? "Uploaded " + name + "." : name + " could not be stored.");
  },
};

var Module = {
  meridoxPage: page,
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  onAbort: () => page.status("MERIDOX stopped. Reload the page to start again."),
};

page.build();
window.meridoxPage = page;

document.addEventListener("keydown", (event) => {
  if (event.target.closest && event.target.closest("#files")) return;  // the toolbar's own keys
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
