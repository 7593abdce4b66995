// The Steps view's list of a long search (50 separate edges: the steps capped at 20,000): only the
// items in sight are laid out, with the numbers and texts of their steps, and the list still
// scrolls to the current step and picks the one clicked.
import { openPage, startGraph } from "./kit.mjs";

export async function checkLongList(kit) {
  const { expectEqual, expectTrue, runCli, scratchFile } = kit;
  const rows = [];
  for (let i = 0; i < 100; ++i) rows.push(Array.from({ length: 100 }, (_, j) => ((i ^ 1) === j ? 1 : 0)).join(" "));
  const text = `100\n${rows.join("\n")}\n`;
  const file = scratchFile("fifty_edges_steps.txt", text);
  const expected = JSON.parse(runCli(["--task", "2", file, "--no-run", "--steps", "-", "--json"]).out).steps.map((s) => s.text);

  const page = await openPage(kit, "the long list of steps", { width: 1150, height: 1000 });
  await startGraph(page, 2, text);
  await page.click("#run-button");
  await page.click('#tabs button[data-view="steps"]');
  const frame = () => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
  // The items laid out: each one's number (the list's start and its place) and text, the current
  // one's place, and whether the current one is within the list's box.
  const laidOut = () =>
    page.$eval("#step-list", (list) => {
      const items = [...list.children].filter((item) => !item.classList.contains("space"));
      const start = items.length ? items[0].value : 1;
      const current = items.findIndex((item) => item.classList.contains("current"));
      const box = list.getBoundingClientRect();
      const at = current >= 0 ? items[current].getBoundingClientRect() : null;
      return {
        items: items.map((item, k) => [start + k, item.textContent]),
        current: current >= 0 ? start + current : 0,
        inSight: at !== null && at.top >= box.top - 1 && at.bottom <= box.bottom + 1,
      };
    });
  const agrees = (what, shown) => {
    expectTrue(`${what}: a few items laid out (${shown.items.length})`, shown.items.length > 0 && shown.items.length < 200);
    const wrong = shown.items.filter(([number, itemText]) => expected[number - 1] !== itemText);
    expectEqual(`${what}: the items are their steps`, JSON.stringify(wrong.slice(0, 3)), "[]");
  };
  const position = () => page.$eval("#step-position", (e) => e.textContent);
  const stepText = () => page.$eval("#step-text", (e) => e.textContent);

  expectEqual("the long list: its count", await position(), `Step 1 of ${expected.length}`);
  let shown = await laidOut();
  agrees("the long list opened", shown);
  expectTrue("the long list opened: the first step current and in sight", shown.current === 1 && shown.inSight);

  // End: the last step, scrolled to, current and in sight.
  await page.keyboard.press("End");
  await frame();
  shown = await laidOut();
  agrees("the long list at its end", shown);
  expectTrue("the long list at its end: the last step current and in sight", shown.current === expected.length && shown.inSight);
  expectEqual("the long list at its end: the step shown", await stepText(), expected[expected.length - 1]);

  // Scrolled by hand to the middle, a click on an item there shows its step.
  await page.$eval("#step-list", (list) => (list.scrollTop = list.scrollHeight / 2));
  await frame();
  shown = await laidOut();
  agrees("the long list scrolled to its middle", shown);
  const [number] = shown.items[Math.floor(shown.items.length / 2)];
  expectTrue(`the long list scrolled to its middle: near step ${expected.length / 2} (${number})`, Math.abs(number - expected.length / 2) < 200);
  await page.$$eval("#step-list > li:not(.space)", (items, k) => items[k].click(), Math.floor(shown.items.length / 2));
  expectEqual("a click in the long list: the position", await position(), `Step ${number} of ${expected.length}`);
  expectEqual("a click in the long list: the step shown", await stepText(), expected[number - 1]);
  expectEqual("a click in the long list: the item marked", (await laidOut()).current, number);

  // Right walks on from there; Home goes back to the top.
  await page.keyboard.press("ArrowRight");
  expectEqual("Right in the long list", await stepText(), expected[number]);
  await page.keyboard.press("Home");
  await frame();
  shown = await laidOut();
  expectTrue("Home in the long list: the first step current and in sight", shown.current === 1 && shown.inSight);
  expectEqual("Home in the long list: scrolled to the top", await page.$eval("#step-list", (list) => list.scrollTop), 0);
  await page.closeContext();
}
