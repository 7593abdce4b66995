// The graph editor: the window's editor on the page. The graph, its edits and their undo, the
// random fill and what a click on the picture does are the core's (GraphEditor); this view shows
// the table of weights and the picture, and hands on what the student types and clicks. Its
// captions are the window editor's own, in the page's language.

interface EditorOutcome {
  ok: boolean;
  message: string;
}

interface EditorState {
  bipartite: boolean;
  count: number;
  firstPart: number;
  secondPart: number;
  chosen: number;
  canUndo: boolean;
  canRedo: boolean;
  undoName: string;
  redoName: string;
  modified: boolean;
  totals: string;
}

interface EditorPicture extends Picture {
  ring: { x: number; y: number; r: number } | null;
  weighted: boolean;
}

interface CoreGraphEditor {
  state(): EditorState;
  table(): { rows: number[]; columns: number[]; weights: number[] };
  setKind(bipartite: boolean): EditorOutcome;
  setVertexCount(n: number): EditorOutcome;
  setParts(firstPart: number, secondPart: number): EditorOutcome;
  typeWeight(a: number, b: number, text: string): EditorOutcome;
  click(vertex: number, weight: number): EditorOutcome;
  clickAt(x: number, y: number, weight: number): EditorOutcome;
  random(density: number, low: number, high: number, seed: number): EditorOutcome;
  paste(text: string): EditorOutcome;
  undo(): boolean;
  redo(): boolean;
  // The graph file Save as... writes; the edits count as saved from then on.
  save(): string;
  fileText(): string;
  markClean(): void;
  tasks(): number[];
  picture(task: number, weights: boolean): EditorPicture;
}

interface Core {
  GraphEditor: new () => CoreGraphEditor;
}

class GraphEditorView {
  private readonly page: Page;
  readonly editor: CoreGraphEditor;
  // The table's shape as last built, so that a change of weights only rewrites the cells.
  private shape = "";

  constructor(page: Page) {
    this.page = page;
    this.editor = new page.core.GraphEditor();
    this.wire();
    this.reword();
    this.show();
    // The page words its own captions when the language changes; the editor's follow.
    new MutationObserver(() => this.reword()).observe(document.documentElement, { attributes: true, attributeFilter: ["lang"] });
    document.querySelector<HTMLButtonElement>('#tabs button[data-view="editor"]')?.addEventListener("click", () => this.show());
  }

  private window(english: string): string {
    return this.page.core.translate("GraphEditorForm", english);
  }

  private reword(): void {
    const set = (id: string, text: string) => (byId(id).textContent = text);
    const core = this.page.core;
    set("editor-kind-caption", this.window("Graph:"));
    const kinds = byId<HTMLSelectElement>("editor-kind").options;
    kinds[0].textContent = this.window("General (tasks 1, 2, 4)");
    kinds[1].textContent = this.window("Bipartite (task 3)");
    set("editor-weight-caption", this.window("Weight:"));
    set("editor-hint", this.window("Click two vertices to add the edge, or to remove it."));
    set("editor-random", this.window("Random..."));
    set("editor-save", this.window("Save as..."));
    set("editor-task-caption", this.window("Task:"));
    set("editor-weights-caption", this.window("Edge weights"));
    byId("editor-weights").parentElement!.title = this.window("Write each edge's weight on the picture (Task 1)");
    set("editor-use", this.window("Use for a new project"));
    set("editor-paste", this.page.tr("Paste"));
    byId<HTMLTextAreaElement>("editor-paste-text").placeholder = this.page.tr(
      "A graph file's numbers, or an edge list: the vertex count, then one edge a line (1-2 5)"
    );
    byId("editor-paste-text").setAttribute("aria-label", this.page.tr("Paste"));
    byId("editor-picture").setAttribute("aria-label", this.window("Graph picture"));
    byId("editor-table").setAttribute("aria-label", this.window("Weights"));
    const random = (id: string, english: string) => set(id, core.translate("RandomGraphForm", english));
    random("random-title", "Random graph");
    random("random-density-caption", "Edges (%):");
    random("random-weights-caption", "Weights:");
    random("random-to-caption", "to");
    random("random-seed-caption", "Seed:");
    random("random-cancel", "Cancel");
    random("random-ok", "OK");
    this.showControls();
    this.showTasks();
    byId("editor-status").textContent = this.editor.state().totals;
  }

