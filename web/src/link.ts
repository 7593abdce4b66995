// A link that opens a graph: `#task=T&graph=FORM&view=steps|practice|check`, with `&embed=1` for a
// frame in a course page or lecture notes (only the picture and the chosen view). The graph's short
// form is the core's, so the window could make the same link. Share... copies the link of the
// graph and view shown.

const linkViews = ["watch", "steps", "practice", "check"];

class PageLink {
  private readonly page: Page;

  constructor(page: Page) {
    this.page = page;
    byId("share-button").addEventListener("click", () => this.share());
    window.addEventListener("hashchange", () => this.open());
    this.open();
  }

  // The graph the address names, when it names one; a bad link says why and keeps the page as it was.
  private open(): void {
    const fields = new URLSearchParams(location.hash.replace(/^#/, ""));
    if (!fields.has("graph") && !fields.has("task")) return;
    document.body.classList.toggle("embed", fields.get("embed") === "1");
    const task = fields.get("task") ?? "";
    const view = fields.get("view") ?? "watch";
    if (!linkViews.includes(view)) {
      this.page.say(() => this.page.tr("The link's view cannot be shown: %1", view), true);
      return;
    }
    if (!this.page.startLink(/^[1-9][0-9]?$/.test(task) ? Number(task) : 0, fields.get("graph") ?? "")) return;
    this.page.showView(view);
  }

  // The address of the page with the current graph, task and view.
  link(): string {
    const form = this.page.project.link();
    const fields = new URLSearchParams({ task: String(this.page.project.task()), graph: form });
    if (this.page.shownView !== "watch") fields.set("view", this.page.shownView);
    if (document.body.classList.contains("embed")) fields.set("embed", "1");
    return location.href.replace(/#.*$/, "") + "#" + fields.toString();
  }

  private share(): void {
    if (this.page.project.task() === 0) {
      this.page.say(() => this.page.tr("The project has not been loaded yet!"), true);
      return;
    }
    const link = this.link();
    const box = byId<HTMLInputElement>("share-link");
    const showBox = () => {
      box.value = link;
      byId("share-box").hidden = false;
      box.focus();
      box.select();
      this.page.say(() => this.page.tr("Copy this link."));
    };
    if (!navigator.clipboard || !window.isSecureContext) {
      showBox();
      return;
    }
    navigator.clipboard.writeText(link).then(() => {
      byId("share-box").hidden = true;
      this.page.say(() => this.page.tr("The link is copied."));
    }, showBox);
  }
}
