// The pictures for a screen reader and the keyboard. Each picture is an image named and described
// by the core (the graph as adjacency lists, and what its marks mean); the arrow keys walk from a
// vertex to its neighbours with a focus ring drawn on the vertex, Shift with an arrow takes one
// of the vertex's edges instead, and Enter picks what has the focus as a click on it would. What
// the focus is on, the verdicts and the status line are read out through polite status regions.

interface PictureKeyEdge {
  from: number;
  to: number;
  x: number;
  y: number;
}

interface PictureKeys {
  centres: [number, number][];
  edges: PictureKeyEdge[];
}

interface DescribedPicture extends Picture {
  name?: string;
  description?: string;
  keys?: PictureKeys;
}

// Where the keyboard's focus is in one picture: a vertex (from 1), and perhaps one of its edges.
interface KeyFocus {
  vertex: number;
  edge: PictureKeyEdge | null;
  keys: PictureKeys;
}

const keyFocus = new WeakMap<SVGSVGElement, KeyFocus>();
let a11yCore: Core | null = null;

function a11yText(english: string, ...args: string[]): string {
  return format(a11yCore ? caption(a11yCore, "Web", english) : english, ...args);
}

// Says `text` through the page's polite region for the pictures' focus.
function announce(text: string): void {
  const region = document.getElementById("picture-announce");
  if (region) region.textContent = text;
}

// Called once the core is ready: the page's captions can then be asked for.
function startPictureAccess(core: Core): void {
  a11yCore = core;
  document.querySelectorAll<SVGSVGElement>("svg.picture").forEach((svg) => {
    svg.setAttribute("tabindex", "0");
    svg.addEventListener("keydown", (event) => pictureKey(svg, event));
    svg.addEventListener("focus", () => {
      const focus = keyFocus.get(svg);
      if (focus && focus.keys.centres.length > 0) {
        drawFocus(svg);
        announce(focusText(focus));
      }
    });
    svg.addEventListener("blur", () => svg.querySelector(".key-focus")?.remove());
  });
}

// Gives the picture just drawn in `svg` its name, its description and its keyboard targets.
function describePicture(svg: SVGSVGElement, picture: DescribedPicture): void {
  const interactive = svg.classList.contains("clickable");
  svg.setAttribute("role", interactive ? "application" : "img");
  svg.setAttribute("aria-label", picture.name ?? "");
  let described = document.getElementById(`${svg.id}-description`);
  if (!described) {
    described = document.createElement("p");
    described.id = `${svg.id}-description`;
    described.className = "visually-hidden";
    svg.insertAdjacentElement("afterend", described);
  }
  const hint = a11yText("Arrow keys move from a vertex to its neighbours, Shift with an arrow chooses one of its edges, Enter picks.");
  described.textContent = (picture.description ?? "") + (interactive ? " " + hint : "");
  svg.setAttribute("aria-describedby", described.id);
  const keys = picture.keys ?? { centres: [], edges: [] };
  const before = keyFocus.get(svg);
  const vertex = before && before.vertex <= keys.centres.length ? before.vertex : 1;
  const edge = before?.edge ? keys.edges.find((e) => e.from === before.edge?.from && e.to === before.edge?.to) ?? null : null;
  keyFocus.set(svg, { vertex, edge, keys });
  if (document.activeElement === svg) drawFocus(svg);
}

function focusText(focus: KeyFocus): string {
  if (focus.edge) return a11yText("Edge %1", `${focus.edge.from}-${focus.edge.to}`);
  const neighbours = edgesAt(focus, focus.vertex).map((e) => String(e.from === focus.vertex ? e.to : e.from));
  return neighbours.length > 0
    ? a11yText("Vertex %1, neighbours %2", String(focus.vertex), neighbours.join(", "))
    : a11yText("Vertex %1, no neighbours", String(focus.vertex));
}

function edgesAt(focus: KeyFocus, vertex: number): PictureKeyEdge[] {
  return focus.keys.edges.filter((e) => e.from === vertex || e.to === vertex);
}

const arrowDirections: Record<string, [number, number]> = {
  ArrowRight: [1, 0],
  ArrowLeft: [-1, 0],
  ArrowDown: [0, 1],
  ArrowUp: [0, -1],
};

