// The graph editor and the New exercise's Exercising properties on the page, compared with the
// window's editor core driven the same way (korvane-editor-driver) and with korvane-cli's
// generator for the same seeds.
import { spawnSync } from "node:child_process";
import { dirname, join } from "node:path";
import { openPage } from "./kit.mjs";

const lf = (text) => text.replace(/\r\n/g, "\n");

export async function checkGraphEditor(kit) {
  const { expectEqual, expectTrue, runCli, scratchFile } = kit;
  const editorDriver = join(dirname(kit.driver), "korvane-editor-driver");
  const drive = (edits) => {
    const run = spawnSync(editorDriver, [], { input: edits.join("\n") + "\n", encoding: "utf8" });
    expectEqual(`the editor driver ran: ${edits.join("; ")}`, run.stderr, "");
    return run.stdout;
  };

  const page = await openPage(kit, "the graph editor");
  const setValue = (selector, value) =>
    page.$eval(selector, (e, v) => {
      e.value = v;
      e.dispatchEvent(new Event("change", { bubbles: true }));
    }, String(value));
  const typeCell = (a, b, weight) => setValue(`#editor-table input[data-a="${a}"][data-b="${b}"]`, weight);
  const state = () => page.evaluate(() => window.korvaneEditor.editor.state());
  const status = () => page.$eval("#editor-status", (e) => e.textContent);
  // A click on vertex k where the picture draws it, through the picture's scale on the screen.
  const tapVertex = async (k) => {
    const [x, y] = await page.$$eval("#editor-picture g.vertices circle", (discs, k) => [discs[k - 1]].map((d) => [Number(d.getAttribute("cx")), Number(d.getAttribute("cy"))])[0], k);
    const box = await (await page.$("#editor-picture")).boundingBox();
    await page.mouse.click(box.x + (x * box.width) / 475, box.y + (y * box.height) / 475);
  };
  // What Save as... hands the browser to download: its name and its bytes.
  await page.evaluate(() => {
    window.savedFiles = [];
    const make = URL.createObjectURL;
    URL.createObjectURL = (blob) => (window.savedFiles.push(blob), make(blob));
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      window.savedNames = [...(window.savedNames ?? []), this.download];
      if (!this.download.endsWith(".txt")) click.call(this);
    };
  });
  const save = async () => {
    await page.click("#editor-save");
    return page.evaluate(async () => ({ name: window.savedNames.at(-1), text: await window.savedFiles.at(-1).text() }));
  };

  await page.click('#tabs button[data-view="editor"]');
  expectTrue("the editor's view is shown", await page.$eval("#editor", (e) => !e.hidden));
  expectEqual("the editor starts with nothing to undo", (await state()).canUndo, false);

  // Typed weights (one cell typed twice is one edit), clicks that add and remove, undo and redo.
  await setValue("#editor-n", 5);
  await typeCell(1, 2, 7);
  await typeCell(1, 2, 8);
  await typeCell(2, 3, 4);
  await setValue("#editor-weight", 2);
  await tapVertex(3);
  expectEqual("a click on vertex 3 chooses it", (await state()).chosen, 3);
  expectTrue("the chosen vertex is ringed", (await page.$("#editor-chosen")) !== null);
  await tapVertex(4);
  expectEqual("a click on another vertex adds the edge", await status(), "Edge 3-4 added with weight 2");
  await tapVertex(1);
  await tapVertex(2);
  expectEqual("a click on the ends of an edge removes it", await status(), "Edge 1-2 removed");
  await page.click("#editor-undo");
  expectEqual("Undo is named for the edit it takes back", await page.$eval("#editor-undo", (e) => e.textContent), "Undo Edge added");
  await page.click("#editor-undo");
  await page.click("#editor-redo");
  const edits = ["n 5", "type 1 2 7", "type 1 2 8", "type 2 3 4", "click 3 2", "click 4 2", "click 1 2", "click 2 2", "undo", "undo", "redo"];
  const expected = drive(edits);
  const saved = await save();
  expectEqual("the saved graph is the window's for the same edits", saved.text, expected);
  expectTrue("the saved graph is a .txt file", saved.name.endsWith(".txt"));
  expectEqual("saved, the edits count as saved", (await state()).modified, false);
  // Two typings into one cell are one edit: three undos more take the graph back to its five
  // empty vertices.
  for (let k = 0; k < 3; ++k) await page.click("#editor-undo");
  const undone = await save();
  expectEqual("undone, the graph is the window's after the same undos", undone.text, drive([...edits, "undo", "undo", "undo"]));
  expectEqual("the two typings into 1-2 were undone at once", lf(undone.text).split("\n")[1].trimEnd(), "0 0 0 0 0");

  // Random... with the window's dialog's choices is korvane-cli's generator for the same seed.
  const random = async (density, low, high, seed) => {
    await page.click("#editor-random");
    for (const [id, value] of [["random-density", density], ["random-low", low], ["random-high", high], ["random-seed", seed]])
      await page.$eval(`#${id}`, (e, v) => (e.value = v), String(value));
    await page.click("#random-ok");
  };
  await setValue("#editor-n", 9);
  await random(50, 1, 9, 7);
  expectEqual("Random on 9 vertices is --generate 1's graph", (await save()).text,
    runCli(["--generate", "1", "--vertices", "9", "--density", "0.5", "--weights", "1..9", "--seed", "7"]).out);
  await setValue("#editor-kind", 1);
  await setValue("#editor-n1", 3);
  await setValue("#editor-n2", 4);
  await random(40, 2, 6, 11);
  expectEqual("Random on a 3 + 4 bipartite graph is --generate 3's graph", (await save()).text,
    runCli(["--generate", "3", "--vertices", "3,4", "--density", "0.4", "--weights", "2..6", "--seed", "11"]).out);
  expectEqual("a bipartite graph is used for Task 3 only", await page.$$eval("#editor-task option", (o) => o.map((e) => e.value).join(",")), "3");
  await tapVertex(1);
  await tapVertex(2);
  expectEqual("two vertices of one part are not joined", await status(), "Vertices 1 and 2 are in the same part: no edge joins them");

  // An edge list pasted; a line that cannot be read keeps the graph and says why.
  await setValue("#editor-kind", 0);
  const list = "4\n1-2 3\n2-4\n3-1 9\n";
  await page.$eval("#editor-paste-text", (e, v) => (e.value = v), list);
  await page.click("#editor-paste");
  const pasted = (await save()).text;
  expectEqual("a pasted edge list is the graph the driver reads from it", pasted, drive([`paste ${scratchFile("editor_list.txt", list)}`]));
  await page.$eval("#editor-paste-text", (e) => (e.value = "4\n1-9\n"));
  await page.click("#editor-paste");
  expectTrue("a bad edge list is refused with its line", /line|строк/i.test(await status()));
  expectEqual("a bad edge list keeps the graph", (await save()).text, pasted);

  // Use for a new project: the project is the graph's, for the task chosen.
  await page.select("#editor-task", "4");
  await page.click("#editor-use");
  await page.click('#tabs button[data-view="watch"]');
  await page.click("#run-button");
  expectEqual("the graph used for Task 4 runs as its file does", await page.evaluate(() => window.korvanePage.report.text),
    runCli(["--task", "4", scratchFile("editor_used.txt", pasted)]).out);
  await page.closeContext();

  await checkExercising(kit);
}

