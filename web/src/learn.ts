// The Learn view: the student's course, chosen by the same rule the window and korvane-cli follow.
// The course record (the student's saved sessions, one a line) is all that is kept, in the
// browser's storage; the table of the four tasks, the next exercise and its reason are the core's.
// The date is the browser's clock (a test sets it before the page loads).

interface CourseExercise extends Outcome {
  task: number;
  reason: string;
  worked: boolean;
  review: boolean;
  supports: boolean;
  // The graph file drawn for the exercise.
  text: string;
  seed: string;
  properties: string[];
}

interface CoreCourse {
  // Takes a course record in place of the one held, with the last walk's student; a bad one, or
  // one with no walk, leaves that as it was.
  open(text: string): Outcome & { student?: string };
  text(): string;
  walks(): number;
  progress(): Table;
  choose(today: string): CourseExercise;
  // Keeps a finished walk of the exercise chosen last (its saved session); {ok: false} for another graph.
  finish(sessionJson: string): Outcome;
}

interface Core {
  Course: new () => CoreCourse;
  // The date a saved session keeps ("2026-12-25T10:08:42Z") for the browser's milliseconds.
  sessionDate(milliseconds: number): string;
}

const courseKey = "korvane.course";
const studentKey = "korvane.student";

function stored(key: string): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

function store(key: string, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // A page whose storage is refused keeps the course until it is closed; Save progress... keeps it longer.
  }
}

// The browser test waits for this count when a file is read in the background.
function fileRead(): void {
  document.body.dataset.filesRead = String(Number(document.body.dataset.filesRead ?? 0) + 1);
}

class LearnView {
  private readonly page: Page;
  private readonly course: CoreCourse;
  private next: CourseExercise | null = null;

  constructor(page: Page) {
    this.page = page;
    this.course = new page.core.Course();
    // A record the storage spoiled is said on the error line; the course starts afresh, and the
    // storage keeps the old text until a walk is kept.
    const record = stored(courseKey);
    const opened = record === null || record === "" ? null : this.course.open(record);
    if (opened && !opened.ok) page.say(opened.message, true);
    const student = byId<HTMLInputElement>("student-edit");
    student.value = stored(studentKey) ?? "";
    student.addEventListener("input", () => store(studentKey, student.value));
    byId("course-start").addEventListener("click", () => this.startExercise());
    byId("progress-download").addEventListener("click", () =>
      download("progress.jsonl", this.course.text(), "application/json")
    );
    page.whenPicked("progress-input", (file) =>
      page.readPicked(file, (bytes) => {
        this.openProgress(new TextDecoder().decode(bytes));
        fileRead();
      })
    );
    page.practice.onFinished = () => this.walked();
    page.onView.push((view) => {
      if (view === "learn") this.show();
    });
  }

  get student(): string {
    return byId<HTMLInputElement>("student-edit").value.trim();
  }

  // The day and moment by the browser's clock, as the sessions keep them.
  now(): string {
    return this.page.core.sessionDate(Date.now());
  }

  // The table, and the exercise the course gives next with its reason.
  show(): void {
    fillTable(byId<HTMLTableElement>("course-table"), this.course.progress());
    const next = this.course.choose(this.now().slice(0, 10));
    this.next = next.ok ? next : null;
    byId("course-reason").textContent = next.ok ? next.reason : next.message;
    byId<HTMLButtonElement>("course-start").disabled = !next.ok;
  }

  // The exercise drawn, the project started on it with its task, and Practice opened on it: a
  // worked example when the course begins a task with one, Task 2 a whole support at a time.
  private startExercise(): void {
    const next = this.next;
    if (!next) return;
    if (!this.page.startExercise(next.task, next.text)) return;
    byId<HTMLInputElement>("supports-check").checked = next.supports;
    this.page.practice.start(next.worked ? 1 : 0);
    this.page.say(() => this.reason());
  }

  // Why the exercise given next, in the language in use: the walks are the same, and so is the choice.
  private reason(): string {
    const next = this.course.choose(this.now().slice(0, 10));
    return next.ok ? next.reason : next.message;
  }

  // A walk finished: kept in the record when it was the course's exercise, and the next one chosen.
  private walked(): void {
    const session = this.page.project.savedSession(this.now(), this.student);
    if (!session || !this.course.finish(session).ok) return;
    store(courseKey, this.course.text());
    this.show();
    this.page.say(() => this.page.tr("Kept in your progress. Next: %1", this.reason()));
  }

  // As the Learn window opens one: a file with no walk is refused, and the progress kept here is
  // replaced only when the student says so.
  private openProgress(text: string): void {
    // Read whole first, into a course of its own, so that a bad file asks nothing.
    const read = new this.page.core.Course().open(text);
    if (!read.ok) {
      this.page.say(read.message, true);
      return;
    }
    if (this.course.walks() > 0 && !window.confirm(caption(this.page.core, "LearnForm", "The progress kept here will be replaced by the file's.\nReplace it?")))
      return;
    const opened = this.course.open(text);
    if (!opened.ok) return;
    const student = byId<HTMLInputElement>("student-edit");
    if (!student.value.trim() && opened.student) {
      student.value = opened.student;
      store(studentKey, student.value);
    }
    store(courseKey, this.course.text());
    this.page.say("");
    this.show();
  }
}
