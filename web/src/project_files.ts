// Project files (.kvp), the Options, the bitmap and TikZ saves and Copy: the window's project file
// writer and reader, its Options dialog's settings and its BMP encoder, all from the core.

interface FontControl {
  name: string;
  size: number;
  pixels: number;
  color: number;
  bold: boolean;
  italic: boolean;
}

type OptionValue = boolean | number | FontControl;
type OptionRecord = Record<string, OptionValue>;

interface OptionControl {
  name: string;
  kind: "check" | "spin" | "colour" | "font";
  min?: number;
  max?: number;
}

interface CoreProject {
  pictureTikz(): string;
  projectFile(): { ok: boolean; bytes: Uint8Array };
  openProjectFile(bytes: Uint8Array): Outcome;
  options(): OptionRecord;
  setOptions(record: OptionRecord): void;
}

interface Core {
  optionControls(): OptionControl[];
  initialOptions(): OptionRecord;
  initialName(): string;
  bmpFile(width: number, height: number, rgba: Uint8Array | Uint8ClampedArray): Uint8Array | null;
}

const optionsKey = "korvane.options";

// A colour as the settings hold it (0x00BBGGRR); a system colour, drawn white on the page, shows so.
function colourCss(colour: number): string {
  const c = colour < 0x01000000 ? colour : 0xffffff;
  const hex = (v: number) => v.toString(16).padStart(2, "0");
  return `#${hex(c & 0xff)}${hex((c >> 8) & 0xff)}${hex((c >> 16) & 0xff)}`;
}

function colourOf(css: string): number {
  const v = parseInt(css.slice(1), 16);
  return ((v & 0xff) << 16) | (v & 0xff00) | ((v >> 16) & 0xff);
}

