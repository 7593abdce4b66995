// The page as a unit of a course, played by a course system's real SCORM 1.2 runtime (scorm-again's
// Scorm12API, as course systems embed it): a package put together here as korvane-cli puts one
// together (the built page, unit.js, the launch line in index.html, imsmanifest.xml), served from
// one origin with a parent page that installs the runtime as window.API and opens the package's
// page in an 800x600 frame. Scripted walks check what the runtime then holds: the score and the
// status, each move, the misconceptions, the kept moves; a visit after a reload goes on where the
// last stopped; a whole unit's kept moves stay under the runtime's 4096 characters; and nothing
// is asked of any address outside the package. The unit the page's Save as SCORM unit... downloads
// is korvane-cli's, file for file, and plays; opened from the disk, the page says why it cannot
// save one. Screenshots of the frame in both languages.
//   node scorm_test.mjs --page DIR --shots DIR [--cli KORVANE_CLI]
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const options = {};
for (let k = 2; k < process.argv.length; k += 2) options[process.argv[k].replace(/^--/, "")] = process.argv[k + 1];
for (const needed of ["page", "shots"]) {
  if (!options[needed]) {
    console.error(`scorm_test: --${needed} is missing`);
    process.exit(2);
  }
}
const pageDir = resolve(options.page);
const shots = resolve(options.shots);
mkdirSync(shots, { recursive: true });
const scratch = mkdtempSync(join(tmpdir(), "korvane-scorm-test-"));
const profile = mkdtempSync(join(tmpdir(), "korvane-chromium-"));
process.on("exit", () => {
  for (const folder of [scratch, profile]) rmSync(folder, { recursive: true, force: true });
});
// The runtime as the lock file installs it next to this test.
const runtimeScript = join(dirname(fileURLToPath(import.meta.url)), "..", "node_modules", "scorm-again", "dist", "scorm12.js");

let failures = 0;
let checks = 0;
function expectEqual(what, actual, expected) {
  ++checks;
  const [a, e] = [JSON.stringify(actual), JSON.stringify(expected)];
  if (a === e) return;
  ++failures;
  console.error(`FAIL ${what}\n  got:    ${a.slice(0, 800)}\n  wanted: ${e.slice(0, 800)}`);
}
function expectTrue(what, condition) {
  ++checks;
  if (condition) return;
  ++failures;
  console.error(`FAIL ${what}`);
}

// ---- A package, as the contract with korvane-cli's writer has it ----
function filesUnder(folder) {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
    .sort();
}

function writePackage(name, unit) {
  const folder = join(scratch, name);
  cpSync(pageDir, folder, { recursive: true });
  const index = readFileSync(join(folder, "index.html"), "utf8");
  const launch = '<script src="korvane.js"></script>';
  if (!index.includes(launch)) throw new Error("the page's index.html has no korvane.js line");
  writeFileSync(join(folder, "index.html"), index.replace(launch, `<script src="unit.js"></script>\n${launch}`));
  writeFileSync(join(folder, "unit.js"), `window.KORVANE_UNIT = ${JSON.stringify(unit)};\n`);
  const files = [...filesUnder(folder), "imsmanifest.xml"].sort();
  const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
  writeFileSync(
    join(folder, "imsmanifest.xml"),
    `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="korvane-unit" version="1.0"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata><schema>ADL SCORM</schema><schemaversion>1.2</schemaversion></metadata>
  <organizations default="korvane">
    <organization identifier="korvane">
      <title>${escape(unit.title)}</title>
      <item identifier="unit" identifierref="sco">
        <title>${escape(unit.title)}</title>
        <adlcp:masteryscore>${unit.mastery_score}</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="sco" type="webcontent" adlcp:scormtype="sco" href="index.html">
${files.map((file) => `      <file href="${escape(file)}"/>`).join("\n")}
    </resource>
  </resources>
</manifest>
`
  );
  return { folder, files };
}

