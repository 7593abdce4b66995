// On a wide screen the shown view's picture is as large as the space left under the controls
// above it allows, so that its bottom is in sight without scrolling; whatever grows above it (the
// New exercise boxes, the Options panel, a toolbar wrapped in Russian) makes it smaller, down to a
// side still large enough to tap on. On a phone, where the controls above fill the screen, a new
// input scrolls the views into sight.
/// <reference path="page.ts" />

class PictureFit {
  constructor(private readonly page: Page) {
    page.onView.push(() => this.fit());
    page.onNewInput.push(() => {
      if (window.matchMedia("(max-width: 620px)").matches) byId("tabs").scrollIntoView({ block: "start" });
    });
    window.addEventListener("resize", () => this.fit());
    const watched = new ResizeObserver(() => this.fit());
    for (const selector of ["header", "#start", "#options-panel", "#tabs"]) {
      const element = document.querySelector(selector);
      if (element) watched.observe(element);
    }
    document.querySelectorAll("main > .view > .tools").forEach((tools) => watched.observe(tools));
    this.fit();
  }

  private fit(): void {
    const picture = document.querySelector<SVGElement>(`#${this.page.shownView} .picture`);
    if (!picture) return;
    const top = picture.getBoundingClientRect().top + window.scrollY;
    const px = `${Math.round(top + 8)}px`;
    if (document.documentElement.style.getPropertyValue("--picture-top") !== px)
      document.documentElement.style.setProperty("--picture-top", px);
  }
}
