// The pictures: each is the SVG document the core writes for it, the same the window's Save
// image writes, shown in the page's own <svg> element (which keeps its id and its listeners).

function element(name: string, attributes: Record<string, string | number>): SVGElement {
  const node = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
  return node;
}

// Hands the core the browser's measures of the pictures' number font, so that the opaque box
// under each number fits it.
function measureFont(core: Core): void {
  const font = core.pictureFont();
  const context = document.createElement("canvas").getContext("2d") as CanvasRenderingContext2D;
  context.font = `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${font.size}px '${font.family}', monospace`;
  const probe = context.measureText("0");
  const advances: number[] = [];
  for (let code = 0x20; code < 0x7f; ++code) advances.push(context.measureText(String.fromCharCode(code)).width);
  core.setFontMeasures(probe.fontBoundingBoxAscent + probe.fontBoundingBoxDescent, probe.fontBoundingBoxAscent, advances);
}

function drawPicture(svg: SVGSVGElement, picture: Picture): void {
  const text = picture.svg;
  const open = text.indexOf(">", text.indexOf("<svg")) + 1;
  const close = text.lastIndexOf("</svg>");
  svg.setAttribute("width", String(picture.width));
  svg.setAttribute("height", String(picture.height));
  svg.setAttribute("viewBox", `0 0 ${picture.width} ${picture.height}`);
  svg.innerHTML = open > 0 && close >= open ? text.slice(open, close) : "";
  describePicture(svg, picture);
}

// The point of the page at (clientX, clientY) in the picture's own pixels, or null when the
// picture is not laid out.
function pictureCoordinates(svg: SVGSVGElement, clientX: number, clientY: number): [number, number] | null {
  const matrix = svg.getScreenCTM();
  if (!matrix) return null;
  const point = new DOMPoint(clientX, clientY).matrixTransform(matrix.inverse());
  return [Math.round(point.x), Math.round(point.y)];
}

// The legend of a step picture: what each kind of mark means, beside a sample of it.
function fillLegend(list: HTMLElement, entries: LegendEntry[], back: string): void {
  const fragment = document.createDocumentFragment();
  for (const entry of entries) {
    const item = document.createElement("li");
    const sample = document.createElementNS(SVG, "svg") as SVGSVGElement;
    sample.setAttribute("width", "30");
    sample.setAttribute("height", "14");
    sample.appendChild(element("rect", { x: 0, y: 0, width: 30, height: 14, fill: back }));
    if (entry.label) {
      const text = element("text", { x: 9, y: 11, fill: entry.color, "font-size": 11, "font-family": "monospace" });
      text.textContent = "1";
      sample.appendChild(text);
    } else if (entry.edges) {
      const line = element("line", { x1: 3, y1: 7, x2: 27, y2: 7, stroke: entry.color, "stroke-width": 3 });
      if (entry.dashed || entry.dotted) line.setAttribute("stroke-dasharray", entry.dotted ? "3 6" : "12 6");
      sample.appendChild(line);
    } else {
      const circle = element("circle", { cx: 15, cy: 7, r: 5, fill: entry.ring ? "none" : entry.color, stroke: entry.color, "stroke-width": 2 });
      // A dotted mark's rings are dotted as in the picture.
      if (entry.ring && entry.dotted) circle.setAttribute("stroke-dasharray", "2 4");
      sample.appendChild(circle);
    }
    item.appendChild(sample);
    item.appendChild(document.createTextNode(" " + entry.text));
    fragment.appendChild(item);
  }
  list.replaceChildren(fragment);
}
