// Project files (.kvp), the Options, the BMP and TikZ saves and Copy on the page, each compared
// with what korvane-cli (the window's own code) writes for the same project.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { openPage, startGraph } from "./kit.mjs";

// What a click saves, read from the page's own download folder.
async function downloader(kit, page, name) {
  const folder = join(kit.scratch, name);
  mkdirSync(folder, { recursive: true });
  const cdp = await page.createCDPSession();
  // A page of a context of its own downloads into that context's folder.
  await cdp.send("Browser.setDownloadBehavior", {
    behavior: "allowAndName",
    downloadPath: folder,
    eventsEnabled: true,
    browserContextId: page.browserContext().id,
  });
  return async (selector) => {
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
    kit.expectEqual(`${selector} saves a file`, event.state, "completed");
    return readFileSync(join(folder, event.guid));
  };
}

async function openProject(page, file) {
  const before = await page.evaluate(() => Number(document.body.dataset.projects ?? 0));
  await (await page.$("#project-input")).uploadFile(file);
  await page.waitForFunction((n) => Number(document.body.dataset.projects ?? 0) > n, {}, before);
}

// The status line --status prints last, its trailing blank kept.
const lastLine = (out) => out.replace(/\n$/, "").split("\n").pop();

const shownPictureSvg = (page) => page.$eval("#picture", (svg) => new XMLSerializer().serializeToString(svg));

// The BMP of the page's canvas beside the window's bitmap: the same headers, and every pixel the
// same except where the browser's antialiasing blends the edge of a line, a disc or a number
// (a pixel with something drawn within two pixels of it in the window's bitmap).
function compareBitmaps(kit, what, pageBmp, cliBmp) {
  kit.expectTrue(`${what}: the BMP headers are the window's`, pageBmp.subarray(0, 54).equals(cliBmp.subarray(0, 54)));
  const width = cliBmp.readUInt32LE(18);
  const height = cliBmp.readUInt32LE(22);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const at = (bytes, x, y) => 54 + (height - 1 - y) * stride + x * 3;
  const back = cliBmp.subarray(at(cliBmp, 0, 0), at(cliBmp, 0, 0) + 3);
  const isBack = (x, y) => {
    const k = at(cliBmp, x, y);
    return cliBmp[k] === back[0] && cliBmp[k + 1] === back[1] && cliBmp[k + 2] === back[2];
  };
  let same = 0;
  let stray = 0;
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) {
      const k = at(cliBmp, x, y);
      if (pageBmp[k] === cliBmp[k] && pageBmp[k + 1] === cliBmp[k + 1] && pageBmp[k + 2] === cliBmp[k + 2]) {
        ++same;
        continue;
      }
      let near = false;
      for (let dy = -2; dy <= 2 && !near; ++dy)
        for (let dx = -2; dx <= 2 && !near; ++dx) {
          const [u, v] = [x + dx, y + dy];
          near = u >= 0 && v >= 0 && u < width && v < height && !isBack(u, v);
        }
      if (!near) ++stray;
    }
  kit.expectEqual(`${what}: no pixel differs away from what is drawn`, stray, 0);
  const share = (100 * same) / (width * height);
  kit.expectTrue(`${what}: ${share.toFixed(2)}% of the pixels are the window's exactly`, share > 95);
  return share;
}

