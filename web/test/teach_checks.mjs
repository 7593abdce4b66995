// The page's teaching beyond the moves, against the windows' own code paths: Ask me first and
// worked examples with their Why? questions event by event against the practice input the Steps
// window forwards its events to (korvane-practice-driver), nothing of the next move shown in
// either, a step's picture saved as korvane-cli --step --image draws it, and Task 2's small
// pictures of a fault as the answer window draws them.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { openPage, startGraph } from "./kit.mjs";

export async function checkTeach(kit) {
  const { fixtures, expectEqual, expectTrue, expectSameDrawing, runCli, scratchFile, shots, driver } = kit;
  const drive = (args, script) => {
    const played = spawnSync(driver, args, {
      input: script.join("\n") + "\n",
      encoding: "utf8",
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    });
    expectEqual(`the driver ran (${args.join(" ")})`, played.stderr, "");
    return played.stdout.trim().split("\n").map((line) => JSON.parse(line));
  };
  // What the page shows of the practice, in the driver's terms.
  const shownPractice = (page) =>
    page.evaluate(() => {
      const whyShown = !document.getElementById("why-group").hidden;
      const reasons = [...document.querySelectorAll("#why-options button")];
      return {
        buttons: [...document.querySelectorAll("#move-buttons button")].map((b) => ({ action: Number(b.dataset.action), label: b.textContent, enabled: !b.disabled })),
        prompt: document.getElementById("prompt").textContent,
        said: document.getElementById("practice-said").textContent,
        score: document.getElementById("score").textContent,
        position: document.getElementById("practice-position").textContent,
        canGoBack: !document.getElementById("undo-button").disabled,
        why: whyShown
          ? {
              prompt: document.getElementById("why-prompt").textContent,
              options: reasons.map((r) => r.textContent.replace(/^\d\. /, "")),
              answered: reasons.every((r) => r.disabled),
            }
          : null,
        choices: [...document.querySelectorAll("#edge-choices button")].map((b) => b.textContent),
      };
    });
  const startsInARow = async (page, task, text, exercises) => {
    await page.$eval("#worked-check", (e) => (e.checked = false));
    for (let k = 0; k <= exercises; ++k) {
      await page.click('#tabs button[data-view="watch"]');
      await startGraph(page, task, text);
      await page.click('#tabs button[data-view="practice"]');
      if (k === 0 && exercises > 0) {
        await page.click("#practice-button");
        await page.$eval("#worked-check", (e) => (e.checked = true));
      } else if (k > 0 || exercises === 0) await page.click("#practice-button");
    }
  };
  const headers = (page) => page.$$eval("#practice-state th", (cells) => cells.map((c) => c.textContent));
  const hidesNextMove = async (page, label) => {
    const state = await page.evaluate(() => window.korvanePage.project.practiceState());
    if (state.finished) return;
    const columns = await headers(page);
    expectTrue(`${label}: the table hides the lightest crossing edge (${columns})`, !columns.some((h) => /Lightest crossing edge|Самое лёгкое/.test(h)));
    expectTrue(`${label}: the position counts moves (${state.position})`, !/\d+ (of|из) \d+/.test(state.position));
  };

  // ---- Ask me first and worked examples, event by event as the Steps window shows them ----
  const square = "4\n0 3 0 4\n3 0 2 0\n0 2 0 1\n4 0 1 0\n";
  const squareFile = scratchFile("teach_square.txt", square);
  const sessions = [
    // A wrong prediction is scored and the step comes anyway; a right one too; Show; Undo.
    { task: 1, text: square, file: squareFile, predict: true, events: ["type 1-4", "type 2-3", "show", "undo", "type 3-4"] },
    { task: 4, file: join(fixtures, "path3.txt"), predict: true, events: ["button 0", "button 1", "undo", "restart", "type 2 not"] },
    // The first exercise in a row: every step worked, nothing left to make.
    { task: 1, text: square, file: squareFile, worked: 1, events: [] },
    // The second: half worked; a right move asks Why?, a reason chosen answers it, a wrong move
    // asks nothing.
    { task: 1, text: square, file: squareFile, worked: 2, events: ["type 1-4", "type 2-3", "why 0", "type 1-4", "type 3-4", "why 1"] },
    // The third: none worked, the Why? from the first right move on.
    { task: 4, file: join(fixtures, "path3.txt"), worked: 3, events: ["button 1", "why 2", "show", "button 1", "why 0"] },
  ];
  for (const language of ["en", "ru"]) {
    const page = await openPage(kit, `teaching ${language}`, { language });
    for (const session of sessions) {
      const mode = session.predict ? "Ask me first" : `worked example ${session.worked}`;
      const label = `${language}, task ${session.task}, ${mode}`;
      const text = session.text ?? readFileSync(session.file, "utf8");
      await page.click('#tabs button[data-view="practice"]');
      await page.$eval("#ask-first-check", (e, on) => (e.checked = on), !!session.predict);
      // The exercises in a row are new inputs, started one after another with Worked example on,
      // after a practice without it, which starts the row again.
      await startsInARow(page, session.task, text, session.worked ?? 0);
      const shown = [await shownPractice(page)];
      await hidesNextMove(page, `${label}, at the start`);
      for (const event of session.events) {
        const [kind, ...rest] = event.split(" ");
        if (kind === "type") {
          await page.$eval("#move-edit", (e, v) => (e.value = v), rest.join(" "));
          await page.click("#move-button");
        } else if (kind === "button") {
          const buttons = await page.$$("#move-buttons button");
          await buttons[Number(rest[0])].click();
        } else if (kind === "why") {
          const reasons = await page.$$("#why-options button");
          await reasons[Number(rest[0])].click();
        } else await page.click(`#${kind}-button`);
        shown.push(await shownPractice(page));
        await hidesNextMove(page, `${label}, after ${event}`);
      }
      const args = [String(session.task), session.file, "--lang", language];
      if (session.predict) args.push("--predict");
      const script = session.worked ? [`worked ${session.worked}`, ...session.events] : session.events;
      const desktop = drive(args, script).map(({ picked, ...rest }) => rest);
      if (session.worked) desktop.shift();
      for (let k = 0; k < shown.length; ++k)
        expectEqual(`${label}: after ${k ? session.events[k - 1] : "the start"}`, JSON.stringify(shown[k]), JSON.stringify(desktop[k]));
      // The sessions do what they are here for: a prediction, wrong or right, shows its step; a
      // worked example past its worked steps asks Why? after a right move.
      if (session.predict) expectTrue(`${label}: the first prediction shows its step`, shown[1].position !== shown[0].position);
      if (session.worked >= 2) expectTrue(`${label}: a Why? is asked`, shown.some((s) => s.why && !s.why.answered) && shown.some((s) => s.why?.answered));
      if (session.worked === 1) expectTrue(`${label}: every step worked`, /5/.test(shown[0].position) && shown[0].why === null);
      // Predictions and worked steps are no move file to replay.
      expectTrue(`${label}: Save moves... is greyed`, await page.$eval("#moves-download", (e) => e.disabled));
      if (session.worked === 2 && session.task === 1) {
        await page.$eval("#why-group", (e) => e.scrollIntoView());
        await page.screenshot({ path: join(shots, `teach_why_${language}_1366.png`) });
        // The other language words the same session, its worked steps and Why? answers done again.
        const other = language === "en" ? "ru" : "en";
        await page.click(`#language-switch button[data-language="${other}"]`);
        const again = drive([...args.slice(0, 2), "--lang", other], script).map(({ picked, ...rest }) => rest);
        expectEqual(`${label}: in ${other} after the language changed`, JSON.stringify(await shownPractice(page)), JSON.stringify(again[again.length - 1]));
        await page.click(`#language-switch button[data-language="${language}"]`);
      }
    }
    // The mode's own words are the windows', in this language.
    const caption = (selector) => page.$eval(selector, (e) => e.textContent.trim());
    expectEqual(`${language}: Ask me first's caption`, await caption("#ask-first-label"), await page.evaluate(() => window.korvaneCore.translate("StepsForm", "Ask me first")));
    expectEqual(`${language}: Worked example's caption`, await caption("#worked-label"), await page.evaluate(() => window.korvaneCore.translate("ExerciseForm", "Worked example")));
    // One way of practising at a time.
    await page.click("#ask-first-check");
    await page.click("#worked-check");
    expectEqual(`${language}: Worked example clears Ask me first`, await page.$eval("#ask-first-check", (e) => e.checked), false);
    await page.closeContext();
  }

  // ---- On a phone, the Why? box under the picture, its reasons big enough to tap ----
  for (const language of ["en", "ru"]) {
    const page = await openPage(kit, `teaching on a phone ${language}`, { width: 390, height: 844, language, touch: true });
    await startsInARow(page, 4, readFileSync(join(fixtures, "path3.txt"), "utf8"), 3);
    await (await page.$$("#move-buttons button"))[1].click();
    const reasons = await page.$$eval("#why-options button", (buttons) => buttons.map((i) => i.getBoundingClientRect()).map((r) => [r.width, r.height]));
    expectTrue(`phone ${language}: a Why? stands with three reasons`, reasons.length === 3);
    expectTrue(`phone ${language}: each reason at least 24 x 24 (${JSON.stringify(reasons)})`, reasons.every(([w, h]) => w >= 24 && h >= 24));
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    expectTrue(`phone ${language}: no sideways scrolling (${wide} px)`, wide <= 390);
    // The keys look through the reasons without choosing one; Enter chooses the one in focus.
    const answered = () => page.evaluate(() => window.korvanePage.project.practiceState().why.answered);
    await page.focus("#why-options button");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Tab");
    expectEqual(`phone ${language}: Tab and the arrows choose no reason`, await answered(), false);
    await page.keyboard.press("Enter");
    expectEqual(`phone ${language}: Enter chooses the reason in focus`, await answered(), true);
    await page.$eval("#why-group", (e) => e.scrollIntoView());
    await page.screenshot({ path: join(shots, `teach_why_${language}_390.png`) });
    await page.closeContext();
  }

  // ---- The Steps view's and the Practice view's tools on a phone and a laptop: no sideways
  // scrolling, the new controls big enough to tap ----
  for (const [width, height] of [[390, 844], [1366, 768]])
    for (const language of ["en", "ru"]) {
      const page = await openPage(kit, `the teaching tools ${width} ${language}`, { width, height, language, touch: width < 1000 });
      await startGraph(page, 1, square);
      for (const view of ["steps", "practice"]) {
        await page.click(`#tabs button[data-view="${view}"]`);
        const wide = await page.evaluate(() => document.documentElement.scrollWidth);
        expectTrue(`${width} ${language}, ${view}: no sideways scrolling (${wide} px)`, wide <= width);
        const small = await page.$$eval("#step-svg-download, #step-png-download, #ask-first-check, #worked-check", (controls) =>
          controls.filter((c) => c.getClientRects().length > 0).map((c) => c.getBoundingClientRect()).filter((r) => r.width < 24 || r.height < 24).length
        );
        expectEqual(`${width} ${language}, ${view}: the teaching tools at least 24 x 24`, small, 0);
        await page.screenshot({ path: join(shots, `teach_${view}_tools_${language}_${width}.png`), fullPage: true });
      }
      await page.closeContext();
    }

  // ---- A step's picture saved: the SVG as korvane-cli --step K --image draws it, and a PNG ----
  {
    const page = await openPage(kit, "a step's picture");
    const downloads = join(kit.scratch, "teach_downloads");
    mkdirSync(downloads);
    const cdp = await page.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {
      behavior: "allowAndName",
      downloadPath: downloads,
      eventsEnabled: true,
      browserContextId: page.browserContext().id,
    });
    const saved = async (selector) => {
      const done = new Promise((resolve) => {
        const progress = (event) => {
          if (event.state === "completed" || event.state === "canceled") {
            cdp.off("Browser.downloadProgress", progress);
            resolve(event);
          }
        };
        cdp.on("Browser.downloadProgress", progress);
      });
      const begun = new Promise((resolve) => cdp.once("Browser.downloadWillBegin", resolve));
      await page.click(selector);
      const [event, started] = [await done, await begun];
      expectEqual(`${selector} saves a file`, event.state, "completed");
      return { name: started.suggestedFilename, bytes: readFileSync(join(downloads, event.guid)) };
    };
    // The square's vertices lie on an even circle, where a coordinate may round a pixel apart.
    for (const task of [1, 3]) {
      const file = task === 1 ? squareFile : join(fixtures, "bipartite_2x3.txt");
      await startGraph(page, task, readFileSync(file, "utf8"));
      await page.click('#tabs button[data-view="steps"]');
      await page.click("#next-button");
      await page.click("#next-button");
      const svg = await saved("#step-svg-download");
      expectEqual(`task ${task}: the step picture's name`, svg.name, "step-3.svg");
      const cliSvg = join(kit.scratch, `teach_step_${task}.svg`);
      runCli(["--task", String(task), file, "--no-run", "--step", "3", "--image", cliSvg]);
      expectSameDrawing(`task ${task}: the saved step picture is --step 3's`, svg.bytes.toString("utf8"), readFileSync(cliSvg, "utf8"), true);
      const png = await saved("#step-png-download");
      expectEqual(`task ${task}: the PNG's name`, png.name, "step-3.png");
      expectTrue(`task ${task}: a PNG`, png.bytes.subarray(1, 4).toString("latin1") === "PNG");
      // The PNG is the picture's size, as --step 3 --image x.png writes it.
      const cliPng = join(kit.scratch, `teach_step_${task}.png`);
      runCli(["--task", String(task), file, "--no-run", "--step", "3", "--image", cliPng]);
      const size = (bytes) => [bytes.readUInt32BE(16), bytes.readUInt32BE(20)].join("x");
      expectEqual(`task ${task}: the PNG's size is --step 3's`, size(png.bytes), size(readFileSync(cliPng)));
    }
    expectTrue("the downloads are all there", readdirSync(downloads).length >= 4);
    await page.closeContext();
  }

  // ---- Task 2's small pictures of a fault that names supports, as the answer window's ----
  const triangleFile = join(fixtures, "triangle.txt");
  for (const [language, width, height] of [["en", 1366, 768], ["ru", 1366, 768], ["en", 390, 844], ["ru", 390, 844]]) {
    const page = await openPage(kit, `Task 2's small pictures ${language} ${width}`, { width, height, language, touch: width < 1000 });
    await startGraph(page, 2, readFileSync(triangleFile, "utf8"));
    await page.click('#tabs button[data-view="check"]');
    await page.$eval("#answer-edit", (e) => (e.value = "1 2\n"));
    await page.click("#check-button");
    expectTrue(`${language} ${width}: before a fault is chosen, one picture`, await page.$eval("#check-tiles", (e) => e.hidden));
    const desktop = drive(["2", triangleFile, "--lang", language], ["tiles -1 1 2", "tiles 0 1 2"]);
    expectEqual(`${language} ${width}: the window has no tiles before a fault is chosen`, desktop[1].tiles.length, 0);
    await page.click("#fault-list li");
    const tiles = await page.$$eval("#check-tiles figure", (figures) =>
      figures.map((f) => ({ caption: f.querySelector("figcaption").textContent, svg: new XMLSerializer().serializeToString(f.querySelector("svg")) }))
    );
    expectEqual(`${language} ${width}: the answer's support and the two missing, a tile each`, tiles.length, 3);
    expectEqual(`${language} ${width}: the tiles' captions are the window's`, JSON.stringify(tiles.map((t) => t.caption)), JSON.stringify(desktop[2].tiles.map((t) => t.caption)));
    for (let k = 0; k < Math.min(tiles.length, desktop[2].tiles.length); ++k)
      expectSameDrawing(`${language} ${width}: tile ${k + 1}'s picture is the window's`, tiles[k].svg, desktop[2].tiles[k].svg);
    expectTrue(`${language} ${width}: the one picture gives way to the tiles`, await page.$eval("#check-picture", (e) => getComputedStyle(e).display === "none"));
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    expectTrue(`${language} ${width}: no sideways scrolling (${wide} px)`, wide <= width);
    await page.$eval("#check-tiles", (e) => e.scrollIntoView());
    await page.screenshot({ path: join(shots, `teach_tiles_${language}_${width}.png`) });
    // Another fault, or the answer checked again, goes back to the one picture.
    await page.click("#check-button");
    expectTrue(`${language} ${width}: checked again, one picture`, await page.$eval("#check-tiles", (e) => e.hidden));
    await page.closeContext();
  }
}