// xmllint reads the manifest as XML, and every file it names is in the package and the other way round.
function checkManifest(what, { folder, files }) {
  const manifest = join(folder, "imsmanifest.xml");
  let named = [];
  try {
    execFileSync("xmllint", ["--noout", manifest], { stdio: "pipe" });
    named = execFileSync("xmllint", ["--xpath", "//*[local-name()='file']/@href", manifest], { encoding: "utf8" })
      .match(/href="([^"]*)"/g)
      .map((attribute) => attribute.slice(6, -1))
      .sort();
    expectTrue(`${what}: the manifest is well-formed XML`, true);
  } catch (error) {
    expectTrue(`${what}: the manifest is well-formed XML (${String(error.stderr ?? error.message).trim()})`, false);
  }
  expectEqual(`${what}: the manifest names every file of the package`, named, files);
}

// ---- The course system: a parent page with the runtime, the package's page in its frame ----
const lmsPage = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Course</title><link rel="icon" href="data:,"><script src="/runtime/scorm12.js"></script>
<style>body { margin: 0 } iframe { border: 0; display: block }</style></head>
<body><iframe id="sco" width="800" height="600" title="Unit"></iframe>
<script>
  // A runtime of its own for every visit, started from what the last one kept (an LMS's database).
  window.calls = [];
  window.visit = (saved, src) => {
    const api = new Scorm12API({ autocommit: false, logLevel: 5 });
    if (saved) api.loadFromJSON(saved);
    for (const name of ["LMSInitialize", "LMSCommit", "LMSFinish"]) {
      const call = api[name].bind(api);
      api[name] = (argument) => {
        window.calls.push(name);
        return call(argument);
      };
    }
    window.API = api;
    document.getElementById("sco").src = src;
  };
  window.kept = () => window.API.renderCMIToJSONObject();
</script></body></html>`;

const units = {
  right: {
    schema: "korvane-unit-1",
    title: "Task 1 and Task 4, seeds 3 and 11",
    mastery_score: 80,
    lang: "en",
    exercises: [
      { task: 1, seed: 3, vertices: 6, first_part: 4, second_part: 4, density: 0.5, weights: [1, 9], properties: [] },
      { task: 4, seed: 11, vertices: 7, first_part: 4, second_part: 4, density: 0.35, weights: [1, 9], properties: [] },
    ],
  },
  // Task 4 twice: one walk with a wrong decision, one that takes every vertex of degree 2 or more
  // for a joint.
  wrong: {
    schema: "korvane-unit-1",
    title: "Task 4, seeds 2 and 11",
    mastery_score: 80,
    lang: null,
    exercises: [
      { task: 4, seed: 11, vertices: 7, first_part: 4, second_part: 4, density: 0.35, weights: [1, 9], properties: [] },
      { task: 4, seed: 2, vertices: 7, first_part: 4, second_part: 4, density: 0.35, weights: [1, 9], properties: [] },
    ],
  },
  // Ten exercises of the largest size a unit is likely to ask, each walked to its end.
  full: {
    schema: "korvane-unit-1",
    title: "Tasks 1 to 4, ten exercises",
    mastery_score: 80,
    lang: "ru",
    exercises: Array.from({ length: 10 }, (_, k) => ({
      task: (k % 4) + 1, seed: 100 + k, vertices: 12, first_part: 6, second_part: 6, density: 0.4, weights: [1, 9],
      properties: k === 1 ? ["loop"] : [],
    })),
  },
};

const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  const types = { ".html": "text/html", ".css": "text/css", ".js": "text/javascript", ".xml": "text/xml" };
  let file = null;
  if (path === "/lms.html") {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end(lmsPage);
    return;
  }
  if (path === "/runtime/scorm12.js") file = runtimeScript;
  const inPackage = /^\/packages\/([\w-]+)\/(.+)$/.exec(path);
  if (inPackage && !inPackage[2].includes("..")) file = join(scratch, inPackage[1], inPackage[2]);
  try {
    const body = readFileSync(file);
    response.writeHead(200, { "Content-Type": types[path.slice(path.lastIndexOf("."))] ?? "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
});
await new Promise((done) => server.listen(0, "127.0.0.1", done));
const origin = `http://127.0.0.1:${server.address().port}`;