  private wire(): void {
    const editor = this.editor;
    const number = (id: string) => Number(byId<HTMLInputElement>(id).value);
    byId("editor-kind").addEventListener("change", (event) =>
      this.did(editor.setKind((event.target as HTMLSelectElement).value === "1"))
    );
    byId("editor-n").addEventListener("change", () => this.did(editor.setVertexCount(number("editor-n"))));
    for (const id of ["editor-n1", "editor-n2"])
      byId(id).addEventListener("change", () => this.did(editor.setParts(number("editor-n1"), number("editor-n2"))));
    byId("editor-undo").addEventListener("click", () => this.did({ ok: editor.undo(), message: "" }));
    byId("editor-redo").addEventListener("click", () => this.did({ ok: editor.redo(), message: "" }));
    byId("editor-task").addEventListener("change", () => this.showPicture());
    byId("editor-weights").addEventListener("change", () => this.showPicture());
    byId("editor-table").addEventListener("change", (event) => {
      const cell = event.target as HTMLInputElement;
      this.did(editor.typeWeight(Number(cell.dataset.a), Number(cell.dataset.b), cell.value));
    });
    byId("editor-picture").addEventListener("click", (event) => {
      const at = pictureCoordinates(svgById("editor-picture"), event.clientX, event.clientY);
      if (at) this.did(editor.clickAt(at[0], at[1], number("editor-weight")));
    });
    byId("editor-paste").addEventListener("click", () => {
      const outcome = editor.paste(byId<HTMLTextAreaElement>("editor-paste-text").value);
      this.did(outcome);
    });
    byId("editor-save").addEventListener("click", () => {
      download(this.fileName(), editor.save(), "text/plain");
      this.show();
    });
    byId("editor-use").addEventListener("click", () => this.use());
    const dialog = byId<HTMLDialogElement>("random-dialog");
    byId("editor-random").addEventListener("click", () => dialog.showModal());
    byId("random-cancel").addEventListener("click", () => dialog.close());
    // The highest weight is never below the lowest, as in the window's dialog.
    byId("random-low").addEventListener("change", () => {
      const high = byId<HTMLInputElement>("random-high");
      high.min = String(number("random-low"));
      if (number("random-high") < number("random-low")) high.value = String(number("random-low"));
    });
    byId("random-form").addEventListener("submit", () =>
      this.did(editor.random(number("random-density"), number("random-low"), number("random-high"), number("random-seed")))
    );
    document.addEventListener("keydown", (event) => {
      if (this.page.shownView !== "editor" || !(event.ctrlKey || event.metaKey) || event.key.toLowerCase() !== "z") return;
      const target = event.target as HTMLElement;
      if (target.tagName === "INPUT" || target.tagName === "TEXTAREA") return;
      event.preventDefault();
      this.did({ ok: event.shiftKey ? editor.redo() : editor.undo(), message: "" });
    });
  }

  // What the file is proposed as: the project's name, as the window proposes it.
  private fileName(): string {
    const name = byId<HTMLInputElement>("name-edit").value.trim() || this.page.project.name();
    return (name || "graph") + ".txt";
  }

  private task(): number {
    return Number(byId<HTMLSelectElement>("editor-task").value);
  }

  // Starts a new project with the edited graph and the task chosen, as Use for a new project does.
  private use(): void {
    const task = this.task();
    byId<HTMLSelectElement>("task-select").value = String(task);
    const text = this.editor.fileText();
    if (!this.page.start(new TextEncoder().encode(text))) return;
    byId<HTMLTextAreaElement>("graph-text").value = text;
    this.editor.markClean();
    const name = byId<HTMLInputElement>("name-edit").value;
    this.show(format(this.window("Project '%1' started with task %2"), name, String(task)));
  }

  private did(outcome: EditorOutcome): void {
    if (!outcome.ok && outcome.message) {
      this.show(outcome.message, true);
      return;
    }
    this.show(outcome.message);
  }