// The New exercise's Exercising properties: the graph and the property list of --exercising for
// the same seed, the window's tooltips, and Open in Practice.
async function checkExercising(kit) {
  const { expectEqual, expectTrue, runCli } = kit;
  for (const language of ["en", "ru"]) {
    const page = await openPage(kit, `the exercising form (${language})`, { language });
    await page.select("#task-select", "1");
    const tie = await page.$eval("#property-tie", (e) => e.parentElement.title);
    const meaning = await page.evaluate(() => window.korvaneCore.translate("ExerciseForm", "The graph has a tie on the method's way"));
    expectEqual(`${language}: a property's tooltip is the window's`, tie, meaning);
    await page.$eval("#vertices-edit", (e) => (e.value = "7"));
    await page.$eval("#density-edit", (e) => (e.value = "0.5"));
    await page.$eval("#seed-edit", (e) => (e.value = "12"));
    await page.click("#property-tie");
    await page.click("#property-several-trees");
    await page.click("#exercise-button");
    const cli = runCli(["--generate", "1", "--vertices", "7", "--density", "0.5", "--seed", "12", "--exercising", "tie,several-trees"]);
    expectEqual(`${language}: the exercise is --exercising's graph`, await page.$eval("#graph-text", (e) => e.value), lf(cli.out));
    const found = cli.err.trim().replace(/^Properties: /, "");
    const said = await page.evaluate((found) => window.korvanePage.tr("Seed: %1; it exercises: %2", "12", found), found);
    expectEqual(`${language}: the message lists --exercising's properties`, await page.$eval("#message", (e) => e.textContent), said);
    // A change of task shows its own properties, none checked.
    await page.select("#task-select", "4");
    expectEqual(`${language}: Task 4's properties`, await page.$$eval("#exercising-list input", (b) => b.map((e) => `${e.value}:${e.checked}`).join(",")),
      "busy-non-joint:false,leaf-joint:false,disconnected:false,leafless-joint:false");
    // Open in Practice: the exercise starts in Practice, the session begun.
    await page.$eval("#vertices-edit", (e) => (e.value = "6"));
    await page.click("#open-practice-check");
    await page.click("#exercise-button");
    expectEqual(`${language}: Open in Practice shows Practice`, await page.evaluate(() => window.korvanePage.shownView), "practice");
    expectTrue(`${language}: the practice session has begun`, await page.evaluate(() => window.korvanePage.project.practiceState() !== null));
    expectEqual(`${language}: the practised graph is --generate's`, await page.$eval("#graph-text", (e) => e.value),
      lf(runCli(["--generate", "4", "--vertices", "6", "--density", "0.5", "--seed", "12"]).out));
    await page.closeContext();
  }

  // The editor and the form at a phone's, a tablet's and a laptop's size, in both languages; on each
  // a tap on every vertex of the editor's picture chooses that vertex.
  for (const [width, height] of [[390, 844], [768, 1024], [1366, 768]])
    for (const language of ["en", "ru"]) {
      const touch = width < 1000;
      const label = `the editor at ${width}x${height} (${language})`;
      const page = await openPage(kit, label, { width, height, language, touch });
      expectTrue(`${label}: the page is no wider than the screen`, await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
      await page.$eval("#exercise-form", (e) => e.scrollIntoView());
      await page.screenshot({ path: join(kit.shots, `exercise_form_${width}x${height}_${language}.png`) });
      await page.click('#tabs button[data-view="editor"]');
      await page.$eval("#editor-n", (e) => ((e.value = "8"), e.dispatchEvent(new Event("change", { bubbles: true }))));
      await page.$eval("#editor-picture", (svg) => svg.scrollIntoView({ block: "center" }));
      const chosen = [];
      for (let k = 1; k <= 8; ++k) {
        const [x, y] = await page.$$eval("#editor-picture g.vertices circle", (discs, k) => [Number(discs[k - 1].getAttribute("cx")), Number(discs[k - 1].getAttribute("cy"))], k);
        const box = await (await page.$("#editor-picture")).boundingBox();
        const at = [box.x + (x * box.width) / 475, box.y + (y * box.height) / 475];
        if (touch) await page.touchscreen.tap(...at);
        else await page.mouse.click(...at);
        chosen.push(await page.evaluate(() => window.korvaneEditor.editor.state().chosen));
        // A second tap on the chosen vertex lets go of it, so the next tap chooses again.
        if (touch) await page.touchscreen.tap(...at);
        else await page.mouse.click(...at);
      }
      expectEqual(`${label}: a tap on each vertex chooses it`, chosen.join(" "), "1 2 3 4 5 6 7 8");
      await page.$eval("#editor", (e) => e.scrollIntoView());
      await page.screenshot({ path: join(kit.shots, `editor_${width}x${height}_${language}.png`) });
      await page.closeContext();
    }
}
