// A unit in a course: the page given a list of exercises (unit.js sets window.KORVANE_UNIT) runs
// each in Practice, one after the other, and tells the course system's runtime, when there is one,
// how the student did: the score and the status, each move with the method's own, and each
// misconception the moves followed. What the student did is kept in the runtime as the exercises'
// indices and the moves alone; on the next visit they are played again, and the practice session
// judges them as it did, so the walk goes on where it stopped.

interface UnitExercise {
  task: number;
  seed: number | string;
  vertices?: number;
  first_part?: number;
  second_part?: number;
  density?: number;
  weights?: [number, number];
  properties?: string[];
}

interface UnitDocument {
  schema: string;
  title?: string;
  mastery_score?: number | null;
  lang?: Language | null;
  exercises: UnitExercise[];
}

interface Window {
  KORVANE_UNIT?: UnitDocument;
}

// The unit unit.js set, or null for the ordinary page (a document of another schema included).
function pageUnit(): UnitDocument | null {
  const unit = window.KORVANE_UNIT;
  if (!unit || unit.schema !== "korvane-unit-1" || !Array.isArray(unit.exercises) || unit.exercises.length === 0)
    return null;
  return unit;
}

// The language a unit asks for, if any.
function unitLanguage(): Language | null {
  const code = pageUnit()?.lang;
  return code === "en" || code === "ru" ? code : null;
}

// What the runtime keeps of a unit: "1" then, for each exercise walked or begun, "|index:" and its
// moves separated by commas. A move is kept short, as long as it is played again in the same words:
// a decision as the move buttons word it ("4 take", "4 leave" in Task 2, "3 joint", "3 not" in
// Task 4) as "4+" and "4_", an edge "2-5" as it is, a path "2, 5, 1, 6" as "2-5-1-6" (the numbers
// alone are the move), "none" as "n"; Show, Undo and Restart as "s", "u", "r"; anything else
// quoted ("'" and the text, with % , and | escaped).
const suspendVersion = "1";
const decisionWords: Record<number, [string, string]> = { 2: ["take", "leave"], 4: ["joint", "not"] };

function packMove(task: number, move: string): string {
  const text = move.trim();
  const decision = /^(\d+) (\w+)$/.exec(text);
  const words = decisionWords[task];
  if (decision && words && words.includes(decision[2])) return decision[1] + (decision[2] === words[0] ? "+" : "_");
  if (/^\d+-\d+$/.test(text) || (task === 3 && /^\d+(, \d+)+$/.test(text))) return text.split(/, |-/).join("-");
  if (/^none$/i.test(text)) return "n";
  return "'" + text.replace(/[%,|]/g, (c) => "%" + c.charCodeAt(0).toString(16).toUpperCase());
}

// A kept move as the practice takes it again: a typed move, or Show, Undo or Restart.
function unpackMove(task: number, packed: string): PracticeAction | null {
  if (packed === "s") return "show";
  if (packed === "u") return "undo";
  if (packed === "r") return "restart";
  if (packed === "n") return { type: "none" };
  const decision = /^(\d+)([+_])$/.exec(packed);
  const words = decisionWords[task];
  if (decision && words) return { type: `${decision[1]} ${words[decision[2] === "+" ? 0 : 1]}` };
  if (/^\d+-\d+$/.test(packed)) return { type: packed };
  if (/^\d+(-\d+)+$/.test(packed)) return { type: packed.split("-").join(", ") };
  if (packed.startsWith("'")) {
    try {
      return { type: decodeURIComponent(packed.slice(1)) };
    } catch {
      return null;
    }
  }
  return null;
}

interface KeptWalk {
  index: number;
  moves: string[];
}

function packSuspend(walks: KeptWalk[]): string {
  return [suspendVersion, ...walks.map((walk) => `${walk.index}:${walk.moves.join(",")}`)].join("|");
}

