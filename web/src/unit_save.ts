// Save as SCORM unit...: the exercises the New exercise fields draw, the seed field's and the next
// ones up to the count beside the button, as a SCORM 1.2 unit a course system plays, the same unit
// korvane-cli --generate TASK --seed S --count N --bank scorm12 writes of this page. The unit's own
// texts (imsmanifest.xml, unit.js, index.html's added line) come from the core, the companion's
// code; the page's files are fetched from where the page was loaded.

// The page's files: the folder the build puts together (web/CMakeLists.txt's page_files, the
// script and the core), all of it.
const pageFileNames = ["index.html", "style.css", "favicon.svg", "app.js", "korvane.js"];
// The mastery score a unit saved here passes at, korvane-cli's default.
const unitMasteryScore = 80;

interface ScormUnitTexts extends Outcome {
  seed?: string;
  files?: string[];
  manifest?: string;
  unit?: string;
  index?: string;
}

interface Core {
  scormUnit(
    task: number,
    vertices: number,
    firstPart: number,
    secondPart: number,
    density: number,
    minWeight: number,
    maxWeight: number,
    seed: string,
    count: number,
    masteryScore: number,
    language: string,
    pageFiles: string[],
    page: string
  ): ScormUnitTexts;
}

async function pageFile(name: string): Promise<Uint8Array> {
  const response = await fetch(name, { cache: "no-store" });
  if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
  return new Uint8Array(await response.arrayBuffer());
}

// The page's own index.html: a page that is itself a unit's has the line that loads unit.js,
// which the new unit adds again.
function launchPageOf(index: string): string {
  return pageUnit() ? index.replace('<script src="unit.js"></script>\n', "") : index;
}

async function saveScormUnit(page: Page): Promise<void> {
  // A page opened from the disk may not read its own files.
  if (location.protocol === "file:") {
    page.say(() => page.tr("Opened from the disk, the page may not read its own files to put them in a unit: open it from a web server, or use korvane-cli --bank scorm12"), true);
    return;
  }
  const files = new Map<string, Uint8Array>();
  for (const name of pageFileNames) {
    try {
      files.set(name, await pageFile(name));
    } catch (error) {
      page.say(() => page.tr("The page's file %1 could not be read: %2", name, String(error)), true);
      return;
    }
  }
  const number = (id: string) => Number(byId<HTMLInputElement>(id).value);
  const seedField = byId<HTMLInputElement>("seed-edit").value.trim();
  const texts = page.core.scormUnit(
    Number(byId<HTMLSelectElement>("task-select").value),
    number("vertices-edit"),
    number("first-part-edit"),
    number("second-part-edit"),
    number("density-edit"),
    number("min-weight-edit"),
    number("max-weight-edit"),
    seedField,
    number("unit-count-edit"),
    unitMasteryScore,
    page.language,
    pageFileNames,
    launchPageOf(new TextDecoder().decode(files.get("index.html")))
  );
  if (!texts.ok || !texts.files) {
    page.say(texts.message, true);
    return;
  }
  const encode = (text: string | undefined) => new TextEncoder().encode(text ?? "");
  const own: Record<string, Uint8Array> = {
    "imsmanifest.xml": encode(texts.manifest),
    "unit.js": encode(texts.unit),
    "index.html": encode(texts.index),
  };
  const zip = zipArchive(texts.files.map((name) => ({ name, bytes: own[name] ?? files.get(name) ?? new Uint8Array() })));
  download("unit.zip", zip.buffer as ArrayBuffer, "application/zip");
  const seed = texts.seed ?? "";
  page.say(seedField ? "" : () => page.tr("Seed: %1", seed));
}
