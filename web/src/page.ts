// The page: the new-project form, the language, the Project view (the report, the status line and
// the picture) and the tabs that show the other views.

class Page implements PageContext {
  readonly core: Core;
  readonly project: CoreProject;
  private view = "watch";
  // The SVG document of the picture shown, as Save image (SVG) writes it.
  private pictureSvg = "";
  // The message shown, worded again when the language changes (the core's stay as they were said).
  private message: () => string = () => "";
  private readonly captions = new Captions(document);
  language: Language;
  readonly report = new ReportView(byId("report"));
  private readonly stepsView: StepsView;
  private readonly practiceView: PracticeView;
  // Told when the language changes, for what is worded outside the views (a unit's caption).
  onLanguage: (() => void) | null = null;
  // Told of the view shown, each time the views are shown (the Learn view shows itself then).
  readonly onView: ((view: string) => void)[] = [];
  // Makes a New exercise the page's own way does not (true when it took the form).
  onExercise: (() => boolean) | null = null;
  // Told too when the language changes: the modules of the page that word something of their own.
  readonly languageListeners: (() => void)[] = [];
  // Told when a new input is shown (a graph started, an exercise made, a project opened).
  readonly onNewInput: (() => void)[] = [];
  private readonly checkView: CheckView;

  constructor(core: Core) {
    this.core = core;
    this.language = core.setLanguage(unitLanguage() ?? storedLanguage() ?? browserLanguage()) as Language;
    this.project = new core.Project();
    this.stepsView = new StepsView(this);
    this.practiceView = new PracticeView(this);
    this.checkView = new CheckView(this);
    const select = byId<HTMLSelectElement>("task-select");
    core.tasks().forEach((_, k) => {
      const option = document.createElement("option");
      option.value = String(k + 1);
      select.appendChild(option);
    });
    byId<HTMLInputElement>("name-edit").value = this.project.name();
    this.wire();
    this.showCaptions();
    this.showProject();
    this.showTabs();
  }

  tr(english: string, ...args: string[]): string {
    return format(caption(this.core, "Web", english), ...args);
  }

  // The page's own texts in the language in use: index.html's, the task list's, the switch's.
  private showCaptions(): void {
    document.documentElement.lang = this.language;
    this.captions.apply(this.core);
    const tasks = this.core.tasks();
    byId<HTMLSelectElement>("task-select").querySelectorAll("option").forEach((option, k) => {
      option.textContent = this.tr("Task %1 (%2): %3", String(k + 1), tasks[k].number, this.tr(tasks[k].definition));
    });
    this.stepsView.showCaption();
    document.querySelectorAll<HTMLButtonElement>("#language-switch button").forEach((button) => {
      button.setAttribute("aria-pressed", String(button.dataset.language === this.language));
    });
  }

  // Switches every text at once: the captions, the message, and each view the core words.
  setLanguage(code: Language): void {
    this.language = this.core.setLanguage(code) as Language;
    storeLanguage(this.language);
    this.showCaptions();
    this.showMessage();
    this.stepsView.reword();
    byId("answer-hint").textContent = this.project.answerHint();
    this.practiceView.replay();
    this.showProject();
    this.showTabs();
    this.onLanguage?.();
    for (const listener of this.languageListeners) listener();
  }

  get practice(): PracticeView {
    return this.practiceView;
  }

  // Starts a project on an exercise's graph text for `task` and shows Practice; false when the
  // text cannot be read.
  startExercise(task: number, text: string): boolean {
    byId<HTMLSelectElement>("task-select").value = String(task);
    byId<HTMLTextAreaElement>("graph-text").value = text;
    if (!this.start(new TextEncoder().encode(text))) return false;
    this.view = "practice";
    this.showTabs();
    return true;
  }

  say(text: string | (() => string), error = false): void {
    this.message = typeof text === "string" ? () => text : text;
    byId("message").className = error ? "error" : "";
    // Errors interrupt; other messages wait for the screen reader's turn.
    byId("message").setAttribute("role", error ? "alert" : "status");
    this.showMessage();
  }

  private showMessage(): void {
    byId("message").textContent = this.message();
  }