// The walks kept, in order; none for a text of another version or form.
function unpackSuspend(text: string, exercises: number): KeptWalk[] {
  const parts = text.split("|");
  if (parts[0] !== suspendVersion) return [];
  const walks: KeptWalk[] = [];
  for (const part of parts.slice(1)) {
    const colon = part.indexOf(":");
    const index = Number(part.slice(0, colon));
    if (colon < 1 || !Number.isInteger(index) || index < 0 || index >= exercises) return [];
    walks.push({ index, moves: colon + 1 < part.length ? part.slice(colon + 1).split(",") : [] });
  }
  return walks;
}

// One exercise's walk as the unit scores it.
interface WalkResult {
  rightFirstTime: number;
  asked: number;
}

class UnitRun implements PracticeObserver {
  private readonly page: Page;
  private readonly unit: UnitDocument;
  private readonly link: ScormLink | null;
  private current = -1;
  private readonly walks: KeptWalk[] = [];
  private readonly results = new Map<number, WalkResult>();
  // While kept moves are played again nothing is reported.
  private replaying = false;
  private interactions = 0;
  private readonly objectives = new Map<string, number>();
  private lastMove = performance.now();
  private readonly began = performance.now();
  private reported = false;

  constructor(page: Page, unit: UnitDocument) {
    this.page = page;
    this.unit = unit;
    this.link = ScormLink.open(window);
    document.body.classList.add("unit");
    byId("unit-bar").hidden = false;
    byId("next-exercise").addEventListener("click", () => this.next());
    page.practice.observer = this;
    if (this.link) {
      // Kept across a reload, and sent before the page goes: a course's frame may never see unload.
      window.addEventListener("pagehide", () => this.leave());
      document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") this.save();
      });
    }
    this.resume();
  }

  // The unit's caption: its title and where the student is, worded in the language in use.
  showCaption(): void {
    byId("unit-title").textContent = this.unit.title ?? "";
    byId("unit-position").textContent =
      this.current >= 0 ? this.page.tr("Exercise %1 of %2", String(this.current + 1), String(this.unit.exercises.length)) : "";
    const score = this.score();
    byId("unit-score").textContent = score === null ? "" : this.page.tr("Score: %1 of 100", String(score));
    const walked = this.walkFinished();
    const last = this.current + 1 >= this.unit.exercises.length;
    const next = byId<HTMLButtonElement>("next-exercise");
    next.disabled = !walked || last;
    next.hidden = last;
  }

  private resume(): void {
    const kept = this.link ? unpackSuspend(this.link.get("cmi.suspend_data"), this.unit.exercises.length) : [];
    if (this.link) {
      this.interactions = Number(this.link.get("cmi.interactions._count")) || 0;
      const objectives = Number(this.link.get("cmi.objectives._count")) || 0;
      for (let n = 0; n < objectives; ++n) this.objectives.set(this.link.get(`cmi.objectives.${n}.id`), n);
      if (this.link.get("cmi.core.lesson_status") === "not attempted") this.link.set("cmi.core.lesson_status", "incomplete");
    }
    this.replaying = true;
    for (const walk of kept) {
      if (!this.open(walk.index)) break;
      for (const packed of walk.moves) {
        const action = unpackMove(this.unit.exercises[walk.index].task, packed);
        if (action) this.page.practice.act(action);
      }
      this.walks[this.walks.length - 1].moves = walk.moves.slice();
      this.noteFinished(false);
    }
    this.replaying = false;
    if (this.current < 0) this.open(0);
    else if (this.walkFinished() && this.current + 1 < this.unit.exercises.length) this.open(this.current + 1);
    this.lastMove = performance.now();
    this.showCaption();
  }

  // Starts exercise `index` in Practice; false when its graph cannot be drawn.
  private open(index: number): boolean {
    const exercise = this.unit.exercises[index];
    const [minWeight, maxWeight] = exercise.weights ?? [1, 9];
    const made = this.page.core.generateExercise(
      exercise.task,
      exercise.vertices ?? 8,
      exercise.first_part ?? 4,
      exercise.second_part ?? 4,
      exercise.density ?? 0.4,
      minWeight,
      maxWeight,
      String(exercise.seed),
      exercise.properties ?? []
    );
    if (!made.ok || made.text === undefined || !this.page.startExercise(exercise.task, made.text)) {
      const reason = made.message;
      this.page.say(() => this.page.tr("Exercise %1 cannot be drawn: %2", String(index + 1), reason), true);
      return false;
    }
    this.current = index;
    this.walks.push({ index, moves: [] });
    this.page.practice.start();
    this.lastMove = performance.now();
    this.showCaption();
    return true;
  }

  private next(): void {
    if (this.walkFinished() && this.current + 1 < this.unit.exercises.length) this.open(this.current + 1);
  }

  private walkFinished(): boolean {
    return !!this.page.project.practiceState()?.finished;
  }

  moved(move: string, correct: boolean, answer: string): void {
    this.keep(packMove(this.unit.exercises[this.current].task, move));
    if (this.replaying || !this.link) return;
    const now = performance.now();
    const n = this.interactions++;
    const at = `cmi.interactions.${n}.`;
    const exercise = this.current + 1;
    this.link.set(at + "id", `exercise${exercise}-move${this.walks[this.walks.length - 1].moves.length}`);
    this.link.set(at + "type", "performance");
    this.link.set(at + "student_response", move);
    if (answer) this.link.set(at + "correct_responses.0.pattern", answer);
    this.link.set(at + "result", correct ? "correct" : "wrong");
    this.link.set(at + "latency", scormTimespan(now - this.lastMove));
    this.link.set(at + "time", scormTime(new Date()));
    this.lastMove = now;
  }

  acted(action: "show" | "undo" | "restart"): void {
    this.keep(action === "show" ? "s" : action === "undo" ? "u" : "r");
  }

  private keep(packed: string): void {
    if (this.walks.length > 0 && !this.replaying) this.walks[this.walks.length - 1].moves.push(packed);
  }

  // After each action: a walk just finished is scored, reported and committed.
  shown(): void {
    if (this.replaying || this.current < 0) return;
    this.noteFinished(true);
    this.showCaption();
  }

  private noteFinished(report: boolean): void {
    const state = this.page.project.practiceState();
    if (!state?.finished || this.results.has(this.current)) return;
    this.results.set(this.current, { rightFirstTime: state.rightFirstTime, asked: state.asked });
    const pattern = this.page.project.practicePattern();
    if (pattern && this.link && !this.objectives.has(pattern.code)) {
      const n = this.objectives.size;
      this.objectives.set(pattern.code, n);
      this.link.set(`cmi.objectives.${n}.id`, pattern.code);
      this.link.set(`cmi.objectives.${n}.status`, "failed");
    }
    if (report) this.save();
  }

  // The unit's score so far, 0 to 100: the steps right at the first try of every walk finished.
  private score(): number | null {
    let right = 0;
    let asked = 0;
    for (const result of this.results.values()) {
      right += result.rightFirstTime;
      asked += result.asked;
    }
    if (this.results.size === 0) return null;
    return asked === 0 ? 100 : Math.round((100 * right) / asked);
  }

  private masteryScore(): number {
    const given = Number.parseFloat(this.link?.get("cmi.student_data.mastery_score") ?? "");
    if (Number.isFinite(given)) return given;
    return typeof this.unit.mastery_score === "number" ? this.unit.mastery_score : 80;
  }

  private complete(): boolean {
    return this.results.size === this.unit.exercises.length;
  }

  // The score, then the status it decides, and what is kept for the next visit; then committed.
  private save(): void {
    if (!this.link) return;
    const score = this.score();
    if (score !== null) {
      if (!this.reported) {
        this.link.set("cmi.core.score.min", 0);
        this.link.set("cmi.core.score.max", 100);
        this.reported = true;
      }
      this.link.set("cmi.core.score.raw", score);
    }
    this.link.set("cmi.core.lesson_status", this.complete() ? (score! >= this.masteryScore() ? "passed" : "failed") : "incomplete");
    this.link.set("cmi.suspend_data", packSuspend(this.walks));
    this.link.commit();
  }

  private leave(): void {
    if (!this.link) return;
    this.link.set("cmi.core.session_time", scormTimespan(performance.now() - this.began));
    this.link.set("cmi.core.exit", this.complete() ? "" : "suspend");
    this.save();
    this.link.finish();
  }
}
