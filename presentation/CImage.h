#pragma once

#include "platform/font_record.h"
#include "presentation/owner_link.h"
#include "presentation/picture_settings.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace kv {

class ViewSource;

// The picture settings and the picture itself.
class CImage : public PictureSettings {
public:
    QImage Bitmap;
    // The bitmap's drawing surface keeps its line width and font from one picture to the next:
    // only the edge layer sets the width, and disc outlines use whatever was set last.
    int PenWidth = 1;
    FontRecord SurfaceFont;
    // The bitmap of the picture before last, reused by the next Draw once the view has let it go.
    QImage Spare;
    // What the picture shows, and the window that shows it.
    OwnerLink<ViewSource> Owner;

    // Paints the current view of the owner into Bitmap and shows it in the owner's window; without
    // an owner the picture is of nothing, at the picture view's usual size.
    void Draw();
    // Writes Bitmap as a 24-bit Windows BMP file, replacing an old file whole.
    void SaveToFile(const std::string& FileName) const;
};

// The side of the picture view the bitmap is drawn for, and of a picture drawn without one.
inline constexpr int kDefaultPictureSide = 475;

// Writes `bitmap` as a 24-bit Windows BMP file, replacing an old file whole.
void SaveBitmapBmp(const std::string& FileName, const QImage& bitmap);

// Copies the picture settings (colours, switches, sizes, the number font, the weights) from `from` into `to`;
// the drawing surface's state, the bitmaps and the owner of `to` stay as they are.
void CopyPictureSettings(const CImage& from, CImage& to);

} // namespace kv
