// The page around the core: it reads the controls, asks the core, and shows what the core says.
// Every text a student reads and every picture plan come from the core (korvane.js); the page
// lays them out and draws the plans as SVG, in the coordinates, colours and font the product's
// own SVG export uses. The page's own captions are listed in the binding (web/page_texts.h) and
// asked for by their English, in the language the browser prefers or the student picks.

interface Outcome {
  ok: boolean;
  message: string;
  notice?: string;
}

interface PlanStep {
  what: number;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  label?: string;
  color?: string;
  width?: number;
  dashed?: boolean;
  dotted?: boolean;
  hollow?: boolean;
}

interface Plan {
  width: number;
  height: number;
  back: string;
  edge: string;
  vertex: string;
  text: string;
  edgeWidth: number;
  fontFamily: string;
  fontSize: number;
  bold: boolean;
  italic: boolean;
  underline: boolean;
  strikeOut: boolean;
  steps: PlanStep[];
}

interface Table {
  headers: string[];
  rows: string[][];
}

interface StepsSummary {
  task: number;
  capped: boolean;
  outline: string[];
  texts: string[];
}

interface LegendEntry {
  text: string;
  edges: boolean;
  label: boolean;
  color: string;
  dashed: boolean;
  dotted: boolean;
  ring: boolean;
}

interface StepView {
  text: string;
  kind: string;
  line: number;
  state: Table;
  picture: Plan;
  legend: LegendEntry[];
}

interface Target {
  vertex: number;
  edge?: string;
}

interface EdgeClick {
  kind: "edge" | "ask" | "first" | "forgotten" | "nothing";
  move?: string;
  choices?: string[];
  vertex: number;
}

interface Fault {
  kind: string;
  text: string;
  line: number;
  vertices: number[];
  edges: number[][];
}

interface CheckOutcome extends Outcome {
  correct: boolean;
  lines: string;
  faults: Fault[];
  picture: Plan;
}

interface MoveOutcome extends Outcome {
  line?: string;
  correct?: boolean;
  kind?: string;
  text?: string;
}

interface PracticeView {
  task: number;
  supports: boolean;
  finished: boolean;
  shown: number;
  current: number;
  total: number;
  position: string;
  score: string;
  answered: number;
  prompt: string;
  buttons: { move: string }[];
  moves: string[];
  line: number;
  state: Table;
  picture: Plan;
  legend: LegendEntry[];
}

interface GenerateOutcome extends Outcome {
  text?: string;
  seed?: string;
}

interface CoreProject {
  start(name: string, task: number, graph: Uint8Array): Outcome;
  task(): number;
  name(): string;
  run(): Outcome;
  showInput(): Outcome;
  showOutput(): Outcome;
  report(): string;
  reportFile(): string;
  showReport(): number;
  shownReportLines(first: number, count: number): string;
  shownReport(): string;
  status(): string;
  picture(): Plan;
  inputPicture(): Plan;
  targetsAt(x: number, y: number): Target[];
  edgeClick(x: number, y: number): EdgeClick;
  steps(): StepsSummary;
  stepsText(): string;
  stepAt(k: number): StepView | null;
  answerHint(): string;
  check(answer: string, chosen: number, oneSupport: boolean): CheckOutcome;
  setWeights(shown: boolean): void;
  practiceStart(supports: boolean): Outcome;
  practiceMove(text: string): MoveOutcome;
  practiceShow(): MoveOutcome;
  practiceUndo(): boolean;
  practiceRestart(): void;
  practiceState(picked: number[]): PracticeView | null;
}

interface Core {
  Project: new () => CoreProject;
  tasks(): { number: string; definition: string }[];
  generate(
    task: number,
    vertices: number,
    firstPart: number,
    secondPart: number,
    density: number,
    minWeight: number,
    maxWeight: number,
    seed: string
  ): GenerateOutcome;
  // "ru" or "en" for every later text, the core's and the page's; returns the one now in use.
  setLanguage(code: string): string;
  translate(context: string, source: string): string;
  translateCount(context: string, source: string, count: number): string;
  // One of the page's captions, null for a text the binding does not list.
  pageText(context: string, source: string): string | null;
}

declare function KorvaneCore(): Promise<Core>;

// What the browser test reads: how long the page and its commands took, in milliseconds.
interface Timings {
  ready?: number;
  [command: string]: number | undefined;
}

interface Window {
  korvaneTimings: Timings;
}

const SVG = "http://www.w3.org/2000/svg";

