// The page around the core: it reads the controls, asks the core, and shows what the core says.
// Every text a student reads and every picture come from the core (korvane.js); the views lay
// them out. The page's own captions are listed in the binding (web/page_texts.h) and asked for by
// their English, in the language the browser prefers or the student picks.
/// <reference path="core.ts" />
/// <reference path="language.ts" />
/// <reference path="lists.ts" />
/// <reference path="long_list.ts" />
/// <reference path="picture.ts" />
/// <reference path="report.ts" />
/// <reference path="teach.ts" />
/// <reference path="steps.ts" />
/// <reference path="practice.ts" />
/// <reference path="check.ts" />
/// <reference path="page.ts" />
/// <reference path="scorm.ts" />
/// <reference path="unit.ts" />
/// <reference path="zip.ts" />
/// <reference path="unit_save.ts" />
/// <reference path="link.ts" />
/// <reference path="a11y.ts" />
/// <reference path="learn.ts" />
/// <reference path="session_files.ts" />
/// <reference path="graph_editor.ts" />
/// <reference path="exercising.ts" />
/// <reference path="project_files.ts" />
/// <reference path="fit.ts" />

window.korvaneTimings = {};
KorvaneCore().then(
  (core) => {
    measureFont(core);
    startPictureAccess(core);
    const page = new Page(core);
    const unit = pageUnit();
    if (!unit) new PageLink(page);
    const learn = new LearnView(page);
    new SessionFiles(page, learn);
    const editor = new GraphEditorView(page);
    new ExercisingForm(page);
    new PictureFit(page);
    const files = new PageFiles(page);
    page.languageListeners.push(() => files.reword());
    if (unit) {
      const run = new UnitRun(page, unit);
      page.onLanguage = () => run.showCaption();
    }
    // What the browser test reads: the page, and the core for the catalogue's own texts.
    Object.assign(window, { korvanePage: page, korvaneCore: core, korvaneLearn: learn, korvaneEditor: editor });
    window.korvaneTimings.ready = performance.now();
    document.body.dataset.ready = "1";
  },
  (error) => {
    byId("message").textContent = `The page could not start: ${error}`;
  }
);