  // The controls, the table and the picture as the graph now stands; `message` in the status line
  // (the totals when there is none).
  show(message = "", error = false): void {
    this.showControls();
    this.showTasks();
    this.showTable();
    this.showPicture();
    const status = byId("editor-status");
    status.textContent = message || this.editor.state().totals;
    status.classList.toggle("error", error);
  }

  private showControls(): void {
    const state = this.editor.state();
    byId<HTMLSelectElement>("editor-kind").value = state.bipartite ? "1" : "0";
    byId("editor-size").hidden = state.bipartite;
    byId("editor-parts").hidden = !state.bipartite;
    byId<HTMLInputElement>("editor-n").value = String(state.count);
    byId<HTMLInputElement>("editor-n1").value = String(state.firstPart);
    byId<HTMLInputElement>("editor-n2").value = String(state.secondPart);
    const item = (english: string, name: string) => {
      const caption = this.window(english).replace("&", "");
      return name ? `${caption} ${name}` : caption;
    };
    const undo = byId<HTMLButtonElement>("editor-undo");
    undo.textContent = item("&Undo", state.undoName);
    undo.disabled = !state.canUndo;
    const redo = byId<HTMLButtonElement>("editor-redo");
    redo.textContent = item("&Redo", state.redoName);
    redo.disabled = !state.canRedo;
  }

  // The tasks the graph may be used for, the one chosen kept when it is still listed.
  private showTasks(): void {
    const select = byId<HTMLSelectElement>("editor-task");
    const chosen = select.value;
    select.replaceChildren(
      ...this.editor.tasks().map((task) => {
        const option = document.createElement("option");
        option.value = String(task);
        option.textContent = format(this.window("Task %1"), String(task));
        return option;
      })
    );
    if (Array.from(select.options).some((option) => option.value === chosen)) select.value = chosen;
  }

  private showTable(): void {
    const table = this.editor.table();
    const body = byId<HTMLTableElement>("editor-table");
    const shape = `${table.rows.length}x${table.columns.join(",")}`;
    if (shape !== this.shape) {
      this.shape = shape;
      const head = document.createElement("tr");
      // The corner heads nothing: a plain cell, so that no header is left without a name.
      head.appendChild(document.createElement("td"));
      for (const column of table.columns) {
        const th = document.createElement("th");
        th.textContent = String(column);
        th.scope = "col";
        head.appendChild(th);
      }
      const rows = [head];
      for (const row of table.rows) {
        const tr = document.createElement("tr");
        const th = document.createElement("th");
        th.textContent = String(row);
        th.scope = "row";
        tr.appendChild(th);
        for (const column of table.columns) {
          const td = document.createElement("td");
          const cell = document.createElement("input");
          cell.type = "text";
          cell.inputMode = "numeric";
          cell.size = 3;
          cell.dataset.a = String(row);
          cell.dataset.b = String(column);
          const tip = this.page.core.translate("GraphTableModel", row === column ? "Loop at vertex %1" : "Edge %1-%2");
          cell.setAttribute("aria-label", format(tip, String(row), String(column)));
          td.appendChild(cell);
          tr.appendChild(td);
        }
        rows.push(tr);
      }
      body.replaceChildren(...rows);
    }
    const cells = body.querySelectorAll<HTMLInputElement>("input");
    cells.forEach((cell, k) => {
      cell.value = String(table.weights[k]);
      cell.classList.toggle("none", table.weights[k] === 0);
    });
  }

  private showPicture(): void {
    const weights = byId<HTMLInputElement>("editor-weights");
    const picture = this.editor.picture(this.task(), weights.checked);
    // The weights are written only for a task whose method reads them.
    weights.disabled = !picture.weighted;
    const svg = svgById("editor-picture");
    drawPicture(svg, picture);
    if (picture.ring) {
      const ring = element("circle", {
        cx: picture.ring.x, cy: picture.ring.y, r: picture.ring.r,
        fill: "none", stroke: "#ffffff", "stroke-width": 2, "stroke-dasharray": "6 3",
      });
      ring.id = "editor-chosen";
      svg.appendChild(ring);
    }
  }
}
