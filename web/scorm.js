// The page in a course of a learning management system (SCORM 1.2). At load it looks for
// the course's API object in the windows around the page (its parents, then its opener's)
// and opens the session; the tutor then takes the student's name from it, and reports
// each problem (an interaction), the percent right (the score), the lesson status, and
// the score file as it stands (the suspend data, which the next launch continues from).
// Values are committed after each problem and each saved or loaded score file, and the
// session is committed and finished when the page closes. Without an API nothing here
// does anything. Loaded after page.js, before meridox.js.
"use strict";

const course = {
  api: null,
  connected: false,
  finished: false,
  startedAt: Date.now(),
  interactions: 0,   // the next interaction's number
  keptLimit: 4096,   // the suspend data's size in SCORM 1.2

  // The API object of the nearest window that has one: this one and its parents, then
  // the opener and its parents. Windows of another site cannot be looked into.
  findApi() {
    const within = (start) => {
      let win = start;
      for (let hops = 0; win && hops < 500; ++hops) {
        try {
          if (win.API) return win.API;
        } catch (error) {
          return null;
        }
        if (win.parent === win) return null;
        win = win.parent;
      }
      return null;
    };
    let api = within(window);
    if (!api) {
      try {
        if (window.opener) api = within(window.opener);
      } catch (error) {
        api = null;
      }
    }
    return api;
  },

  connect() {
    const api = this.findApi();
    if (!api || typeof api.LMSInitialize !== "function") return;
    if (String(api.LMSInitialize("")) !== "true") {
      console.error("MERIDOX: the course refused to start the session", this.lastError(api));
      return;
    }
    this.api = api;
    this.connected = true;
    this.interactions = Number(this.get("cmi.interactions._count")) || 0;
    const status = this.get("cmi.core.lesson_status");
    if (status === "" || status === "not attempted") this.set("cmi.core.lesson_status", "incomplete");
    // The next launch goes on from the suspend data.
    this.set("cmi.core.exit", "suspend");
  },

  lastError(api) {
    try {
      const code = api.LMSGetLastError();
      return code + " " + api.LMSGetErrorString(code);
    } catch (error) {
      return String(error);
    }
  },

  get(name) {
    return this.connected ? String(this.api.LMSGetValue(name)) : "";
  },
  set(name, value) {
    if (!this.connected || this.finished) return false;
    const done = String(this.api.LMSSetValue(name, String(value))) === "true";
    if (!done) console.error("MERIDOX: the course refused " + name, value, this.lastError(this.api));
    return done;
  },
  commit() {
    if (this.connected && !this.finished && String(this.api.LMSCommit("")) !== "true")
      console.error("MERIDOX: the course did not commit", this.lastError(this.api));
  },

  // What the tutor asks at its start: "name" (the student, "Last, First") or "kept" (the
  // score file kept in the suspend data).
  text(what) {
    if (what === "name") return this.get("cmi.core.student_name");
    if (what === "kept") return this.get("cmi.suspend_data");
    return "";
  },

  // The score, the status and the kept score file, as the tutor gives them.
  report(percent, completed, kept) {
    this.set("cmi.core.score.min", 0);
    this.set("cmi.core.score.max", 100);
    this.set("cmi.core.score.raw", percent);
    this.set("cmi.core.lesson_status", completed ? "completed" : "incomplete");
    if (kept.length <= this.keptLimit) {
      this.set("cmi.suspend_data", kept);
    } else {
      // Never the case for the tutor's own score files; the course keeps the last one that fit.
      console.error("MERIDOX: the score file is too large for the course to keep", kept.length);
      if (window.meridoxPage) window.meridoxPage.status("The course cannot keep these scores: save and download the score file.");
    }
  },

  // One problem as an interaction: its id "P" + the student's problem number (over every
  // session) + the area + "TYPE" + the type, like P3NUMBERTYPE2, and the area as its
  // objective.
  problemWorked(number, area, type, response, right, seconds, percent, completed, kept) {
    const n = this.interactions++;
    const prefix = "cmi.interactions." + n + ".";
    this.set(prefix + "id", "P" + number + area + "TYPE" + type);
    this.set(prefix + "objectives.0.id", area);
    this.set(prefix + "time", clockTime(new Date()));
    this.set(prefix + "type", /^[-+]?(\d+\.?\d*|\.\d+)$/.test(response.trim()) ? "numeric" : "fill-in");
    this.set(prefix + "student_response", response.slice(0, 255));
    this.set(prefix + "result", right ? "correct" : "wrong");
    this.set(prefix + "latency", timespan(seconds));
    this.report(percent, completed, kept);
    this.commit();
  },

  scoresKept(percent, completed, kept) {
    this.report(percent, completed, kept);
    this.commit();
  },

  // The page closes: the time spent, the last commit, the end of the session.
  finish() {
    if (!this.connected || this.finished) return;
    this.set("cmi.core.session_time", timespan((Date.now() - this.startedAt) / 1000));
    this.commit();
    this.finished = true;
    if (String(this.api.LMSFinish("")) !== "true") console.error("MERIDOX: the course did not finish", this.lastError(this.api));
  },
};

// "HH:MM:SS" of a local time.
function clockTime(date) {
  return [date.getHours(), date.getMinutes(), date.getSeconds()].map((v) => String(v).padStart(2, "0")).join(":");
}

// A time span in seconds as "HHHH:MM:SS.SS".
function timespan(seconds) {
  const hundredths = Math.max(0, Math.round(seconds * 100));
  const h = Math.floor(hundredths / 360000), m = Math.floor(hundredths / 6000) % 60, s = (hundredths % 6000) / 100;
  return String(Math.min(h, 9999)).padStart(4, "0") + ":" + String(m).padStart(2, "0") + ":" + s.toFixed(2).padStart(5, "0");
}

Module.meridoxCourse = course;
course.connect();
window.addEventListener("pagehide", () => course.finish());
window.addEventListener("beforeunload", () => course.finish());