export async function checkProjectFiles(kit) {
  const { runCli, expectEqual, expectTrue, expectSameDrawing, scratchFile, fixtures, shots, figures } = kit;
  const graph = "5\n0 4 0 0 7\n4 0 3 0 2\n0 3 0 6 0\n0 0 6 0 1\n7 2 0 1 0\n";
  const graphFile = scratchFile("files_graph.txt", graph);
  const page = await openPage(kit, "project files");
  const saved = await downloader(kit, page, "files_downloads");

  // The default name, and Save project... as --save-project writes the same project (a name in
  // Cyrillic goes to the 8-bit page as the window writes it).
  expectEqual("the default name in English", await page.$eval("#name-edit", (e) => e.value), "Untitled");
  const name = "Граф 1";
  await startGraph(page, 1, graph, name);
  const pageKvp = await saved("#project-download");
  const cliKvp = join(kit.scratch, "files_cli.kvp");
  runCli(["--task", "1", graphFile, "--name", name, "--no-run", "--save-project", cliKvp]);
  expectTrue("Save project... writes the window's project file byte for byte", pageKvp.equals(readFileSync(cliKvp)));

  // Options: each kind of control, applied to the pictures, the report and the status line as the
  // window applies them, and stored in the project file as the window stores them.
  await page.click("#options-panel summary");
  const set = async (selector, value) =>
    page.$eval(selector, (e, v) => {
      if (e.type === "checkbox") e.checked = v;
      else e.value = v;
      e.dispatchEvent(new Event("change", { bubbles: true }));
    }, value);
  await set('[data-option="VertexRadiusEdit"]', "11");
  await set('[data-option="EdgeColorDialog"]', "#00ff80");
  await set('[data-option="NameCheckBox"]', false);
  await set('[data-option="WeightCheckBox2"]', false);
  await set('[data-option="NumberFontDialog"] [data-font="name"]', "Arial");
  await set('[data-option="NumberFontDialog"] [data-font="size"]', "14");
  await set('[data-option="BackColorDialog"]', "#ffffff");
  await page.click("#run-button");
  await page.screenshot({ path: join(shots, "files_options_1366_en.png") });
  const customKvp = await saved("#project-download");
  const customFile = join(kit.scratch, "files_custom.kvp");
  writeFileSync(customFile, customKvp);
  const again = join(kit.scratch, "files_again.kvp");
  runCli(["--project", customFile, "--no-run", "--save-project", again]);
  expectTrue("the page's project with its Options is opened and saved by the window unchanged", customKvp.equals(readFileSync(again)));
  const cliSvg = join(kit.scratch, "files_custom.svg");
  const status = lastLine(runCli(["--project", customFile, "--image", cliSvg, "--status"]).out);
  expectSameDrawing("the Options' picture is the window's for the same settings", await shownPictureSvg(page), readFileSync(cliSvg, "utf8"));
  expectEqual("the Options' status line is the window's", await page.$eval("#status", (e) => e.textContent), status);
  const reportFile = join(kit.scratch, "files_custom_report.txt");
  runCli(["--project", customFile, "--report", reportFile]);
  const pageReport = await page.evaluate(() => window.korvanePage.project.reportFile());
  expectEqual("the Options' report is the window's", pageReport, readFileSync(reportFile, "utf8"));

  // BMP and TikZ of that picture, beside --image in each format.
  const cliBmp = join(kit.scratch, "files_custom.bmp");
  runCli(["--project", customFile, "--image", cliBmp]);
  const pageBmp = await saved("#bmp-download");
  const share = compareBitmaps(kit, "Save image (BMP)", pageBmp, readFileSync(cliBmp));
  const cliTex = join(kit.scratch, "files_custom.tex");
  runCli(["--project", customFile, "--image", cliTex]);
  const pageTex = (await saved("#tikz-download")).toString("utf8");
  expectEqual("Save image (TikZ) writes the window's TikZ picture, byte for byte", pageTex, readFileSync(cliTex, "utf8"));

  // The settings stay for the next visit, and Defaults brings back the dialog's first ones.
  await page.reload();
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  expectEqual("the Options are kept in the browser's storage", await page.$eval('[data-option="VertexRadiusEdit"]', (e) => e.value), "11");
  await page.click("#options-panel summary");
  await page.click("#options-reset");
  await startGraph(page, 1, graph, name);
  expectTrue("Defaults: the project file is again the one of the first settings", (await saved("#project-download")).equals(readFileSync(cliKvp)));
  // The first settings' picture, its numbers white on navy, in BMP beside the window's.
  await page.click("#run-button");
  const firstBmp = join(kit.scratch, "files_first.bmp");
  runCli(["--task", "1", graphFile, "--image", firstBmp]);
  const firstShare = compareBitmaps(kit, "Save image (BMP), the first settings", await saved("#bmp-download"), readFileSync(firstBmp));

  // Open project: a window's project of task 3 with settings of every kind shows as the window
  // shows it, and its name and task reach the form.
  const stored = join(fixtures, "task3_bipartite_custom_settings.kvp");
  await openProject(page, stored);
  const storedSvg = join(kit.scratch, "files_stored.svg");
  const storedStatus = lastLine(runCli(["--project", stored, "--no-run", "--image", storedSvg, "--status"]).out);
  // Its background is a system colour (clBtnFace), which the page, having no system palette,
  // draws white as it draws every system colour; the window draws its palette's.
  const windowSvg = readFileSync(storedSvg, "utf8").replace(/(<rect [^>]*fill=")#efefef"/, '$1#ffffff"');
  expectSameDrawing("Open project: the picture is the window's", await shownPictureSvg(page), windowSvg);
  expectEqual("Open project: the status line is the window's", await page.$eval("#status", (e) => e.textContent), storedStatus);
  expectEqual("Open project: the task list shows its task", await page.$eval("#task-select", (e) => e.value), "3");
  const storedAgain = join(kit.scratch, "files_stored_again.kvp");
  runCli(["--project", stored, "--no-run", "--save-project", storedAgain]);
  expectTrue("Open project, then Save project...: the window's bytes", (await saved("#project-download")).equals(readFileSync(storedAgain)));

  // A bad file: the window's message, and nothing lost.
  const before = await page.evaluate(() => window.korvanePage.project.reportFile());
  for (const [label, bytes] of [
    ["task 7", readFileSync(join(fixtures, "task1_triangle.kvp"), "latin1").replace("\r\n1\r\n", "\r\n7\r\n")],
    ["a colour that is none", "x\r\n1\r\nnotacolour\r\n"],
  ]) {
    const bad = scratchFile(`files_bad_${label.replace(/\W/g, "_")}.kvp`, Buffer.from(bytes, "latin1"));
    const message = runCli(["--project", bad, "--no-run"]).err.trim();
    await openProject(page, bad);
    expectEqual(`a bad project (${label}): the window's message`, await page.$eval("#message", (e) => e.textContent), message);
    expectEqual(`a bad project (${label}): the project is kept`, await page.evaluate(() => window.korvanePage.project.reportFile()), before);
  }

  // Copy: the report box's text, and the picture as PNG; a refused clipboard shows them to copy.
  await page.evaluate(() => {
    window.copied = [];
    const clipboard = {
      writeText: (text) => (window.refuse ? Promise.reject(new Error("denied")) : (window.copied.push(text), Promise.resolve())),
      write: (items) => (window.refuse ? Promise.reject(new Error("denied")) : (window.copied.push(items[0].types.join()), Promise.resolve())),
    };
    Object.defineProperty(navigator, "clipboard", { value: clipboard, configurable: true });
  });
  await page.click("#copy-report");
  await page.waitForFunction(() => window.copied.length === 1);
  const reportText = await page.evaluate(() => window.korvanePage.report.text);
  expectEqual("Copy report copies the report box's text", await page.evaluate(() => window.copied[0]), reportText.replace(/\n$/, ""));
  await page.click("#copy-picture");
  await page.waitForFunction(() => window.copied.length === 2);
  expectEqual("Copy picture copies a PNG", await page.evaluate(() => window.copied[1]), "image/png");
  await page.evaluate(() => (window.refuse = true));
  await page.click("#copy-report");
  await page.waitForFunction(() => !document.getElementById("copy-box").hidden);
  expectEqual("a refused clipboard: the report is shown, selected", await page.$eval("#copy-text", (e) => e.value.slice(e.selectionStart, e.selectionEnd)), reportText.replace(/\n$/, ""));
  await page.click("#copy-picture");
  await page.waitForFunction(() => !document.getElementById("copy-image").hidden);
  expectTrue("a refused clipboard: the picture is shown to copy", (await page.$eval("#copy-image", (e) => e.src)).startsWith("data:image/png"));
  await page.closeContext();

  // The Russian page names a new project as the window does, and keeps a name the student typed.
  const ru = await openPage(kit, "project files, Russian", { language: "ru" });
  const untitled = await ru.evaluate(() => window.korvaneCore.translate("NewForm", "Untitled"));
  expectEqual("the default name in Russian is the window's", await ru.$eval("#name-edit", (e) => e.value), untitled);
  expectTrue("the window's Russian word is not the English one", untitled !== "Untitled");
  await ru.click('#language-switch button[data-language="en"]');
  expectEqual("back in English, the default name is English", await ru.$eval("#name-edit", (e) => e.value), "Untitled");
  await ru.closeContext();

  // Settings kept by another visit that no control could have made are passed over, one by one.
  const odd = await openPage(kit, "odd stored options");
  await odd.evaluate(() =>
    localStorage.setItem(
      "korvane.options",
      JSON.stringify({ VertexRadiusEdit: 1e300, EdgeWidthEdit: 3, EdgeColorDialog: -5, NumberFontDialog: null, StatusFontDialog: { size: "x", name: "Ar'ial" }, NameCheckBox: "yes" })
    )
  );
  await odd.reload();
  await odd.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  const kept = await odd.evaluate(() => window.korvanePage.project.options());
  const initial = await odd.evaluate(() => window.korvaneCore.initialOptions());
  expectEqual("odd stored options: the one that could be is taken", kept.EdgeWidthEdit, 3);
  for (const name of ["VertexRadiusEdit", "EdgeColorDialog", "NumberFontDialog", "NameCheckBox"])
    expectEqual(`odd stored options: ${name} is the first setting`, JSON.stringify(kept[name]), JSON.stringify(initial[name]));
  await odd.closeContext();

  // The Options and the new save controls in both languages, on a phone and a laptop.
  for (const [width, height] of [[390, 844], [1366, 768]])
    for (const language of ["en", "ru"]) {
      const shown = await openPage(kit, `options ${width}x${height} ${language}`, { width, height, language });
      await startGraph(shown, 1, graph);
      await shown.click("#options-panel summary");
      await shown.screenshot({ path: join(shots, `files_${width}x${height}_${language}.png`), fullPage: true });
      const wide = await shown.evaluate(() => document.documentElement.scrollWidth);
      expectTrue(`options ${width}x${height} ${language}: nothing wider than the screen (${wide} px)`, wide <= width);
      await shown.closeContext();
    }
  figures.push(
    `BMP from the page's canvas: ${firstShare.toFixed(2)}% (the first settings) and ${share.toFixed(2)}% (other Options, the numbers white on white) of the pixels the window's exactly, the rest at the edges of what is drawn`
  );
}
