// The course on the page: students walk the exercises the Learn view gives them, through the
// page's practice, with the page's clock set by the test; every choice is compared with the
// course's rule run on the same record (korvane-course-driver), the saved sessions with the Steps
// window's, and the record kept in the browser's storage and in files.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { pageUrl } from "./kit.mjs";

const firstDay = Date.UTC(2025, 2, 3, 10, 0, 0);
const dayMs = 24 * 60 * 60 * 1000;

// The page's clock: Date as the page sees it stands at `ms` (the last one set wins on a reload).
async function setClock(page, ms) {
  await page.evaluateOnNewDocument((now) => {
    const Before = Date;
    class Fixed extends Before {
      constructor(...args) {
        if (args.length) super(...args);
        else super(now);
      }
      static now() {
        return now;
      }
    }
    window.Date = Fixed;
  }, ms);
}

async function openAt(kit, label, ms, { width = 1366, height = 768 } = {}) {
  const context = await kit.browser.createBrowserContext();
  const page = kit.watched(await context.newPage(), label);
  await page.setViewport({ width, height });
  await setClock(page, ms);
  // What the page saves is read from the file it makes; nothing lands on the disk.
  await page.evaluateOnNewDocument(() => {
    const make = URL.createObjectURL.bind(URL);
    URL.createObjectURL = (blob) => {
      window.korvaneSaved = blob;
      return make(blob);
    };
  });
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "deny" });
  await page.goto(pageUrl(kit));
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  page.closeContext = () => context.close();
  return page;
}

async function reloadAt(page, ms) {
  await setClock(page, ms);
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
}

// The bytes of the file a click saves, as text.
async function saved(page, selector) {
  await page.evaluate(() => (window.korvaneSaved = null));
  await page.click(selector);
  return page.evaluate(async () => (window.korvaneSaved ? await window.korvaneSaved.text() : null));
}

async function upload(kit, page, selector, name, text) {
  const file = kit.scratchFile(name, text);
  const before = await page.evaluate(() => Number(document.body.dataset.filesRead ?? 0));
  await (await page.$(selector)).uploadFile(file);
  // The file is read in the background.
  await page.waitForFunction((n) => Number(document.body.dataset.filesRead ?? 0) > n, { timeout: 10000 }, before);
}

