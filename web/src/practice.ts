// The Practice view: the student makes the method's moves, by the buttons, by clicks on the
// picture or typed, and the core's practice input judges them as the Steps window's does (the
// same buttons and labels, clicks, take-backs and choices where edges cross).

// What the student did in a practice session, in order: done again in a session started afresh
// when the language changes, so the verdicts and the walk are worded in the new one.
type PracticeAction =
  | { type: string }
  | { press: number }
  | { click: [number, number] }
  | { choose: [number, number] }
  | { why: number }
  | "show"
  | "undo"
  | "restart";

// What a unit in a course hears of the practice: each move the session judged, with the method's
// own move at that step; each Show, Undo and Restart; and that the walk's view was shown again.
interface PracticeObserver {
  moved(move: string, correct: boolean, answer: string): void;
  acted(action: "show" | "undo" | "restart"): void;
  shown(): void;
}

class PracticeView {
  observer: PracticeObserver | null = null;
  // Told once when a walk comes to its end (the course keeps it).
  onFinished: (() => void) | null = null;
  private finishedTold = false;
  // A saved session opened: looked at, no move more.
  private readOnly = false;
  // The asking steps taken as a worked example when the session started.
  private worked = 0;
  private readonly page: PageContext;
  // The texts of the steps, for the walk so far.
  // The moves made in this session, in order: a move file korvane-cli --practice replays.
  private movesPlayed: string[] = [];
  // The practice session on this input: whole supports or steps, and what was done in it.
  private supports: boolean | null = null;
  private log: PracticeAction[] = [];
  // Ask me first, and the worked example's exercise in a row (0 for none), of the session.
  private predicting = false;
  private exercise = 0;
  // Worked examples on inputs one after another: all steps worked, then half, then none.
  private workedInARow = 0;
  private freshInput = true;

  constructor(page: PageContext) {
    this.page = page;
    byId("practice-button").addEventListener("click", () => this.start());
    // Ask me first and a worked example are two ways of practising: one at a time.
    for (const [id, other] of [["ask-first-check", "worked-check"], ["worked-check", "ask-first-check"]] as const)
      byId(id).addEventListener("change", () => {
        if (byId<HTMLInputElement>(id).checked) byId<HTMLInputElement>(other).checked = false;
      });
    byId("move-form").addEventListener("submit", (event) => {
      event.preventDefault();
      const edit = byId<HTMLInputElement>("move-edit");
      this.type(edit.value);
      edit.value = "";
    });
    for (const [id, action] of [["undo-button", "undo"], ["show-button", "show"], ["restart-button", "restart"]] as const)
      byId(id).addEventListener("click", () => this.act(action));
    svgById("practice-picture").addEventListener("click", (event) => this.pictureClick(event));
    byId("moves-download").addEventListener("click", () =>
      download("moves.txt", this.movesPlayed.map((line) => line + "\n").join(""), "text/plain")
    );
  }

  // A new input: no session on it yet.
  reset(): void {
    this.supports = null;
    this.log = [];
    this.freshInput = true;
    this.readOnly = false;
    this.finishedTold = false;
    byId("verdicts").replaceChildren();
    byId("supports-label").hidden = this.page.project.task() !== 2;
  }

  // `courseWorked`: the course's own start, with that many steps worked (and neither Ask me first
  // nor the fading worked example of the boxes).
  start(courseWorked?: number): void {
    const project = this.page.project;
    const supports = byId<HTMLInputElement>("supports-check").checked && project.task() === 2;
    const fromCourse = courseWorked !== undefined;
    const predicting = !fromCourse && byId<HTMLInputElement>("ask-first-check").checked;
    const worked = !fromCourse && byId<HTMLInputElement>("worked-check").checked;
    // A student who keeps going gets fewer steps worked on each new input; a pause starts again at all.
    if (!worked) this.workedInARow = 0;
    else if (this.freshInput || this.workedInARow === 0) ++this.workedInARow;
    const exercise = worked ? this.workedInARow : 0;
    const outcome = project.practiceBegin(supports, predicting, exercise);
    if (!outcome.ok) {
      this.page.say(outcome.message, true);
      return;
    }
    this.page.say("");
    this.supports = supports;
    this.predicting = predicting;
    this.exercise = exercise;
    this.freshInput = false;
    this.log = [];
    this.movesPlayed = [];
    this.readOnly = false;
    this.finishedTold = false;
    this.worked = courseWorked ?? 0;
    if (this.worked > 0) project.practiceWorkExample(this.worked);
    this.started();
    this.show();
  }

  // A session just started: no verdict yet, the outline and the steps as the core words them now.
  private started(): void {
    byId("verdicts").replaceChildren();
    byId("edge-choices").replaceChildren();
    // The outline now; a step's text only once the walk reaches it (a long search has thousands).
    fillList(byId("practice-outline"), this.page.project.stepsOutline().outline);
    byId("practice-steps").replaceChildren();
  }

  // The session started again in the language in use, and everything done in it done again.
  replay(): void {
    if (this.supports === null || !this.page.project.practiceBegin(this.supports, this.predicting, this.exercise).ok) return;
    if (this.worked > 0) this.page.project.practiceWorkExample(this.worked);
    this.started();
    for (const action of this.log) this.perform(action);
  }

  private type(text: string): void {
    if (this.act({ type: text })) this.movesPlayed.push(text.split("\n")[0]);
  }