const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
  "--disable-sync", "--disable-dev-shm-usage", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const chromium = process.env.KORVANE_CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
const figures = [];

// The course's page, every request the package's page makes outside its package counted.
// Each in a browser profile of its own: the language picked on one is not kept for the next.
async function coursePage(name) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 820, height: 620 });
  const outside = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const url = request.url();
    const frame = request.frame();
    const fromPackage = frame && frame !== page.mainFrame();
    if (fromPackage && !url.startsWith(`${origin}/packages/${name}/`) && !/^(data|blob):/.test(url)) outside.push(url);
    request.continue();
  });
  page.on("pageerror", (error) => {
    ++failures;
    console.error(`FAIL ${name}: the page threw: ${error.message}`);
  });
  page.on("console", (message) => {
    if (message.type() !== "error") return;
    ++failures;
    console.error(`FAIL ${name}: the page reported: ${message.text()}`);
  });
  await page.goto(`${origin}/lms.html`);
  return { page, outside };
}

async function visit(page, name, saved) {
  await page.evaluate((saved, src) => window.visit(saved, src), saved ?? null, `/packages/${name}/index.html`);
  const frame = await (await page.waitForSelector("#sco")).contentFrame();
  await frame.waitForFunction(() => document.body?.dataset.ready === "1", { timeout: 30000 });
  return frame;
}

// Walks the exercise shown to its end by typing moves into the move box, as a student does. How each
// move is chosen: "right" plays the method's move; "flip" first plays the other decision than the
// method's at the first decision, then walks right; "degree-two" takes every vertex of degree 2
// or more for a joint (and plays the method's move after a wrong one).
async function walk(frame, how, limit = 1000) {
  return frame.evaluate(
    (how, limit) => {
      const page = window.korvanePage;
      const rows = document.getElementById("graph-text").value.trim().split(/\n/).slice(1);
      const degree = (v) => rows[v - 1].trim().split(/\s+/).filter((w, k) => k !== v - 1 && w !== "0").length;
      const play = (move) => {
        document.getElementById("move-edit").value = move;
        document.getElementById("move-button").click();
      };
      let flipped = false;
      for (let n = 0; n < limit && !page.project.practiceState().finished; ++n) {
        const answer = page.project.practiceAnswer();
        if (!answer) return "no move asked of an unfinished walk";
        const decision = /^(\d+) (\w+)$/.exec(answer);
        if (how === "flip" && decision && !flipped) {
          flipped = true;
          play(`${decision[1]} ${/^(take|joint)$/.test(decision[2]) ? "no" : "yes"}`);
        } else if (how === "degree-two" && decision) {
          const before = page.project.practiceState().shown;
          play(`${decision[1]} ${degree(Number(decision[1])) >= 2 ? "joint" : "not"}`);
          if (page.project.practiceState().shown === before && !page.project.practiceState().finished) play(answer);
        } else play(answer);
      }
      return page.project.practiceState().finished ? "finished" : "stopped";
    },
    how,
    limit
  );
}

const next = (frame) => frame.click("#next-exercise");
const cmiOf = async (page) => (await page.evaluate(() => window.kept())).cmi;
const calls = (page) => page.evaluate(() => window.calls.slice());
const interactionsOf = (cmi) => Object.values(cmi.interactions ?? {}).filter((i) => i && typeof i === "object" && "id" in i);

