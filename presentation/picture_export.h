#pragma once

#include "presentation/picture_documents.h"
#include "presentation/picture_plan.h"

#include <QImage>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kv {

class CImage;

// The picture as documents take it. Each writer draws the given steps (as PlanPicture returns
// them for a width x height bitmap) with the picture settings of `image`, in the same coordinates,
// colours and number font as CImage::Draw paints the bitmap, in the same order. A step is drawn
// with the settings of its own layer; the disc outline is as wide as the last edge layer before it
// made it, or image.PenWidth when none did, as on the bitmap. A width of 0 is a one-pixel line.

// An SVG 1.1 document of width x height user units (pixels): a background rectangle, then one
// <g> per layer step holding one <line> per edge and an unfilled <circle> per loop, an opaque
// <rect> and a <text> per number, and one <circle> per vertex (an <ellipse> should a disc's box
// not be square).
std::string PictureSvg(const std::vector<PictureStep>& steps, const CImage& image, int width, int height);

// One tikzpicture environment, to be \input in a LaTeX document that loads TikZ: the colours as
// \definecolor, one style per layer, a \draw per edge (a circle for a loop), a \node per number at its top-left corner
// and a circle \node per vertex (an ellipse path should a disc's box not be square, since the
// ellipse node shape needs a TikZ library), in the bitmap's coordinates with the width scaled to
// 12 cm. The picture shows no edge weights, so the edges carry none.
std::string PictureTikz(const std::vector<PictureStep>& steps, const CImage& image, int width, int height);

// Each writes its document to FileName, replacing an old file whole.
void SavePictureSvg(
    const std::string& FileName, const std::vector<PictureStep>& steps, const CImage& image, int width, int height);
void SavePictureTikz(
    const std::string& FileName, const std::vector<PictureStep>& steps, const CImage& image, int width, int height);

// Writes `bitmap` as a PNG file of the same pixels, replacing an old file whole.
void SavePicturePng(const std::string& FileName, const QImage& bitmap);

// The kinds of file "Save image..." writes, in the order its dialog offers them.
enum class PictureFormat { Bmp, Png, Svg, Tikz };

// A picture as the writers take it: the bitmap, and the same picture planned as vectors with the
// settings to draw the plan in (planned only for a vector format).
struct PictureToSave {
    QImage Bitmap;
    std::function<std::vector<PictureStep>()> Plan;
    const CImage* Settings = nullptr;
    int Width = 0;
    int Height = 0;
};

// One kind of picture file: how the file dialog names it, its extension and its writer.
struct PictureFileKind {
    PictureFormat Format;
    // "Bitmap (*.bmp)", in English; PictureFilter gives it in the user's language.
    const char* Filter;
    // ".bmp".
    const char* Extension;
    void (*Write)(const std::string& FileName, const PictureToSave& picture);
};

// Every kind, in the order the dialog offers them, the bitmap first.
std::span<const PictureFileKind> PictureFileKinds();
// The kind whose extension ends `FileName`, in any case (".svg", ".TEX"); nullptr for none.
const PictureFileKind* PictureKindOf(const std::string& FileName);
// The format a file name's extension asks for; BMP for any other ending.
PictureFormat PictureFormatOf(const std::string& FileName);
// The file dialog's filter of every kind, its names in the user's language:
// "Bitmap (*.bmp)|*.bmp|PNG image (*.png)|*.png|...".
std::string PictureFilter();
// Writes `picture` to FileName in `format`.
void SavePicture(const std::string& FileName, PictureFormat format, const PictureToSave& picture);

// Saves the picture `image` shows of `view`: the bitmap itself as BMP or PNG, or the same picture
// drawn as vectors (the view planned at the bitmap's size) as SVG or TikZ.
void SaveShownPicture(const std::string& FileName, PictureFormat format, const CImage& image, const ShownView& view);

} // namespace kv
