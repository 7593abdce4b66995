#pragma once

#include "presentation/picture_plan.h"

#include <QImage>

#include <string>
#include <vector>

namespace kv {

class CImage;
class CProject;

// The picture as documents take it. Each writer draws the given steps (as PlanPicture returns
// them for a width x height bitmap) with the picture settings of `image`, in the same coordinates,
// colours and number font as CImage::Draw paints the bitmap, in the same order. A step is drawn
// with the settings of its own layer; the disc outline is as wide as the last edge layer before it
// made it, or image.PenWidth when none did, as on the bitmap. A width of 0 is a one-pixel line.

// An SVG 1.1 document of width x height user units (pixels): a background rectangle, then one
// <g> per layer step holding one <line> per edge, an opaque <rect> and a <text> per number, and
// one <circle> per vertex (an <ellipse> should a disc's box not be square).
std::string PictureSvg(const std::vector<PictureStep>& steps, const CImage& image, int width, int height);

// One tikzpicture environment, to be \input in a LaTeX document that loads TikZ: the colours as
// \definecolor, one style per layer, a \draw per edge, a \node per number at its top-left corner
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

// The format a file name's extension asks for, in any case (".svg", ".TEX"); BMP for any other.
PictureFormat PictureFormatOf(const std::string& FileName);

// Saves the picture the project shows: the bitmap itself as BMP or PNG, or the same picture
// drawn as vectors (the shown view planned at the bitmap's size) as SVG or TikZ.
void SaveShownPicture(const std::string& FileName, PictureFormat format, const CProject& project);

} // namespace kv