// The faces the page offers, each with the faces that stand for it on a system without it.
function fontFamilies(name: string): string {
  name = name.replace(/['"]/g, "");
  const twins: Record<string, string> = {
    "Courier New": "'Liberation Mono', monospace",
    Arial: "'Liberation Sans', sans-serif",
    "Times New Roman": "'Liberation Serif', serif",
  };
  return `'${name}', ${twins[name] ?? "monospace"}`;
}

function fontCss(font: FontControl): string {
  return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${font.pixels}px ${fontFamilies(font.name)}`;
}

// The picture's bitmap: the SVG drawn on a canvas of its size, its lines and discs without
// antialiasing, as the window paints its bitmap.
function pictureCanvas(svg: string, width: number, height: number): Promise<HTMLCanvasElement> {
  return new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement("canvas");
      canvas.width = width;
      canvas.height = height;
      canvas.getContext("2d")!.drawImage(image, 0, 0);
      resolve(canvas);
    };
    image.onerror = reject;
    image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(svg.replace("<svg ", '<svg shape-rendering="crispEdges" '));
  });
}

class PageFiles {
  private readonly page: Page;
  private readonly controls: OptionControl[];
  private readonly form = byId<HTMLFormElement>("options-form");
  // The default name in the language it was offered in, so a switch of language words it again.
  private offeredName: string;

  constructor(page: Page) {
    this.page = page;
    this.controls = page.core.optionControls();
    for (const control of this.controls) {
      const input = this.input(control.name);
      if (control.kind === "spin" && input) {
        input.min = String(control.min);
        input.max = String(control.max);
      }
    }
    this.offeredName = page.core.initialName();
    const stored = this.stored();
    if (stored && typeof stored === "object") page.project.setOptions(stored);
    this.applied();
    this.wire();
  }

  private input(name: string): HTMLInputElement | null {
    return this.form.querySelector<HTMLInputElement>(`input[data-option="${name}"]`);
  }

  private stored(): OptionRecord | null {
    try {
      const text = localStorage.getItem(optionsKey);
      return text ? (JSON.parse(text) as OptionRecord) : null;
    } catch {
      return null;
    }
  }

  private store(): void {
    try {
      localStorage.setItem(optionsKey, JSON.stringify(this.page.project.options()));
    } catch {
      // A browser that keeps nothing still shows the settings until the page is closed.
    }
  }

  private wire(): void {
    this.form.addEventListener("change", () => this.takeControls());
    this.form.addEventListener("submit", (event) => event.preventDefault());
    byId("options-reset").addEventListener("click", () => {
      this.page.project.setOptions(this.page.core.initialOptions());
      this.applied();
    });
    this.page.whenPicked("project-input", (file) => this.openProject(file));
    byId("project-download").addEventListener("click", () => this.whenLoaded(() => this.saveProject()));
    byId("bmp-download").addEventListener("click", () => this.whenLoaded(() => void this.saveBmp()));
    byId("tikz-download").addEventListener("click", () =>
      this.whenLoaded(() => download("image.tex", this.page.project.pictureTikz(), "application/x-tex"))
    );
    byId("copy-report").addEventListener("click", () => this.whenLoaded(() => this.copyReport()));
    byId("copy-picture").addEventListener("click", () => this.whenLoaded(() => void this.copyPicture()));
  }

  private whenLoaded(work: () => void): void {
    if (this.page.project.task() === 0) this.page.say(() => this.page.tr("The project has not been loaded yet!"), true);
    else work();
  }

  // The name box keeps a name the student typed; the offered default follows the language.
  reword(): void {
    const box = byId<HTMLInputElement>("name-edit");
    const name = this.page.core.initialName();
    if (box.value === this.offeredName) box.value = name;
    this.offeredName = name;
  }

  // Every control's state into the settings, as OK takes the dialog's.
  private takeControls(): void {
    const record: OptionRecord = {};
    for (const control of this.controls) {
      if (control.kind === "font") {
        const group = this.form.querySelector<HTMLElement>(`[data-option="${control.name}"]`);
        if (!group) continue;
        const part = <T extends HTMLElement>(key: string) => group.querySelector<T>(`[data-font="${key}"]`)!;
        record[control.name] = {
          name: part<HTMLSelectElement>("name").value,
          size: Number(part<HTMLInputElement>("size").value),
          pixels: 0,
          color: colourOf(part<HTMLInputElement>("color").value),
          bold: part<HTMLInputElement>("bold").checked,
          italic: part<HTMLInputElement>("italic").checked,
        };
        continue;
      }
      const input = this.input(control.name);
      if (!input) continue;
      if (control.kind === "check") record[control.name] = input.checked;
      else if (control.kind === "spin") record[control.name] = Number(input.value);
      else if (input.value !== colourCss(Number(input.dataset.colour))) record[control.name] = colourOf(input.value);
    }
    this.page.project.setOptions(record);
    this.applied();
  }

  // The settings shown in the controls, applied to the report, the status line and the pictures,
  // and kept for the next visit.
  applied(): void {
    const options = this.page.project.options();
    for (const control of this.controls) {
      const value = options[control.name];
      if (control.kind === "font") {
        const font = value as FontControl;
        const group = this.form.querySelector<HTMLElement>(`[data-option="${control.name}"]`);
        if (!group) continue;
        const select = group.querySelector<HTMLSelectElement>('[data-font="name"]')!;
        if (!Array.from(select.options).some((o) => o.value === font.name)) select.add(new Option(font.name, font.name));
        select.value = font.name;
        group.querySelector<HTMLInputElement>('[data-font="size"]')!.value = String(font.size);
        group.querySelector<HTMLInputElement>('[data-font="color"]')!.value = colourCss(font.color);
        group.querySelector<HTMLInputElement>('[data-font="bold"]')!.checked = font.bold;
        group.querySelector<HTMLInputElement>('[data-font="italic"]')!.checked = font.italic;
        continue;
      }
      const input = this.input(control.name);
      if (!input) continue;
      if (control.kind === "check") input.checked = value as boolean;
      else if (control.kind === "spin") input.value = String(value);
      else {
        // The colour as the settings hold it, so that a system colour is kept until it is changed.
        input.dataset.colour = String(value);
        input.value = colourCss(value as number);
      }
    }
    this.style("report", options.ResultFontDialog as FontControl, options.ResultColorDialog as number);
    this.style("status", options.StatusFontDialog as FontControl, options.StatusColorDialog as number);
    this.measure(options.NumberFontDialog as FontControl);
    this.store();
    this.page.redraw();
  }

  private style(id: string, font: FontControl, back: number): void {
    const box = byId(id);
    box.style.font = fontCss(font);
    box.style.color = colourCss(font.color);
    box.style.background = colourCss(back);
  }

  // The browser's measures of the number font, so that the opaque box under each number fits it.
  private measure(font: FontControl): void {
    const context = document.createElement("canvas").getContext("2d") as CanvasRenderingContext2D;
    // The family as the picture's SVG names it.
    const face = font.name.replace(/['"]/g, "");
    context.font = `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${font.pixels}px '${face}', monospace`;
    const probe = context.measureText("0");
    const advances: number[] = [];
    for (let code = 0x20; code < 0x7f; ++code) advances.push(context.measureText(String.fromCharCode(code)).width);
    this.page.core.setFontMeasures(probe.fontBoundingBoxAscent + probe.fontBoundingBoxDescent, probe.fontBoundingBoxAscent, advances);
  }

  private saveProject(): void {
    download(`${this.page.project.name()}.kvp`, this.page.project.projectFile().bytes as BlobPart, "application/octet-stream");
  }

  // A bad file leaves the project, its settings and every view as they were.
  private openProject(file: File): void {
    this.page.readPicked(file, (bytes) => {
      const outcome = this.page.project.openProjectFile(bytes);
      document.body.dataset.projects = String(Number(document.body.dataset.projects ?? 0) + 1);
      if (!outcome.ok) {
        this.page.say(outcome.message, true);
        return;
      }
      byId<HTMLInputElement>("name-edit").value = this.page.project.name();
      const task = this.page.project.task();
      if (task > 0) byId<HTMLSelectElement>("task-select").value = String(task);
      this.page.opened();
      this.applied();
    });
  }

  private async saveBmp(): Promise<void> {
    const bytes = await this.bitmap();
    if (bytes) download("image.bmp", bytes as BlobPart, "image/bmp");
  }

  // The BMP file of the picture shown, drawn by the browser from the SVG document the window's
  // export writes.
  async bitmap(): Promise<Uint8Array | null> {
    const { svg, width, height } = this.page.shownPicture;
    const canvas = await pictureCanvas(svg, width, height);
    const pixels = canvas.getContext("2d")!.getImageData(0, 0, width, height).data;
    return this.page.core.bmpFile(width, height, pixels);
  }

  // The report as the report box holds it, as the window's Copy report copies it.
  private copyReport(): void {
    const text = this.page.project.shownReport().replace(/\n$/, "");
    const fallback = () => this.showCopyBox(text, null);
    if (!navigator.clipboard || !window.isSecureContext) {
      fallback();
      return;
    }
    navigator.clipboard.writeText(text).then(() => {
      byId("copy-box").hidden = true;
      this.page.say(() => this.page.tr("The report is copied."));
    }, fallback);
  }

  private async copyPicture(): Promise<void> {
    const { svg, width, height } = this.page.shownPicture;
    const canvas = await pictureCanvas(svg, width, height);
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, "image/png"));
    const fallback = () => this.showCopyBox(null, canvas.toDataURL("image/png"));
    if (!blob || !navigator.clipboard || !window.isSecureContext || typeof ClipboardItem === "undefined") {
      fallback();
      return;
    }
    navigator.clipboard.write([new ClipboardItem({ "image/png": blob })]).then(() => {
      byId("copy-box").hidden = true;
      this.page.say(() => this.page.tr("The picture is copied."));
    }, fallback);
  }

  // Where the browser refuses the clipboard, what was to be copied is shown for the student to copy.
  private showCopyBox(text: string | null, image: string | null): void {
    const box = byId("copy-box");
    const area = byId<HTMLTextAreaElement>("copy-text");
    const picture = byId<HTMLImageElement>("copy-image");
    box.hidden = false;
    area.hidden = text === null;
    picture.hidden = image === null;
    if (text !== null) {
      area.value = text;
      area.focus();
      area.select();
      this.page.say(() => this.page.tr("Copy this report."));
    }
    if (image !== null) {
      picture.src = image;
      this.page.say(() => this.page.tr("Copy this picture."));
    }
  }
}
