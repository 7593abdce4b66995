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
#include <QXmlStreamWriter>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kv {

namespace {

// A length or coordinate as both formats write it: integers as they are, anything else with at
// most five decimals, always with a full stop.
QString Number(double value)
{
    QString text = QString::number(value, 'f', 5);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A pen of width 0 draws the thinnest line the bitmap has, one pixel.
int LineWidth(int width)
{
    return std::max(width, 1);
}

// The box a disc is inscribed in: the plan gives two corners in either order.
struct DiscBox {
    double CentreX;
    double CentreY;
    double Width;
    double Height;
};

DiscBox BoxOf(const PictureStep& step)
{
    const std::int64_t left = std::min(step.X1, step.X2);
    const std::int64_t top = std::min(step.Y1, step.Y2);
    const double width = double(std::llabs(std::int64_t(step.X2) - step.X1));
    const double height = double(std::llabs(std::int64_t(step.Y2) - step.Y1));
    return { double(left) + width / 2, double(top) + height / 2, width, height };
}

// What the bitmap draws with: the colours and the number font of the settings.
struct Look {
    explicit Look(const CImage& image)
        : Back(ToQColor(image.BackColor))
        , Edge(ToQColor(image.EdgeColor))
        , Vertex(ToQColor(image.VertexColor))
        , Text(ToQColor(image.NumberFont.Color, QPalette::Text))
        , Font(ToQFont(image.NumberFont))
        , Metrics(Font, MetricsDevice(image))
    {
    }

    QColor Back;
    QColor Edge;
    QColor Vertex;
    QColor Text;
    QFont Font;
    QFontMetrics Metrics;

private:
    // The numbers are measured on the bitmap, as Draw measures them.
    static QPaintDevice* MetricsDevice(const CImage& image)
    {
        static QImage fallback(1, 1, QImage::Format_RGB32);
        return image.Bitmap.isNull() ? &fallback : const_cast<QImage*>(&image.Bitmap);
    }
};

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

// The disc outline width of the first disc: the edge layers set the pen, nothing else does.
int DiscPenWidth(const std::vector<PictureStep>& steps, const CImage& image)
{
    int width = image.PenWidth;
    for (const PictureStep& step : steps) {
        if (step.What == PictureStep::EdgeLayer)
            width = image.EdgeWidth;
        else if (step.What == PictureStep::MarkEdgeLayer)
            width = step.Width > 0 ? step.Width : image.EdgeWidth;
        else if (step.What == PictureStep::Disc)
            break;
    }
    return width;
}

class SvgWriter {
public:
    SvgWriter(const CImage& image, int width, int height)
        : image_(image)
        , look_(image)
        , xml_(&bytes_)
        , penWidth_(image.PenWidth)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(1);
        xml_.writeStartDocument();
        xml_.writeStartElement(QStringLiteral("svg"));
        xml_.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
        xml_.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
        const QString w = Number(std::max(width, 0));
        const QString h = Number(std::max(height, 0));
        xml_.writeAttribute(QStringLiteral("width"), w);
        xml_.writeAttribute(QStringLiteral("height"), h);
        xml_.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(w, h));
        xml_.writeStartElement(QStringLiteral("rect"));
        xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("background"));
        xml_.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        xml_.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        xml_.writeAttribute(QStringLiteral("width"), w);
        xml_.writeAttribute(QStringLiteral("height"), h);
        xml_.writeAttribute(QStringLiteral("fill"), look_.Back.name());
        xml_.writeEndElement();
    }

    void Draw(const PictureStep& step)
    {
        switch (step.What) {
        case PictureStep::EdgeLayer:
            penWidth_ = image_.EdgeWidth;
            Open(Layer::Edges);
            break;
        case PictureStep::NumberLayer:
            Open(Layer::Numbers);
            break;
        case PictureStep::WeightLayer:
            Open(Layer::Weights);
            break;
        case PictureStep::DiscLayer:
            Open(Layer::Vertices);
            break;
        case PictureStep::MarkEdgeLayer:
            penWidth_ = step.Width > 0 ? step.Width : image_.EdgeWidth;
            markColour_ = ToQColor(step.Color);
            markStroke_ = step.Dashed || step.Dotted;
            markDots_ = step.Dotted;
            Open(Layer::MarkedEdges);
            break;
        case PictureStep::MarkDiscLayer:
            if (step.Width > 0)
                penWidth_ = step.Width;
            markColour_ = ToQColor(step.Color);
            markStroke_ = step.Hollow;
            Open(Layer::MarkedVertices);
            break;
        case PictureStep::MarkTextLayer:
            markColour_ = ToQColor(step.Color);
            Open(Layer::MarkedLabels);
            break;
        case PictureStep::Line:
            if (open_ != Layer::MarkedEdges)
                Within(Layer::Edges);
            xml_.writeStartElement(QStringLiteral("line"));
            xml_.writeAttribute(QStringLiteral("x1"), Number(step.X1));
            xml_.writeAttribute(QStringLiteral("y1"), Number(step.Y1));
            xml_.writeAttribute(QStringLiteral("x2"), Number(step.X2));
            xml_.writeAttribute(QStringLiteral("y2"), Number(step.Y2));
            xml_.writeEndElement();
            break;
        case PictureStep::Loop: {
            // A loop is an edge: it goes in the open edge layer, whose fill is none.
            if (open_ != Layer::MarkedEdges)
                Within(Layer::Edges);
            const DiscBox box = BoxOf(step);
            xml_.writeStartElement(QStringLiteral("circle"));
            xml_.writeAttribute(QStringLiteral("cx"), Number(box.CentreX));
            xml_.writeAttribute(QStringLiteral("cy"), Number(box.CentreY));
            xml_.writeAttribute(QStringLiteral("r"), Number(box.Width / 2));
            xml_.writeEndElement();
            break;
        }
        case PictureStep::Text: {
            if (open_ != Layer::MarkedLabels && open_ != Layer::Weights)
                Within(Layer::Numbers);
            // The number stands on an opaque box of the background colour, as on the bitmap.
            const QString text = QString::fromStdString(step.Label);
            xml_.writeStartElement(QStringLiteral("rect"));
            xml_.writeAttribute(QStringLiteral("x"), Number(step.X1));
            xml_.writeAttribute(QStringLiteral("y"), Number(step.Y1));
            xml_.writeAttribute(QStringLiteral("width"), Number(look_.Metrics.horizontalAdvance(text)));
            xml_.writeAttribute(QStringLiteral("height"), Number(look_.Metrics.height()));
            xml_.writeAttribute(QStringLiteral("fill"), look_.Back.name());
            xml_.writeEndElement();
            xml_.writeStartElement(QStringLiteral("text"));
            xml_.writeAttribute(QStringLiteral("x"), Number(step.X1));
            xml_.writeAttribute(QStringLiteral("y"), Number(double(step.Y1) + look_.Metrics.ascent()));
            xml_.writeCharacters(text);
            xml_.writeEndElement();
            break;
        }
        case PictureStep::Disc: {
            if (open_ != Layer::MarkedVertices)
                Within(Layer::Vertices);
            const DiscBox box = BoxOf(step);
            const bool round = box.Width == box.Height;
            xml_.writeStartElement(round ? QStringLiteral("circle") : QStringLiteral("ellipse"));
            xml_.writeAttribute(QStringLiteral("cx"), Number(box.CentreX));
            xml_.writeAttribute(QStringLiteral("cy"), Number(box.CentreY));
            if (round) {
                xml_.writeAttribute(QStringLiteral("r"), Number(box.Width / 2));
            } else {
                xml_.writeAttribute(QStringLiteral("rx"), Number(box.Width / 2));
                xml_.writeAttribute(QStringLiteral("ry"), Number(box.Height / 2));
            }
            xml_.writeEndElement();
            break;
        }
        }
    }

    std::string Finish()
    {
        Close();
        xml_.writeEndElement(); // svg
        xml_.writeEndDocument();
        return bytes_.toStdString();
    }