function byId<T extends HTMLElement>(id: string): T {
  const element = document.getElementById(id);
  if (!element) throw new Error(`The page has no #${id}`);
  return element as T;
}

function svgById(id: string): SVGSVGElement {
  return document.getElementById(id) as unknown as SVGSVGElement;
}

function timed<T>(name: string, work: () => T): T {
  const start = performance.now();
  const result = work();
  const took = performance.now() - start;
  window.korvaneTimings[name] = took;
  window.korvaneTimings[name + "Max"] = Math.max(window.korvaneTimings[name + "Max"] ?? 0, took);
  return result;
}

// ---- The page's language ----

type Language = "en" | "ru";
const languageKey = "korvane.language";

// The first of the browser's languages that the page speaks; English when neither is there.
function browserLanguage(): Language {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = tag.toLowerCase().split("-")[0];
    if (code === "ru" || code === "en") return code;
  }
  return "en";
}

// The language the student picked on this page before, if any.
function storedLanguage(): Language | null {
  try {
    const code = window.localStorage.getItem(languageKey);
    return code === "ru" || code === "en" ? code : null;
  } catch {
    return null;
  }
}

function storeLanguage(code: Language): void {
  try {
    window.localStorage.setItem(languageKey, code);
  } catch {
    // A page whose storage is refused simply forgets the choice.
  }
}

// `pattern` with %1 ... %9 replaced by the arguments, as the core's Format replaces them.
function format(pattern: string, ...args: string[]): string {
  return pattern.replace(/%([1-9])/g, (whole, digit: string) => args[Number(digit) - 1] ?? whole);
}

// One of the page's captions in the language in use. A text the binding does not list would never
// be translated: it stays English and the page says so on its console.
function caption(core: Core, context: string, english: string): string {
  const text = core.pageText(context, english);
  if (text !== null) return text;
  console.error(`The page's text "${english}" (${context}) is not listed in web/page_texts.h`);
  return english;
}

// The captions index.html holds: the text of each element marked data-tr, and every title,
// placeholder and aria-label, each in the context its part of the page names (data-tr-context).
// Their English is read once, at start, and each language's text is put in its place.
class Captions {
  private readonly texts: { node: HTMLElement; context: string; english: string }[] = [];
  private readonly attributes: { node: Element; context: string; name: string; english: string }[] = [];

  constructor(root: Document) {
    const contextOf = (node: Element) => node.closest("[data-tr-context]")?.getAttribute("data-tr-context") ?? "Web";
    root.querySelectorAll<HTMLElement>("[data-tr]").forEach((node) => {
      this.texts.push({ node, context: contextOf(node), english: node.textContent ?? "" });
    });
    for (const name of ["title", "placeholder", "aria-label"])
      root.querySelectorAll(`[${name}]`).forEach((node) => {
        this.attributes.push({ node, context: contextOf(node), name, english: node.getAttribute(name) ?? "" });
      });
  }

  apply(core: Core): void {
    for (const { node, context, english } of this.texts) node.textContent = caption(core, context, english);
    for (const { node, context, name, english } of this.attributes) node.setAttribute(name, caption(core, context, english));
  }
}

// ---- Drawing a plan, as the SVG export writes it ----

const enum Kind {
  EdgeLayer,
  Line,
  NumberLayer,
  Text,
  DiscLayer,
  Disc,
  MarkEdgeLayer,
  MarkDiscLayer,
  MarkTextLayer,
  WeightLayer,
  Loop,
}

type Layer = "" | "edges" | "numbers" | "weights" | "vertices" | "marked-edges" | "marked-vertices" | "marked-labels";

const measure = document.createElement("canvas").getContext("2d") as CanvasRenderingContext2D;

function fontOf(plan: Plan): string {
  return `${plan.italic ? "italic " : ""}${plan.bold ? "bold " : ""}${plan.fontSize}px '${plan.fontFamily}', monospace`;
}

// A pen of width 0 draws the thinnest line, one pixel.
function lineWidth(width: number): number {
  return Math.max(width, 1);
}

function element(name: string, attributes: Record<string, string | number>): SVGElement {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  return node;
}

