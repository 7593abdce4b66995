#pragma once

#include "platform/colour.h"
#include "presentation/picture_plan.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// What a picture document is drawn with: the colours, widths and number font of the surface it
// stands for, and the font's measures there. The window fills it from the bitmap it paints, the
// page from its own settings and the browser's font; the documents are then the same for both.
struct DocumentLook {
    // The background, edge, vertex and number colours as plain RGB (0x00BBGGRR).
    TColor Back = 0x00FFFFFFu;
    TColor Edge = 0;
    TColor Vertex = 0;
    TColor Text = 0;
    // A mark layer's colour as plain RGB: the surface's own colours stand in for a system colour.
    std::function<TColor(TColor)> Plain = [](TColor colour) { return colour & 0x00FFFFFFu; };
    int EdgeWidth = 0;
    // The disc outline width before an edge layer sets one: what the surface drew with last.
    int PenWidth = 1;
    // The number font: its families as a style sheet lists them ("'Arial', 'Liberation Sans',
    // sans-serif"), the LaTeX family nearest to it ("\\sffamily"), its height in pixels and style.
    std::string FontFamilies = "monospace";
    std::string TexFamily = "\\ttfamily";
    int FontPixels = 12;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    // A line of the font: its height and its ascent, and how wide a text of it is, in pixels.
    double TextHeight = 0;
    double TextAscent = 0;
    std::function<double(std::string_view)> TextWidth = [](std::string_view) { return 0.0; };
};

// Both writers draw the given steps (as PlanPicture returns them for a width x height surface)
// with `look`, in the surface's coordinates and order. A step is drawn with the settings of its
// own layer; the disc outline is as wide as the last edge layer before it made it, or
// look.PenWidth when none did. A width of 0 is a one-pixel line.

// An SVG 1.1 document of width x height user units (pixels): a background rectangle, then one
// <g> per layer step holding one <line> per edge and an unfilled <circle> per loop, an opaque
// <rect> and a <text> per number, and one <circle> per vertex (an <ellipse> should a disc's box
// not be square).
std::string PictureSvg(const std::vector<PictureStep>& steps, const DocumentLook& look, int width, int height);

// One tikzpicture environment, to be \input in a LaTeX document that loads TikZ: the colours as
// \definecolor, one style per layer, a \draw per edge (a circle for a loop), a \node per number at
// its top-left corner and a circle \node per vertex (an ellipse path should a disc's box not be
// square, since the ellipse node shape needs a TikZ library), in the surface's coordinates with
// the width scaled to 12 cm. The picture shows no edge weights, so the edges carry none.
std::string PictureTikz(const std::vector<PictureStep>& steps, const DocumentLook& look, int width, int height);

// The disc outline width after the steps, on a surface that drew with `pen` before them: the
// edge layers and the mark layers with a width of their own set it.
int PenAfter(const std::vector<PictureStep>& steps, int pen, int edgeWidth);

} // namespace kv
