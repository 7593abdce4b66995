#include "presentation/picture_export.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/CImage.h"
#include "presentation/qt_conversion.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cctype>

namespace kv {

namespace {

// The number font's family as a style sheet lists it: the name the settings hold, the face this
// system draws it with, then the generic family, so any viewer finds a close face.
QString FontFamilies(const CImage& image, const QFont& font)
{
    QStringList families;
    auto add = [&families](QString name) {
        name.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        name = name.trimmed();
        if (!name.isEmpty() && !families.contains(QLatin1Char('\'') + name + QLatin1Char('\'')))
            families << QLatin1Char('\'') + name + QLatin1Char('\'');
    };
    add(QString::fromStdString(image.NumberFont.Name));
    const QFontInfo drawn(font);
    add(drawn.family());
    families << (drawn.fixedPitch() ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
    return families.join(QStringLiteral(", "));
}

// The LaTeX family closest to the face the bitmap draws the numbers with.
std::string TexFamily(const QFont& font)
{
    const QFontInfo drawn(font);
    if (drawn.fixedPitch())
        return "\\ttfamily";
    const QString family = drawn.family();
    if ((family.contains(QLatin1String("Serif")) && !family.contains(QLatin1String("Sans")))
        || family.contains(QLatin1String("Times")))
        return "\\rmfamily";
    return "\\sffamily";
}

// The numbers are measured on the bitmap, as Draw measures them.
QPaintDevice* MetricsDevice(const CImage& image)
{
    static QImage fallback(1, 1, QImage::Format_RGB32);
    return image.Bitmap.isNull() ? &fallback : const_cast<QImage*>(&image.Bitmap);
}

TColor Plain(TColor colour)
{
    return FromQColor(ToQColor(colour));
}

// What the bitmap draws with: the colours and the number font of the settings, measured there.
DocumentLook LookOf(const CImage& image)
{
    const QFont font = ToQFont(image.NumberFont);
    const QFontMetrics metrics(font, MetricsDevice(image));
    DocumentLook look;
    look.Back = Plain(image.BackColor);
    look.Edge = Plain(image.EdgeColor);
    look.Vertex = Plain(image.VertexColor);
    look.Text = FromQColor(ToQColor(image.NumberFont.Color, QPalette::Text));
    look.Plain = Plain;
    look.EdgeWidth = image.EdgeWidth;
    look.PenWidth = image.PenWidth;
    look.FontFamilies = FontFamilies(image, font).toStdString();
    look.TexFamily = TexFamily(font);
    look.FontPixels = font.pixelSize();
    look.Bold = font.bold();
    look.Italic = font.italic();
    look.Underline = font.underline();
    look.StrikeOut = font.strikeOut();
    look.TextHeight = metrics.height();
    look.TextAscent = metrics.ascent();
    look.TextWidth = [metrics](std::string_view text) {
        return double(metrics.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))));
    };
    return look;
}

} // namespace

std::string PictureSvg(const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    return PictureSvg(steps, LookOf(image), width, height);
}

std::string PictureTikz(const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    return PictureTikz(steps, LookOf(image), width, height);
}

void SavePictureSvg(
    const std::string& FileName, const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    WriteFileAtomically(FileName, PictureSvg(steps, image, width, height));
}

void SavePictureTikz(
    const std::string& FileName, const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    WriteFileAtomically(FileName, PictureTikz(steps, image, width, height));
}

void SavePicturePng(const std::string& FileName, const QImage& bitmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (bitmap.isNull() || !bitmap.save(&buffer, "PNG"))
        throw RuntimeError(std::string(Tr("PictureExport", "The picture could not be encoded as PNG")));
    WriteFileAtomically(FileName, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

namespace {

void WriteBmp(const std::string& FileName, const PictureToSave& picture)
{
    SaveBitmapBmp(FileName, picture.Bitmap);
}

void WritePng(const std::string& FileName, const PictureToSave& picture)
{
    SavePicturePng(FileName, picture.Bitmap);
}

void WriteSvg(const std::string& FileName, const PictureToSave& picture)
{
    SavePictureSvg(FileName, picture.Plan(), *picture.Settings, picture.Width, picture.Height);
}

void WriteTikz(const std::string& FileName, const PictureToSave& picture)
{
    SavePictureTikz(FileName, picture.Plan(), *picture.Settings, picture.Width, picture.Height);
}

constexpr PictureFileKind kPictureKinds[] = {
    { PictureFormat::Bmp, KV_TR_NOOP("PictureExport", "Bitmap (*.bmp)"), ".bmp", WriteBmp },
    { PictureFormat::Png, KV_TR_NOOP("PictureExport", "PNG image (*.png)"), ".png", WritePng },
    { PictureFormat::Svg, KV_TR_NOOP("PictureExport", "SVG drawing (*.svg)"), ".svg", WriteSvg },
    { PictureFormat::Tikz, KV_TR_NOOP("PictureExport", "TikZ picture (*.tex)"), ".tex", WriteTikz },
};

} // namespace

std::span<const PictureFileKind> PictureFileKinds()
{
    return kPictureKinds;
}

const PictureFileKind* PictureKindOf(const std::string& FileName)
{
    for (const PictureFileKind& kind : kPictureKinds) {
        const std::string_view extension = kind.Extension;
        if (FileName.size() >= extension.size()
            && std::equal(extension.begin(), extension.end(), FileName.end() - std::ptrdiff_t(extension.size()),
                [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return &kind;
    }
    return nullptr;
}

PictureFormat PictureFormatOf(const std::string& FileName)
{
    const PictureFileKind* kind = PictureKindOf(FileName);
    return kind ? kind->Format : PictureFormat::Bmp;
}

std::string PictureFilter()
{
    std::string filter;
    for (const PictureFileKind& kind : kPictureKinds)
        filter += std::string(filter.empty() ? "" : "|") + std::string(Tr("PictureExport", kind.Filter)) + "|*"
            + kind.Extension;
    return filter;
}

void SavePicture(const std::string& FileName, PictureFormat format, const PictureToSave& picture)
{
    for (const PictureFileKind& kind : kPictureKinds)
        if (kind.Format == format)
            kind.Write(FileName, picture);
}

void SaveShownPicture(const std::string& FileName, PictureFormat format, const CImage& image, const ShownView& view)
{
    const int width = image.Bitmap.width();
    const int height = image.Bitmap.height();
    SavePicture(FileName, format,
        { image.Bitmap, [&] { return PlanPicture(image, view, width, height); }, &image, width, height });
}

} // namespace kv