private:
    enum class Layer { None, Edges, Numbers, Vertices, MarkedEdges, MarkedVertices, MarkedLabels, Weights };

    // A drawing step outside a layer of its kind gets a layer of its own, drawn with its kind's
    // settings.
    void Within(Layer layer)
    {
        if (open_ != layer)
            Open(layer);
    }

    void Open(Layer layer)
    {
        Close();
        xml_.writeStartElement(QStringLiteral("g"));
        switch (layer) {
        case Layer::Edges:
            xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("edges"));
            xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            xml_.writeAttribute(QStringLiteral("stroke"), look_.Edge.name());
            xml_.writeAttribute(QStringLiteral("stroke-width"), Number(LineWidth(image_.EdgeWidth)));
            xml_.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
            break;
        case Layer::Numbers:
        case Layer::Weights:
        case Layer::MarkedLabels: {
            const bool labels = layer == Layer::MarkedLabels;
            xml_.writeAttribute(QStringLiteral("class"),
                labels                        ? QStringLiteral("marked-labels")
                    : layer == Layer::Weights ? QStringLiteral("weights")
                                              : QStringLiteral("numbers"));
            xml_.writeAttribute(QStringLiteral("fill"), labels ? markColour_.name() : look_.Text.name());
            xml_.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
            xml_.writeAttribute(QStringLiteral("font-family"), FontFamilies(image_, look_.Font));
            xml_.writeAttribute(QStringLiteral("font-size"), Number(look_.Font.pixelSize()));
            if (look_.Font.bold())
                xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
            if (look_.Font.italic())
                xml_.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
            QStringList lines;
            if (look_.Font.underline())
                lines << QStringLiteral("underline");
            if (look_.Font.strikeOut())
                lines << QStringLiteral("line-through");
            if (!lines.isEmpty())
                xml_.writeAttribute(QStringLiteral("text-decoration"), lines.join(QLatin1Char(' ')));
            break;
        }
        case Layer::Vertices:
            xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("vertices"));
            xml_.writeAttribute(QStringLiteral("fill"), look_.Vertex.name());
            xml_.writeAttribute(QStringLiteral("stroke"), look_.Vertex.name());
            xml_.writeAttribute(QStringLiteral("stroke-width"), Number(LineWidth(penWidth_)));
            break;
        case Layer::MarkedEdges:
            xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("marked-edges"));
            xml_.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));
            xml_.writeAttribute(QStringLiteral("stroke"), markColour_.name());
            xml_.writeAttribute(QStringLiteral("stroke-width"), Number(LineWidth(penWidth_)));
            xml_.writeAttribute(QStringLiteral("stroke-linecap"), QStringLiteral("round"));
            // The bitmap's dashes: 4 widths drawn, 2 left out; its dots: 1 drawn, 2 left out.
            if (markStroke_)
                xml_.writeAttribute(QStringLiteral("stroke-dasharray"),
                    Number((markDots_ ? 1 : 4) * LineWidth(penWidth_)) + QLatin1Char(' ')
                        + Number(2 * LineWidth(penWidth_)));
            break;
        case Layer::MarkedVertices:
            xml_.writeAttribute(QStringLiteral("class"), QStringLiteral("marked-vertices"));
            xml_.writeAttribute(QStringLiteral("fill"), markStroke_ ? QStringLiteral("none") : markColour_.name());
            xml_.writeAttribute(QStringLiteral("stroke"), markColour_.name());
            xml_.writeAttribute(QStringLiteral("stroke-width"), Number(LineWidth(penWidth_)));
            break;
        case Layer::None:
            break;
        }
        open_ = layer;
    }

    void Close()
    {
        if (open_ != Layer::None)
            xml_.writeEndElement();
        open_ = Layer::None;
    }

    const CImage& image_;
    Look look_;
    QByteArray bytes_;
    QXmlStreamWriter xml_;
    Layer open_ = Layer::None;
    int penWidth_;
    QColor markColour_;
    // The open mark layer's lines are dashed (edges) or its discs are rings (vertices).
    bool markStroke_ = false;
    bool markDots_ = false;
};

