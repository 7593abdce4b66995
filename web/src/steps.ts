// The Steps view: the method's steps one at a time, by the buttons, the keys, the list or Play.

class StepsView {
  private readonly page: PageContext;
  private steps: StepsOutline | null = null;
  private readonly list: LongList;
  private step = 0;
  private playing: number | undefined;
  // The picture of the step shown, which Save step picture writes.
  private picture: Picture | null = null;

  constructor(page: PageContext) {
    this.page = page;
    byId("first-button").addEventListener("click", () => this.goStep(0));
    byId("back-button").addEventListener("click", () => this.goStep(this.step - 1));
    byId("next-button").addEventListener("click", () => this.goStep(this.step + 1));
    byId("last-button").addEventListener("click", () => this.goStep(Number.MAX_SAFE_INTEGER));
    byId("play-button").addEventListener("click", () => this.togglePlay());
    byId("speed-select").addEventListener("change", () => {
      if (this.playing !== undefined) {
        this.stop();
        this.togglePlay();
      }
    });
    for (const format of ["svg", "png"] as const)
      byId(`step-${format}-download`).addEventListener("click", () => {
        if (this.picture) savePicture(`step-${this.step + 1}`, this.picture, format);
      });
    this.list = new LongList(byId("step-list"), (k) => this.goStep(k));
  }

  // A new input: its steps from the first.
  reset(): void {
    this.stop();
    this.steps = null;
    this.step = 0;
    this.picture = null;
  }

  // The steps are worded again in the language now in use when next shown.
  reword(): void {
    this.steps = null;
  }

  showCaption(): void {
    byId("play-button").textContent = this.page.tr(this.playing !== undefined ? "Pause" : "Play");
  }

  show(): void {
    if (this.page.project.task() === 0) {
      byId("step-position").textContent = "";
      byId("step-text").textContent = this.page.tr("The project has not been loaded yet!");
      return;
    }
    if (!this.steps) {
      this.steps = timed("steps", () => this.page.project.stepsOutline());
      fillList(byId("outline"), this.steps.outline);
      this.list.set(this.steps.count, (first, count) => this.page.project.stepTexts(first, count));
    }
    this.goStep(this.step);
  }

  private goStep(k: number): void {
    if (!this.steps || this.steps.count === 0) return;
    this.step = Math.max(0, Math.min(k, this.steps.count - 1));
    const step = timed("step", () => this.page.project.stepAt(this.step));
    if (!step) return;
    byId("step-position").textContent = this.page.tr("Step %1 of %2", String(this.step + 1), String(this.steps.count));
    byId("step-text").textContent = step.text;
    fillTable(byId<HTMLTableElement>("state-table"), step.state);
    markCurrent(byId("outline"), step.line - 1);
    this.list.mark(this.step);
    this.picture = step.picture;
    drawPicture(svgById("step-picture"), step.picture);
    fillLegend(byId("step-legend"), step.legend, step.picture.back);
    if (this.playing !== undefined && this.step === this.steps.count - 1) this.stop();
  }

  private togglePlay(): void {
    if (this.playing !== undefined) {
      this.stop();
      return;
    }
    if (!this.steps) return;
    if (this.step >= this.steps.count - 1) this.goStep(0);
    const delay = Number(byId<HTMLSelectElement>("speed-select").value);
    this.playing = window.setInterval(() => this.goStep(this.step + 1), delay);
    this.showCaption();
  }

  stop(): void {
    if (this.playing !== undefined) window.clearInterval(this.playing);
    this.playing = undefined;
    this.showCaption();
  }

  // Home, Left, Right and End walk the steps while the view is shown and no box has the focus.
  key(event: KeyboardEvent): void {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target as HTMLElement;
    if (target.closest("input, textarea, select")) return;
    const moves: Record<string, number> = { Home: 0, ArrowLeft: this.step - 1, ArrowRight: this.step + 1, End: Number.MAX_SAFE_INTEGER };
    if (!(event.key in moves)) return;
    event.preventDefault();
    this.stop();
    this.goStep(moves[event.key]);
  }
}