// Of the points, the one best in `direction` from (x, y): the smallest angle off it, within 90
// degrees, nearer first where two are as far off; -1 for none.
function bestToward(x: number, y: number, direction: [number, number], points: [number, number][]): number {
  let best = -1;
  let bestScore = Infinity;
  points.forEach(([px, py], k) => {
    const dx = px - x;
    const dy = py - y;
    const length = Math.hypot(dx, dy);
    if (length === 0) return;
    const along = (dx * direction[0] + dy * direction[1]) / length;
    if (along <= 0.01) return;
    const score = (1 - along) * 1000 + length / 1000;
    if (score < bestScore) {
      bestScore = score;
      best = k;
    }
  });
  return best;
}

function pictureKey(svg: SVGSVGElement, event: KeyboardEvent): void {
  const focus = keyFocus.get(svg);
  if (!focus || focus.keys.centres.length === 0) return;
  const direction = arrowDirections[event.key];
  const [x, y] = focus.keys.centres[focus.vertex - 1];
  if (direction) {
    event.preventDefault();
    const edges = edgesAt(focus, focus.vertex);
    const far = (e: PictureKeyEdge): [number, number] => focus.keys.centres[(e.from === focus.vertex ? e.to : e.from) - 1];
    if (event.shiftKey) {
      const k = bestToward(x, y, direction, edges.map(far));
      if (k >= 0) focus.edge = edges[k];
    } else {
      // A neighbour first; failing one that way, any vertex that way, so that every vertex is reached.
      const k = bestToward(x, y, direction, edges.map(far));
      if (k >= 0) {
        const e = edges[k];
        focus.vertex = e.from === focus.vertex ? e.to : e.from;
      } else {
        const any = bestToward(x, y, direction, focus.keys.centres);
        if (any >= 0) focus.vertex = any + 1;
      }
      focus.edge = null;
    }
    drawFocus(svg);
    announce(focusText(focus));
  } else if (event.key === "Enter" || event.key === " ") {
    event.preventDefault();
    const [px, py] = focus.edge ? [focus.edge.x, focus.edge.y] : [x, y];
    clickPictureAt(svg, px, py);
  } else if (event.key === "Escape" && focus.edge) {
    focus.edge = null;
    drawFocus(svg);
    announce(focusText(focus));
  }
}

// A click on the picture's own point (x, y), as the mouse would make it there.
function clickPictureAt(svg: SVGSVGElement, x: number, y: number): void {
  const matrix = svg.getScreenCTM();
  if (!matrix) return;
  const point = new DOMPoint(x, y).matrixTransform(matrix);
  svg.dispatchEvent(new MouseEvent("click", { bubbles: true, clientX: point.x, clientY: point.y }));
}

// The focus ring: a dark and a light circle round the vertex, or along the edge, so that it
// shows on any background.
function drawFocus(svg: SVGSVGElement): void {
  svg.querySelector(".key-focus")?.remove();
  const focus = keyFocus.get(svg);
  if (!focus || focus.keys.centres.length === 0) return;
  const group = document.createElementNS(SVG, "g");
  group.setAttribute("class", "key-focus");
  group.setAttribute("fill", "none");
  group.setAttribute("aria-hidden", "true");
  const [x, y] = focus.keys.centres[focus.vertex - 1];
  for (const [colour, width] of [
    ["#000000", 6],
    ["#ffffff", 3],
  ] as [string, number][]) {
    const shape = document.createElementNS(SVG, focus.edge ? "line" : "circle");
    if (focus.edge) {
      const [x1, y1] = focus.keys.centres[focus.edge.from - 1];
      const [x2, y2] = focus.keys.centres[focus.edge.to - 1];
      Object.entries({ x1, y1, x2, y2 }).forEach(([k, v]) => shape.setAttribute(k, String(v)));
      shape.setAttribute("stroke-dasharray", "10 6");
    } else {
      Object.entries({ cx: x, cy: y, r: 17 }).forEach(([k, v]) => shape.setAttribute(k, String(v)));
    }
    shape.setAttribute("stroke", colour);
    shape.setAttribute("stroke-width", String(width));
    group.appendChild(shape);
  }
  svg.appendChild(group);
}