// A text as TeX sets it literally.
std::string TexEscaped(const std::string& text)
{
    std::string result;
    for (const char c : text) {
        switch (c) {
        case '\\':
            result += "\\textbackslash{}";
            break;
        case '~':
            result += "\\textasciitilde{}";
            break;
        case '^':
            result += "\\textasciicircum{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            result += '\\';
            result += c;
            break;
        default:
            result += c;
        }
    }
    return result;
}

std::string TexColour(const char* name, const QColor& colour)
{
    return "\\definecolor{" + std::string(name) + "}{RGB}{" + std::to_string(colour.red()) + ","
        + std::to_string(colour.green()) + "," + std::to_string(colour.blue()) + "}\n";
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

// The size of LaTeX's standard fonts nearest to `points`: the Computer Modern faces come in these
// sizes only, and any other makes LaTeX warn that the font shape is not available and substitute.
double TexFontSize(double points)
{
    static constexpr double sizes[] = { 5, 6, 7, 8, 9, 10, 10.95, 12, 14.4, 17.28, 20.74, 24.88 };
    double best = sizes[0];
    for (const double size : sizes)
        if (std::abs(size - points) < std::abs(best - points))
            best = size;
    return best;
}

std::string Str(double value)
{
    return Number(value).toStdString();
}

} // namespace

std::string PictureSvg(const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    SvgWriter svg(image, width, height);
    for (const PictureStep& step : steps)
        svg.Draw(step);
    return svg.Finish();
}

