// The Check answer view: the answer typed, the core's verdict on it, its faults, and the input
// drawn with the answer and the faults (the one chosen apart) marked.

class CheckView {
  private readonly page: PageContext;
  private chosenFault = -1;
  // The answer last checked, or null before Check is pressed on this input.
  private checkedAnswer: string | null = null;

  constructor(page: PageContext) {
    this.page = page;
    byId("check-button").addEventListener("click", () => this.checkTyped());
    // Ctrl+Enter checks from the answer box, as the answer dialog's does.
    byId("answer-edit").addEventListener("keydown", (event) => {
      if (event.key !== "Enter" || !(event.ctrlKey || event.metaKey)) return;
      event.preventDefault();
      this.checkTyped();
    });
    byId("fault-list").addEventListener("click", (event) => {
      const item = (event.target as HTMLElement).closest("li");
      if (!item) return;
      this.chosenFault = Array.prototype.indexOf.call(item.parentElement!.children, item);
      this.show();
    });
  }

  private checkTyped(): void {
    this.chosenFault = -1;
    this.checkedAnswer = byId<HTMLTextAreaElement>("answer-edit").value;
    this.show();
  }

  // A new input: nothing checked on it yet.
  reset(): void {
    this.chosenFault = -1;
    this.checkedAnswer = null;
    byId("verdict").textContent = "";
    byId("fault-list").replaceChildren();
    byId<HTMLTextAreaElement>("answer-edit").value = "";
    byId("one-support-label").hidden = this.page.project.task() !== 2;
  }

  show(): void {
    const project = this.page.project;
    byId("answer-hint").textContent = project.answerHint();
    if (project.task() === 0) {
      showAnswerTiles([]);
      svgById("check-picture").replaceChildren();
      return;
    }
    const answer = this.checkedAnswer;
    if (answer === null) {
      showAnswerTiles([]);
      drawPicture(svgById("check-picture"), project.inputPicture());
      return;
    }
    const oneSupport = !byId("one-support-label").hidden && byId<HTMLInputElement>("one-support-check").checked;
    const verdict = timed("check", () => project.check(answer, this.chosenFault, oneSupport));
    if (!verdict.ok) {
      this.page.say(verdict.message, true);
      return;
    }
    const shown = byId("verdict");
    shown.textContent = verdict.lines;
    shown.className = "verdicts " + (verdict.correct ? "right" : "wrong");
    fillList(
      byId("fault-list"),
      verdict.faults.map((fault) => `${fault.kind}: ${fault.text}`),
      this.chosenFault
    );
    drawPicture(svgById("check-picture"), verdict.picture);
    showAnswerTiles(verdict.tiles);
  }
}