  // Does `action` in the session, keeps it and shows where the walk is; false for an action the
  // session refused.
  act(action: PracticeAction): boolean {
    if (this.readOnly) return false;
    byId("edge-choices").replaceChildren();
    const answer = this.observer ? this.page.project.practiceAnswer() : "";
    const outcome = this.perform(action);
    if (outcome === null) return false;
    this.log.push(action);
    if (this.observer) {
      if (typeof action === "string") this.observer.acted(action);
      else if (outcome.move !== undefined && outcome.kind !== "cannot-read")
        this.observer.moved(outcome.move, !!outcome.correct, answer);
    }
    if (typeof action === "object" && !("type" in action) && outcome.line !== undefined && outcome.move !== undefined)
      this.movesPlayed.push(outcome.move);
    if ("choices" in outcome) this.offer((outcome as ClickOutcome).choices);
    this.show();
    return true;
  }

  private perform(action: PracticeAction): MoveOutcome | null {
    const project = this.page.project;
    let outcome: MoveOutcome;
    if (action === "undo") {
      project.practiceUndo();
      return { ok: true, message: "" };
    } else if (action === "restart") {
      project.practiceRestart();
      return { ok: true, message: "" };
    } else if (action === "show") {
      const shown = project.practiceShow();
      if (shown.ok) this.addVerdict(shown.text ?? "", true);
      return shown;
    } else if ("why" in action) {
      const chosen = project.practiceWhy(action.why);
      return chosen.ok ? { ok: true, message: "" } : null;
    } else if ("type" in action) outcome = timed("move", () => project.practiceType(action.type));
    else if ("press" in action) outcome = timed("move", () => project.practicePress(action.press));
    else if ("click" in action) outcome = timed("move", () => project.practiceClick(...action.click));
    else outcome = timed("move", () => project.practiceChoose(...action.choose));
    if (!outcome.ok) {
      this.page.say(outcome.message, true);
      return null;
    }
    if (outcome.line !== undefined) this.addVerdict(outcome.line, !!outcome.correct);
    return outcome;
  }

  // Where edges cross, the edges the click could mean, as the window's menu offers them.
  private offer(choices: { from: number; to: number; text: string }[]): void {
    const box = byId("edge-choices");
    for (const { from, to, text } of choices) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = text;
      button.addEventListener("click", () => this.act({ choose: [from, to] }));
      box.appendChild(button);
    }
  }

  private addVerdict(text: string, right: boolean): void {
    const line = document.createElement("div");
    line.className = right ? "right" : "wrong";
    line.textContent = text;
    const log = byId("verdicts");
    log.appendChild(line);
    log.scrollTop = log.scrollHeight;
  }

  // A saved session opened on the project: its verdicts as the window lists them, and the walk as it was left.
  showOpened(lines: { text: string; right: boolean }[]): void {
    this.started();
    this.readOnly = true;
    for (const { text, right } of lines) this.addVerdict(text, right);
    this.show();
  }

  get opened(): boolean {
    return this.readOnly;
  }

  show(): void {
    const state = this.page.project.practiceState();
    const open = !!state && !state.finished && !this.readOnly;
    byId<HTMLButtonElement>("move-button").disabled = !open;
    byId<HTMLButtonElement>("show-button").disabled = !state?.canShow || this.readOnly;
    for (const id of ["undo-button", "restart-button"]) byId<HTMLButtonElement>(id).disabled = !state?.canGoBack || this.readOnly;
    // Predictions are not a practice to replay, and a worked example's first steps are no moves of
    // the student's: a move file has neither.
    byId<HTMLButtonElement>("moves-download").disabled = !state || state.predicting || state.worked || this.readOnly;
    const buttons = byId("move-buttons");
    buttons.replaceChildren();
    if (!state) {
      byId("practice-position").textContent = "";
      byId("score").textContent = "";
      byId("practice-said").textContent = "";
      byId("prompt").textContent =
        this.page.project.task() === 0 ? caption(this.page.core, "WebPractice", "The project has not been loaded yet!") : "";
      svgById("practice-picture").replaceChildren();
      showWhy(null, () => undefined);
      for (const id of ["practice-outline", "practice-state", "practice-steps"]) byId(id).replaceChildren();
      return;
    }
    byId("practice-position").textContent = state.position;
    byId("score").textContent = state.score;
    byId("prompt").textContent = state.prompt;
    byId("practice-said").textContent = state.said;
    for (const { action, label, enabled } of state.buttons) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = label;
      button.dataset.action = String(action);
      button.disabled = !enabled || this.readOnly;
      button.addEventListener("click", () => this.act({ press: action }));
      buttons.appendChild(button);
    }
    showWhy(state.why, (option) => this.act({ why: option }));
    fillTable(byId<HTMLTableElement>("practice-state"), state.state);
    markCurrent(byId("practice-outline"), state.line - 1);
    // The walk so far: the steps taken, the last one marked.
    const taken = byId("practice-steps");
    while (taken.children.length > state.shown) taken.lastElementChild!.remove();
    const have = taken.children.length;
    if (have < state.shown)
      for (const text of this.page.project.stepTexts(have, state.shown - have)) {
        const item = document.createElement("li");
        item.textContent = text;
        taken.appendChild(item);
      }
    markCurrent(taken, state.shown - 1);
    drawPicture(svgById("practice-picture"), state.picture);
    fillLegend(byId("practice-legend"), state.legend, state.picture.back);
    this.observer?.shown();
    if (state.finished && !this.finishedTold && !this.readOnly) {
      this.finishedTold = true;
      this.onFinished?.();
    }
  }

  // A click or a tap on the picture goes to the practice input at the picture's own coordinates:
  // through the scale the picture is drawn at on this screen, the same across and down, and past
  // the margins of a box wider or taller than the picture.
  private pictureClick(event: MouseEvent): void {
    if (this.supports === null) return;
    const at = pictureCoordinates(svgById("practice-picture"), event.clientX, event.clientY);
    if (at) this.act({ click: at });
  }
}
