// What the page teaches beyond the moves themselves, as the Steps window and the answer window do:
// Ask me first, worked examples with their Why? questions, a step's picture saved, and the small
// pictures of a Task 2 fault that names supports. The texts and pictures are the core's.

// The Why? question standing after a right move of a worked example.
interface WhyQuestion {
  prompt: string;
  options: string[];
  answered: boolean;
  right: boolean;
}

interface PracticeState {
  // Each move predicts the step, which is then shown whatever was said.
  predicting: boolean;
  // A worked example: its first steps taken with their reasons, a Why? after each right move.
  worked: boolean;
  why: WhyQuestion | null;
}

// A part of a checked answer's picture: its caption over a picture drawn at twice its side.
interface AnswerTile {
  caption: string;
  picture: Picture;
}

interface CheckOutcome {
  // Task 2's small pictures: the answer's support and each support the chosen fault names.
  tiles: AnswerTile[];
}

interface CoreProject {
  // Practice with Ask me first, or a worked example of exercise `exercise` in a row (0: none).
  practiceBegin(supports: boolean, predicting: boolean, exercise: number): Outcome;
  // Reason `option` of the standing Why? question chosen.
  practiceWhy(option: number): { ok: boolean; line?: string; right?: boolean };
}

// Saves a picture the core wrote: its SVG document as it is, or drawn by the browser into a PNG of
// the picture's own size.
function savePicture(name: string, picture: Picture, format: "svg" | "png"): void {
  if (format === "svg") {
    download(`${name}.svg`, picture.svg, "image/svg+xml");
    return;
  }
  const image = new Image();
  image.onload = () => {
    const canvas = document.createElement("canvas");
    canvas.width = picture.width;
    canvas.height = picture.height;
    canvas.getContext("2d")!.drawImage(image, 0, 0);
    canvas.toBlob((blob) => blob && download(`${name}.png`, blob, "image/png"), "image/png");
  };
  image.src = "data:image/svg+xml;charset=utf-8," + encodeURIComponent(picture.svg);
}

// The Why? box under the move box: the question and its three reasons, each a button of its
// whole text that chooses it (so the arrow keys and Tab only look through them); greyed once
// answered, until the next right move asks again.
function showWhy(why: WhyQuestion | null, choose: (option: number) => void): void {
  const group = byId("why-group");
  group.hidden = !why;
  if (!why) return;
  byId("why-prompt").textContent = why.prompt;
  const fragment = document.createDocumentFragment();
  why.options.forEach((text, k) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = `${k + 1}. ${text}`;
    button.disabled = why.answered;
    button.addEventListener("click", () => choose(k));
    fragment.appendChild(button);
  });
  byId("why-options").replaceChildren(fragment);
}

// The small pictures of a checked answer, two to a row, each its caption over it; none hides them
// and shows the one picture.
function showAnswerTiles(tiles: AnswerTile[]): void {
  const box = byId("check-tiles");
  const fragment = document.createDocumentFragment();
  for (const tile of tiles) {
    const figure = document.createElement("figure");
    const caption = document.createElement("figcaption");
    caption.textContent = tile.caption;
    const svg = document.createElementNS(SVG, "svg") as SVGSVGElement;
    svg.setAttribute("role", "img");
    svg.setAttribute("aria-label", tile.caption);
    drawPicture(svg, tile.picture);
    figure.append(caption, svg);
    fragment.appendChild(figure);
  }
  box.replaceChildren(fragment);
  box.hidden = tiles.length === 0;
  svgById("check-picture").style.display = tiles.length === 0 ? "" : "none";
}