// Draws `plan` into `svg`; the disc outlines start `pen` wide, and the width the last edge layer
// set is returned, for a surface that keeps it from one picture to the next.
function drawPlan(svg: SVGSVGElement, plan: Plan, pen = 1): number {
  const width = Math.max(plan.width, 0);
  const height = Math.max(plan.height, 0);
  svg.replaceChildren();
  svg.setAttribute("width", String(width));
  svg.setAttribute("height", String(height));
  svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
  svg.appendChild(element("rect", { class: "background", x: 0, y: 0, width, height, fill: plan.back }));

  measure.font = fontOf(plan);
  const probe = measure.measureText("0");
  const ascent = probe.fontBoundingBoxAscent;
  const textHeight = probe.fontBoundingBoxAscent + probe.fontBoundingBoxDescent;

  let open = "" as Layer;
  let group: SVGElement | null = null;
  let markColour = "#000000";
  let markStroke = false;
  let markDots = false;
  const openLayer = (layer: Layer) => {
    const attributes: Record<string, string | number> = { class: layer };
    switch (layer) {
      case "edges":
        Object.assign(attributes, { fill: "none", stroke: plan.edge, "stroke-width": lineWidth(plan.edgeWidth), "stroke-linecap": "round" });
        break;
      case "numbers":
      case "weights":
      case "marked-labels":
        Object.assign(attributes, {
          fill: layer === "marked-labels" ? markColour : plan.text,
          stroke: "none",
          "font-family": `'${plan.fontFamily}', monospace`,
          "font-size": plan.fontSize,
        });
        if (plan.bold) attributes["font-weight"] = "bold";
        if (plan.italic) attributes["font-style"] = "italic";
        const lines = [plan.underline ? "underline" : "", plan.strikeOut ? "line-through" : ""].filter((l) => l);
        if (lines.length) attributes["text-decoration"] = lines.join(" ");
        break;
      case "vertices":
        Object.assign(attributes, { fill: plan.vertex, stroke: plan.vertex, "stroke-width": lineWidth(pen) });
        break;
      case "marked-edges":
        Object.assign(attributes, { fill: "none", stroke: markColour, "stroke-width": lineWidth(pen), "stroke-linecap": "round" });
        // Dashes: 4 widths drawn, 2 left out; dots: 1 drawn, 2 left out.
        if (markStroke) attributes["stroke-dasharray"] = `${(markDots ? 1 : 4) * lineWidth(pen)} ${2 * lineWidth(pen)}`;
        break;
      case "marked-vertices":
        Object.assign(attributes, { fill: markStroke ? "none" : markColour, stroke: markColour, "stroke-width": lineWidth(pen) });
        break;
    }
    group = element("g", attributes);
    svg.appendChild(group);
    open = layer;
  };
  const within = (layer: Layer) => {
    if (open !== layer) openLayer(layer);
  };
  for (const step of plan.steps) {
    switch (step.what) {
      case Kind.EdgeLayer:
        pen = plan.edgeWidth;
        openLayer("edges");
        break;
      case Kind.NumberLayer:
        openLayer("numbers");
        break;
      case Kind.WeightLayer:
        openLayer("weights");
        break;
      case Kind.DiscLayer:
        openLayer("vertices");
        break;
      case Kind.MarkEdgeLayer:
        pen = step.width && step.width > 0 ? step.width : plan.edgeWidth;
        markColour = step.color ?? "#000000";
        markStroke = !!step.dashed || !!step.dotted;
        markDots = !!step.dotted;
        openLayer("marked-edges");
        break;
      case Kind.MarkDiscLayer:
        if (step.width && step.width > 0) pen = step.width;
        markColour = step.color ?? "#000000";
        markStroke = !!step.hollow;
        openLayer("marked-vertices");
        break;
      case Kind.MarkTextLayer:
        markColour = step.color ?? "#000000";
        openLayer("marked-labels");
        break;
      case Kind.Line:
        if (open !== "marked-edges") within("edges");
        group!.appendChild(element("line", { x1: step.x1, y1: step.y1, x2: step.x2, y2: step.y2 }));
        break;
      case Kind.Loop: {
        // A loop is an edge: an unfilled circle in the open edge layer.
        if (open !== "marked-edges") within("edges");
        const w = Math.abs(step.x2 - step.x1);
        const h = Math.abs(step.y2 - step.y1);
        group!.appendChild(element("circle", { cx: Math.min(step.x1, step.x2) + w / 2, cy: Math.min(step.y1, step.y2) + h / 2, r: w / 2 }));
        break;
      }
      case Kind.Text: {
        if (open !== "marked-labels" && open !== "weights") within("numbers");
        // The number stands on an opaque box of the background colour, as on the bitmap.
        const label = step.label ?? "";
        group!.appendChild(
          element("rect", { x: step.x1, y: step.y1, width: measure.measureText(label).width, height: textHeight, fill: plan.back })
        );
        const text = element("text", { x: step.x1, y: step.y1 + ascent });
        text.textContent = label;
        group!.appendChild(text);
        break;
      }
      case Kind.Disc: {
        if (open !== "marked-vertices") within("vertices");
        const left = Math.min(step.x1, step.x2);
        const top = Math.min(step.y1, step.y2);
        const w = Math.abs(step.x2 - step.x1);
        const h = Math.abs(step.y2 - step.y1);
        const cx = left + w / 2;
        const cy = top + h / 2;
        group!.appendChild(w === h ? element("circle", { cx, cy, r: w / 2 }) : element("ellipse", { cx, cy, rx: w / 2, ry: h / 2 }));
        break;
      }
    }
  }
  return pen;
}

