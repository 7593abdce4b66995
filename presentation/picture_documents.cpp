#include "presentation/picture_documents.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kv {

namespace {

// A length or coordinate as both formats write it: integers as they are, anything else with at
// most five decimals, always with a full stop.
std::string Number(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.5f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// A pen of width 0 draws the thinnest line the bitmap has, one pixel.
int LineWidth(int width)
{
    return std::max(width, 1);
}

// "#rrggbb" of a plain colour.
std::string Hex(TColor colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(colour & 0xFFu), unsigned((colour >> 8) & 0xFFu),
        unsigned((colour >> 16) & 0xFFu));
    return text;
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

// XML written one element a line, each indented one space a level, as the desktop's documents
// have always been laid out: an element without content closes itself, one holding only text
// keeps it on its line.
class XmlWriter {
public:
    XmlWriter() { out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"; }

    void Start(const char* name)
    {
        EndStartTag();
        if (!open_.empty())
            open_.back().Children = true;
        out_ += '\n';
        out_.append(open_.size(), ' ');
        out_ += '<';
        out_ += name;
        open_.push_back({ name, false });
        inStartTag_ = true;
    }

    void Attribute(const char* name, std::string_view value)
    {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        Escaped(value, true);
        out_ += '"';
    }

    void Characters(std::string_view text)
    {
        EndStartTag();
        Escaped(text, false);
    }

    void End()
    {
        const Open element = open_.back();
        open_.pop_back();
        if (inStartTag_) {
            out_ += "/>";
            inStartTag_ = false;
            return;
        }
        if (element.Children) {
            out_ += '\n';
            out_.append(open_.size(), ' ');
        }
        out_ += "</";
        out_ += element.Name;
        out_ += '>';
    }

    std::string Finish()
    {
        while (!open_.empty())
            End();
        out_ += '\n';
        return std::move(out_);
    }

private:
    struct Open {
        const char* Name;
        bool Children;
    };

    void EndStartTag()
    {
        if (inStartTag_)
            out_ += '>';
        inStartTag_ = false;
    }

    // The markup characters as entities, in attributes the line breaks and tabs too; the other
    // control characters have no place in XML and are left out.
    void Escaped(std::string_view text, bool attribute)
    {
        for (const char c : text) {
            switch (c) {
            case '<':
                out_ += "&lt;";
                break;
            case '>':
                out_ += "&gt;";
                break;
            case '&':
                out_ += "&amp;";
                break;
            case '"':
                out_ += "&quot;";
                break;
            case '\n':
            case '\r':
            case '\t':
                if (attribute)
                    out_ += c == '\n' ? "&#10;" : c == '\r' ? "&#13;" : "&#9;";
                else
                    out_ += c;
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20)
                    out_ += c;
            }
        }
    }

    std::string out_;
    std::vector<Open> open_;
    bool inStartTag_ = false;
};

class SvgWriter {
public:
    SvgWriter(const DocumentLook& look, int width, int height)
        : look_(look)
        , penWidth_(look.PenWidth)
    {
        xml_.Start("svg");
        xml_.Attribute("xmlns", "http://www.w3.org/2000/svg");
        xml_.Attribute("version", "1.1");
        const std::string w = Number(std::max(width, 0));
        const std::string h = Number(std::max(height, 0));
        xml_.Attribute("width", w);
        xml_.Attribute("height", h);
        xml_.Attribute("viewBox", "0 0 " + w + " " + h);
        xml_.Start("rect");
        xml_.Attribute("class", "background");
        xml_.Attribute("x", "0");
        xml_.Attribute("y", "0");
        xml_.Attribute("width", w);
        xml_.Attribute("height", h);
        xml_.Attribute("fill", Hex(look_.Back));
        xml_.End();
    }

    void Draw(const PictureStep& step)
    {
        switch (step.What) {
        case PictureStep::EdgeLayer:
            penWidth_ = look_.EdgeWidth;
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
            penWidth_ = step.Width > 0 ? step.Width : look_.EdgeWidth;
            markColour_ = look_.Plain(step.Color);
            markStroke_ = step.Dashed || step.Dotted;
            markDots_ = step.Dotted;
            Open(Layer::MarkedEdges);
            break;
        case PictureStep::MarkDiscLayer:
            if (step.Width > 0)
                penWidth_ = step.Width;
            markColour_ = look_.Plain(step.Color);
            markStroke_ = step.Hollow;
            markDots_ = step.Dotted;
            Open(Layer::MarkedVertices);
            break;
        case PictureStep::MarkTextLayer:
            markColour_ = look_.Plain(step.Color);
            Open(Layer::MarkedLabels);
            break;
        case PictureStep::Line:
            if (open_ != Layer::MarkedEdges)
                Within(Layer::Edges);
            xml_.Start("line");
            xml_.Attribute("x1", Number(step.X1));
            xml_.Attribute("y1", Number(step.Y1));
            xml_.Attribute("x2", Number(step.X2));
            xml_.Attribute("y2", Number(step.Y2));
            xml_.End();
            break;
        case PictureStep::Loop: {
            // A loop is an edge: it goes in the open edge layer, whose fill is none.
            if (open_ != Layer::MarkedEdges)
                Within(Layer::Edges);
            const DiscBox box = BoxOf(step);
            xml_.Start("circle");
            xml_.Attribute("cx", Number(box.CentreX));
            xml_.Attribute("cy", Number(box.CentreY));
            xml_.Attribute("r", Number(box.Width / 2));
            xml_.End();
            break;
        }
        case PictureStep::Text: {
            if (open_ != Layer::MarkedLabels && open_ != Layer::Weights)
                Within(Layer::Numbers);
            // The number stands on an opaque box of the background colour, as on the bitmap.
            xml_.Start("rect");
            xml_.Attribute("x", Number(step.X1));
            xml_.Attribute("y", Number(step.Y1));
            xml_.Attribute("width", Number(look_.TextWidth(step.Label)));
            xml_.Attribute("height", Number(look_.TextHeight));
            xml_.Attribute("fill", Hex(look_.Back));
            xml_.End();
            xml_.Start("text");
            xml_.Attribute("x", Number(step.X1));
            xml_.Attribute("y", Number(double(step.Y1) + look_.TextAscent));
            xml_.Characters(step.Label);
            xml_.End();
            break;
        }
        case PictureStep::Disc: {
            if (open_ != Layer::MarkedVertices)
                Within(Layer::Vertices);
            const DiscBox box = BoxOf(step);
            const bool round = box.Width == box.Height;
            xml_.Start(round ? "circle" : "ellipse");
            xml_.Attribute("cx", Number(box.CentreX));
            xml_.Attribute("cy", Number(box.CentreY));
            if (round) {
                xml_.Attribute("r", Number(box.Width / 2));
            } else {
                xml_.Attribute("rx", Number(box.Width / 2));
                xml_.Attribute("ry", Number(box.Height / 2));
            }
            xml_.End();
            break;
        }
        }
    }

    std::string Finish()
    {
        Close();
        return xml_.Finish();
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
        xml_.Start("g");
        switch (layer) {
        case Layer::Edges:
            xml_.Attribute("class", "edges");
            xml_.Attribute("fill", "none");
            xml_.Attribute("stroke", Hex(look_.Edge));
            xml_.Attribute("stroke-width", Number(LineWidth(look_.EdgeWidth)));
            xml_.Attribute("stroke-linecap", "round");
            break;
        case Layer::Numbers:
        case Layer::Weights:
        case Layer::MarkedLabels: {
            const bool labels = layer == Layer::MarkedLabels;
            xml_.Attribute("class", labels ? "marked-labels" : layer == Layer::Weights ? "weights" : "numbers");
            xml_.Attribute("fill", Hex(labels ? markColour_ : look_.Text));
            xml_.Attribute("stroke", "none");
            xml_.Attribute("font-family", look_.FontFamilies);
            xml_.Attribute("font-size", Number(look_.FontPixels));
            if (look_.Bold)
                xml_.Attribute("font-weight", "bold");
            if (look_.Italic)
                xml_.Attribute("font-style", "italic");
            std::string lines;
            if (look_.Underline)
                lines = "underline";
            if (look_.StrikeOut)
                lines += lines.empty() ? "line-through" : " line-through";
            if (!lines.empty())
                xml_.Attribute("text-decoration", lines);
            break;
        }
        case Layer::Vertices:
            xml_.Attribute("class", "vertices");
            xml_.Attribute("fill", Hex(look_.Vertex));
            xml_.Attribute("stroke", Hex(look_.Vertex));
            xml_.Attribute("stroke-width", Number(LineWidth(penWidth_)));
            break;
        case Layer::MarkedEdges:
            xml_.Attribute("class", "marked-edges");
            xml_.Attribute("fill", "none");
            xml_.Attribute("stroke", Hex(markColour_));
            xml_.Attribute("stroke-width", Number(LineWidth(penWidth_)));
            xml_.Attribute("stroke-linecap", "round");
            // The bitmap's dashes: 4 widths drawn, 2 left out; its dots: 1 drawn, 2 left out.
            if (markStroke_)
                xml_.Attribute("stroke-dasharray",
                    Number((markDots_ ? 1 : 4) * LineWidth(penWidth_)) + ' ' + Number(2 * LineWidth(penWidth_)));
            break;
        case Layer::MarkedVertices:
            xml_.Attribute("class", "marked-vertices");
            xml_.Attribute("fill", markStroke_ ? std::string("none") : Hex(markColour_));
            xml_.Attribute("stroke", Hex(markColour_));
            xml_.Attribute("stroke-width", Number(LineWidth(penWidth_)));
            if (markDots_)
                xml_.Attribute(
                    "stroke-dasharray", Number(LineWidth(penWidth_)) + ' ' + Number(2 * LineWidth(penWidth_)));
            break;
        case Layer::None:
            break;
        }
        open_ = layer;
    }

    void Close()
    {
        if (open_ != Layer::None)
            xml_.End();
        open_ = Layer::None;
    }

    const DocumentLook& look_;
    XmlWriter xml_;
    Layer open_ = Layer::None;
    int penWidth_;
    TColor markColour_ = 0;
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

std::string Rgb(TColor colour)
{
    return std::to_string(colour & 0xFFu) + "," + std::to_string((colour >> 8) & 0xFFu) + ","
        + std::to_string((colour >> 16) & 0xFFu);
}

std::string TexColour(const char* name, TColor colour)
{
    return "\\definecolor{" + std::string(name) + "}{RGB}{" + Rgb(colour) + "}\n";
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

// The disc outline width of the first disc: the edge layers set the pen, nothing else does.
int DiscPenWidth(const std::vector<PictureStep>& steps, const DocumentLook& look)
{
    int width = look.PenWidth;
    for (const PictureStep& step : steps) {
        if (step.What == PictureStep::EdgeLayer)
            width = look.EdgeWidth;
        else if (step.What == PictureStep::MarkEdgeLayer)
            width = step.Width > 0 ? step.Width : look.EdgeWidth;
        else if (step.What == PictureStep::Disc)
            break;
    }
    return width;
}

} // namespace

std::string PictureSvg(const std::vector<PictureStep>& steps, const DocumentLook& look, int width, int height)
{
    SvgWriter svg(look, width, height);
    for (const PictureStep& step : steps)
        svg.Draw(step);
    return svg.Finish();
}

int PenAfter(const std::vector<PictureStep>& steps, int pen, int edgeWidth)
{
    for (const PictureStep& step : steps) {
        if (step.What == PictureStep::EdgeLayer)
            pen = edgeWidth;
        else if (step.What == PictureStep::MarkEdgeLayer)
            pen = step.Width > 0 ? step.Width : edgeWidth;
        else if (step.What == PictureStep::MarkDiscLayer && step.Width > 0)
            pen = step.Width;
    }
    return pen;
}

std::string PictureTikz(const std::vector<PictureStep>& steps, const DocumentLook& look, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // One pixel of the surface, in centimetres, so that the picture is 12 cm wide.
    const double unit = 12.0 / std::max(width, 1);
    const auto cm = [unit](double pixels) { return Number(pixels * unit) + "cm"; };
    const double points = TexFontSize(look.FontPixels * unit * 72.27 / 2.54);

    std::string font
        = "\\fontsize{" + Number(points) + "pt}{" + Number(points * 1.2) + "pt}\\selectfont" + look.TexFamily;
    if (look.Bold)
        font += "\\bfseries";
    if (look.Italic)
        font += "\\itshape";

    std::string tex;
    tex += "% A Korvane picture of " + std::to_string(width) + " x " + std::to_string(height)
        + " pixels, 12 cm wide. \\input it where the picture goes, in a document that loads tikz.\n";
    tex += "\\begin{tikzpicture}[x=" + cm(1) + ", y=-" + cm(1) + ",\n";
    tex += "  korvane edge/.style={draw=korvaneEdge, line width=" + cm(LineWidth(look.EdgeWidth))
        + ", line cap=round},\n";
    tex += "  korvane number/.style={anchor=north west, inner sep=0pt, outer sep=0pt, fill=korvaneBack, "
           "text=korvaneNumber, font="
        + font + "},\n";
    tex += "  korvane vertex/.style={circle, inner sep=0pt, outer sep=0pt, draw=korvaneVertex, fill=korvaneVertex, "
           "line width="
        + cm(LineWidth(DiscPenWidth(steps, look))) + "}]\n";
    tex += TexColour("korvaneBack", look.Back);
    tex += TexColour("korvaneEdge", look.Edge);
    tex += TexColour("korvaneVertex", look.Vertex);
    tex += TexColour("korvaneNumber", look.Text);
    tex += "\\fill[korvaneBack] (0,0) rectangle (" + std::to_string(width) + "," + std::to_string(height) + ");\n";

    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O2.
    auto at = [](double x, double y) {
        std::string point = "(";
        point += Number(x);
        point += ',';
        point += Number(y);
        point += ')';
        return point;
    };
    // Marks over the picture keep its styles and take the colour of their layer.
    std::string edgeStyle = "korvane edge";
    std::string vertexStyle = "korvane vertex";
    std::string numberStyle = "korvane number";
    const auto rgb = [&look](TColor colour) {
        const TColor c = look.Plain(colour);
        return "{rgb,255:red," + std::to_string(c & 0xFFu) + ";green," + std::to_string((c >> 8) & 0xFFu) + ";blue,"
            + std::to_string((c >> 16) & 0xFFu) + "}";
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
            const int w = LineWidth(step.Width > 0 ? step.Width : look.EdgeWidth);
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
            if (step.Dotted) {
                const int w = LineWidth(step.Width > 0 ? step.Width : look.PenWidth);
                vertexStyle += ", dash pattern=on " + cm(w) + " off " + cm(2 * w);
            }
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

} // namespace kv
