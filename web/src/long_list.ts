// A numbered list (an <ol> that scrolls) of any length: a long one lays out only the items in
// sight and reads only their texts, so that the 20,000 steps of a long search show at once.

class LongList {
  // Up to this many items are all laid out, each as tall as its text wraps to, as a plain list.
  private static readonly wholeUpTo = 500;
  // A longer list's items are one line each, this tall (the list's CSS sets the same), and this
  // many beyond each edge of the box are laid out too, so a short scroll shows no gap.
  private static readonly itemHeight = 24;
  private static readonly margin = 20;
  private readonly list: HTMLElement;
  private count = 0;
  private texts: (first: number, count: number) => string[] = () => [];
  private current = -1;
  // The items laid out: from `first`, `shown` of them.
  private first = 0;
  private shown = 0;

  // `pick` is told the item (from 0) clicked.
  constructor(list: HTMLElement, pick: (k: number) => void) {
    this.list = list;
    list.addEventListener("click", (event) => {
      const item = (event.target as HTMLElement).closest("li");
      if (item && item.parentElement === list && !item.classList.contains("space")) pick(this.first + this.items().indexOf(item));
    });
    list.addEventListener("scroll", () => this.paint());
    new ResizeObserver(() => this.paint()).observe(list);
  }

  // The items laid out, without the spaces that stand for the others.
  private items(): Element[] {
    return Array.from(this.list.querySelectorAll(":scope > li:not(.space)"));
  }

  private get long(): boolean {
    return this.count > LongList.wholeUpTo;
  }

  // `count` items, whose texts `texts(first, count)` gives a few at a time; none marked.
  set(count: number, texts: (first: number, count: number) => string[]): void {
    this.count = count;
    this.texts = texts;
    this.current = -1;
    this.shown = 0;
    this.list.classList.toggle("long", this.long);
    if (!this.long) {
      fillList(this.list, texts(0, count));
      this.first = 0;
      this.shown = count;
      return;
    }
    this.list.scrollTop = 0;
    this.paint();
  }

  // Marks item k (from 0) as the current one and scrolls the list, not the page, to show it.
  mark(k: number): void {
    this.current = k;
    if (!this.long) {
      markCurrent(this.list, k);
      return;
    }
    const top = k * LongList.itemHeight;
    const room = this.list.clientHeight;
    if (top < this.list.scrollTop) this.list.scrollTop = top;
    else if (top + LongList.itemHeight > this.list.scrollTop + room) this.list.scrollTop = top + LongList.itemHeight - room;
    this.paint(true);
  }

  private static space(height: number): HTMLElement {
    const space = document.createElement("li");
    space.className = "space";
    space.setAttribute("aria-hidden", "true");
    space.style.height = `${height}px`;
    space.hidden = height === 0;
    return space;
  }

  // Lays out the items in sight of a long list, again only when they changed (or `marked`).
  private paint(marked = false): void {
    if (!this.long) return;
    const height = LongList.itemHeight;
    const first = Math.max(0, Math.floor(this.list.scrollTop / height) - LongList.margin);
    const shown = Math.min(this.count - first, Math.ceil(this.list.clientHeight / height) + 2 * LongList.margin);
    if (first === this.first && shown === this.shown && !marked) return;
    if (first !== this.first || shown !== this.shown) {
      this.first = first;
      this.shown = shown;
      // Spaces as tall as the items above and below those laid out, so that the scroll bar is the
      // whole list's; the first item laid out keeps its own number.
      const fragment = document.createDocumentFragment();
      fragment.appendChild(LongList.space(first * height));
      this.texts(first, shown).forEach((text, k) => {
        const item = document.createElement("li");
        item.textContent = text;
        if (k === 0) item.value = first + 1;
        fragment.appendChild(item);
      });
      fragment.appendChild(LongList.space((this.count - first - shown) * height));
      this.list.replaceChildren(fragment);
    }
    this.list.querySelector("li.current")?.classList.remove("current");
    this.items()[this.current - first]?.classList.add("current");
  }
}
