// The browser edition in a real browser: Debian's Chromium, headless, driven by puppeteer-core.
// The page is opened from its folder (file://) and what it shows is compared with korvane-cli on
// the same graphs: the report byte for byte, the status line, the steps, an answer's verdict and
// faults, a practice session's verdicts and score. It opens the page again in a Russian browser:
// the page's captions in Russian, the core's sentences as korvane-cli --lang ru words them, and
// the switch to English and back. It takes a screenshot of every view, and prints the measured
// figures (start-up, size, the long Task 2 run, steps and verdicts).
//   node browser_test.mjs --page DIR --cli KORVANE_CLI --driver PRACTICE_DRIVER --fixtures DIR --corpus DIR --shots DIR
import { execFileSync, spawnSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { checkA11y } from "./a11y_checks.mjs";
import { checkTeach } from "./teach_checks.mjs";
import { checkLearn } from "./learn_checks.mjs";
import { checkGraphEditor } from "./graph_editor_checks.mjs";
import { checkProjectFiles } from "./project_files_checks.mjs";
import { checkLongList } from "./long_list_checks.mjs";

const options = {};
for (let k = 2; k < process.argv.length; k += 2) options[process.argv[k].replace(/^--/, "")] = process.argv[k + 1];
for (const needed of ["page", "cli", "driver", "fixtures", "corpus", "shots"]) {
  if (!options[needed]) {
    console.error(`browser_test: --${needed} is missing`);
    process.exit(2);
  }
}
const pageDir = resolve(options.page);
const cli = resolve(options.cli);
const driver = resolve(options.driver);
const fixtures = resolve(options.fixtures);
const corpus = resolve(options.corpus);
const shots = resolve(options.shots);
mkdirSync(shots, { recursive: true });
const scratch = mkdtempSync(join(tmpdir(), "korvane-web-test-"));
const profile = mkdtempSync(join(tmpdir(), "korvane-chromium-"));
// The scratch folder and the browser's profile go however the test ends (the browser is closed by then).
process.on("exit", () => {
  for (const folder of [scratch, profile]) rmSync(folder, { recursive: true, force: true });
});

let failures = 0;
let checks = 0;
function expectEqual(what, actual, expected) {
  ++checks;
  if (actual === expected) return;
  ++failures;
  const show = (text) => JSON.stringify(String(text).slice(0, 600));
  console.error(`FAIL ${what}\n  page: ${show(actual)}\n  cli:  ${show(expected)}`);
}
function expectTrue(what, condition) {
  ++checks;
  if (condition) return;
  ++failures;
  console.error(`FAIL ${what}`);
}

// korvane-cli's standard output and exit status for `args`; standard error on request. It speaks
// English unless `args` say --lang ru.
function runCli(args, input) {
  const env = { ...process.env, LANGUAGE: "en" };
  const result = spawnSync(cli, args, { input, env, encoding: "utf8", maxBuffer: 1 << 28 });
  if (result.error) throw result.error;
  return { out: result.stdout, err: result.stderr, status: result.status };
}

// A verdict line of korvane-cli --practice as the page shows it: without the kind's code in
// parentheses ("wrong (heavier). ..."), which the command line keeps for a grader and the Steps
// window does not show.
const shownVerdict = (line) => line.replace(/ \([a-z][a-z0-9_-]*\)(?=\. )/, "");

function scratchFile(name, text) {
  const path = join(scratch, name);
  writeFileSync(path, text);
  return path;
}

// An SVG drawing as the comparison sees it: each layer with its colours and widths, each line,
// disc and number with its coordinates. The numbers' text boxes are measured by the browser and
// by Qt in their own fonts, so their extent and the text's baseline are left out, as is the face
// list (the export names the face this system draws, which a browser cannot know).
const coordinates = new Set(["x", "y", "x1", "y1", "x2", "y2", "cx", "cy"]);
function drawingOf(svg) {
  const items = [];
  for (const [, name, attributes, content] of svg.matchAll(/<(g|line|circle|ellipse|text|rect)\b([^>]*?)\/?>(?:([^<]*)<\/text>)?/g)) {
    const attribute = {};
    for (const [, key, value] of attributes.matchAll(/([\w-]+)="([^"]*)"/g)) attribute[key] = value;
    const keep = {
      g: ["class", "fill", "stroke", "stroke-width", "stroke-dasharray", "font-size", "font-weight", "font-style"],
      line: ["x1", "y1", "x2", "y2"],
      circle: ["cx", "cy", "r"],
      ellipse: ["cx", "cy", "rx", "ry"],
      text: ["x"],
      rect: ["x", "y", "fill"],
    }[name];
    items.push({ name, fields: keep.map((key) => [key, attribute[key] ?? ""]), content: name === "text" ? content : "" });
  }
  return items;
}

// On a circle of an even number of vertices, those at a half or a quarter turn lie on a whole
// number and a half before rounding, after a sine or cosine that the desktop computes in the x87's
// 80 bits and WebAssembly in 128: such a coordinate may come out one pixel over. On such a circle
// those are counted (`ties`); any other difference fails.
let halfPixelTies = 0;
function expectSameDrawing(what, pageSvg, cliSvg, ties = false) {
  const shown = drawingOf(pageSvg);
  const exported = drawingOf(cliSvg);
  const text = (items) => items.map((i) => [i.name, ...i.fields.map(([k, v]) => `${k}=${v}`), i.content].join(" ")).join("\n");
  let same = shown.length === exported.length;
  let over = 0;
  for (let k = 0; same && k < shown.length; ++k) {
    const [a, b] = [shown[k], exported[k]];
    same = a.name === b.name && a.content === b.content && a.fields.length === b.fields.length;
    for (let f = 0; same && f < a.fields.length; ++f) {
      const [key, value] = a.fields[f];
      if (value === b.fields[f][1]) continue;
      same = ties && coordinates.has(key) && Math.abs(Number(value) - Number(b.fields[f][1])) === 1;
      over += same ? 1 : 0;
    }
  }
  halfPixelTies += over;
  if (same) expectTrue(what, true);
  else expectEqual(what, text(shown), text(exported));
}

function chromiumPath() {
  if (process.env.KORVANE_CHROMIUM) return process.env.KORVANE_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("Chromium is not installed (Debian package chromium), nor named by KORVANE_CHROMIUM");
  }
}

const args = [
  "--headless",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  // A container's small /dev/shm would cut a large page short.
  "--disable-dev-shm-usage",
  `--user-data-dir=${profile}`,
];
// Chromium's sandbox refuses to start as root.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
const figures = [];

// A page that fails on what it throws, and on what it reports on its console (a caption it asks
// for that the binding does not list).
function watched(page, label) {
  page.on("pageerror", (error) => {
    ++failures;
    console.error(`FAIL ${label} threw: ${error.message}`);
  });
  page.on("console", (message) => {
    if (message.type() !== "error") return;
    ++failures;
    console.error(`FAIL ${label} reported: ${message.text()}`);
  });
  return page;
}

// What the checks kept in the other files of this folder are given (web/test/kit.mjs opens a page
// with it).
const kit = {
  browser, pageDir, cli, driver, fixtures, corpus, shots, scratch, figures,
  runCli, scratchFile, expectEqual, expectTrue, watched, shownVerdict, drawingOf, expectSameDrawing,
};