// ---- Small helpers for lists and tables ----

function fillList(list: HTMLElement, items: string[], current = -1): void {
  const fragment = document.createDocumentFragment();
  items.forEach((text, k) => {
    const item = document.createElement("li");
    item.textContent = text;
    if (k === current) item.className = "current";
    fragment.appendChild(item);
  });
  list.replaceChildren(fragment);
}

function markCurrent(list: HTMLElement, current: number): void {
  list.querySelector("li.current")?.classList.remove("current");
  const item = list.children[current] as HTMLElement | undefined;
  if (item) {
    item.classList.add("current");
    item.scrollIntoView({ block: "nearest" });
  }
}

// The legend of a step picture: what each kind of mark means, beside a sample of it.
function fillLegend(list: HTMLElement, entries: LegendEntry[], back: string): void {
  const fragment = document.createDocumentFragment();
  for (const entry of entries) {
    const item = document.createElement("li");
    const sample = document.createElementNS(SVG, "svg") as SVGSVGElement;
    sample.setAttribute("width", "30");
    sample.setAttribute("height", "14");
    sample.appendChild(element("rect", { x: 0, y: 0, width: 30, height: 14, fill: back }));
    if (entry.label) {
      const text = element("text", { x: 9, y: 11, fill: entry.color, "font-size": 11, "font-family": "monospace" });
      text.textContent = "1";
      sample.appendChild(text);
    } else if (entry.edges) {
      const line = element("line", { x1: 3, y1: 7, x2: 27, y2: 7, stroke: entry.color, "stroke-width": 3 });
      if (entry.dashed || entry.dotted) line.setAttribute("stroke-dasharray", entry.dotted ? "3 6" : "12 6");
      sample.appendChild(line);
    } else {
      sample.appendChild(
        element("circle", { cx: 15, cy: 7, r: 5, fill: entry.ring ? "none" : entry.color, stroke: entry.color, "stroke-width": 2 })
      );
    }
    item.appendChild(sample);
    item.appendChild(document.createTextNode(" " + entry.text));
    fragment.appendChild(item);
  }
  list.replaceChildren(fragment);
}

function fillTable(table: HTMLTableElement, state: Table): void {
  table.replaceChildren();
  if (state.headers.length) {
    const head = table.createTHead().insertRow();
    for (const header of state.headers) {
      const cell = document.createElement("th");
      cell.textContent = header;
      head.appendChild(cell);
    }
  }
  const body = table.createTBody();
  for (const row of state.rows) {
    const line = body.insertRow();
    for (const value of row) line.insertCell().textContent = value;
  }
}