  private wire(): void {
    document.querySelectorAll<HTMLButtonElement>("#language-switch button").forEach((button) =>
      button.addEventListener("click", () => this.setLanguage(button.dataset.language === "ru" ? "ru" : "en"))
    );
    byId("new-form").addEventListener("submit", (event) => {
      event.preventDefault();
      // The text box takes an edge list too; a file's bytes are read as a graph file.
      const text = byId<HTMLTextAreaElement>("graph-text").value;
      this.startBy((name, task) => this.project.startPasted(name, task, text));
    });
    this.whenPicked("file-input", (file) => this.openFile(file));
    const zone = byId("drop-zone");
    zone.addEventListener("dragover", (event) => {
      event.preventDefault();
      zone.classList.add("over");
    });
    zone.addEventListener("dragleave", () => zone.classList.remove("over"));
    zone.addEventListener("drop", (event) => {
      event.preventDefault();
      zone.classList.remove("over");
      const file = event.dataTransfer?.files[0];
      if (file) this.openFile(file);
    });
    byId("exercise-form").addEventListener("submit", (event) => {
      event.preventDefault();
      if (!this.onExercise?.()) this.makeExercise();
    });
    byId("unit-download").addEventListener("click", () => void saveScormUnit(this));
    document.querySelectorAll<HTMLButtonElement>("#tabs button").forEach((tab) =>
      tab.addEventListener("click", () => {
        this.view = tab.dataset.view ?? "watch";
        this.showTabs();
      })
    );
    byId("run-button").addEventListener("click", () => this.run());
    byId<HTMLInputElement>("weights-check").addEventListener("change", (event) => {
      this.project.setWeights((event.target as HTMLInputElement).checked);
      this.showTabs();
      this.showPicture();
    });
    byId("input-button").addEventListener("click", () => this.switchView(this.project.showInput()));
    byId("output-button").addEventListener("click", () => this.switchView(this.project.showOutput()));
    byId("report-download").addEventListener("click", () => this.whenLoaded(() => download("result.txt", this.project.reportFile(), "text/plain")));
    byId("svg-download").addEventListener("click", () => this.whenLoaded(() => download("image.svg", this.pictureSvg, "image/svg+xml")));
    byId("png-download").addEventListener("click", () => this.whenLoaded(() => this.savePng()));
    byId("steps-download").addEventListener("click", () =>
      this.whenLoaded(() => download("steps.txt", this.project.stepsText(), "text/plain"))
    );
    document.addEventListener("keydown", (event) => {
      if (this.view === "steps") this.stepsView.key(event);
    });
  }

  // Every view drawn again, after the settings changed.
  redraw(): void {
    this.showProject();
    this.showTabs();
  }

  // A project opened from its file: its views, as for a new input.
  opened(): void {
    this.say("");
    this.newInput();
  }

  // The picture shown, as Save image (SVG) writes it, and its size.
  get shownPicture(): { svg: string; width: number; height: number } {
    const svg = svgById("picture");
    return { svg: this.pictureSvg, width: Number(svg.getAttribute("width")), height: Number(svg.getAttribute("height")) };
  }

  private whenLoaded(work: () => void): void {
    if (this.project.task() === 0) this.say(() => this.tr("The project has not been loaded yet!"), true);
    else work();
  }

  // Each file picked in the file box `inputId`, handed to `use`. The box is emptied, so that the
  // same file picked again (for another task, or mended on the disk) is read again.
  whenPicked(inputId: string, use: (file: File) => void): void {
    const input = byId<HTMLInputElement>(inputId);
    input.addEventListener("change", () => {
      const file = input.files?.[0];
      input.value = "";
      if (file) use(file);
    });
  }

  // The picked file's bytes or text, handed to `use`; a file the browser will not read says so.
  readPicked(file: File, use: (bytes: Uint8Array) => void): void {
    file.arrayBuffer().then(
      (buffer) => use(new Uint8Array(buffer)),
      () => this.say(() => this.tr("File access denied."), true)
    );
  }

  // The file's bytes go to the core as they are (a text box would turn its line ends into LF).
  private openFile(file: File): void {
    this.readPicked(file, (bytes) => {
      // A file that cannot be read leaves the text box as it was, with every view.
      if (this.start(bytes)) byId<HTMLTextAreaElement>("graph-text").value = new TextDecoder().decode(bytes);
    });
  }

