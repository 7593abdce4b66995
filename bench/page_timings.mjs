// The page's Run in headless Chromium on the benchmark graphs: from the click on Run until the
// frame that shows the report and the picture is drawn, with the search (run) and the views
// (show) apart, medians of RUNS runs each.
//   node bench/page_timings.mjs [PAGE-DIR] [KORVANE-BENCH]   (PAGE-DIR: default build/web; tools/web
//   builds it. KORVANE-BENCH, a Release build's bench/korvane_bench: its WindowRun, the window's Run
//   until painted, is timed on the same graphs first, and each page time is given as a multiple of it)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const puppeteer = createRequire(join(root, "web", "package.json"))("puppeteer-core");
const pageDir = resolve(process.argv[2] ?? join(root, "build", "web"));
const runs = Number(process.env.RUNS ?? 15);
const graphs = ["one_vertex", "random_p05", "random_p40", "matching50", "edges16_isolated68", "pigeonhole5"];
// The window's Run until painted on the same graphs (WindowRun/0 is random_p05, and so on).
const native = {};
if (process.argv[3]) {
  const out = execFileSync(process.argv[3], ["--benchmark_filter=^WindowRun/[0-4]$", "--benchmark_format=json"], {
    encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"],
  });
  for (const b of JSON.parse(out).benchmarks) native[b.label] = b.real_time;
}

const chromium = process.env.KORVANE_CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
// No frame waits for the display's next refresh, so the time to painted is the page's own work.
const profile = mkdtempSync(join(tmpdir(), "korvane-chromium-"));
const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage", "--disable-gpu-vsync",
  "--disable-frame-rate-limit", `--user-data-dir=${profile}`];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1150, height: 1250 });
  await page.goto(pathToFileURL(join(pageDir, "index.html")).href);
  await page.waitForSelector('body[data-ready="1"]', { timeout: 30000 });
  console.log(`graph               click to painted   run    views   (ms, medians)${process.argv[3] ? "   window   page/window" : ""}`);
  for (const graph of graphs) {
    const text = readFileSync(join(root, "bench", "graphs", `${graph}.txt`), "utf8");
    await page.click('#tabs button[data-view="watch"]');
    await page.select("#task-select", "2");
    await page.$eval("#graph-text", (e, v) => (e.value = v), text);
    await page.click("#start-button");
    const painted = [], run = [], show = [];
    for (let k = 0; k < runs; ++k) {
      painted.push(await page.evaluate(() => new Promise((done) => {
        const start = performance.now();
        document.getElementById("run-button").click();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
      })));
      const timings = await page.evaluate(() => window.korvaneTimings);
      run.push(timings.run);
      show.push(timings.show);
    }
    const window = native[graph] ? `${native[graph].toFixed(1).padStart(9)}${(median(painted) / native[graph]).toFixed(2).padStart(10)}x` : "";
    console.log(`${graph.padEnd(20)}${median(painted).toFixed(1).padStart(10)}${median(run).toFixed(1).padStart(12)}${median(show).toFixed(1).padStart(8)}${window}`);
  }

  // The Steps view of the longest search the page records (50 separate edges, the steps capped),
  // from the click on its tab to the frame that shows it, and the core's part of that (steps).
  const rows = [];
  for (let i = 0; i < 100; ++i) rows.push(Array.from({ length: 100 }, (_, j) => ((i ^ 1) === j ? 1 : 0)).join(" "));
  await page.click('#tabs button[data-view="watch"]');
  await page.select("#task-select", "2");
  await page.$eval("#graph-text", (e, v) => (e.value = v), `100\n${rows.join("\n")}\n`);
  await page.click("#start-button");
  await page.click("#run-button");
  const opened = [], core = [];
  for (let k = 0; k < runs; ++k) {
    // A new language words the steps again, so each opening records and lists them afresh.
    await page.evaluate(() => window.korvanePage.stepsView.reword());
    await page.click('#tabs button[data-view="watch"]');
    opened.push(await page.evaluate(() => new Promise((done) => {
      const start = performance.now();
      document.querySelector('#tabs button[data-view="steps"]').click();
      requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
    })));
    core.push(await page.evaluate(() => window.korvaneTimings.steps));
  }
  const count = (await page.$eval("#step-position", (e) => e.textContent)).replace(/^\D*\d+\D+/, "");
  console.log(`Steps view of ${count} steps opened in ${median(opened).toFixed(1)} ms (the steps read from the core ${median(core).toFixed(1)} ms; goal 100 ms)`);
} finally {
  await browser.close();
  rmSync(profile, { recursive: true, force: true });
}
