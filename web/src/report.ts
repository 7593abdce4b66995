// The report box.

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