// ---- A link that opens a graph: Share... on one page, the link opened in a fresh profile ----
async function sharedLinks() {
  const pageUrl = pathToFileURL(join(pageDir, "index.html")).href;
  const text = (page, selector) => page.$eval(selector, (e) => e.textContent);
  const shown = (page, selector) => page.$eval(selector, (e) => e.getClientRects().length > 0);
  async function fresh(label, url, copy = "write") {
    const context = await browser.createBrowserContext();
    const page = watched(await context.newPage(), label);
    await page.setViewport({ width: 1150, height: 1000 });
    // The clipboard as the page finds it: one that takes the link, or one the browser refuses.
    await page.evaluateOnNewDocument((copy) => {
      const writeText = (link) => (copy === "write" ? ((window.copiedLink = link), Promise.resolve()) : Promise.reject(new Error("denied")));
      Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    }, copy);
    await page.goto(url);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    return { context, page };
  }
  const reportAfterRun = async (page) => {
    await page.click('#tabs button[data-view="watch"]');
    await page.click("#run-button");
    return page.evaluate(() => window.korvanePage.report.text);
  };
  const triangle = join(fixtures, "triangle.txt");
  const bipartite = join(fixtures, "bipartite_2x3.txt");

  // Edge lists in the graph box open the graphs of the equivalent matrix files.
  const first = await fresh("the sharing page", pageUrl);
  const paste = async (task, list, message = "") => {
    await first.page.select("#task-select", String(task));
    await first.page.$eval("#graph-text", (e, v) => (e.value = v), list);
    await first.page.click("#start-button");
    expectEqual(`an edge list for task ${task}: ${message || "no message"}`, await text(first.page, "#message"), message);
  };
  await paste(3, "2 3\n1-3\n5-2 4\n");
  expectEqual("an edge list: the bipartite graph of its matrix file", await reportAfterRun(first.page), runCli(["--task", "3", bipartite]).out);
  // A bipartite graph's short form, which a general task refuses.
  const bipartiteForm = await first.page.evaluate(() => window.korvanePage.project.link());
  await paste(1, "3\r\n1-2 2\r\n\r\n1-3 5\r\n2-3\r\n");
  expectEqual("an edge list: the graph of its matrix file", await reportAfterRun(first.page), runCli(["--task", "1", triangle]).out);
  // A bad line is named, and the graph started before stays.
  await paste(1, "3\n1-2 2\n1-4\n", "Line 3 of the edge list: vertex 4 is not between 1 and 3.");
  expectEqual("an edge list's bad line: the graph as it was", await reportAfterRun(first.page), runCli(["--task", "1", triangle]).out);

  // Share... on the Steps view copies a link that opens the same graph on the same view.
  await first.page.click('#tabs button[data-view="steps"]');
  await first.page.click("#next-button");
  await first.page.click("#share-button");
  const link = await first.page.evaluate(() => window.copiedLink);
  expectTrue("Share... copies a link of the task, the graph and the view", /#task=1&graph=g[\w-]+&view=steps$/.test(link ?? ""));
  expectEqual("Share... says the link is copied", await text(first.page, "#message"), "The link is copied.");
  const steps = await first.page.evaluate(() => window.korvanePage.project.stepsText());
  await first.context.close();

  const opened = await fresh("the shared link", link);
  expectEqual("the link: its task chosen", await opened.page.$eval("#task-select", (e) => e.value), "1");
  expectEqual("the link: its view shown", await opened.page.$eval('#tabs button[aria-selected="true"]', (e) => e.dataset.view), "steps");
  expectTrue("the link: the Steps view visible", await shown(opened.page, "#step-picture"));
  expectEqual("the link: the same steps", await opened.page.evaluate(() => window.korvanePage.project.stepsText()), steps);
  expectEqual("the link: the same report as korvane-cli's", await reportAfterRun(opened.page), runCli(["--task", "1", triangle]).out);
  // Another link in the same page opens when the address changes.
  await opened.page.evaluate(() => {
    const graph = new URLSearchParams(location.hash.slice(1)).get("graph");
    location.hash = `task=2&graph=${graph}&view=check`;
  });
  await opened.page.waitForFunction(() => document.querySelector('#tabs button[aria-selected="true"]').dataset.view === "check");
  expectEqual("a changed link: its task", await opened.page.$eval("#task-select", (e) => e.value), "2");
  expectEqual("a changed link: the report", await reportAfterRun(opened.page), runCli(["--task", "2", triangle]).out);
  await opened.page.screenshot({ path: join(shots, "link_check.png") });
  await opened.context.close();

  // Embedded: only the picture and the view the link chose.
  const embedded = await fresh("an embedded link", link.replace("view=steps", "view=practice") + "&embed=1");
  for (const hidden of ["#start", "#tabs", "#share-button", "#language-switch", "#watch"])
    expectTrue(`embedded: ${hidden} hidden`, !(await shown(embedded.page, hidden)));
  for (const visible of ["#practice-picture", "#practice-button"]) expectTrue(`embedded: ${visible} shown`, await shown(embedded.page, visible));
  await embedded.page.evaluate(() => (location.hash = location.hash.replace("view=practice", "view=watch")));
  await embedded.page.waitForFunction(() => !document.getElementById("watch").hidden);
  expectTrue("embedded, the project's view: the picture shown", await shown(embedded.page, "#picture"));
  expectTrue("embedded, the project's view: no report", !(await shown(embedded.page, "#report")));
  await embedded.page.screenshot({ path: join(shots, "link_embedded.png") });
  await embedded.context.close();

  // Bad links: the error line, the page as it was, nothing thrown.
  const bad = await fresh("a bad link", pageUrl);
  for (const [hash, message] of [
    ["task=1&graph=gZZZ", "The link's graph cannot be read."],
    ["task=1&graph=", "The link's graph cannot be read."],
    [`task=1&graph=${bipartiteForm}`, "The link's graph cannot be read."],
    [`task=3&graph=${bipartiteForm}&view=everything`, "The link's view cannot be shown: everything"],
  ]) {
    await bad.page.evaluate((hash) => (location.hash = hash), hash);
    await bad.page.waitForFunction((message) => document.getElementById("message").textContent === message, { timeout: 5000 }, message);
    expectEqual(`a bad link (${hash}): no project`, await bad.page.evaluate(() => window.korvanePage.project.task()), 0);
  }
  await bad.page.evaluate((form) => (location.hash = `task=3&graph=${form}`), bipartiteForm);
  await bad.page.waitForFunction(() => window.korvanePage.project.task() === 3);
  expectEqual("a bipartite link: its report", await reportAfterRun(bad.page), runCli(["--task", "3", bipartite]).out);
  await bad.context.close();

  // A browser that refuses the clipboard shows the link selected in a box.
  const refused = await fresh("a refused clipboard", link, "refuse");
  await refused.page.click("#share-button");
  await refused.page.waitForSelector("#share-box:not([hidden])");
  expectEqual("a refused clipboard: the link in the box", await refused.page.$eval("#share-link", (e) => e.value), link);
  expectTrue("a refused clipboard: the link selected", await refused.page.$eval("#share-link", (e) => document.activeElement === e && e.selectionEnd - e.selectionStart === e.value.length));
  await refused.context.close();
}

// ---- The page in a Russian browser, in its own profile (the language picked is kept there) ----
async function inRussian() {
  const profile = await browser.createBrowserContext();
  const page = watched(await profile.newPage(), "the Russian page");
  await page.setViewport({ width: 1150, height: 1250 });
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["ru-RU", "ru", "en-US", "en"] });
    Object.defineProperty(navigator, "language", { get: () => "ru-RU" });
  });
  const open = async () => {
    await page.goto(pathToFileURL(join(pageDir, "index.html")).href);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  };
  await open();
  const text = (selector) => page.$eval(selector, (e) => e.textContent);
  const attribute = (selector, name) => page.$eval(selector, (e, name) => e.getAttribute(name), name);
  const tab = (view) => page.click(`#tabs button[data-view="${view}"]`);
  const lines = (selector) => page.$$eval(selector, (items) => items.map((i) => i.textContent));
  const setValue = (selector, value) => page.$eval(selector, (e, v) => (e.value = v), String(value));

  // The captions: texts, a tip, a placeholder, an option, the tasks' list and the switch.
  const captions = async () => ({
    lang: await page.evaluate(() => document.documentElement.lang),
    run: await text("#run-button"),
    check: await text('#tabs button[data-view="check"]'),
    weights: await text("label:has(#weights-check) span"),
    first: await attribute("#first-button", "title"),
    move: await attribute("#move-edit", "placeholder"),
    play: await text("#move-button"),
    steps: await text("#play-button"),
    speed: await text('#speed-select option[value="400"]'),
    task: await text('#task-select option[value="3"]'),
    pressed: await attribute('#language-switch button[aria-pressed="true"]', "data-language"),
  });
  const russian = {
    lang: "ru",
    run: "Выполнить",
    check: "Проверка ответа",
    weights: "Веса рёбер",
    first: "Клавиша Home",
    move: "ход, например 2-5, 4 take, 3 not, none",
    play: "Сделать ход",
    steps: "Пуск",
    speed: "быстрая",
    task: "Задача 3 (",
    pressed: "ru",
  };
  const english = {
    lang: "en",
    run: "Run",
    check: "Check answer",
    weights: "Edge weights",
    first: "Home",
    move: "a move, such as 2-5, 4 take, 3 not, none",
    play: "Play",
    steps: "Play",
    speed: "fast",
    task: "Task 3 (",
    pressed: "en",
  };
  const expectCaptions = async (what, wanted) => {
    const shown = await captions();
    shown.task = shown.task.slice(0, wanted.task.length);
    expectEqual(what, JSON.stringify(shown), JSON.stringify(wanted));
  };
  await expectCaptions("a Russian browser: the page's captions in Russian", russian);
  const taskList = await lines("#task-select option");
  expectTrue(`Russian: the task list is Russian (${taskList})`, taskList.length === 4 && taskList.every((t) => !/[A-Za-z]{3}/.test(t)));

  // The captions in sight that do not fit: a placeholder wider than its box, a control whose text
  // is cut.
  const unfit = () =>
    page.evaluate(() => {
      const measure = document.createElement("canvas").getContext("2d");
      const cut = [];
      for (const node of document.querySelectorAll("input[placeholder], button, label, select, .legend")) {
        if (!node.offsetParent) continue;
        const style = getComputedStyle(node);
        if (node.placeholder) {
          measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
          const room = node.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
          if (measure.measureText(node.placeholder).width > room) cut.push(node.placeholder);
        } else if (node.scrollWidth > node.clientWidth + 1) cut.push(node.textContent);
      }
      return cut;
    });
  const expectFit = async (what) => expectEqual(`${what}: every caption fits`, JSON.stringify(await unfit()), "[]");
  await expectFit("Russian, the project's view");

  // The one catalogue: any context's text, and the three Russian forms of a count.
  const translated = await page.evaluate(() =>
    ["&Copy", "Select All"].map((source) => window.korvaneCore.translate("ReportView", source))
  );
  expectEqual("the catalogue's texts of other contexts", JSON.stringify(translated), JSON.stringify(["&Копировать", "Выделить всё"]));
  // A caption the binding does not list: lupdate never saw it, so the page is told.
  expectEqual("a caption not listed for lupdate", await page.evaluate(() => window.korvaneCore.pageText("Web", "Not a caption")), null);
  const [one, few, many] = ["%n шаг разобран", "%n шага разобрано", "%n шагов разобрано"];
  const forms = [[1, one], [2, few], [4, few], [5, many], [0, many], [11, many], [12, many], [14, many], [21, one],
    [22, few], [25, many], [101, one], [111, many], [112, many], [1000001, one]].map(([n, form]) => [n, form.replace("%n", n)]);
  const counted = await page.evaluate(
    (counts) => counts.map((n) => window.korvaneCore.translateCount("PracticeInput", "%n steps worked|%n steps worked", n)),
    forms.map(([n]) => n)
  );
  expectEqual("a count in Russian takes the form its number asks for", JSON.stringify(counted), JSON.stringify(forms.map(([, form]) => form)));

  // Before a graph: the binding's message and the page's own.
  await tab("steps");
  expectEqual("Russian: the steps before a graph", await text("#step-text"), "Проект ещё не загружен!");
  await tab("watch");
  await page.click("#report-download");
  expectEqual("Russian: Save result... before a graph", await text("#message"), "Проект ещё не загружен!");
  await page.click("#output-button");
  expectEqual("Russian: the binding's message", await text("#message"), "Проект ещё не загружен!");

  // 17 separate edges have 2^17 minimal supports: the run's notice that only the first are listed.
  const rows = [];
  for (let i = 0; i < 34; ++i) rows.push(Array.from({ length: 34 }, (_, j) => ((i ^ 1) === j ? 1 : 0)).join(" "));
  await page.select("#task-select", "2");
  await page.$eval("#graph-text", (e, v) => (e.value = v), `34\n${rows.join("\n")}\n`);
  await page.click("#start-button");
  await page.click("#run-button");
  expectEqual("Russian: the binding's notice after a long run", await text("#message"), "Показаны только первые 65535 минимальных опор.");

  // An exercise names its seed, worded again when the language changes.
  await page.select("#task-select", "1");
  await setValue("#vertices-edit", 6);
  await setValue("#seed-edit", "31");
  await page.click("#exercise-button");
  expectEqual("Russian: the exercise's seed", await text("#message"), "Зерно: 31");
  await page.screenshot({ path: join(shots, "ru_watch.png") });

  // Task 1 on the triangle: the steps, a practice session and a verdict, each as korvane-cli
  // --lang ru words it, then in English as it does by default.
  const graph = join(fixtures, "triangle.txt");
  await page.$eval("#graph-text", (e, v) => (e.value = v), readFileSync(graph, "utf8"));
  await page.click("#start-button");
  const moves = ["3-1", "2-y", "1-2"];
  const answer = "1-2\n";
  const cliSays = (language) => {
    const lang = ["--lang", language];
    const steps = JSON.parse(runCli(["--task", "1", graph, "--no-run", "--steps", "-", "--json", ...lang]).out);
    const played = runCli(["--task", "1", graph, "--no-run", "--practice", "-", ...lang], moves.join("\n") + "\n").out.split("\n");
    const verdict = runCli(["--task", "1", graph, "--no-run", "--check", "-", ...lang], answer).out;
    return { steps: steps.steps.map((s) => s.text), verdicts: played.slice(0, moves.length).map(shownVerdict), verdict };
  };
  await tab("check");
  await setValue("#answer-edit", answer);
  await page.click("#check-button");
  await tab("practice");
  await page.click("#practice-button");
  for (const move of moves) {
    await setValue("#move-edit", move);
    await page.click("#move-button");
  }
  await page.click("#show-button");
  await page.click("#undo-button");
  let practiceStep;
  const shownIn = async (language) => {
    const cli = cliSays(language);
    const label = language === "ru" ? "Russian" : "English";
    await tab("steps");
    expectEqual(`${label}: the steps' texts`, JSON.stringify(await lines("#step-list > li")), JSON.stringify(cli.steps));
    await expectFit(`${label}, the steps`);
    await page.screenshot({ path: join(shots, `${language}_steps.png`) });
    await tab("practice");
    // The move the session is at, read in Russian; the session replayed in English is at the same.
    // The line counts the student's moves and never tells how many steps the method has.
    if (language === "ru") [, practiceStep] = /(\d+)/.exec(await text("#practice-position")) ?? [];
    const position = language === "ru" ? `Ход ${practiceStep}` : `Move ${practiceStep}`;
    expectEqual(`${label}: where the practice is`, await text("#practice-position"), position);
    const verdicts = await lines("#verdicts > div");
    // The moves played, then the step Show took (undone since): the session as it was, reworded.
    expectEqual(`${label}: the practice verdicts`, JSON.stringify(verdicts.slice(0, moves.length)), JSON.stringify(cli.verdicts));
    expectEqual(`${label}: Show's step, then Undo`, String(verdicts.length), String(moves.length + 1));
    await expectFit(`${label}, practice`);
    await page.screenshot({ path: join(shots, `${language}_practice.png`) });
    await tab("check");
    expectEqual(`${label}: the verdict on an answer`, await text("#verdict"), cli.verdict);
    await expectFit(`${label}, the answer's check`);
    await page.screenshot({ path: join(shots, `${language}_check.png`) });
  };
  await shownIn("ru");

  await page.click('#language-switch button[data-language="en"]');
  await expectCaptions("the switch to English: the captions as they always were", english);
  await shownIn("en");
  await tab("watch");
  await page.click("#exercise-button");
  expectEqual("English: the exercise's seed", await text("#message"), "Seed: 31");
  await page.click('#language-switch button[data-language="ru"]');
  expectEqual("the switch back to Russian: the message reworded", await text("#message"), "Зерно: 31");
  await page.click('#language-switch button[data-language="en"]');
  // The page opened again keeps the language picked, whatever the browser's.
  await open();
  await expectCaptions("opened again: the language picked", english);
  await profile.close();
}

