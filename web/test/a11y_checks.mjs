// The page for screen readers and every screen: axe-core on every view in both languages at a
// phone's, a tablet's and a laptop's size; the contrast of the pictures' colours; the pictures'
// names and descriptions; the keyboard's walk over a picture and its picks; the laptop's fold.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { openPage, startGraph } from "./kit.mjs";

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

const screens = [
  [390, 844],
  [768, 1024],
  [1366, 768],
];

// WCAG's relative luminance and contrast ratio of two "#rrggbb" colours.
function luminance(hex) {
  const [r, g, b] = [1, 3, 5].map((k) => {
    const c = parseInt(hex.slice(k, k + 2), 16) / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
export function contrast(a, b) {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

// Shows each element of class "view" in turn (through its tab, or unhidden where it has none),
// readies what it shows, and runs axe on the page as it then is. Returns the violations, each as
// "view: rule (targets)".
export async function axeEveryView(page, prepare = async () => {}) {
  await page.evaluate(axeSource);
  const views = await page.$$eval(".view", (sections) => sections.map((s) => s.id));
  const found = [];
  for (const view of views) {
    const tab = await page.$(`#tabs button[data-view="${view}"]`);
    if (tab) await tab.click();
    else await page.$eval(`#${view}`, (e) => (e.hidden = false));
    await prepare(view);
    const violations = await page.evaluate(async () => {
      const result = await window.axe.run(document, { rules: { "target-size": { enabled: true } }, resultTypes: ["violations"], preload: false });
      return result.violations.map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(" ")).slice(0, 4).join(", ")})`);
    });
    found.push(...violations.map((v) => `${view}: ${v}`));
  }
  return found;
}

export async function checkA11y(kit) {
  const { expectEqual, expectTrue, fixtures, shots, figures } = kit;
  const triangle = readFileSync(join(fixtures, "triangle.txt"), "latin1");

  // The Task 1 result as a screen reader reads it: the same words the window's picture gives.
  {
    const page = await openPage(kit, "the described pictures");
    await startGraph(page, 1, triangle);
    await page.click("#run-button");
    const heard = await page.$eval("#picture", (svg) => ({
      role: svg.getAttribute("role"),
      name: svg.getAttribute("aria-label"),
      description: document.getElementById(svg.getAttribute("aria-describedby"))?.textContent,
    }));
    expectEqual(
      "the Task 1 result picture, as a screen reader reads it",
      JSON.stringify(heard),
      JSON.stringify({
        role: "img",
        name: "Spanning tree",
        description: "A graph of 3 vertices and 2 edges. Vertex 1: 2 (weight 2). Vertex 2: 1 (weight 2), 3 (weight 1). Vertex 3: 2 (weight 1).",
      })
    );
    figures.push(`Task 1 result picture, read: "${heard.name}", "${heard.description}"`);
    await page.click('#tabs button[data-view="steps"]');
    await page.click("#last-button");
    const step = await page.$eval("#step-picture", (svg) => document.getElementById(svg.getAttribute("aria-describedby"))?.textContent ?? "");
    expectTrue(`the last step's picture says its tree edges (${step})`, step.includes("Tree edges: 1-2, 2-3."));
    await page.click("#language-switch button[data-language=ru]");
    const russian = await page.$eval("#step-picture", (svg) => svg.getAttribute("aria-label"));
    expectEqual("the step's picture named in Russian", russian, "Рисунок шага");

    // The pictures' colours against their background, as the plan draws them at first (WCAG
    // 1.4.11: 3:1); the faded input graph under a step's marks is drawn weaker on purpose.
    const colours = await page.evaluate(() => window.korvaneCore.pictureColours());
    for (const { name, colour, faded } of colours.colours) {
      const ratio = contrast(colour, colours.back);
      if (faded) figures.push(`contrast of the ${name} (${colour}) on ${colours.back}: ${ratio.toFixed(2)}:1`);
      else expectTrue(`the ${name} (${colour}) stand out 3:1 against ${colours.back} (${ratio.toFixed(2)}:1)`, ratio >= 3);
    }
    await page.closeContext();
  }

  // The keyboard in Practice: arrows walk from vertex 1 to its neighbours, Enter picks as a click
  // does, Shift with an arrow takes an edge and Enter on it makes the move a click on it makes.
  {
    const page = await openPage(kit, "the picture by keyboard");
    await startGraph(page, 1, triangle);
    await page.click('#tabs button[data-view="practice"]');
    await page.click("#practice-button");
    // Tabbed to, as a student without a mouse reaches it.
    await page.$eval("#restart-button", (b) => b.focus());
    for (let k = 0; k < 12 && !(await page.evaluate(() => document.activeElement?.id === "practice-picture")); ++k) await page.keyboard.press("Tab");
    expectTrue("Tab reaches the practice picture", await page.evaluate(() => document.activeElement?.id === "practice-picture"));
    const announced = () => page.$eval("#picture-announce", (e) => e.textContent);
    expectEqual("the focus starts on vertex 1", await announced(), "Vertex 1, neighbours 2, 3");
    const ring = await page.$eval("#practice-picture .key-focus circle", (c) => [c.getAttribute("cx"), c.getAttribute("cy")]);
    const first = await page.$eval("#practice-picture g.vertices circle", (c) => [c.getAttribute("cx"), c.getAttribute("cy")]);
    expectEqual("the focus ring is drawn round vertex 1", JSON.stringify(ring), JSON.stringify(first));
    // Vertex 1 is at the top, 2 lower right, 3 lower left.
    await page.keyboard.press("ArrowRight");
    expectEqual("an arrow moves to the neighbour that way", await announced(), "Vertex 2, neighbours 1, 3");
    await page.keyboard.press("Enter");
    expectEqual("Enter picks the vertex as a click does", JSON.stringify(await page.evaluate(() => window.korvanePage.project.practiceState().picked)), "[2]");
    await page.keyboard.press("Enter");
    expectEqual("Enter again lets it go, as a second click does", JSON.stringify(await page.evaluate(() => window.korvanePage.project.practiceState().picked)), "[]");
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowLeft");
    await page.keyboard.up("Shift");
    expectEqual("Shift with an arrow takes the edge that way", await announced(), "Edge 2-3");
    await page.keyboard.down("Shift");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.up("Shift");
    expectEqual("Shift with another arrow takes another edge of the vertex", await announced(), "Edge 1-2");
    const before = await page.evaluate(() => window.korvanePage.project.practiceState().current);
    await page.keyboard.press("Enter");
    const after = await page.evaluate(() => window.korvanePage.project.practiceState());
    expectTrue(`Enter on the edge plays it as a click on it would, the lightest crossing edge (${after.said})`, after.current > before);
    const focusShown = await page.$eval("#practice-picture", (svg) => getComputedStyle(svg).outlineStyle);
    expectEqual("the focused picture shows its outline", focusShown, "solid");
    await page.closeContext();
  }

  // axe on every view, in both languages, at the three sizes; the laptop's picture above the fold.
  for (const [width, height] of screens) {
    for (const language of ["en", "ru"]) {
      const label = `${width} x ${height}, ${language}`;
      const page = await openPage(kit, `axe at ${label}`, { width, height, language, touch: width < 1000 });
      await startGraph(page, 1, triangle);
      await page.click("#run-button");
      const violations = await axeEveryView(page, async (view) => {
        if (view === "practice") {
          await page.click("#practice-button");
          await page.click("#move-buttons button").catch(() => {});
        }
        if (view === "check") {
          await page.$eval("#answer-edit", (e) => (e.value = "0 2 0\n2 0 0\n0 0 0"));
          await page.click("#check-button");
        }
        if (view === "steps") await page.click("#next-button");
        await page.evaluate(() => window.scrollTo(0, 0));
        if (width > 1000 && (await page.$(`#${view} .picture`))) {
          const bottom = await page.$eval(`#${view} .picture`, (svg) => svg.getBoundingClientRect().bottom);
          expectTrue(`${label}, ${view}: the picture's bottom (${bottom.toFixed(0)}) is above the fold`, bottom <= height);
        }
        await page.screenshot({ path: join(shots, `a11y_${width}x${height}_${language}_${view}.png`) });
      });
      expectEqual(`${label}: axe's violations in every view`, JSON.stringify(violations, null, 1), "[]");
      await page.closeContext();
    }
  }
}