const learnTab = '#tabs button[data-view="learn"]';
const table = (page) =>
  page.$$eval("#course-table tbody tr", (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
const record = (page) => page.evaluate(() => window.korvaneLearn.course.text());

function courseDriver(kit, args, input) {
  const driver = join(dirname(kit.driver), "korvane-course-driver");
  const result = spawnSync(driver, args, { input, encoding: "utf8" });
  if (result.error) throw result.error;
  return { out: result.stdout, err: result.stderr, status: result.status };
}

// The exercise the Learn view offers equals the rule's for the same record on the same day.
async function expectChoiceOfCore(kit, page, what, today) {
  await page.click(learnTab);
  const shown = await page.evaluate(() => window.korvaneLearn.next);
  const file = kit.scratchFile("record.jsonl", await record(page));
  const core = JSON.parse(courseDriver(kit, ["choose", file, today]).out);
  const fields = ["task", "reason", "worked", "review", "seed", "properties", "vertices", "firstPart", "secondPart",
    "density", "minWeight", "maxWeight", "text"];
  const pick = (o) => JSON.stringify(fields.map((f) => o?.[f]));
  kit.expectEqual(`${what}: the page's next exercise is the course's`, pick(shown), pick(core));
  // And the companion's, for the record Save progress... writes.
  const cli = JSON.parse(kit.runCli(["--next-exercise", file, "--today", today, "--json"]).out);
  const seed = cli.generate[cli.generate.indexOf("--seed") + 1];
  const told = (o) => JSON.stringify([o.task, o.reason, o.worked, o.review, String(o.seed), o.properties]);
  kit.expectEqual(`${what}: the page's next exercise is korvane-cli --next-exercise's`, told(shown),
    told({ task: cli.task, reason: cli.reason, worked: cli.worked_example, review: cli.review, seed, properties: cli.properties }));
  return shown;
}

// Task 1's graph from the exercise's file text: the vertex count, then the matrix.
function matrixOf(text) {
  const numbers = text.trim().split(/\s+/).map(Number);
  const n = numbers[0];
  const m = [];
  for (let i = 0; i < n; ++i) m.push(numbers.slice(1 + i * n, 1 + (i + 1) * n));
  return { n, weight: (a, b) => Math.max(m[a - 1][b - 1], m[b - 1][a - 1]) };
}

// Kruskal's order: the lightest edge of the whole graph (of the forest Kruskal grows) that still
// reaches outside the tree.
function kruskalMove(graph, tree) {
  const edges = [];
  for (let i = 1; i <= graph.n; ++i)
    for (let j = i + 1; j <= graph.n; ++j) if (graph.weight(i, j)) edges.push([graph.weight(i, j), i, j]);
  edges.sort((a, b) => a[0] - b[0] || a[1] - b[1] || a[2] - b[2]);
  const root = [...Array(graph.n + 1).keys()];
  const find = (v) => (root[v] === v ? v : (root[v] = find(root[v])));
  for (const [, i, j] of edges) {
    if (find(i) === find(j)) continue;
    root[find(i)] = find(j);
    if (!tree.has(i) || !tree.has(j)) return `${i}-${j}`;
  }
  return "none";
}

// Walks the exercise the Learn view offers, typing each move into the move box; after a wrong move
// the student presses Show. `belief` chooses the move (the method's own without one).
async function walk(page, belief = null) {
  await page.click(learnTab);
  const next = await page.evaluate(() => window.korvaneLearn.next);
  await page.click("#course-start");
  const graph = next.task === 1 ? matrixOf(next.text) : null;
  const tree = new Set([1]);
  for (let guard = 0; guard < 400; ++guard) {
    const { finished, answer } = await page.evaluate(() => ({
      finished: window.korvanePage.project.practiceState().finished,
      answer: window.korvanePage.project.practiceAnswer(),
    }));
    if (finished) break;
    const move = belief ? belief(graph, tree, answer) : answer;
    await page.$eval("#move-edit", (e, v) => (e.value = v), move);
    await page.click("#move-button");
    const right = await page.$eval("#verdicts", (v) => v.lastElementChild?.className === "right");
    if (!right) await page.click("#show-button");
    for (const v of answer.split("-").map(Number)) if (v) tree.add(v);
  }
  return next;
}

const kruskal = (graph, tree, answer) =>
  tree.size === graph.n ? answer : kruskalMove(graph, tree);

async function shoot(kit, page, name) {
  for (const language of ["en", "ru"]) {
    await page.click(`#language-switch button[data-language="${language}"]`);
    await page.screenshot({ path: join(kit.shots, `${name}_${language}.png`), fullPage: true });
  }
  await page.click('#language-switch button[data-language="en"]');
}

// A student who follows the method masters Task 1 in two walks; the task comes back for review on
// the day set, and the progress outlives a reload and goes to a file and back byte for byte.
async function methodStudent(kit) {
  const page = await openAt(kit, "learn: the method's student", firstDay);
  try {
    await page.click(learnTab);
    await page.$eval("#student-edit", (e) => {
      e.value = "Ada Petrova";
      e.dispatchEvent(new Event("input"));
    });
    const today = "2025-03-03";
    const first = await expectChoiceOfCore(kit, page, "a new student", today);
    kit.expectTrue("a new student starts Task 1 with a worked example", first.task === 1 && first.worked);
    for (let k = 0; k < 2; ++k) {
      await walk(page);
      await page.click(learnTab);
      await expectChoiceOfCore(kit, page, `after walk ${k + 1}`, today);
    }
    const rows = await table(page);
    kit.expectEqual("the method's student: Task 1 walked twice and mastered", JSON.stringify(rows[0].slice(0, 2).concat(rows[0].slice(4))),
      JSON.stringify(["Task 1", "2", "yes", "2025-03-04"]));
    const after = await page.evaluate(() => window.korvaneLearn.next);
    const took = await page.evaluate(() => {
      const start = performance.now();
      for (let k = 0; k < 10; ++k) window.korvaneLearn.course.choose("2025-03-03");
      return (performance.now() - start) / 10;
    });
    kit.figures?.push(`the Learn view's next exercise chosen and drawn in ${took.toFixed(1)} ms`);
    kit.expectTrue("after mastering Task 1: Task 2 next, not yet a review", after.task === 2 && !after.review && after.worked);

    // On through the other three tasks (Task 2 a whole support at a time), with the reviews the
    // sitting brings between them: each task opens with a worked example and takes two walks.
    const practised = [0, 2, 0, 0, 0];
    for (let round = 0; round < 16; ++round) {
      const all = await table(page);
      if (all.every((row) => row[4] === "yes")) break;
      const next = await expectChoiceOfCore(kit, page, `the method's student, walk ${round + 3}`, today);
      if (!next.review) {
        kit.expectEqual(`Task ${next.task} opens with a worked example, and only then`, next.worked, practised[next.task] === 0);
        ++practised[next.task];
      }
      await walk(page);
    }
    kit.expectEqual("the method's student masters every task in two walks each", JSON.stringify(practised.slice(1)), "[2,2,2,2]");
    kit.expectEqual("every task mastered, its review the next day",
      JSON.stringify((await table(page)).map((row) => row.slice(4))), JSON.stringify(Array(4).fill(["yes", "2025-03-04"])));
    const rowsMastered = await table(page);

    // The record is kept in the browser: a reload shows the same table.
    const kept = await record(page);
    kit.expectEqual("the record in the browser's storage", await page.evaluate(() => localStorage.getItem("korvane.course")), kept);
    kit.expectEqual("the record has one session a line", kept.trimEnd().split("\n").length,
      rowsMastered.reduce((sum, row) => sum + Number(row[1]), 0));

    // The next day the mastered task comes back for review, first.
    await reloadAt(page, firstDay + dayMs);
    await page.click(learnTab);
    kit.expectEqual("after a reload: the same table", JSON.stringify((await table(page)).map((r) => r.slice(0, 5))),
      JSON.stringify(rowsMastered.map((r) => r.slice(0, 5))));
    kit.expectEqual("after a reload: the student's name", await page.$eval("#student-edit", (e) => e.value), "Ada Petrova");
    const review = await expectChoiceOfCore(kit, page, "the next day", "2025-03-04");
    kit.expectTrue("the next day: a review", review.review);
    await walk(page);
    await page.click(learnTab);
    kit.expectEqual("a review passed: the next one three days on", (await table(page))[review.task - 1][5], "2025-03-07");

    // Save progress... writes the record; Open progress... in another browser reads it back.
    const bytes = await saved(page, "#progress-download");
    kit.expectEqual("Save progress... writes the record kept", bytes, await record(page));
    const other = await openAt(kit, "learn: progress opened elsewhere", firstDay + dayMs);
    try {
      await other.click(learnTab);
      await upload(kit, other, "#progress-input", "progress.jsonl", bytes);
      kit.expectEqual("Open progress...: the same table", JSON.stringify(await table(other)), JSON.stringify(await table(page)));
      kit.expectEqual("Open progress... then Save progress...: the same bytes", await saved(other, "#progress-download"), bytes);
      // A file that is not a record: the error line, and the progress as it was.
      const lines = bytes.trimEnd().split("\n");
      await upload(kit, other, "#progress-input", "bad.jsonl", lines[0] + "\n{\"schema\":\n");
      const message = await other.$eval("#message", (e) => ({ text: e.textContent, error: e.className === "error" }));
      kit.expectTrue(`a bad record file is refused on the error line (${message.text})`, message.error && /2/.test(message.text));
      kit.expectEqual("a bad record file loses nothing", await record(other), bytes);
      await other.reload();
      await other.waitForSelector('body[data-ready="1"]');
      kit.expectEqual("a bad record file: the storage as it was", await other.evaluate(() => localStorage.getItem("korvane.course")), bytes);
      // A file with no walk is refused as the Learn window refuses it; over progress kept, a record
      // replaces it only when the student says so, as the window asks.
      await other.click(learnTab);
      await upload(kit, other, "#progress-input", "empty.jsonl", "\n");
      kit.expectEqual("a file with no walk is refused", await other.$eval("#message", (e) => e.textContent),
        "The file holds no walk of a course: nothing was changed.");
      const asked = [];
      const answer = (yes) => (dialog) => {
        asked.push(dialog.message());
        yes ? dialog.accept() : dialog.dismiss();
      };
      const first = lines[0] + "\n";
      let handler = answer(false);
      other.on("dialog", handler);
      await upload(kit, other, "#progress-input", "first.jsonl", first);
      kit.expectEqual("over progress kept: asked, and No keeps it", await record(other), bytes);
      other.off("dialog", handler);
      handler = answer(true);
      other.on("dialog", handler);
      await upload(kit, other, "#progress-input", "first.jsonl", first);
      other.off("dialog", handler);
      kit.expectEqual("over progress kept: Yes replaces it", await record(other), first);
      kit.expectEqual("the question is the Learn window's", JSON.stringify(asked),
        JSON.stringify(Array(2).fill("The progress kept here will be replaced by the file's.\nReplace it?")));
    } finally {
      await other.closeContext();
    }
  } finally {
    await page.closeContext();
  }
}

// A student who adds edges in Kruskal's order is told so, is given the graph with the trap for
// it, and, the belief gone, masters Task 1. Shots of each stage in both languages.
async function kruskalStudent(kit) {
  const page = await openAt(kit, "learn: Kruskal's order", firstDay);
  try {
    const today = "2025-03-03";
    let named = 0;
    let trapped = false;
    let shot = 0;
    for (let round = 0; round < 12; ++round) {
      const next = await expectChoiceOfCore(kit, page, `Kruskal's student, walk ${round + 1}`, today);
      if (next.task !== 1) break;
      if (named > 0 && !trapped) {
        trapped = true;
        kit.expectEqual("named: the next exercise's reason", next.reason, "This graph has a trap for Kruskal's order");
        kit.expectTrue("named: the next exercise has the global trap", next.properties.includes("global-trap"));
        await shoot(kit, page, `learn_kruskal_${++shot}_named`);
      }
      const holds = named < 2;
      await walk(page, holds ? kruskal : null);
      if (holds) await shoot(kit, page, `learn_kruskal_${++shot}_walk`);
      await page.click(learnTab);
      const row = (await table(page))[0];
      if (holds && row[3] === "Kruskal's order") ++named;
      if (holds) kit.expectEqual("no walk in Kruskal's order masters Task 1", row[4], "no");
      if (row[4] === "yes") break;
    }
    kit.expectEqual("Kruskal's order named twice", named, 2);
    kit.expectTrue("the trap exercise was given", trapped);
    kit.expectEqual("Kruskal's student masters Task 1", (await table(page))[0][4], "yes");
    await shoot(kit, page, `learn_kruskal_${++shot}_mastered`);
  } finally {
    await page.closeContext();
  }
}

// Save session... writes what the Steps window writes for the same moves; Open session... shows
// its verdicts and score and takes no move; a changed file is refused with the core's message.
async function sessionFiles(kit) {
  const page = await openAt(kit, "learn: saved sessions", firstDay);
  try {
    const graph = join(kit.fixtures, "prim_seven.txt");
    const text = readFileSync(graph, "utf8");
    await page.select("#task-select", "1");
    await page.$eval("#graph-text", (e, v) => (e.value = v), text);
    await page.click("#start-button");
    await page.click('#tabs button[data-view="practice"]');
    await page.click("#practice-button");
    // Without a name, Save session... asks for it.
    await page.click("#session-download");
    kit.expectEqual("Save session... without a name: the Learn view asks for it",
      await page.evaluate(() => window.korvanePage.shownView), "learn");
    await page.$eval("#student-edit", (e) => (e.value = "Ivan Sokolov"));
    await page.click('#tabs button[data-view="practice"]');
    const events = ["1-7", "show", "2-3", "1-2", "undo", "1-2", "2-3"];
    for (const event of events) {
      if (event === "show" || event === "undo") await page.click(`#${event}-button`);
      else {
        await page.$eval("#move-edit", (e, v) => (e.value = v), event);
        await page.click("#move-button");
      }
    }
    const bytes = await saved(page, "#session-download");
    const date = "2025-03-03T10:00:00Z";
    // The driver writes the session's document (one line), then the verdicts Open session lists.
    const steps = courseDriver(kit, ["session", "1", graph, date, "Ivan Sokolov"], events.join("\n") + "\n").out;
    const document = steps.slice(0, steps.indexOf("\n") + 1);
    kit.expectEqual("Save session...: the Steps window's bytes for the same moves", bytes, document);
    const verdicts = steps.slice(document.length).split("\n").filter((line) => line);
    const score = await page.$eval("#score", (e) => e.textContent);

    // Opened in a fresh page: the graph, the verdicts, the score, and no move more.
    const other = await openAt(kit, "learn: a session opened", firstDay);
    try {
      await upload(kit, other, "#session-input", "session_task1.json", bytes);
      const shown = await other.$$eval("#verdicts > div", (lines) => lines.map((l) => l.textContent));
      kit.expectEqual("Open session...: the verdicts the window lists", JSON.stringify(shown), JSON.stringify(verdicts));
      kit.expectEqual("Open session...: the verdicts of the driver's reading", JSON.stringify(verdicts),
        JSON.stringify(courseDriver(kit, ["open", kit.scratchFile("opened.json", bytes)]).out.trimEnd().split("\n")));
      kit.expectEqual("Open session...: the score", await other.$eval("#score", (e) => e.textContent), score);
      kit.expectEqual("Open session...: the graph", await other.$eval("#graph-text", (e) => e.value), JSON.parse(bytes).graph.replaceAll("\r\n", "\n"));
      kit.expectTrue("Open session...: no move more",
        await other.$eval("#move-button", (b) => b.disabled) && (await other.$$eval("#move-buttons button", (bs) => bs.every((b) => b.disabled))));
      await other.$eval("#student-edit", (e) => (e.value = "Ivan Sokolov"));
      await other.click("#session-download");
      kit.expectEqual("an opened session is not saved again",
        await other.$eval("#message", (e) => e.className), "error");
      await other.$eval("#move-edit", (e) => (e.value = "2-3"));
      await other.click("#move-button");
      kit.expectEqual("Open session...: a typed move is not played", (await other.$$("#verdicts > div")).length, verdicts.length);

      // The score changed by hand: refused with the core's message, the opened session as it was.
      const changed = bytes.replace(/"right_first_time":(\d+)/, (_, n) => `"right_first_time":${Number(n) + 1}`);
      const why = courseDriver(kit, ["open", kit.scratchFile("changed.json", changed)]);
      kit.expectTrue("the changed session is refused by the core", why.status !== 0);
      await upload(kit, other, "#session-input", "changed.json", changed);
      const message = await other.$eval("#message", (e) => e.textContent);
      kit.expectEqual("a changed session: the core's message",
        message.replace(/\.$/, ""), why.err.replace(/^korvane-course-driver: /, "").trim().replace(/\.$/, ""));
      kit.expectEqual("a changed session: the session shown as it was",
        JSON.stringify(await other.$$eval("#verdicts > div", (lines) => lines.map((l) => l.textContent))), JSON.stringify(shown));
    } finally {
      await other.closeContext();
    }
  } finally {
    await page.closeContext();
  }
}

// The Learn view in both languages at a phone's, a tablet's and a laptop's size.
async function learnShots(kit) {
  for (const [width, height] of [[390, 844], [768, 1024], [1366, 768]]) {
    const page = await openAt(kit, `learn: ${width}x${height}`, firstDay, { width, height });
    try {
      await page.click(learnTab);
      await walk(page);
      await page.click(learnTab);
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      kit.expectTrue(`the Learn view at ${width}x${height} fits across (${wide} px)`, wide <= width);
      await shoot(kit, page, `learn_${width}x${height}`);
    } finally {
      await page.closeContext();
    }
  }
}

export async function checkLearn(kit) {
  await methodStudent(kit);
  await kruskalStudent(kit);
  await sessionFiles(kit);
  await learnShots(kit);
}