std::string PictureTikz(const std::vector<PictureStep>& steps, const CImage& image, int width, int height)
{
    const Look look(image);
    width = std::max(width, 0);
    height = std::max(height, 0);
    // One pixel of the bitmap, in centimetres, so that the picture is 12 cm wide.
    const double unit = 12.0 / std::max(width, 1);
    const auto cm = [unit](double pixels) { return Str(pixels * unit) + "cm"; };
    const double points = TexFontSize(look.Font.pixelSize() * unit * 72.27 / 2.54);

    std::string font
        = "\\fontsize{" + Str(points) + "pt}{" + Str(points * 1.2) + "pt}\\selectfont" + TexFamily(look.Font);
    if (look.Font.bold())
        font += "\\bfseries";
    if (look.Font.italic())
        font += "\\itshape";

    std::string tex;
    tex += "% A Korvane picture of " + std::to_string(width) + " x " + std::to_string(height)
        + " pixels, 12 cm wide. \\input it where the picture goes, in a document that loads tikz.\n";
    tex += "\\begin{tikzpicture}[x=" + cm(1) + ", y=-" + cm(1) + ",\n";
    tex += "  korvane edge/.style={draw=korvaneEdge, line width=" + cm(LineWidth(image.EdgeWidth))
        + ", line cap=round},\n";
    tex += "  korvane number/.style={anchor=north west, inner sep=0pt, outer sep=0pt, fill=korvaneBack, "
           "text=korvaneNumber, font="
        + font + "},\n";
    tex += "  korvane vertex/.style={circle, inner sep=0pt, outer sep=0pt, draw=korvaneVertex, fill=korvaneVertex, "
           "line width="
        + cm(LineWidth(DiscPenWidth(steps, image))) + "}]\n";
    tex += TexColour("korvaneBack", look.Back);
    tex += TexColour("korvaneEdge", look.Edge);
    tex += TexColour("korvaneVertex", look.Vertex);
    tex += TexColour("korvaneNumber", look.Text);
    tex += "\\fill[korvaneBack] (0,0) rectangle (" + std::to_string(width) + "," + std::to_string(height) + ");\n";

    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O2.
    auto at = [](double x, double y) {
        std::string point = "(";
        point += Str(x);
        point += ',';
        point += Str(y);
        point += ')';
        return point;
    };
    // Marks over the picture keep its styles and take the colour of their layer.
    std::string edgeStyle = "korvane edge";
    std::string vertexStyle = "korvane vertex";
    std::string numberStyle = "korvane number";
    const auto rgb = [](TColor colour) {
        const QColor c = ToQColor(colour);
        return "{rgb,255:red," + std::to_string(c.red()) + ";green," + std::to_string(c.green()) + ";blue,"
            + std::to_string(c.blue()) + "}";
    };
    for (const PictureStep& step : steps) {
        switch (step.What) {
        case PictureStep::EdgeLayer:
            edgeStyle = "korvane edge";
            break;
        case PictureStep::DiscLayer:
            vertexStyle = "korvane vertex";
            break;
        case PictureStep::MarkEdgeLayer: {
            edgeStyle = "korvane edge, draw=" + rgb(step.Color);
            const int w = LineWidth(step.Width > 0 ? step.Width : image.EdgeWidth);
            if (step.Width > 0)
                edgeStyle += ", line width=" + cm(w);
            if (step.Dotted)
                edgeStyle += ", dash pattern=on " + cm(w) + " off " + cm(2 * w);
            else if (step.Dashed)
                edgeStyle += ", dash pattern=on " + cm(4 * w) + " off " + cm(2 * w);
            break;
        }
        case PictureStep::MarkDiscLayer:
            vertexStyle
                = "korvane vertex, draw=" + rgb(step.Color) + ", fill=" + (step.Hollow ? "none" : rgb(step.Color));
            if (step.Width > 0)
                vertexStyle += ", line width=" + cm(LineWidth(step.Width));
            break;
        case PictureStep::MarkTextLayer:
            numberStyle = "korvane number, text=" + rgb(step.Color);
            break;
        case PictureStep::NumberLayer:
        case PictureStep::WeightLayer:
            numberStyle = "korvane number";
            break;
        case PictureStep::Line:
            tex += "\\draw[" + edgeStyle + "] " + at(step.X1, step.Y1) + " -- " + at(step.X2, step.Y2) + ";\n";
            break;
        case PictureStep::Loop: {
            const DiscBox box = BoxOf(step);
            tex += "\\draw[" + edgeStyle + "] " + at(box.CentreX, box.CentreY) + " circle [radius=" + cm(box.Width / 2)
                + "];\n";
            break;
        }
        case PictureStep::Text:
            tex += "\\node[" + numberStyle + "] at " + at(step.X1, step.Y1) + " {" + TexEscaped(step.Label) + "};\n";
            break;
        case PictureStep::Disc: {
            const DiscBox box = BoxOf(step);
            if (box.Width == box.Height)
                tex += "\\node[" + vertexStyle + ", minimum size=" + cm(box.Width) + "] at "
                    + at(box.CentreX, box.CentreY) + " {};\n";
            else
                // Not a node: TikZ's ellipse node shape needs a library the document may not load.
                tex += "\\filldraw[" + vertexStyle + "] " + at(box.CentreX, box.CentreY)
                    + " ellipse [x radius=" + cm(box.Width / 2) + ", y radius=" + cm(box.Height / 2) + "];\n";
            break;
        }
        }
    }
    tex += "\\end{tikzpicture}\n";
    return tex;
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
