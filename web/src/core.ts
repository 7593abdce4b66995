// What the page asks the core (korvane.js) and what it answers, and the small helpers every view
// uses. Every text a student reads and every picture come from the core; the views lay them out.

interface Outcome {
  ok: boolean;
  message: string;
  notice?: string;
}


// A picture as the core writes it: the SVG document the window's Save image writes, its size, and
// its background colour (for the legend's samples).
interface Picture {
  svg: string;
  width: number;
  height: number;
  back: string;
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

interface StepsOutline {
  task: number;
  capped: boolean;
  outline: string[];
  count: number;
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
  picture: Picture;
  legend: LegendEntry[];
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
  picture: Picture;
}


// What a press, a click, a chosen edge or a typed line did: the command line's verdict line and
// the move as a move file keeps it, when a move was made.
interface MoveOutcome extends Outcome {
  line?: string;
  move?: string;
  correct?: boolean;
  kind?: string;
  text?: string;
}

interface ClickOutcome extends MoveOutcome {
  // The edges a click where edges cross could mean, for the student to choose one.
  choices: { from: number; to: number; text: string }[];
}

interface PracticeButton {
  action: number;
  label: string;
  enabled: boolean;
}

interface PracticeState {
  task: number;
  supports: boolean;
  finished: boolean;
  shown: number;
  current: number;
  total: number;
  position: string;
  score: string;
  answered: number;
  // The score's counts: the steps right at the first try, and the steps of the walk that ask a move.
  rightFirstTime: number;
  asked: number;
  prompt: string;
  // The line under the picture: the last verdict, or a word about a click or a press.
  said: string;
  picked: number[];
  buttons: PracticeButton[];
  canShow: boolean;
  canGoBack: boolean;
  line: number;
  state: Table;
  picture: Picture;
  legend: LegendEntry[];
}

interface GenerateOutcome extends Outcome {
  text?: string;
  seed?: string;
}

interface CoreProject {
  start(name: string, task: number, graph: Uint8Array): Outcome;
  // The same from the graph text box (a graph file's numbers or an edge list), and from a link's
  // short form of a graph.
  startPasted(name: string, task: number, text: string): Outcome;
  startLink(name: string, task: number, form: string): Outcome;
  // The short form of the graph as started, for a link.
  link(): string;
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
  picture(): Picture;
  inputPicture(): Picture;
  steps(): StepsSummary;
  // The steps' outline and number without their texts, and the texts of steps first to
  // first + count - 1 (those of them there are).
  stepsOutline(): StepsOutline;
  stepTexts(first: number, count: number): string[];
  stepsText(): string;
  stepAt(k: number): StepView | null;
  answerHint(): string;
  check(answer: string, chosen: number, oneSupport: boolean): CheckOutcome;
  setWeights(shown: boolean): void;
  practiceStart(supports: boolean): Outcome;
  practiceType(text: string): MoveOutcome;
  practicePress(action: number): MoveOutcome;
  practiceClick(x: number, y: number): ClickOutcome;
  practiceChoose(from: number, to: number): MoveOutcome;
  practiceShow(): MoveOutcome;
  practiceUndo(): boolean;
  practiceRestart(): void;
  practiceState(): PracticeState | null;
  // The method's move at the step the walk waits at, as a move file writes it ("" when none).
  practiceAnswer(): string;
  // The misconception the session's moves follow, when they follow one unambiguously.
  practicePattern(): { code: string; text: string } | null;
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
  // The same with a seed that must be given, and `properties` the graph must have (as --exercising).
  generateExercise(
    task: number,
    vertices: number,
    firstPart: number,
    secondPart: number,
    density: number,
    minWeight: number,
    maxWeight: number,
    seed: string,
    properties: string[]
  ): GenerateOutcome;
  // The number font of the pictures, and the browser's measures of it handed back.
  pictureFont(): { family: string; size: number; bold: boolean; italic: boolean };
  setFontMeasures(height: number, ascent: number, advances: number[]): void;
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

// What a view needs of the page: the core, the project, the page's captions and its message line.
interface PageContext {
  readonly core: Core;
  readonly project: CoreProject;
  // One of the page's captions in the language in use, %1 ... %9 replaced by `args`.
  tr(english: string, ...args: string[]): string;
  // Shows a message (a function words it again when the language changes).
  say(text: string | (() => string), error?: boolean): void;
}