// ---- Any screen: a phone, a tablet and a laptop, in both languages: nothing wider than the
// screen, every control at least 24 by 24, one column on a phone with the picture first, the move
// box and verdicts beside the picture on a laptop, and a tap on each vertex of the practice picture
// picks that vertex ----
async function onScreens() {
  // A cycle of 8: in whole supports, each tap picks one vertex more.
  const cycle = `8\n${Array.from({ length: 8 }, (_, i) => Array.from({ length: 8 }, (_, j) => ((i + 1) % 8 === j || (j + 1) % 8 === i ? 1 : 0)).join(" ")).join("\n")}\n`;
  for (const [width, height] of [[360, 740], [390, 844], [768, 1024], [1366, 768]]) {
    const context = await browser.createBrowserContext();
    const page = watched(await context.newPage(), `the page at ${width} x ${height}`);
    await page.setViewport({ width, height, hasTouch: true, isMobile: width < 1000 });
    await page.goto(pathToFileURL(join(pageDir, "index.html")).href);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    const phone = width <= 620;
    for (const language of ["en", "ru"]) {
      const label = `${width} x ${height}, ${language}`;
      await page.click(`#language-switch button[data-language="${language}"]`);
      await page.select("#task-select", "2");
      await page.$eval("#graph-text", (e, v) => (e.value = v), cycle);
      await page.click("#start-button");
      await page.click('#tabs button[data-view="watch"]');
      await page.click("#run-button");
      for (const view of ["watch", "steps", "practice", "check"]) {
        await page.click(`#tabs button[data-view="${view}"]`);
        if (view === "practice") {
          await page.$eval("#supports-check", (e) => (e.checked = true));
          await page.click("#practice-button");
        }
        await page.evaluate(() => window.scrollTo(0, 0));
        const laid = await page.evaluate((view) => {
          const box = (selector) => document.querySelector(selector).getBoundingClientRect();
          const shown = [...document.querySelectorAll("button, input, select, #step-list li, #fault-list li")].filter((e) => e.getClientRects().length);
          const small = shown.map((e) => [e, e.getBoundingClientRect()]).filter(([, r]) => r.width < 24 || r.height < 24);
          const section = `#${view}`;
          return {
            wide: document.documentElement.scrollWidth,
            small: small.map(([e, r]) => `${e.id || e.tagName} ${r.width.toFixed(0)}x${r.height.toFixed(0)}`),
            picture: box(`${section} .picture-box`).toJSON(),
            tools: document.querySelector(`${section} .tools`) ? box(`${section} .tools`).toJSON() : null,
            side: document.querySelector(`${section} .side, ${section} .report`) ? box(`${section} .side, ${section} .report`).toJSON() : null,
          };
        }, view);
        expectTrue(`${label}, ${view}: the page is no wider than the screen (${laid.wide} px)`, laid.wide <= width);
        expectEqual(`${label}, ${view}: the controls smaller than 24 x 24`, JSON.stringify(laid.small), "[]");
        if (phone) {
          // One column: the picture first, the controls and the side below it.
          for (const [name, part] of [["tools", laid.tools], ["side", laid.side]])
            if (part) expectTrue(`${label}, ${view}: the ${name} under the picture`, part.top >= laid.picture.bottom - 1);
        }
        await page.screenshot({ path: join(shots, `screen_${width}x${height}_${language}_${view}.png`) });
        if (view !== "practice") continue;
        // A tap on each vertex, through the scale the picture is drawn at here.
        await page.$eval("#practice-picture", (svg) => svg.scrollIntoView({ block: "center" }));
        const centres = await page.$$eval("#practice-picture g.vertices circle", (discs) => discs.map((d) => [Number(d.getAttribute("cx")), Number(d.getAttribute("cy"))]));
        const side = await page.$eval("#practice-picture", (svg) => svg.viewBox.baseVal.width);
        const landed = [];
        for (const [x, y] of centres) {
          const box = await (await page.$("#practice-picture")).boundingBox();
          await page.touchscreen.tap(box.x + (x * box.width) / side, box.y + (y * box.height) / side);
          landed.push(await page.evaluate(() => window.korvanePage.project.practiceState().picked.join(" ")));
        }
        const wanted = centres.map((_, k) => Array.from({ length: k + 1 }, (_, v) => v + 1).join(" "));
        expectEqual(`${label}: a tap on each vertex in turn picks it`, JSON.stringify(landed), JSON.stringify(wanted));
        if (!phone && width > 1000) {
          // A laptop: the move box and the verdict in view beside the picture, the page at its top.
          await page.click("#move-buttons button");
          await page.evaluate(() => window.scrollTo(0, 0));
          const beside = await page.evaluate(() => {
            const picture = document.getElementById("practice-picture").getBoundingClientRect();
            return ["#move-edit", "#verdicts > div"].map((selector) => {
              const r = document.querySelector(selector)?.getBoundingClientRect();
              return r ? r.left >= picture.right && r.bottom <= window.innerHeight : false;
            });
          });
          expectEqual(`${label}: the move box and the verdict in view beside the picture`, JSON.stringify(beside), "[true,true]");
          await page.screenshot({ path: join(shots, `screen_${width}x${height}_${language}_practice_played.png`) });
        }
      }
      // A tap on each edge of the cycle, at its middle, in Task 1's practice: the move played is
      // that edge.
      await page.select("#task-select", "1");
      await page.$eval("#graph-text", (e, v) => (e.value = v), cycle);
      await page.click("#start-button");
      await page.click('#tabs button[data-view="practice"]');
      const tapped = [];
      const edges = Array.from({ length: 8 }, (_, k) => [k + 1, ((k + 1) % 8) + 1]);
      for (const [a, b] of edges) {
        await page.click("#practice-button");
        await page.$eval("#practice-picture", (svg) => svg.scrollIntoView({ block: "center" }));
        const discs = await page.$$eval("#practice-picture g.vertices circle", (d) => d.map((c) => [Number(c.getAttribute("cx")), Number(c.getAttribute("cy"))]));
        const side = await page.$eval("#practice-picture", (svg) => svg.viewBox.baseVal.width);
        const box = await (await page.$("#practice-picture")).boundingBox();
        const [x, y] = [(discs[a - 1][0] + discs[b - 1][0]) / 2, (discs[a - 1][1] + discs[b - 1][1]) / 2];
        await page.touchscreen.tap(box.x + (x * box.width) / side, box.y + (y * box.height) / side);
        const said = await page.$eval("#verdicts", (e) => e.lastElementChild?.textContent ?? "");
        tapped.push(said.includes(`${a}-${b}`) || said.includes(`${b}-${a}`) ? `${a}-${b}` : `${a}-${b}: ${said.slice(0, 60)}`);
      }
      expectEqual(`${label}: a tap on each edge plays that edge`, JSON.stringify(tapped), JSON.stringify(edges.map(([a, b]) => `${a}-${b}`)));
    }
    await context.close();
  }
}

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1150, height: 1250 });
  const foreign = [];
  page.on("request", (request) => {
    const url = request.url();
    if (!/^(file|data|blob):/.test(url)) foreign.push(url);
  });
  watched(page, "the page");

  // ---- Start-up from the folder, and the size of what is loaded ----
  await page.goto(pathToFileURL(join(pageDir, "index.html")).href);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  const ready = await page.evaluate(() => window.korvaneTimings.ready);
  figures.push(`page interactive from file:// after ${ready.toFixed(0)} ms (budget 1000 ms)`);
  const bytes = ["korvane.js", "app.js"].reduce((sum, file) => sum + statSync(join(pageDir, file)).size, 0);
  figures.push(`korvane.js (WebAssembly inside) + app.js: ${(bytes / 1024).toFixed(0)} KiB (budget 2048 KiB)`);
  // The headless browser's language is English, and so is the page's.
  expectEqual("an English browser: the page's language", await page.evaluate(() => document.documentElement.lang), "en");

  // What a click saves: the downloads land in the scratch folder under the browser's own names.
  const downloads = join(scratch, "downloads");
  mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allowAndName", downloadPath: downloads, eventsEnabled: true });
  async function saved(selector) {
    const done = new Promise((resolve) => {
      const progress = (event) => {
        if (event.state === "completed" || event.state === "canceled") {
          cdp.off("Browser.downloadProgress", progress);
          resolve(event);
        }
      };
      cdp.on("Browser.downloadProgress", progress);
    });
    await page.click(selector);
    const event = await done;
    expectEqual(`${selector} saves a file`, event.state, "completed");
    return readFileSync(join(downloads, event.guid));
  }

  const text = (selector) => page.$eval(selector, (e) => e.textContent);
  // Opens a graph file with the file picker, as a student does, its bytes as they are.
  async function openFile(file) {
    const starts = await page.evaluate(() => Number(document.body.dataset.starts ?? 0));
    await page.$eval("#file-input", (input) => (input.value = ""));
    await (await page.$("#file-input")).uploadFile(file);
    await page.waitForFunction((n) => Number(document.body.dataset.starts ?? 0) > n, {}, starts);
  }
  // The report box lays out only the lines in sight; the whole text is the one it scrolls through.
  const report = async () => {
    const [whole, shown] = await page.evaluate(() => [window.korvanePage.report.text, document.querySelector("#report .report-lines").textContent]);
    expectTrue("the report box shows the report's first lines", whole.startsWith(shown));
    return whole;
  };
  const listTexts = (selector) => page.$$eval(`${selector} > li`, (items) => items.map((i) => i.textContent));
  const tab = (view) => page.click(`#tabs button[data-view="${view}"]`);
  async function chooseTask(task) {
    await page.select("#task-select", String(task));
  }
  async function setValue(selector, value) {
    await page.$eval(selector, (e, v) => {
      e.value = v;
    }, String(value));
  }
  async function startWith(task, graphText) {
    await tab("watch");
    await chooseTask(task);
    await setValue("#graph-text", graphText);
    await page.click("#start-button");
    const message = await text("#message");
    expectEqual(`task ${task}: the graph starts without a message`, message, "");
  }

  // ---- The four tasks on seeded exercises: the same graph as --generate, then every view ----
  const exercises = [
    { task: 1, vertices: 7, seed: "2024" },
    { task: 2, vertices: 7, seed: "11" },
    { task: 3, parts: [3, 4], seed: "7" },
    { task: 4, vertices: 8, seed: "5" },
  ];
  // Task 4's answer is empty: it says the graph has no joint.
  const answers = { 1: "1-2\n2-3\n", 2: "{1, 2}\n", 3: "1-4\n", 4: "" };
  for (const exercise of exercises) {
    const { task, seed } = exercise;
    const generateArgs = ["--generate", String(task), "--seed", seed];
    await tab("watch");
    await chooseTask(task);
    if (exercise.parts) {
      generateArgs.push("--vertices", exercise.parts.join(","));
      await setValue("#first-part-edit", exercise.parts[0]);
      await setValue("#second-part-edit", exercise.parts[1]);
    } else {
      generateArgs.push("--vertices", String(exercise.vertices));
      await setValue("#vertices-edit", exercise.vertices);
    }
    await setValue("#seed-edit", seed);
    await page.click("#exercise-button");
    const graph = runCli(generateArgs).out;
    // A text box shows line ends as LF.
    expectEqual(`task ${task}: the exercise is --generate's graph`, await page.$eval("#graph-text", (e) => e.value), graph.replace(/\r\n/g, "\n"));
    expectEqual(`task ${task}: the exercise names its seed`, await text("#message"), `Seed: ${seed}`);
    const graphFile = scratchFile(`exercise_${task}.txt`, graph);

    // The report and the status line before and after the run, and the result view.
    const before = runCli(["--task", String(task), graphFile, "--no-run", "--status"]).out;
    expectEqual(`task ${task}: report and status before the run`, (await report()) + (await text("#status")) + "\n", before);
    await page.click("#run-button");
    const after = runCli(["--task", String(task), graphFile, "--status"]).out;
    expectEqual(`task ${task}: report and status after the run`, (await report()) + (await text("#status")) + "\n", after);
    if (task === 2) {
      // View output steps through the supports, View input goes back: the status line and the
      // picture follow, as --view K shows them.
      for (const [button, view] of [["#output-button", "2"], ["#output-button", "3"], ["#input-button", "input"], ["#output-button", "1"]]) {
        await page.click(button);
        const viewFile = join(scratch, `view_${view}.svg`);
        const shownView = runCli(["--task", "2", graphFile, "--view", view, "--status", "--image", viewFile]).out;
        expectEqual(`task 2: the status line of view ${view}`, (await text("#status")) + "\n", shownView.slice(shownView.lastIndexOf("\n", shownView.length - 2) + 1));
        const pageView = await page.$eval("#picture", (svg) => new XMLSerializer().serializeToString(svg));
        expectSameDrawing(`task 2: the picture of view ${view}`, pageView, readFileSync(viewFile, "utf8"));
      }
    }
    if (task === 1) {
      // Edge weights: each edge of the shown tree gets its weight written beside it.
      await page.click("#weights-check");
      const weights = await page.$$eval("#picture g.weights text", (texts) => texts.map((t) => t.textContent));
      const tree = graph.split(/\r?\n/).length - 2;
      expectEqual("task 1: the weights of the tree's edges are written", String(weights.length), String(tree - 1));
      await page.screenshot({ path: join(shots, "task1_weights.png") });
      await page.click("#weights-check");
    }
    await page.screenshot({ path: join(shots, `task${task}_watch.png`) });
    // The picture of the result view, drawn as the SVG export draws it.
    const pageSvg = await page.$eval("#picture", (svg) => new XMLSerializer().serializeToString(svg));
    const cliSvg = join(scratch, `picture_${task}.svg`);
    runCli(["--task", String(task), graphFile, "--image", cliSvg]);
    const evenCircle = task !== 3 && Number(graph.split(/\s+/)[0]) % 2 === 0;
    expectSameDrawing(`task ${task}: the result picture is the SVG export's`, pageSvg, readFileSync(cliSvg, "utf8"), evenCircle);
    if (task === 1) {
      // Save result... writes the report as --report does, CR LF and all, under a name of any script.
      const name = "Граф Ω 1";
      await setValue("#name-edit", name);
      await page.click("#start-button");
      await page.click("#run-button");
      const reportFile = join(scratch, "report_1.txt");
      runCli(["--task", "1", graphFile, "--name", name, "--report", reportFile]);
      expectTrue("task 1: Save result... writes the command line's report file", (await saved("#report-download")).equals(readFileSync(reportFile)));
      await setValue("#name-edit", "Untitled");
      await page.click("#start-button");
      await page.click("#run-button");
      const svg = (await saved("#svg-download")).toString("utf8");
      expectTrue("task 1: Save image (SVG) writes an SVG drawing", svg.includes("<svg") && svg.includes('class="edges"'));
      const png = await saved("#png-download");
      expectTrue("task 1: Save image (PNG) writes a PNG", png.subarray(1, 4).toString("latin1") === "PNG");
    }

    // The steps: the outline, every step's text, and the state table of the last step.
    const steps = JSON.parse(runCli(["--task", String(task), graphFile, "--no-run", "--steps", "-", "--json"]).out);
    await tab("steps");
    expectEqual(`task ${task}: the outline`, JSON.stringify(await listTexts("#outline")), JSON.stringify(steps.outline));
    expectEqual(`task ${task}: the steps' texts`, JSON.stringify(await listTexts("#step-list")), JSON.stringify(steps.steps.map((s) => s.text)));
    await page.keyboard.press("End");
    const last = steps.steps[steps.steps.length - 1];
    expectEqual(`task ${task}: End shows the last step`, await text("#step-text"), last.text);
    const table = await page.$$eval("#state-table tr", (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    expectEqual(`task ${task}: the last step's state table`, JSON.stringify(table), JSON.stringify(last.state));
    await page.keyboard.press("Home");
    expectEqual(`task ${task}: Home shows the first step`, await text("#step-text"), steps.steps[0].text);
    await page.keyboard.press("ArrowRight");
    if (steps.steps.length > 1) expectEqual(`task ${task}: Right shows the second step`, await text("#step-text"), steps.steps[1].text);
    // The second step's picture, drawn as --step 2 --image draws it.
    if (steps.steps.length > 1) {
      const stepSvg = join(scratch, `step_${task}.svg`);
      runCli(["--task", String(task), graphFile, "--no-run", "--step", "2", "--image", stepSvg]);
      const shown = await page.$eval("#step-picture", (svg) => new XMLSerializer().serializeToString(svg));
      expectSameDrawing(`task ${task}: the step's picture is the SVG export's`, shown, readFileSync(stepSvg, "utf8"), evenCircle);
    }
    await page.screenshot({ path: join(shots, `task${task}_steps.png`) });

    // Check answer: the verdict's lines and its faults, as --check prints them.
    await tab("check");
    await setValue("#answer-edit", answers[task]);
    await page.click("#check-button");
    const verdict = runCli(["--task", String(task), graphFile, "--no-run", "--check", "-"], answers[task]);
    expectEqual(`task ${task}: the verdict`, await text("#verdict"), verdict.out);
    const faultLines = verdict.out.split("\n").slice(1).filter((l) => l && !l.startsWith("Note: ") && !l.startsWith("Pattern: "));
    expectEqual(`task ${task}: the faults listed`, JSON.stringify(await listTexts("#fault-list")), JSON.stringify(faultLines));
    if (task === 2) {
      // One support checked alone, as --check-support checks it.
      await page.$eval("#one-support-check", (e) => (e.checked = true));
      await page.click("#check-button");
      const alone = runCli(["--task", "2", graphFile, "--no-run", "--check", "-", "--check-support"], answers[2]);
      expectEqual("task 2: one support checked alone", await text("#verdict"), alone.out);
      await page.$eval("#one-support-check", (e) => (e.checked = false));
      await page.click("#check-button");
    }
    if (task === 1) {
      // Both vertices of the second pair are outside the graph: the first of them, in reading
      // order, is the one named, in the page's build as in the companion's.
      const outside = `1-2, ${exercise.vertices + 1}-${exercise.vertices + 2}\n`;
      await setValue("#answer-edit", outside);
      await page.click("#check-button");
      const unread = runCli(["--task", "1", graphFile, "--no-run", "--check", "-"], outside).out;
      expectEqual("task 1: an answer read in reading order", await text("#verdict"), unread);
      expectTrue(`task 1: the first vertex outside is named (${unread.trim()})`, unread.includes(`column 6: vertex ${exercise.vertices + 1} is outside`));
      await setValue("#answer-edit", answers[task]);
      await page.click("#check-button");
    }
    if (faultLines.length) await page.click("#fault-list > li");
    await page.screenshot({ path: join(shots, `task${task}_check.png`) });
  }

  // ---- Practice: scripted move files played one move at a time, as --practice plays them ----
  const sessions = [
    { task: 1, graph: "triangle.txt", moves: ["3-1", "2-y", "1-2", "1-3", "3-4", "2-3"] },
    { task: 2, graph: "path3.txt", moves: ["1 take", "1 leave", "2 take", "1 take", "3 take"] },
    { task: 2, graph: "path3.txt", supports: true, moves: ["{1, 3}", "{1}", "{2}", "none"] },
    { task: 3, graph: "bipartite_4x4_augmenting.txt", moves: ["2 5 1 6 3 7", "2 5 1 6 3 8", "none"] },
    { task: 4, graph: "path3.txt", moves: ["1 joint", "1 not", "2 joint", "x", "3 not"] },
  ];
  for (const session of sessions) {
    const { task } = session;
    const label = `practice task ${task}${session.supports ? " (supports)" : ""}`;
    const graphText = readFileSync(join(fixtures, session.graph), "utf8");
    await startWith(task, graphText);
    await tab("practice");
    if (task === 2) await page.$eval("#supports-check", (e, on) => (e.checked = on), !!session.supports);
    await page.click("#practice-button");
    for (const move of session.moves) {
      await setValue("#move-edit", move);
      await page.click("#move-button");
    }
    const args = ["--task", String(task), join(fixtures, session.graph), "--no-run", "--practice", "-"];
    if (session.supports) args.push("--practice-supports");
    const played = runCli(args, session.moves.join("\n") + "\n").out.split("\n");
    const verdictLines = played.filter((l) => l.startsWith("Line ")).map(shownVerdict);
    const pageLines = await page.$$eval("#verdicts > div", (lines) => lines.map((l) => l.textContent));
    expectEqual(`${label}: the verdicts`, JSON.stringify(pageLines), JSON.stringify(verdictLines));
    if (task === 1) {
      // The moves saved replay on the command line to the same verdicts.
      const moves = (await saved("#moves-download")).toString("utf8");
      expectEqual(`${label}: the moves saved`, moves, session.moves.join("\n") + "\n");
    }
    const score = played.find((l) => l.startsWith("Score: "));
    expectEqual(`${label}: the score`, `Score: ${await text("#score")}.`, score);
    const next = played.find((l) => l.startsWith("Next: "));
    if (next) expectEqual(`${label}: what the next step asks`, `Next: ${await text("#prompt")}`, next);
    await page.screenshot({ path: join(shots, `task${task}${session.supports ? "s" : ""}_practice.png`) });
  }

  // Practice by clicks and buttons: Task 1's edges are clicked, Task 4's vertices judged by buttons.
  await startWith(1, readFileSync(join(fixtures, "triangle.txt"), "utf8"));
  await tab("practice");
  await page.click("#practice-button");
  // A click on the middle between the two vertex centres lands on the edge.
  const clickEdge = async (i, j) => {
    const [p, q] = await page.$$eval("#practice-picture g.vertices circle", (discs, i, j) => [discs[i - 1], discs[j - 1]].map((d) => [Number(d.getAttribute("cx")), Number(d.getAttribute("cy"))]), i, j);
    const box = await (await page.$("#practice-picture")).boundingBox();
    await page.mouse.click(box.x + ((p[0] + q[0]) / 2) * (box.width / 475), box.y + ((p[1] + q[1]) / 2) * (box.height / 475));
  };
  await clickEdge(1, 2);
  await clickEdge(2, 3);
  const clicked = await page.$$eval("#verdicts > div", (lines) => lines.map((l) => l.textContent));
  const byFile = runCli(["--task", "1", join(fixtures, "triangle.txt"), "--no-run", "--practice", "-"], "1-2\n2-3\n").out;
  expectEqual("practice task 1 by clicks: the verdicts", clicked.join("\n") + "\n", byFile.split("\n").filter((l) => l.startsWith("Line ")).map(shownVerdict).join("\n") + "\n");

  // ---- Practice as the Steps window plays it: the same clicks, presses and typed moves go to the
  // page and to the practice input the window forwards its events to (korvane-practice-driver),
  // and what each shows after every event is compared: the buttons and their labels, the prompt
  // with the path or set picked, the line under the picture, the edges offered, the score ----
  {
    // Where a vertex, the middle of an edge or the crossing of two edges lies in the practice
    // picture, in whole picture pixels, as the page reads a click.
    const centres = () => page.$$eval("#practice-picture g.vertices circle", (discs) => discs.map((d) => [Number(d.getAttribute("cx")), Number(d.getAttribute("cy"))]));
    const pointOf = async (where) => {
      const c = await centres();
      const [kind, ...v] = where.split(" ");
      const p = v.map((n) => c[Number(n) - 1]);
      if (kind === "vertex") return p[0];
      if (kind === "edge") return [(p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2];
      // Two segments' crossing.
      const [a, b, q, r] = p;
      const d = (b[0] - a[0]) * (r[1] - q[1]) - (b[1] - a[1]) * (r[0] - q[0]);
      const t = ((q[0] - a[0]) * (r[1] - q[1]) - (q[1] - a[1]) * (r[0] - q[0])) / d;
      return [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];
    };
    const shownPractice = () =>
      page.evaluate(() => ({
        buttons: [...document.querySelectorAll("#move-buttons button")].map((b) => ({ action: Number(b.dataset.action), label: b.textContent, enabled: !b.disabled })),
        prompt: document.getElementById("prompt").textContent,
        said: document.getElementById("practice-said").textContent,
        score: document.getElementById("score").textContent,
        canGoBack: !document.getElementById("undo-button").disabled,
        choices: [...document.querySelectorAll("#edge-choices button")].map((b) => b.textContent),
      }));
    const sessions = [
      { task: 1, graph: "square_crossing_diagonals.txt", events: ["vertex 1", "vertex 1", "vertex 1", "vertex 3", "cross 1 3 2 4", "offered 0", "show", "undo", "button 0", "type 2-3"] },
      { task: 2, graph: "path3.txt", events: ["button 0", "vertex 2", "button 1", "undo", "show", "type x"] },
      { task: 2, graph: "path3.txt", supports: true, events: ["vertex 1", "vertex 3", "vertex 3", "button 1", "vertex 3", "vertex 1", "button 0", "vertex 2", "button 0", "button 2"] },
      { task: 3, graph: "bipartite_4x4_augmenting.txt", events: ["cross 1 6 2 5", "offered 0", "vertex 6", "button 1", "vertex 2", "cross 1 6 2 5", "vertex 1", "vertex 6", "vertex 3", "vertex 3", "vertex 3", "vertex 7", "button 0", "show", "undo", "type none"] },
      { task: 4, graph: "path3.txt", events: ["button 0", "vertex 2", "button 1", "show", "undo", "restart", "type 3 not"] },
    ];
    for (const language of ["en", "ru"]) {
      await page.click(`#language-switch button[data-language="${language}"]`);
      for (const session of sessions) {
        const label = `practice ${language}, task ${session.task}${session.supports ? " (supports)" : ""}`;
        await startWith(session.task, readFileSync(join(fixtures, session.graph), "utf8"));
        await tab("practice");
        if (session.task === 2) await page.$eval("#supports-check", (e, on) => (e.checked = on), !!session.supports);
        await page.click("#practice-button");
        const script = [];
        const shown = [await shownPractice()];
        for (const event of session.events) {
          const [kind, ...rest] = event.split(" ");
          if (kind === "vertex" || kind === "edge" || kind === "cross") {
            const [x, y] = (await pointOf(event)).map(Math.round);
            script.push(`click ${x} ${y}`);
            const box = await (await page.$("#practice-picture")).boundingBox();
            await page.mouse.click(box.x + (x * box.width) / 475, box.y + (y * box.height) / 475);
          } else if (kind === "button" || kind === "offered") {
            script.push(event);
            const buttons = await page.$$(kind === "button" ? "#move-buttons button" : "#edge-choices button");
            if (buttons[Number(rest[0])]) await buttons[Number(rest[0])].click();
          } else if (kind === "type") {
            script.push(event);
            await setValue("#move-edit", rest.join(" "));
            await page.click("#move-button");
          } else {
            script.push(event);
            await page.click(`#${kind}-button`);
          }
          shown.push(await shownPractice());
        }
        const args = [String(session.task), join(fixtures, session.graph), "--lang", language];
        if (session.supports) args.push("--supports");
        const played = spawnSync(driver, args, { input: script.join("\n") + "\n", encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
        expectEqual(`${label}: the driver ran`, played.stderr, "");
        const desktop = played.stdout.trim().split("\n").map((l) => {
          const { picked, position, why, ...rest } = JSON.parse(l);
          return rest;
        });
        for (let k = 0; k < shown.length; ++k)
          expectEqual(`${label}: after ${k ? session.events[k - 1] : "the start"}`, JSON.stringify(shown[k]), JSON.stringify(desktop[k]));
      }
    }
    await page.click('#language-switch button[data-language="en"]');
  }

  // ---- Practice gives nothing away: Task 1's state table without the lightest crossing edge
  // while the walk goes on (the Steps view shows it), the student's moves counted as the Steps
  // window counts them; and once the walk is done, the last step's whole table ----
  {
    await startWith(1, readFileSync(join(fixtures, "triangle.txt"), "utf8"));
    const steps = JSON.parse(runCli(["--task", "1", join(fixtures, "triangle.txt"), "--no-run", "--steps", "-", "--json"]).out);
    const headers = (selector) => page.$$eval(`${selector} th`, (cells) => cells.map((c) => c.textContent));
    await tab("steps");
    await page.keyboard.press("Home");
    const told = await headers("#state-table");
    expectTrue(`the Steps view's table has the lightest crossing edge (${told})`, told.includes("Lightest crossing edge"));
    await tab("practice");
    await page.click("#practice-button");
    for (const [k, move] of ["1-2", "2-3"].entries()) {
      const hidden = await headers("#practice-state");
      expectEqual(`practice: the table hides the next move (${hidden})`, String(hidden.includes("Lightest crossing edge")), "false");
      expectTrue("practice: the table keeps the rest", hidden.length > 0 && hidden.every((h) => told.includes(h)));
      // The student's own moves are counted, never the method's steps.
      expectEqual("practice: the move the walk is at", await text("#practice-position"), `Move ${k + 1}`);
      await setValue("#move-edit", move);
      await page.click("#move-button");
    }
    const done = await page.evaluate(() => window.korvanePage.project.practiceState().finished);
    expectTrue("practice: the triangle's walk is done", done);
    expectEqual("practice done: the whole count", await text("#practice-position"), `All ${steps.steps.length} steps done`);
    const table = await page.$$eval("#practice-state tr", (rows) => rows.map((r) => [...r.cells].map((c) => c.textContent)));
    expectEqual("practice done: the last step's whole table", JSON.stringify(table), JSON.stringify(steps.steps[steps.steps.length - 1].state));
  }

  // ---- Misconceptions named, in both languages: a check's Pattern: line as --check prints it
  // (the check by Ctrl+Enter in the answer box), and a finished walk's pattern in its prompt, as the
  // Steps window's practice input says it ----
  {
    // A triangle with a tail: 3 is the one joint, while 1, 2 and 3 have degree 2 or more.
    const tail = "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n";
    const tailFile = scratchFile("tail.txt", tail);
    // Kruskal's order 3-4, 2-3, 1-2 against Prim's 1-2, 2-3, 3-4.
    const kruskal = "4\n0 5 0 9\n5 0 4 0\n0 4 0 1\n9 0 1 0\n";
    const kruskalFile = scratchFile("kruskal.txt", kruskal);
    const moves = ["3-4", "2-3", "1-2", "2-3", "3-4"];
    for (const language of ["en", "ru"]) {
      await page.click(`#language-switch button[data-language="${language}"]`);
      await startWith(4, tail);
      await tab("check");
      await setValue("#answer-edit", "1 2 3\n");
      await page.focus("#answer-edit");
      await page.keyboard.down("Control");
      await page.keyboard.press("Enter");
      await page.keyboard.up("Control");
      const checked = runCli(["--lang", language, "--task", "4", tailFile, "--no-run", "--check", "-"], "1 2 3\n").out;
      expectTrue(`${language}: --check names the pattern`, /\n(Pattern|Типичная ошибка): /.test(checked));
      expectEqual(`${language}: the check's pattern, by Ctrl+Enter`, await text("#verdict"), checked);

      await startWith(1, kruskal);
      await tab("practice");
      await page.click("#practice-button");
      for (const move of moves) {
        await setValue("#move-edit", move);
        await page.click("#move-button");
      }
      const played = spawnSync(driver, ["1", kruskalFile, "--lang", language], {
        input: moves.map((m) => `type ${m}`).join("\n") + "\n",
        encoding: "utf8",
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
      });
      const desktop = JSON.parse(played.stdout.trim().split("\n").pop());
      const cli = runCli(["--lang", language, "--task", "1", kruskalFile, "--no-run", "--practice", "-"], moves.join("\n") + "\n").out;
      const named = /\n(?:Pattern|Типичная ошибка): ([^\n]*)/.exec(cli)?.[1] ?? "";
      const prompt = await text("#prompt");
      expectEqual(`${language}: a finished walk's prompt, as the window's`, prompt, desktop.prompt);
      expectTrue(`${language}: it names what --practice names (${named})`, named !== "" && prompt.includes(named.slice(named.indexOf(": ") + 2)));
    }
    await page.click('#language-switch button[data-language="en"]');
  }

  // ---- The cheap ones ----
  {
    // A file picked again is read again: for another task, and after it is mended on the disk.
    const picked = scratchFile("picked.txt", readFileSync(join(fixtures, "path3.txt")));
    const pick = async (file) => {
      const starts = await page.evaluate(() => Number(document.body.dataset.starts ?? 0));
      await (await page.$("#file-input")).uploadFile(file);
      await page.waitForFunction((n) => Number(document.body.dataset.starts ?? 0) > n, {}, starts);
    };
    await tab("watch");
    await chooseTask(4);
    await pick(picked);
    expectEqual("a picked file: its report", await report(), runCli(["--task", "4", picked, "--no-run"]).out);
    await chooseTask(1);
    await pick(picked);
    expectEqual("the same file picked again for another task", await report(), runCli(["--task", "1", picked, "--no-run"]).out);
    writeFileSync(picked, readFileSync(join(fixtures, "triangle.txt")));
    await pick(picked);
    expectEqual("the same file picked again, mended on the disk", await report(), runCli(["--task", "1", picked, "--no-run"]).out);

    // Any density the companion takes.
    await setValue("#vertices-edit", 9);
    await setValue("#density-edit", "0.33");
    await setValue("#seed-edit", "8");
    expectTrue("a density of 0.33 is a valid value", await page.$eval("#density-edit", (e) => e.checkValidity()));
    await page.click("#exercise-button");
    const made = runCli(["--generate", "1", "--vertices", "9", "--density", "0.33", "--seed", "8"]).out;
    expectEqual("a density of 0.33: --generate's graph", await page.$eval("#graph-text", (e) => e.value), made.replace(/\r\n/g, "\n"));

    // The drop zone is no Tab stop of its own: Tab goes from the Start button into the text box.
    await page.focus("#start-button");
    await page.keyboard.press("Tab");
    expectEqual("Tab from Start goes into the graph box", await page.evaluate(() => document.activeElement.id), "graph-text");

    // The page's icon is in the folder.
    const icon = await page.$eval('link[rel="icon"]', (link) => link.getAttribute("href"));
    expectTrue(`the page's icon ${icon} is in the folder`, statSync(join(pageDir, icon)).size > 0);
  }

  // ---- Loops: a circle beside each looped vertex, drawn as the SVG export draws it ----
  {
    const looped = "5\n3 1 0 0 1\n1 0 1 0 0\n0 1 7 1 0\n0 0 1 0 1\n1 0 0 1 2\n";
    const loopedFile = scratchFile("looped.txt", looped);
    await startWith(1, looped);
    const inputSvg = join(scratch, "looped_input.svg");
    runCli(["--task", "1", loopedFile, "--no-run", "--image", inputSvg]);
    const shown = await page.$eval("#picture", (svg) => new XMLSerializer().serializeToString(svg));
    const edges = shown.slice(shown.indexOf('<g class="edges"'), shown.indexOf('<g class="numbers"'));
    expectEqual("loops: the edge layer holds a circle per loop", String((edges.match(/<circle /g) ?? []).length), "3");
    expectSameDrawing("loops: the input picture is the SVG export's", shown, readFileSync(inputSvg, "utf8"));
    await page.click("#weights-check");
    const weights = await page.$$eval("#picture g.weights text", (texts) => texts.map((t) => t.textContent));
    expectEqual("loops: each loop's weight is written with the edges'", JSON.stringify(weights), JSON.stringify(["3", "1", "1", "1", "7", "1", "1", "2"]));
    await page.screenshot({ path: join(shots, "loops_weights.png") });
    await page.click("#weights-check");
    await tab("steps");
    await page.keyboard.press("Home");
    await page.keyboard.press("ArrowRight");
    const stepSvg = join(scratch, "looped_step.svg");
    runCli(["--task", "1", loopedFile, "--no-run", "--step", "2", "--image", stepSvg]);
    const step = await page.$eval("#step-picture", (svg) => new XMLSerializer().serializeToString(svg));
    expectSameDrawing("loops: a step's picture is the SVG export's", step, readFileSync(stepSvg, "utf8"));
    await page.screenshot({ path: join(shots, "loops_steps.png") });
  }

  // ---- A bad graph file: the core's message, and nothing else changes ----
  await startWith(1, readFileSync(join(fixtures, "triangle.txt"), "utf8"));
  await page.click("#run-button");
  await tab("watch");
  const shownBefore = (await report()) + (await text("#status"));
  await openFile(join(fixtures, "bad_token.txt"));
  const refused = runCli(["--task", "1", join(fixtures, "bad_token.txt")]);
  expectEqual("a bad graph file: the message", await text("#message"), refused.err.trim());
  expectEqual("a bad graph file: the views stay as they were", (await report()) + (await text("#status")), shownBefore);
  expectEqual(
    "a bad graph file: the graph text stays as it was",
    await page.$eval("#graph-text", (e) => e.value),
    readFileSync(join(fixtures, "triangle.txt"), "utf8")
  );
  await page.screenshot({ path: join(shots, "bad_graph.png") });

  // Every graph file of the fuzz corpus, good and bad, in each task that reads its kind: the page
  // refuses it with the command line's message, or shows the report and status line it prints.
  let corpusFiles = 0;
  for (const [folder, tasks] of [["graph_general", [1, 2, 4]], ["graph_bipartite", [3]]]) {
    for (const name of readdirSync(join(corpus, folder)).sort()) {
      const file = join(corpus, folder, name);
      for (const task of tasks) {
        await chooseTask(task);
        await openFile(file);
        const cli = runCli(["--task", String(task), file, "--status"]);
        if (cli.status !== 0) {
          expectEqual(`${folder}/${name}, task ${task}: the message`, await text("#message"), cli.err.trim());
          continue;
        }
        await page.click("#run-button");
        expectEqual(`${folder}/${name}, task ${task}: report and status`, (await report()) + (await text("#status")) + "\n", cli.out);
        ++corpusFiles;
      }
    }
  }
  expectTrue("the corpus holds graphs the page reads", corpusFiles > 0);

  // A graph file dropped on the text box starts the project as a chosen one does.
  await tab("watch");
  await chooseTask(4);
  await page.evaluate((text) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([text], "path3.txt", { type: "text/plain" }));
    document.getElementById("drop-zone").dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, readFileSync(join(fixtures, "path3.txt"), "utf8"));
  await page.waitForFunction(() => window.korvanePage.report.text.includes("4.16"));
  const dropped = runCli(["--task", "4", join(fixtures, "path3.txt"), "--no-run"]).out;
  expectEqual("a dropped graph file: the report", await report(), dropped);

  // ---- Task 2 on 100 vertices: 50 separate edges have 2^50 minimal supports, the first 65535 listed ----
  const rows = [];
  for (let i = 0; i < 100; ++i) rows.push(Array.from({ length: 100 }, (_, j) => ((i ^ 1) === j ? 1 : 0)).join(" "));
  const big = `100\n${rows.join("\n")}\n`;
  const bigFile = scratchFile("fifty_edges.txt", big);
  await startWith(2, big);
  // From the click on Run until the frame that shows the report is drawn.
  const bigRun = await page.evaluate(
    () =>
      new Promise((done) => {
        const start = performance.now();
        document.getElementById("run-button").click();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
      })
  );
  const { run, show } = await page.evaluate(() => window.korvaneTimings);
  figures.push(
    `Task 2, 100 vertices: 65535 supports found and listed in the page in ${bigRun.toFixed(0)} ms ` +
      `(run ${run.toFixed(0)} ms, views ${show.toFixed(0)} ms; budget 300 ms)`
  );
  const bigCli = runCli(["--task", "2", bigFile]);
  expectEqual("Task 2 on 100 vertices: the notice", await text("#message"), bigCli.err.trim());
  const bigReport = await report();
  expectTrue("Task 2 on 100 vertices: the report is the command line's, byte for byte", bigReport === bigCli.out);
  await page.screenshot({ path: join(shots, "task2_100_vertices.png") });
  // Opening the Steps view of the long search, from the click on its tab to the frame that shows
  // it, the first time and again.
  const opened = [];
  for (let k = 0; k < 2; ++k) {
    await tab("watch");
    opened.push(
      await page.evaluate(
        () =>
          new Promise((done) => {
            const start = performance.now();
            document.querySelector('#tabs button[data-view="steps"]').click();
            requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
          })
      )
    );
  }
  const stepCount = (await text("#step-position")).replace(/^\D*\d+\D+/, "");
  figures.push(`the Steps view of ${stepCount} steps opened in ${opened.map((t) => t.toFixed(0)).join(" ms, then ")} ms (goal 100 ms)`);
  await page.keyboard.press("End");
  // A verdict on the long search: its first decision, and a wrong one.
  await tab("practice");
  await page.$eval("#supports-check", (e) => (e.checked = false));
  await page.click("#practice-button");
  for (const move of ["1 take", "1 leave"]) {
    await setValue("#move-edit", move);
    await page.click("#move-button");
  }
  const bigMoves = runCli(["--task", "2", bigFile, "--no-run", "--practice", "-"], "1 take\n1 leave\n").out.split("\n");
  expectEqual(
    "Task 2 on 100 vertices: the verdicts",
    JSON.stringify(await page.$$eval("#verdicts > div", (lines) => lines.map((l) => l.textContent))),
    JSON.stringify(bigMoves.filter((l) => l.startsWith("Line ")).map(shownVerdict))
  );
  const moveTime = await page.evaluate(() => window.korvaneTimings.moveMax);
  const stepTime = await page.evaluate(() => window.korvaneTimings.stepMax);
  figures.push(`the slowest step shown in ${stepTime.toFixed(1)} ms, the slowest practice verdict in ${moveTime.toFixed(1)} ms (budget 16 ms)`);

  expectEqual("no request left the folder", JSON.stringify(foreign), "[]");

  await inRussian();
  await onScreens();
  await sharedLinks();
  // The checks kept in files of their own, one line each.
  await checkA11y(kit);
  await checkTeach(kit);
  await checkLearn(kit);
  await checkGraphEditor(kit);
  await checkProjectFiles(kit);
  await checkLongList(kit);

  // ---- The same folder from a static web server, on a tablet's screen ----
  const server = createServer((request, response) => {
    const name = new URL(request.url, "http://localhost").pathname.replace(/^\/$/, "/index.html");
    const types = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript" };
    try {
      const body = readFileSync(join(pageDir, name.replace(/^\/+/, "")));
      response.writeHead(200, { "Content-Type": types[name.slice(name.lastIndexOf("."))] ?? "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  try {
    const served = await browser.newPage();
    await served.setViewport({ width: 800, height: 1100 });
    const origin = `http://127.0.0.1:${server.address().port}`;
    const elsewhere = [];
    served.on("request", (request) => {
      if (!request.url().startsWith(origin) && !/^(data|blob):/.test(request.url())) elsewhere.push(request.url());
    });
    await served.goto(`${origin}/`);
    await served.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    await served.select("#task-select", "3");
    await served.$eval("#graph-text", (e, v) => (e.value = v), readFileSync(join(fixtures, "bipartite_2x3.txt"), "utf8"));
    await served.click("#start-button");
    await served.click("#run-button");
    const servedReport = await served.evaluate(() => window.korvanePage.report.text);
    expectEqual("served: the report", servedReport, runCli(["--task", "3", join(fixtures, "bipartite_2x3.txt")]).out);
    expectEqual("served: no request left the server", JSON.stringify(elsewhere), "[]");
    await served.screenshot({ path: join(shots, "served_tablet.png"), fullPage: true });
  } finally {
    server.close();
  }
} finally {
  await browser.close();
}

figures.push(`${halfPixelTies} picture coordinates one pixel over the export's, on circles of an even vertex count`);
for (const figure of figures) console.log(`figure: ${figure}`);
console.log(`screenshots: ${shots}`);
if (failures) {
  console.error(`browser test: ${failures} of ${checks} checks failed`);
  process.exit(1);
}
console.log(`browser test: all ${checks} checks passed`);