  // A bad graph leaves the project and every view as they were; the core's message says why.
  start(bytes: Uint8Array): boolean {
    return this.startBy((name, task) => this.project.start(name, task, bytes));
  }

  // The graph of a link, for `task`: the task list shows it when the graph opens.
  startLink(task: number, form: string): boolean {
    if (!this.startBy((name) => this.project.startLink(name, task, form))) return false;
    byId<HTMLSelectElement>("task-select").value = String(task);
    return true;
  }

  get shownView(): string {
    return this.view;
  }

  showView(view: string): void {
    this.view = view;
    this.showTabs();
  }

  private startBy(started: (name: string, task: number) => Outcome): boolean {
    const name = byId<HTMLInputElement>("name-edit").value;
    const task = Number(byId<HTMLSelectElement>("task-select").value);
    const outcome = timed("start", () => started(name, task));
    // The browser test waits for this count when a file is read in the background.
    document.body.dataset.starts = String(Number(document.body.dataset.starts ?? 0) + 1);
    if (!outcome.ok) {
      this.say(outcome.message, true);
      return false;
    }
    this.say("");
    this.newInput();
    return true;
  }

  private makeExercise(): void {
    const number = (id: string) => Number(byId<HTMLInputElement>(id).value);
    const task = Number(byId<HTMLSelectElement>("task-select").value);
    const made = this.core.generate(
      task,
      number("vertices-edit"),
      number("first-part-edit"),
      number("second-part-edit"),
      number("density-edit"),
      number("min-weight-edit"),
      number("max-weight-edit"),
      byId<HTMLInputElement>("seed-edit").value.trim()
    );
    if (!made.ok || made.text === undefined) {
      this.say(made.message, true);
      return;
    }
    byId<HTMLTextAreaElement>("graph-text").value = made.text;
    const seed = made.seed ?? "";
    if (this.start(new TextEncoder().encode(made.text))) this.say(() => this.tr("Seed: %1", seed));
  }

  private newInput(): void {
    this.stepsView.reset();
    this.practiceView.reset();
    this.checkView.reset();
    byId("answer-hint").textContent = this.project.answerHint();
    this.showProject();
    this.showTabs();
    for (const told of this.onNewInput) told();
  }

  private run(): void {
    const outcome = timed("run", () => this.project.run());
    if (!outcome.ok) {
      this.say(outcome.message, true);
      return;
    }
    timed("show", () => this.showProject());
    this.say(outcome.notice ?? "");
  }

  private switchView(outcome: Outcome): void {
    if (!outcome.ok) {
      this.say(outcome.message, true);
      return;
    }
    this.say("");
    this.showProject();
  }

  private showProject(): void {
    const project = this.project;
    this.report.set({
      count: project.showReport(),
      lines: (first, count) => project.shownReportLines(first, count),
      whole: () => project.shownReport(),
    });
    byId("status").textContent = project.status();
    this.showPicture();
  }

  private showPicture(): void {
    const picture = this.project.picture();
    this.pictureSvg = picture.svg;
    drawPicture(svgById("picture"), picture);
  }

  private savePng(): void {
    const image = new Image();
    const svg = svgById("picture");
    image.onload = () => {
      const canvas = document.createElement("canvas");
      canvas.width = Number(svg.getAttribute("width"));
      canvas.height = Number(svg.getAttribute("height"));
      const context = canvas.getContext("2d")!;
      context.drawImage(image, 0, 0);
      canvas.toBlob((blob) => blob && download("image.png", blob, "image/png"), "image/png");
    };
    image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(this.pictureSvg);
  }

  private showTabs(): void {
    document.querySelectorAll<HTMLButtonElement>("#tabs button").forEach((tab) => {
      tab.setAttribute("aria-selected", String(tab.dataset.view === this.view));
    });
    document.querySelectorAll<HTMLElement>("main > .view").forEach((section) => {
      section.hidden = section.id !== this.view;
    });
    if (this.view !== "steps") this.stepsView.stop();
    if (this.view === "steps") this.stepsView.show();
    else if (this.view === "practice") this.practiceView.show();
    else if (this.view === "check") this.checkView.show();
    for (const told of this.onView) told(this.view);
  }
}