try {
  // ---- The unit as korvane-cli writes it, played through to its end ----
  if (options.cli) {
    const zip = join(scratch, "cli-unit.zip");
    execFileSync(options.cli, ["--generate", "4", "--seed", "11", "--count", "2", "--vertices", "7", "--bank", "scorm12",
      "--web", pageDir, "--output", zip]);
    const folder = join(scratch, "cli-unit");
    execFileSync("python3", ["-m", "zipfile", "-e", zip, folder]);
    checkManifest("korvane-cli's package", { folder, files: filesUnder(folder) });
    const { page, outside } = await coursePage("cli-unit");
    const frame = await visit(page, "cli-unit");
    expectEqual("korvane-cli's package: the first walk", await walk(frame, "right"), "finished");
    await next(frame);
    expectEqual("korvane-cli's package: the second walk", await walk(frame, "right"), "finished");
    const cmi = await cmiOf(page);
    expectEqual("korvane-cli's package: the score and the status", [cmi.core.score.raw, cmi.core.lesson_status],
      ["100", "passed"]);
    expectEqual("korvane-cli's package: nothing asked outside it", outside, []);
    await page.close();
  }

  // ---- The unit the page saves of its exercises: korvane-cli's, file for file, and it plays ----
  if (options.cli) {
    const site = "page-site";
    cpSync(pageDir, join(scratch, site), { recursive: true });
    const downloads = join(scratch, "downloads");
    mkdirSync(downloads);
    const session = await browser.target().createCDPSession();
    await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true });
    const page = await browser.newPage();
    page.on("pageerror", (error) => {
      ++failures;
      console.error(`FAIL the page saving a unit threw: ${error.message}`);
    });
    await page.goto(`${origin}/packages/${site}/index.html`);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    await page.select("#task-select", "2");
    const fields = { "vertices-edit": "7", "density-edit": "0.35", "min-weight-edit": "2", "max-weight-edit": "6",
      "seed-edit": "21", "unit-count-edit": "3" };
    await page.evaluate((fields) => {
      for (const [id, value] of Object.entries(fields)) document.getElementById(id).value = value;
    }, fields);
    const done = new Promise((resolve) =>
      session.on("Browser.downloadProgress", (event) => event.state !== "inProgress" && resolve(event)));
    await page.click("#unit-download");
    const saved = await done;
    expectEqual("the page's unit: downloaded", saved.state, "completed");
    const zip = join(downloads, "unit.zip");
    execFileSync("python3", ["-m", "zipfile", "-t", zip]);
    const fromPage = join(scratch, "page-unit");
    execFileSync("python3", ["-m", "zipfile", "-e", zip, fromPage]);
    const cliZip = join(scratch, "cli-twin.zip");
    execFileSync(options.cli, ["--generate", "2", "--vertices", "7", "--density", "0.35", "--weights", "2..6", "--seed", "21",
      "--count", "3", "--mastery-score", "80", "--lang", "en", "--bank", "scorm12", "--web", pageDir, "--output", cliZip]);
    const fromCli = join(scratch, "cli-twin");
    execFileSync("python3", ["-m", "zipfile", "-e", cliZip, fromCli]);
    const listed = (file) => execFileSync("python3", ["-c", "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())", file],
      { encoding: "utf8" });
    expectEqual("the page's unit: the files and their order, korvane-cli's", listed(zip), listed(cliZip));
    for (const name of filesUnder(fromCli)) {
      const [a, b] = [readFileSync(join(fromPage, name), { encoding: null }), readFileSync(join(fromCli, name))];
      expectTrue(`the page's unit: ${name} is korvane-cli's byte for byte (${a.length} and ${b.length} bytes)`, a.equals(b));
    }
    checkManifest("the page's unit", { folder: fromPage, files: filesUnder(fromPage) });
    await session.detach();
    await page.close();

    const { page: course, outside } = await coursePage("page-unit");
    const frame = await visit(course, "page-unit");
    expectEqual("the page's unit: its first exercise", await frame.$eval("#unit-position", (e) => e.textContent), "Exercise 1 of 3");
    expectEqual("the page's unit: the first walk", await walk(frame, "right"), "finished");
    const cmi = await cmiOf(course);
    expectEqual("the page's unit: one walk of three", [cmi.core.score.raw, cmi.core.lesson_status], ["100", "incomplete"]);
    expectEqual("the page's unit: nothing asked outside it", outside, []);
    await course.close();
  }

  // ---- Opened from the disk, the page says why it cannot save a unit ----
  {
    const page = await browser.newPage();
    await page.goto(`file://${join(pageDir, "index.html")}`);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    await page.click("#unit-download");
    await page.waitForFunction(() => document.getElementById("message").textContent !== "");
    const said = await page.$eval("#message", (e) => [e.className, e.textContent]);
    expectEqual("from the disk: the message says why no unit is saved", [said[0], /from the disk.*web server/.test(said[1])],
      ["error", true]);
    await page.close();
  }

  // ---- All right: every move correct, score 100, passed ----
  {
    const pack = writePackage("right", units.right);
    checkManifest("the package", pack);
    const { page, outside } = await coursePage("right");
    const frame = await visit(page, "right");
    let cmi = await cmiOf(page);
    expectEqual("started: the status", cmi.core.lesson_status, "incomplete");
    expectEqual("the first exercise's graph is the unit's", await frame.$eval("#task-select", (e) => e.value), "1");
    expectEqual("the first walk", await walk(frame, "right"), "finished");
    cmi = await cmiOf(page);
    expectEqual("one walk of two: the score", [cmi.core.score.raw, cmi.core.score.min, cmi.core.score.max], ["100", "0", "100"]);
    expectEqual("one walk of two: the status", cmi.core.lesson_status, "incomplete");
    expectEqual("one walk: committed once", (await calls(page)).filter((c) => c === "LMSCommit").length, 1);
    await next(frame);
    expectEqual("the second exercise's task", await frame.$eval("#task-select", (e) => e.value), "4");
    expectEqual("the second walk", await walk(frame, "right"), "finished");
    cmi = await cmiOf(page);
    expectEqual("all right: the score and the status", [cmi.core.score.raw, cmi.core.lesson_status], ["100", "passed"]);
    const moves = interactionsOf(cmi);
    expectTrue("all right: the moves are in the runtime", moves.length > 4);
    expectEqual("all right: every move correct, the response the method's move",
      moves.filter((m) => m.result !== "correct" || m.student_response !== m.correct_responses["0"].pattern).length, 0);
    expectEqual("a move's fields", Object.keys(moves[0]).filter((k) => ["id", "type", "latency", "time"].includes(k)).sort(),
      ["id", "latency", "time", "type"]);
    if (process.env.KORVANE_SHOW_CMI) console.log(JSON.stringify(cmi, null, 1));
    expectTrue("a move's id, type, latency and time",
      moves[0].id === "exercise1-move1" && moves[0].type === "performance" &&
      /^\d{2,4}:\d\d:\d\d(\.\d\d?)?$/.test(moves[0].latency) && /^\d\d:\d\d:\d\d$/.test(moves[0].time));
    expectEqual("the ids differ", new Set(moves.map((m) => m.id)).size, moves.length);
    expectEqual("all right: no misconception", interactionsOf({ interactions: cmi.objectives }).length, 0);
    await (await page.$("#sco")).screenshot({ path: join(shots, "unit_800x600_en.png") });
    // The frame is the unit's whole room: nothing runs past 800x600.
    const room = await frame.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    expectTrue(`the page fits its 800x600 frame (${room})`, room[0] <= 800 && room[1] <= 600);
    await frame.click('#language-switch button[data-language="ru"]');
    expectEqual("Russian: the unit's caption", await frame.$eval("#unit-position", (e) => e.textContent), "Упражнение 2 из 2");
    const roomRu = await frame.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight]);
    expectTrue(`Russian: the page fits its 800x600 frame (${roomRu})`, roomRu[0] <= 800 && roomRu[1] <= 600);
    await (await page.$("#sco")).screenshot({ path: join(shots, "unit_800x600_ru.png") });
    // Leaving the page: what was done is committed, the session finished once, nothing on unload.
    await page.evaluate(() => (document.getElementById("sco").src = "about:blank"));
    await page.waitForFunction(() => window.calls.includes("LMSFinish"));
    expectEqual("left: the session finished once", (await calls(page)).filter((c) => c === "LMSFinish").length, 1);
    expectEqual("left: the time spent and the exit", [/^\d{2,4}:\d\d:\d\d/.test((await cmiOf(page)).core.session_time), (await cmiOf(page)).core.exit], [true, ""]);
    expectEqual("nothing asked outside the package", outside, []);
    await page.close();
  }

  // ---- Some wrong, then a misconception; a visit after a reload goes on where the last stopped ----
  {
    writePackage("wrong", units.wrong);
    const { page, outside } = await coursePage("wrong");
    let frame = await visit(page, "wrong");
    expectEqual("a wrong decision, then right", await walk(frame, "flip"), "finished");
    let cmi = await cmiOf(page);
    const moves = interactionsOf(cmi);
    expectEqual("the wrong move: its result, and the method's move as the right one",
      [moves[0].result, moves[0].student_response !== moves[0].correct_responses["0"].pattern, moves[1].result],
      ["wrong", true, "correct"]);
    const firstScore = Number(cmi.core.score.raw);
    expectTrue(`some wrong: the score below 100 (${firstScore})`, firstScore < 100 && firstScore > 0);
    expectEqual("some wrong, one walk of two: the status", cmi.core.lesson_status, "incomplete");
    expectEqual("no misconception in one wrong move", interactionsOf({ interactions: cmi.objectives }).length, 0);
    await next(frame);
    // Half the second walk, then the page reloaded: the course system starts a new runtime from what it kept.
    expectEqual("half a walk", await walk(frame, "degree-two", 3), "stopped");
    const half = await frame.evaluate(() => [window.korvanePage.project.practiceState().shown, document.getElementById("verdicts").textContent]);
    await page.evaluate(() => (document.getElementById("sco").src = "about:blank"));
    await page.waitForFunction(() => window.calls.includes("LMSFinish"));
    const saved = await cmiOf(page);
    expectEqual("left half way: the exit keeps the session", saved.core.exit, "suspend");
    frame = await visit(page, "wrong", { cmi: saved });
    expectEqual("resumed: the exercise", await frame.$eval("#unit-position", (e) => e.textContent), "Exercise 2 of 2");
    expectEqual("resumed: the walk where it stopped, its verdicts again",
      await frame.evaluate(() => [window.korvanePage.project.practiceState().shown, document.getElementById("verdicts").textContent]), half);
    expectEqual("the rest of the walk", await walk(frame, "degree-two"), "finished");
    cmi = await cmiOf(page);
    const objectives = interactionsOf({ interactions: cmi.objectives });
    expectEqual("the misconception named", objectives.map((o) => [o.id, o.status]), [["degree-two-joint", "failed"]]);
    const all = interactionsOf(cmi);
    expectEqual("resumed: the moves go on after the kept ones", all.length, Object.keys(saved.interactions).length +
      all.filter((m) => !(Object.values(saved.interactions).some((k) => k.id === m.id))).length);
    expectTrue(`the misconception's moves: some wrong (${all.length} moves)`, all.filter((m) => m.result === "wrong").length >= 2);
    const score = Number(cmi.core.score.raw);
    expectEqual(`both walked, score ${score} under 80: failed`, [score < 80, cmi.core.lesson_status], [true, "failed"]);
    expectEqual("wrong walks: nothing asked outside the package", outside, []);
    await page.close();
  }

  // ---- A whole unit's kept moves, under the runtime's 4096 characters ----
  {
    writePackage("full", units.full);
    const { page } = await coursePage("full");
    const frame = await visit(page, "full");
    expectEqual("the unit's language", await frame.$eval("#next-exercise", (e) => e.textContent), "Следующее упражнение");
    for (let k = 0; k < 10; ++k) {
      expectEqual(`the full unit: walk ${k + 1}`, await walk(frame, k % 2 ? "flip" : "right"), "finished");
      if (k < 9) await next(frame);
    }
    const cmi = await cmiOf(page);
    const length = cmi.suspend_data.length;
    figures.push(`suspend_data of ten exercises of 12 vertices walked to the end (${interactionsOf(cmi).length} moves): ${length} characters of 4096`);
    expectTrue(`the full unit's suspend_data under 4096 characters (${length})`, length > 0 && length < 4096);
    expectEqual("the full unit: the status", cmi.core.lesson_status === "passed" || cmi.core.lesson_status === "failed", true);
    await page.close();
  }

  // ---- Without a runtime the unit still runs ----
  {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.goto(`${origin}/packages/right/index.html`);
    await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
    expectEqual("no runtime: the walk", await walk(page.mainFrame(), "right"), "finished");
    expectEqual("no runtime: the next exercise", [await page.click("#next-exercise").then(() => page.$eval("#task-select", (e) => e.value))], ["4"]);
    expectEqual("no runtime: no error", errors, []);
    await page.close();
  }

  // ---- The class report, as a teacher opens it: korvane-cli's page of two students' walks,
  // rendered with its chart, in both languages ----
  if (options.cli) {
    const documents = join(scratch, "class");
    mkdirSync(documents);
    // The path 1-2, 2-3, 3-4 weighing 5, 4, 1: one walk in Prim's order, one in Kruskal's.
    const graph = join(scratch, "path4.txt");
    writeFileSync(graph, "4\n0 5 0 0\n5 0 4 0\n0 4 0 1\n0 0 1 0\n");
    for (const [name, moves] of [["ann", "1-2\n2-3\n3-4\n"], ["bob", "3-4\n1-2\n3-4\n2-3\n3-4\n"]]) {
      writeFileSync(join(scratch, `${name}.moves`), moves);
      let document = "";
      try {
        document = execFileSync(options.cli, ["--task", "1", graph, "--name", name, "--practice", join(scratch, `${name}.moves`), "--json"], { encoding: "utf8" });
      } catch (error) {
        document = error.stdout; // a walk with wrong moves exits with its own status
      }
      writeFileSync(join(documents, `${name}.json`), document);
    }
    for (const language of ["en", "ru"]) {
      const report = join(scratch, `class_${language}.html`);
      execFileSync(options.cli, ["--summarize", documents, "--html", report, "--lang", language]);
      const page = await browser.newPage();
      const requests = [];
      page.on("request", (request) => requests.push(request.url()));
      await page.goto(`file://${report}`);
      const shown = await page.evaluate(() => ({
        bars: document.querySelectorAll("svg.chart rect").length,
        text: document.body.innerText,
        scripts: document.scripts.length,
      }));
      expectTrue(`the class report in ${language}: its chart of misconceptions is drawn`, shown.bars > 0);
      expectTrue(`the class report in ${language}: it names Kruskal's order`, /kruskal-order/.test(shown.text));
      expectEqual(`the class report in ${language}: no script and nothing fetched`, [shown.scripts, requests.filter((u) => !u.startsWith("file://")).length], [0, 0]);
      await page.screenshot({ path: join(shots, `class_report_${language}.png`), fullPage: true });
      await page.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}

for (const figure of figures) console.log(`figure: ${figure}`);
if (failures) {
  console.error(`scorm test: ${failures} of ${checks} checks failed`);
  process.exit(1);
}
console.log(`scorm test: all ${checks} checks passed`);
