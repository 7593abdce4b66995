// What the browser test's checks in files of their own share: a fresh page opened from the page's
// folder, ready, at a screen size and in a language.
import { join } from "node:path";
import { pathToFileURL } from "node:url";

export function pageUrl(kit, fragment = "") {
  return pathToFileURL(join(kit.pageDir, "index.html")).href + fragment;
}

// A page in a browser context of its own (its storage empty), watched for what it throws.
// `language` is "en" or "ru"; `fragment` is added to the address ("#task=1&graph=...").
export async function openPage(kit, label, { width = 1366, height = 768, language = "en", fragment = "", touch = false } = {}) {
  const context = await kit.browser.createBrowserContext();
  const page = kit.watched(await context.newPage(), label);
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch && width < 1000 });
  await page.goto(pageUrl(kit, fragment));
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  if (language !== "en") await page.click(`#language-switch button[data-language="${language}"]`);
  page.closeContext = () => context.close();
  return page;
}

// Starts a project on the page from a graph file's text, as a student pasting it does.
export async function startGraph(page, task, text, name = "") {
  await page.select("#task-select", String(task));
  await page.$eval("#name-edit", (e, v) => (e.value = v), name);
  await page.$eval("#graph-text", (e, v) => (e.value = v), text);
  await page.click("#start-button");
}
