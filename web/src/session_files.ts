// Save session... and Open session... in Practice: the session as the window's Steps window saves
// it (the same bytes for the same moves), and a saved one looked at as the window opens it: its
// graph, its moves and verdicts and its score, and no move more.

interface CoreProject {
  // The first `count` asking steps of the practice taken as a worked example.
  practiceWorkExample(count: number): void;
  // The practice as Save session writes it, with its date and student; "" before a move is made.
  savedSession(date: string, student: string): string;
  // A saved session opened on this project, started on its graph: the verdict of each move.
  openSession(text: string): Outcome & { lines?: { text: string; right: boolean }[]; student?: string; date?: string };
}

interface Core {
  // A saved session checked whole (its moves give its verdicts and score): its task and graph.
  readSession(text: string): Outcome & { task?: number; graph?: string; supports?: boolean };
}

class SessionFiles {
  private readonly page: Page;
  private readonly learn: LearnView;

  constructor(page: Page, learn: LearnView) {
    this.page = page;
    this.learn = learn;
    byId("session-download").addEventListener("click", () => this.save());
    page.whenPicked("session-input", (file) =>
      page.readPicked(file, (bytes) => {
        this.open(new TextDecoder().decode(bytes));
        fileRead();
      })
    );
  }

  private save(): void {
    const core = this.page.core;
    const student = this.learn.student;
    if (!student) {
      // The window asks once; the page keeps the name in the Learn view.
      this.page.showView("learn");
      byId("student-edit").focus();
      this.page.say(() => core.translate("StepsForm", "Your name, as your teacher knows you (asked only this once):"), true);
      return;
    }
    // A session opened is saved already, as it was; the window saves only one practised.
    const session = this.page.practice.opened ? "" : this.page.project.savedSession(this.learn.now(), student);
    if (!session) {
      this.page.say(
        () => core.translate("StepsForm", "There is no practice to save: choose Practice and make a move first."),
        true
      );
      return;
    }
    download(`session_task${this.page.project.task()}.json`, session, "application/json");
  }

  // Everything is read and checked before the page changes: a changed file leaves it as it was.
  open(text: string): void {
    const read = this.page.core.readSession(text);
    if (!read.ok || read.task === undefined || read.graph === undefined) {
      this.page.say(read.message, true);
      return;
    }
    if (!this.page.startExercise(read.task, read.graph)) return;
    byId<HTMLInputElement>("supports-check").checked = !!read.supports;
    const opened = this.page.project.openSession(text);
    if (!opened.ok) {
      this.page.say(opened.message, true);
      return;
    }
    this.page.practice.showOpened(opened.lines ?? []);
    const student = opened.student ?? "";
    const date = opened.date ?? "";
    this.page.say(() => format(this.page.core.translate("StepsForm", "Steps - saved session of %1, %2"), student, date));
  }
}
