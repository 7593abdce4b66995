// The New exercise form's Exercising properties and Open in Practice, as the window's New exercise
// dialog has them: a box for each property of the task chosen, captioned with its code and with
// the window's tooltip; the graph is drawn from the seed until it has every property checked
// (as korvane-cli --generate T --exercising does), and Open in Practice starts practice on it.

interface ExercisingProperty {
  code: string;
  caption: string;
  tip: string;
}

interface ExercisingOutcome extends GenerateOutcome {
  properties?: string[];
  propertyText?: string;
  draw?: number;
}

interface Core {
  exercisingProperties(task: number): ExercisingProperty[];
  exercisingExercise(
    task: number,
    vertices: number,
    firstPart: number,
    secondPart: number,
    density: number,
    minWeight: number,
    maxWeight: number,
    seed: string,
    properties: string[]
  ): ExercisingOutcome;
}

class ExercisingForm {
  private readonly page: Page;
  // The task whose boxes are shown, so that a change of task starts them all unchecked.
  private shownTask = 0;

  constructor(page: Page) {
    this.page = page;
    byId("task-select").addEventListener("change", () => this.showProperties());
    new MutationObserver(() => this.reword()).observe(document.documentElement, { attributes: true, attributeFilter: ["lang"] });
    this.reword();
    page.onExercise = () => this.make();
  }

  private form(english: string): string {
    return this.page.core.translate("ExerciseForm", english);
  }

  private reword(): void {
    byId("exercising-label").textContent = this.form("Exercising:");
    byId("open-practice-caption").textContent = this.form("Open in Practice");
    byId("open-practice-check").parentElement!.title = this.form(
      "Make the method's steps on the new graph yourself, each one checked"
    );
    this.shownTask = 0;
    const checked = this.checked();
    this.showProperties();
    for (const box of this.boxes()) box.checked = checked.includes(box.value);
  }

  private task(): number {
    return Number(byId<HTMLSelectElement>("task-select").value);
  }

  private boxes(): HTMLInputElement[] {
    return Array.from(byId("exercising-list").querySelectorAll<HTMLInputElement>("input"));
  }

  private checked(): string[] {
    return this.boxes()
      .filter((box) => box.checked)
      .map((box) => box.value);
  }

  // The task's properties, each box unchecked, as the window's dialog shows them on a change of task.
  private showProperties(): void {
    const task = this.task();
    if (task === this.shownTask) return;
    this.shownTask = task;
    const labels = this.page.core.exercisingProperties(task).map((property) => {
      const label = document.createElement("label");
      label.title = property.tip;
      const box = document.createElement("input");
      box.type = "checkbox";
      box.value = property.code;
      box.id = `property-${property.code}`;
      label.append(box, " ", property.caption);
      return label;
    });
    byId("exercising-list").replaceChildren(...labels);
  }

  // Makes the exercise when a property is checked or it opens in Practice; false leaves it to the
  // page's own New exercise.
  private make(): boolean {
    const properties = this.checked();
    const practice = byId<HTMLInputElement>("open-practice-check").checked;
    if (properties.length === 0 && !practice) return false;
    const number = (id: string) => Number(byId<HTMLInputElement>(id).value);
    const task = this.task();
    const made = this.page.core.exercisingExercise(
      task,
      number("vertices-edit"),
      number("first-part-edit"),
      number("second-part-edit"),
      number("density-edit"),
      number("min-weight-edit"),
      number("max-weight-edit"),
      byId<HTMLInputElement>("seed-edit").value.trim(),
      properties
    );
    if (!made.ok || made.text === undefined) {
      this.page.say(made.message, true);
      return true;
    }
    const text = made.text;
    const seed = made.seed ?? "";
    const found = made.propertyText ?? "";
    const started = practice ? this.page.startExercise(task, text) : this.page.start(new TextEncoder().encode(text));
    if (!started) return true;
    byId<HTMLTextAreaElement>("graph-text").value = text;
    if (practice) this.page.practice.start();
    this.page.say(() => this.page.tr("Seed: %1; it exercises: %2", seed, found));
    return true;
  }
}
