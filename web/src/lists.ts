// Small helpers for lists, tables and files, used by every view.

function fillList(list: HTMLElement, items: string[], current = -1): void {
  const fragment = document.createDocumentFragment();
  items.forEach((text, k) => {
    const item = document.createElement("li");
    item.textContent = text;
    if (k === current) item.className = "current";
    fragment.appendChild(item);
  });
  list.replaceChildren(fragment);
}

function markCurrent(list: HTMLElement, current: number): void {
  list.querySelector("li.current")?.classList.remove("current");
  const item = list.children[current] as HTMLElement | undefined;
  if (item) {
    item.classList.add("current");
    scrollWithin(list, item);
  }
}

// Scrolls `list` (not the page: on a phone that would take the picture out of sight under the
// finger) so that `item` is in view.
function scrollWithin(list: HTMLElement, item: HTMLElement): void {
  const box = list.getBoundingClientRect();
  const at = item.getBoundingClientRect();
  if (at.top < box.top) list.scrollTop -= box.top - at.top;
  else if (at.bottom > box.bottom) list.scrollTop += at.bottom - box.bottom;
}


function fillTable(table: HTMLTableElement, state: Table): void {
  table.replaceChildren();
  if (state.headers.length) {
    const head = table.createTHead().insertRow();
    for (const header of state.headers) {
      const cell = document.createElement("th");
      cell.textContent = header;
      head.appendChild(cell);
    }
  }
  const body = table.createTBody();
  for (const row of state.rows) {
    const line = body.insertRow();
    for (const value of row) line.insertCell().textContent = value;
  }
}

function download(name: string, data: BlobPart, type: string): void {
  const url = URL.createObjectURL(new Blob([data], { type }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

