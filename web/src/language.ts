// The page's language: the browser's or the one picked, and the captions of index.html in it.

type Language = "en" | "ru";
const languageKey = "korvane.language";

// The first of the browser's languages that the page speaks; English when neither is there.
function browserLanguage(): Language {
  for (const tag of navigator.languages ?? [navigator.language]) {
    const code = tag.toLowerCase().split("-")[0];
    if (code === "ru" || code === "en") return code;
  }
  return "en";
}

// The language the student picked on this page before, if any.
function storedLanguage(): Language | null {
  try {
    const code = window.localStorage.getItem(languageKey);
    return code === "ru" || code === "en" ? code : null;
  } catch {
    return null;
  }
}

function storeLanguage(code: Language): void {
  try {
    window.localStorage.setItem(languageKey, code);
  } catch {
    // A page whose storage is refused simply forgets the choice.
  }
}

// `pattern` with %1 ... %9 replaced by the arguments, as the core's Format replaces them.
function format(pattern: string, ...args: string[]): string {
  return pattern.replace(/%([1-9])/g, (whole, digit: string) => args[Number(digit) - 1] ?? whole);
}

// One of the page's captions in the language in use. A text the binding does not list would never
// be translated: it stays English and the page says so on its console.
function caption(core: Core, context: string, english: string): string {
  const text = core.pageText(context, english);
  if (text !== null) return text;
  console.error(`The page's text "${english}" (${context}) is not listed in web/page_texts.h`);
  return english;
}

// The captions index.html holds: the text of each element marked data-tr, and every title,
// placeholder and aria-label, each in the context its part of the page names (data-tr-context).
// Their English is read once, at start, and each language's text is put in its place.
class Captions {
  private readonly texts: { node: HTMLElement; context: string; english: string }[] = [];
  private readonly attributes: { node: Element; context: string; name: string; english: string }[] = [];

  constructor(root: Document) {
    const contextOf = (node: Element) => node.closest("[data-tr-context]")?.getAttribute("data-tr-context") ?? "Web";
    root.querySelectorAll<HTMLElement>("[data-tr]").forEach((node) => {
      this.texts.push({ node, context: contextOf(node), english: node.textContent ?? "" });
    });
    for (const name of ["title", "placeholder", "aria-label"])
      root.querySelectorAll(`[${name}]`).forEach((node) => {
        this.attributes.push({ node, context: contextOf(node), name, english: node.getAttribute(name) ?? "" });
      });
  }

  apply(core: Core): void {
    for (const { node, context, english } of this.texts) node.textContent = caption(core, context, english);
    for (const { node, context, name, english } of this.attributes) node.setAttribute(name, caption(core, context, english));
  }
}