function download(name: string, data: BlobPart, type: string): void {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

function svgText(svg: SVGSVGElement): string {
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(svg) + "\n";
}

// Where the report box reads the report from: its number of lines, a few of them at a time
// (each ended with LF), and the whole text.
interface ReportSource {
  count: number;
  lines(first: number, count: number): string;
  whole(): string;
}

// The report's lines in a scrolling box that lays out only the lines in sight, and reads only
// those from the core, so that a list of 65535 supports shows at once.
class ReportView {
  private static readonly lineHeight = 18;
  private static readonly margin = 30;
  private readonly box: HTMLElement;
  private readonly space: HTMLElement;
  private readonly shown: HTMLElement;
  private source: ReportSource = { count: 0, lines: () => "", whole: () => "" };
  private wholeText: string | null = "";

  constructor(box: HTMLElement) {
    this.box = box;
    this.space = box.querySelector(".report-space") as HTMLElement;
    this.shown = box.querySelector(".report-lines") as HTMLElement;
    box.addEventListener("scroll", () => this.paint());
    new ResizeObserver(() => this.paint()).observe(box);
  }

  // The whole report, every line ended with LF, read from the core when first asked for.
  get text(): string {
    this.wholeText ??= this.source.whole();
    return this.wholeText;
  }

  set(source: ReportSource): void {
    this.source = source;
    this.wholeText = null;
    this.space.style.height = `${source.count * ReportView.lineHeight + 8}px`;
    this.paint();
  }

  private paint(): void {
    const first = Math.max(0, Math.floor(this.box.scrollTop / ReportView.lineHeight) - ReportView.margin);
    const count = Math.ceil(this.box.clientHeight / ReportView.lineHeight) + 2 * ReportView.margin;
    this.shown.style.top = `${first * ReportView.lineHeight}px`;
    // The lines in sight without the last one's line end, as the box always showed them.
    this.shown.textContent = this.source.lines(first, count).replace(/\n$/, "");
  }
}

// ---- The page ----

// What the student did in a practice session, in order: replayed in a session started afresh when
// the language changes, so the verdicts and the walk are worded in the new one.
type PracticeAction = { move: string } | "show" | "undo" | "restart";

class Page {
  private readonly core: Core;
  private project: CoreProject;
  private steps: StepsSummary | null = null;
  private step = 0;
  private playing: number | undefined;
  private practiceSteps: string[] = [];
  // The lines played in this session, in order: a move file korvane-cli --practice replays.
  private movesPlayed: string[] = [];
  // The practice session on this input: whole supports or steps, and what was done in it.
  private practiceSupports: boolean | null = null;
  private practiceLog: PracticeAction[] = [];
  // The vertices clicked for the move being written (a path, a support), in order.
  private picked: number[] = [];
  private chosenFault = -1;
  // The answer last checked, or null before Check is pressed on this input.
  private checkedAnswer: string | null = null;
  private view = "watch";
  private surfacePen = 1;
  // The message shown, worded again when the language changes (the core's stay as they were said).
  private message: () => string = () => "";
  private readonly captions = new Captions(document);
  language: Language;
  readonly report = new ReportView(byId("report"));

  constructor(core: Core) {
    this.core = core;
    this.language = core.setLanguage(storedLanguage() ?? browserLanguage()) as Language;
    this.project = new core.Project();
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

  // One of the page's captions in the language in use, %1 ... %9 replaced by `args`.
  private tr(english: string, ...args: string[]): string {
    return format(caption(this.core, "Web", english), ...args);
  }

  // The page's own texts in the language in use: index.html's, the task list's, the switch's.
  private showCaptions(): void {
    document.documentElement.lang = this.language;
    this.captions.apply(this.core);
    const tasks = this.core.tasks();
    byId<HTMLSelectElement>("task-select").querySelectorAll("option").forEach((option, k) => {
      option.textContent = this.tr("Task %1 (%2): %3", String(k + 1), tasks[k].number, tasks[k].definition);
    });
    byId("play-button").textContent = this.tr(this.playing !== undefined ? "Pause" : "Play");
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
    this.steps = null;
    byId("answer-hint").textContent = this.project.answerHint();
    this.replayPractice();
    this.showProject();
    this.showTabs();
  }

  private say(text: string | (() => string), error = false): void {
    this.message = typeof text === "string" ? () => text : text;
    byId("message").className = error ? "error" : "";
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
      this.start(new TextEncoder().encode(byId<HTMLTextAreaElement>("graph-text").value));
    });
    byId<HTMLInputElement>("file-input").addEventListener("change", (event) => {
      const file = (event.target as HTMLInputElement).files?.[0];
      if (file) this.openFile(file);
    });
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
      this.makeExercise();
    });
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
      this.surfacePen = drawPlan(svgById("picture"), this.project.picture(), this.surfacePen);
    });
    byId("input-button").addEventListener("click", () => this.switchView(this.project.showInput()));
    byId("output-button").addEventListener("click", () => this.switchView(this.project.showOutput()));
    byId("report-download").addEventListener("click", () => this.whenLoaded(() => download("result.txt", this.project.reportFile(), "text/plain")));
    byId("svg-download").addEventListener("click", () =>
      this.whenLoaded(() => download("image.svg", svgText(svgById("picture")), "image/svg+xml"))
    );
    byId("png-download").addEventListener("click", () => this.whenLoaded(() => this.savePng()));

    byId("first-button").addEventListener("click", () => this.goStep(0));
    byId("back-button").addEventListener("click", () => this.goStep(this.step - 1));
    byId("next-button").addEventListener("click", () => this.goStep(this.step + 1));
    byId("last-button").addEventListener("click", () => this.goStep(Number.MAX_SAFE_INTEGER));
    byId("play-button").addEventListener("click", () => this.togglePlay());
    byId("speed-select").addEventListener("change", () => {
      if (this.playing !== undefined) {
        this.stopPlaying();
        this.togglePlay();
      }
    });
    byId("step-list").addEventListener("click", (event) => {
      const item = (event.target as HTMLElement).closest("li");
      if (item) this.goStep(Array.prototype.indexOf.call(item.parentElement!.children, item));
    });
    byId("steps-download").addEventListener("click", () =>
      this.whenLoaded(() => download("steps.txt", this.project.stepsText(), "text/plain"))
    );
    document.addEventListener("keydown", (event) => this.key(event));

    byId("practice-button").addEventListener("click", () => this.startPractice());
    byId("move-form").addEventListener("submit", (event) => {
      event.preventDefault();
      const edit = byId<HTMLInputElement>("move-edit");
      this.playMove(edit.value);
      edit.value = "";
    });
    for (const [id, action] of [["undo-button", "undo"], ["show-button", "show"], ["restart-button", "restart"]] as const)
      byId(id).addEventListener("click", () => {
        this.picked = [];
        this.act(action);
        this.showPractice();
      });
    svgById("practice-picture").addEventListener("click", (event) => this.pictureClick(event));
    byId("moves-download").addEventListener("click", () =>
      download("moves.txt", this.movesPlayed.map((line) => line + "\n").join(""), "text/plain")
    );

    byId("check-button").addEventListener("click", () => {
      this.chosenFault = -1;
      this.checkedAnswer = byId<HTMLTextAreaElement>("answer-edit").value;
      this.check();
    });
    byId("fault-list").addEventListener("click", (event) => {
      const item = (event.target as HTMLElement).closest("li");
      if (!item) return;
      this.chosenFault = Array.prototype.indexOf.call(item.parentElement!.children, item);
      this.check();
    });
  }

  private whenLoaded(work: () => void): void {
    if (this.project.task() === 0) this.say(() => this.tr("The project has not been loaded yet!"), true);
    else work();
  }

  // The file's bytes go to the core as they are (a text box would turn its line ends into LF).
  private openFile(file: File): void {
    file.arrayBuffer().then(
      (buffer) => {
        const bytes = new Uint8Array(buffer);
        // A file that cannot be read leaves the text box as it was, with every view.
        if (this.start(bytes)) byId<HTMLTextAreaElement>("graph-text").value = new TextDecoder().decode(bytes);
      },
      () => this.say(() => this.tr("File access denied."), true)
    );
  }

  // A bad graph leaves the project and every view as they were; the core's message says why.
  start(bytes: Uint8Array): boolean {
    const name = byId<HTMLInputElement>("name-edit").value;
    const task = Number(byId<HTMLSelectElement>("task-select").value);
    const outcome = timed("start", () => this.project.start(name, task, bytes));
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
    this.stopPlaying();
    this.steps = null;
    this.step = 0;
    this.chosenFault = -1;
    this.checkedAnswer = null;
    this.practiceSupports = null;
    this.practiceLog = [];
    byId("verdicts").replaceChildren();
    byId("verdict").textContent = "";
    byId("fault-list").replaceChildren();
    byId<HTMLTextAreaElement>("answer-edit").value = "";
    byId("answer-hint").textContent = this.project.answerHint();
    byId("supports-label").hidden = this.project.task() !== 2;
    byId("one-support-label").hidden = this.project.task() !== 2;
    this.showProject();
    this.showTabs();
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
    byId("status").textContent = this.project.status();
    // As on the bitmap, the picture keeps the line width the last one set for its disc outlines.
    this.surfacePen = drawPlan(svgById("picture"), this.project.picture(), this.surfacePen);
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
    image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svgText(svg));
  }

  private showTabs(): void {
    document.querySelectorAll<HTMLButtonElement>("#tabs button").forEach((tab) => {
      tab.setAttribute("aria-selected", String(tab.dataset.view === this.view));
    });
    document.querySelectorAll<HTMLElement>("main > .view").forEach((section) => {
      section.hidden = section.id !== this.view;
    });
    if (this.view !== "steps") this.stopPlaying();
    if (this.view === "steps") this.showSteps();
    else if (this.view === "practice") this.showPractice();
    else if (this.view === "check") this.check();
  }

  // ---- Steps ----

  private showSteps(): void {
    if (this.project.task() === 0) {
      byId("step-position").textContent = "";
      byId("step-text").textContent = this.tr("The project has not been loaded yet!");
      return;
    }
    if (!this.steps) {
      this.steps = timed("steps", () => this.project.steps());
      fillList(byId("outline"), this.steps.outline);
      fillList(byId("step-list"), this.steps.texts);
    }
    this.goStep(this.step);
  }

  private goStep(k: number): void {
    if (!this.steps || this.steps.texts.length === 0) return;
    this.step = Math.max(0, Math.min(k, this.steps.texts.length - 1));
    const step = timed("step", () => this.project.stepAt(this.step));
    if (!step) return;
    byId("step-position").textContent = this.tr("Step %1 of %2", String(this.step + 1), String(this.steps.texts.length));
    byId("step-text").textContent = step.text;
    fillTable(byId<HTMLTableElement>("state-table"), step.state);
    markCurrent(byId("outline"), step.line - 1);
    markCurrent(byId("step-list"), this.step);
    drawPlan(svgById("step-picture"), step.picture);
    fillLegend(byId("step-legend"), step.legend, step.picture.back);
    if (this.playing !== undefined && this.step === this.steps.texts.length - 1) this.stopPlaying();
  }

  private togglePlay(): void {
    if (this.playing !== undefined) {
      this.stopPlaying();
      return;
    }
    if (!this.steps) return;
    if (this.step >= this.steps.texts.length - 1) this.goStep(0);
    const delay = Number(byId<HTMLSelectElement>("speed-select").value);
    this.playing = window.setInterval(() => this.goStep(this.step + 1), delay);
    byId("play-button").textContent = this.tr("Pause");
  }

  private stopPlaying(): void {
    if (this.playing !== undefined) window.clearInterval(this.playing);
    this.playing = undefined;
    byId("play-button").textContent = this.tr("Play");
  }

  private key(event: KeyboardEvent): void {
    if (this.view !== "steps" || event.altKey || event.ctrlKey || event.metaKey) return;
    const target = event.target as HTMLElement;
    if (target.closest("input, textarea, select")) return;
    const moves: Record<string, number> = { Home: 0, ArrowLeft: this.step - 1, ArrowRight: this.step + 1, End: Number.MAX_SAFE_INTEGER };
    if (!(event.key in moves)) return;
    event.preventDefault();
    this.stopPlaying();
    this.goStep(moves[event.key]);
  }

  // ---- Practice ----

  private startPractice(): void {
    const supports = byId<HTMLInputElement>("supports-check").checked && this.project.task() === 2;
    const outcome = this.project.practiceStart(supports);
    if (!outcome.ok) {
      this.say(outcome.message, true);
      return;
    }
    this.say("");
    this.practiceSupports = supports;
    this.practiceLog = [];
    this.movesPlayed = [];
    this.picked = [];
    this.practiceStarted();
    this.showPractice();
  }

  // A session just started: no verdict yet, the outline and the steps as the core words them now.
  private practiceStarted(): void {
    byId("verdicts").replaceChildren();
    const steps = this.project.steps();
    fillList(byId("practice-outline"), steps.outline);
    this.practiceSteps = steps.texts;
    byId("practice-steps").replaceChildren();
  }

  // The session started again in the language in use, and everything done in it done again.
  private replayPractice(): void {
    if (this.practiceSupports === null || !this.project.practiceStart(this.practiceSupports).ok) return;
    this.practiceStarted();
    for (const action of this.practiceLog) this.perform(action);
  }

  // Does `action` in the session and keeps it; false for a move the session could not read.
  private act(action: PracticeAction): boolean {
    if (!this.perform(action)) return false;
    this.practiceLog.push(action);
    return true;
  }

  private perform(action: PracticeAction): boolean {
    if (action === "undo") this.project.practiceUndo();
    else if (action === "restart") this.project.practiceRestart();
    else if (action === "show") {
      const shown = this.project.practiceShow();
      if (shown.ok) this.addVerdict(shown.text ?? "", true);
    } else {
      const outcome = timed("move", () => this.project.practiceMove(action.move));
      if (!outcome.ok) {
        this.say(outcome.message, true);
        return false;
      }
      if (outcome.line !== undefined) this.addVerdict(outcome.line, !!outcome.correct);
    }
    return true;
  }

  private addVerdict(text: string, right: boolean): void {
    const line = document.createElement("div");
    line.className = right ? "right" : "wrong";
    line.textContent = text;
    const log = byId("verdicts");
    log.appendChild(line);
    log.scrollTop = log.scrollHeight;
  }

  playMove(text: string): void {
    if (!this.act({ move: text })) return;
    this.movesPlayed.push(text.split("\n")[0]);
    this.picked = [];
    byId("edge-choices").replaceChildren();
    this.showPractice();
  }

  private showPractice(): void {
    const state = this.project.practiceState(this.picked);
    const open = !!state && !state.finished;
    for (const id of ["move-button", "show-button"]) byId<HTMLButtonElement>(id).disabled = !open;
    for (const id of ["undo-button", "restart-button", "moves-download"]) byId<HTMLButtonElement>(id).disabled = !state;
    const buttons = byId("move-buttons");
    buttons.replaceChildren();
    if (!state) {
      byId("practice-position").textContent = "";
      byId("score").textContent = "";
      byId("prompt").textContent =
        this.project.task() === 0 ? caption(this.core, "WebPractice", "The project has not been loaded yet!") : "";
      svgById("practice-picture").replaceChildren();
      for (const id of ["practice-outline", "practice-state", "practice-steps"]) byId(id).replaceChildren();
      return;
    }
    byId("practice-position").textContent = state.position;
    byId("score").textContent = state.score;
    byId("prompt").textContent = state.prompt;
    for (const { move } of state.buttons) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = move;
      button.dataset.move = move;
      button.disabled = !open;
      button.addEventListener("click", () => this.playMove(move));
      buttons.appendChild(button);
    }
    fillTable(byId<HTMLTableElement>("practice-state"), state.state);
    markCurrent(byId("practice-outline"), state.line - 1);
    // The walk so far: the steps taken, the last one marked.
    const taken = byId("practice-steps");
    while (taken.children.length > state.shown) taken.lastElementChild!.remove();
    for (let k = taken.children.length; k < state.shown; ++k) {
      const item = document.createElement("li");
      item.textContent = this.practiceSteps[k] ?? "";
      taken.appendChild(item);
    }
    markCurrent(taken, state.shown - 1);
    drawPlan(svgById("practice-picture"), state.picture);
    fillLegend(byId("practice-legend"), state.legend, state.picture.back);
  }

  // Where the step asks for an edge, the core reads the clicks (an edge, or its two ends); else a
  // click writes the vertex or edge it lands on into the move box.
  private pictureClick(event: MouseEvent): void {
    const state = this.project.practiceState(this.picked);
    if (!state || state.finished) return;
    const svg = svgById("practice-picture");
    const box = svg.getBoundingClientRect();
    const x = Math.round(((event.clientX - box.left) * 475) / box.width);
    const y = Math.round(((event.clientY - box.top) * 475) / box.height);
    const choices = byId("edge-choices");
    choices.replaceChildren();
    if (state.moves.includes("edge")) {
      const click = this.project.edgeClick(x, y);
      if (click.kind === "edge" && click.move) this.playMove(click.move);
      else if (click.kind === "ask")
        for (const move of click.choices ?? []) {
          const button = document.createElement("button");
          button.type = "button";
          button.textContent = move;
          button.addEventListener("click", () => this.playMove(move));
          choices.appendChild(button);
        }
      else this.showPractice();
      return;
    }
    const [target] = this.project.targetsAt(x, y);
    if (!target) return;
    const edit = byId<HTMLInputElement>("move-edit");
    const name = target.vertex ? String(target.vertex) : target.edge ?? "";
    if (target.vertex) this.picked.push(target.vertex);
    edit.value = (edit.value.trim() + " " + name).trim();
    edit.focus();
    this.showPractice();
  }

  // ---- Check answer ----

  private check(): void {
    byId("answer-hint").textContent = this.project.answerHint();
    if (this.project.task() === 0) {
      svgById("check-picture").replaceChildren();
      return;
    }
    const answer = this.checkedAnswer;
    if (answer === null) {
      drawPlan(svgById("check-picture"), this.project.inputPicture());
      return;
    }
    const oneSupport = byId<HTMLInputElement>("one-support-check").checked;
    const verdict = timed("check", () => this.project.check(answer, this.chosenFault, oneSupport));
    if (!verdict.ok) {
      this.say(verdict.message, true);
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
    drawPlan(svgById("check-picture"), verdict.picture);
  }
}

window.korvaneTimings = {};
KorvaneCore().then(
  (core) => {
    const page = new Page(core);
    // What the browser test reads: the page, and the core for the catalogue's own texts.
    Object.assign(window, { korvanePage: page, korvaneCore: core });
    window.korvaneTimings.ready = performance.now();
    document.body.dataset.ready = "1";
  },
  (error) => {
    byId("message").textContent = `The page could not start: ${error}`;
  }
);
