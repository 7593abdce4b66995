#include "presentation/CImage.h"

#include "platform/text_file.h"
#include "presentation/bmp_bytes.h"
#include "presentation/picture_description.h"
#include "presentation/picture_paint.h"
#include "presentation/view_source.h"
#include "presentation/window_ports.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

// The bytes of a 24-bit bottom-up Windows BMP of `image`.
std::string BmpBytes(const QImage& image)
{
    const QImage rgb = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = std::uint32_t(std::max(rgb.width(), 0));
    const std::uint32_t height = std::uint32_t(std::max(rgb.height(), 0));
    return kv::BmpBytes(width, height, [&rgb](std::uint32_t x, std::uint32_t y) {
        return std::uint32_t(reinterpret_cast<const QRgb*>(rgb.constScanLine(int(y)))[x]) & 0x00FFFFFFu;
    });
}

} // namespace

void CImage::Draw()
{
    const ViewSource* owner = Owner.Get();
    MainWindowPort* window = owner ? owner->ViewWindow() : nullptr;
    if (window && !window->WantsPictures())
        return;
    const int width = window ? window->PictureWidth() : kDefaultPictureSide;
    const int height = window ? window->PictureHeight() : kDefaultPictureSide;
    if (width <= 0 || height <= 0) {
        Bitmap = QImage();
    } else {
        // A view that keeps the picture it was shown shares the bitmap's pixels; painting over them would
        // first copy the old picture, only to fill it over. So the picture is drawn into the spare
        // bitmap instead, which the view let go of when it took the last picture.
        if (!Bitmap.isDetached())
            std::swap(Bitmap, Spare);
        if (Bitmap.width() != width || Bitmap.height() != height || Bitmap.format() != QImage::Format_RGB32
            || !Bitmap.isDetached())
            Bitmap = QImage(width, height, QImage::Format_RGB32);
        PictureSurface surface { PenWidth, SurfaceFont };
        PaintPicture(Bitmap, *this,
            PlanPicture(*this, owner ? owner->ViewNow().value_or(ShownView {}) : ShownView {}, width, height), surface);
        PenWidth = surface.PenWidth;
        SurfaceFont = std::move(surface.Font);
    }
    if (window) {
        window->ShowPicture(Bitmap);
        const ShownView view = owner ? owner->ViewNow().value_or(ShownView {}) : ShownView {};
        window->DescribePicture(PictureName(view), PictureDescription(view));
    }
}

void CImage::SaveToFile(const std::string& FileName) const
{
    SaveBitmapBmp(FileName, Bitmap);
}

void SaveBitmapBmp(const std::string& FileName, const QImage& bitmap)
{
    WriteFileAtomically(FileName, BmpBytes(bitmap));
}

void CopyPictureSettings(const CImage& from, CImage& to)
{
    to.BackColor = from.BackColor;
    to.ShowVertexes = from.ShowVertexes;
    to.VertexRadius = from.VertexRadius;
    to.VertexColor = from.VertexColor;
    to.ShowEdges = from.ShowEdges;
    to.EdgeWidth = from.EdgeWidth;
    to.EdgeColor = from.EdgeColor;
    to.ShowNumbers = from.ShowNumbers;
    to.NumberFont = from.NumberFont;
    to.ShowWeights = from.ShowWeights;
}

} // namespace kv
