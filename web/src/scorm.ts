// The course system's side of a unit: the SCORM 1.2 runtime a course's player offers the page, found
// where the runtime is put (a window above the page's, or the one that opened it), and the few calls
// the unit makes of it. Every call is guarded: a runtime that throws or refuses leaves the page
// working as it would without one.

// The calls of a SCORM 1.2 runtime, each answering a string ("true", "false", a value).
interface ScormApi {
  LMSInitialize(empty: string): string;
  LMSFinish(empty: string): string;
  LMSGetValue(name: string): string;
  LMSSetValue(name: string, value: string): string;
  LMSCommit(empty: string): string;
  LMSGetLastError(): string;
}

// The runtime of the window or of one above it, nearest first, then of the window that opened the
// page and those above that one. A window of another origin cannot be looked into and is passed over.
function findScormApi(start: Window): ScormApi | null {
  const look = (from: Window | null): ScormApi | null => {
    // A chain of frames deeper than this is no course player's.
    for (let window = from, depth = 0; window && depth < 500; ++depth) {
      try {
        const api = (window as unknown as { API?: ScormApi }).API;
        if (api && typeof api.LMSInitialize === "function") return api;
      } catch {
        // Another origin's window.
      }
      if (window.parent === window) break;
      window = window.parent;
    }
    return null;
  };
  const found = look(start);
  if (found) return found;
  try {
    return look(start.top?.opener ?? null) ?? look(start.opener ?? null);
  } catch {
    return null;
  }
}

// SCORM 1.2's time span, HHHH:MM:SS.SS, of `ms` milliseconds.
function scormTimespan(ms: number): string {
  const hundredths = Math.max(0, Math.round(ms / 10));
  const seconds = Math.floor(hundredths / 100);
  const two = (n: number) => String(n).padStart(2, "0");
  const hours = Math.min(9999, Math.floor(seconds / 3600));
  return `${String(hours).padStart(4, "0")}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}.${two(hundredths % 100)}`;
}

// SCORM 1.2's time of day, HH:MM:SS, of `when` on the student's clock.
function scormTime(when: Date): string {
  const two = (n: number) => String(n).padStart(2, "0");
  return `${two(when.getHours())}:${two(when.getMinutes())}:${two(when.getSeconds())}`;
}

// An initialized session with the runtime. After finish() nothing more is sent.
class ScormLink {
  private readonly api: ScormApi;
  private finished = false;

  private constructor(api: ScormApi) {
    this.api = api;
  }

  // The session with the runtime above `window`, or null when there is none or it refuses to start.
  static open(window: Window): ScormLink | null {
    const api = findScormApi(window);
    if (!api) return null;
    try {
      return String(api.LMSInitialize("")) === "true" ? new ScormLink(api) : null;
    } catch {
      return null;
    }
  }

  get(name: string): string {
    if (this.finished) return "";
    try {
      return String(this.api.LMSGetValue(name) ?? "");
    } catch {
      return "";
    }
  }

  set(name: string, value: string | number): boolean {
    if (this.finished) return false;
    try {
      return String(this.api.LMSSetValue(name, String(value))) === "true";
    } catch {
      return false;
    }
  }

  commit(): void {
    if (this.finished) return;
    try {
      this.api.LMSCommit("");
    } catch {
      // The runtime keeps what it was given; the next commit sends it again.
    }
  }

  // Ends the session, once.
  finish(): void {
    if (this.finished) return;
    this.finished = true;
    try {
      this.api.LMSFinish("");
    } catch {
      // Nothing more can be sent either way.
    }
  }
}
