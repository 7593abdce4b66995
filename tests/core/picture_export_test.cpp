#include "platform/errors.h"
#include "presentation/CImage.h"
#include "presentation/picture_export.h"
#include "presentation/picture_plan.h"
#include "project/project_views.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <map>

namespace kv::test {
namespace {

constexpr int kSide = 475;
constexpr TColor kBack = RGB(1, 2, 3);
constexpr TColor kEdge = RGB(250, 120, 5);
constexpr TColor kVertex = RGB(10, 200, 30);
constexpr TColor kText = RGB(200, 210, 255);

// An element of the SVG with its attributes, and those of the <g> around it.
struct Element {
    QString Name;
    std::map<QString, QString> Attributes;
    std::map<QString, QString> Group;
    QString Text;

    double Number(const char* name) const
    {
        const auto found = Attributes.find(QString::fromLatin1(name));
        return found == Attributes.end() ? -1e9 : found->second.toDouble();
    }
};

// Every element of the document in order, or a failure when it is not well-formed XML.
std::vector<Element> ParseSvg(const std::string& svg)
{
    std::vector<Element> elements;
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    std::map<QString, QString> group;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            Element element { xml.name().toString(), {}, group, {} };
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                element.Attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
            if (element.Name == QLatin1String("g"))
                group = element.Attributes;
            if (element.Name == QLatin1String("text"))
                element.Text = xml.readElementText();
            elements.push_back(element);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            group.clear();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << svg;
    return elements;
}

std::vector<Element> Named(const std::vector<Element>& elements, const char* name)
{
    std::vector<Element> result;
    for (const Element& element : elements)
        if (element.Name == QLatin1String(name))
            result.push_back(element);
    return result;
}

std::vector<PictureStep> StepsOf(const std::vector<PictureStep>& steps, PictureStep::Kind kind)
{
    std::vector<PictureStep> result;
    for (const PictureStep& step : steps)
        if (step.What == kind)
            result.push_back(step);
    return result;
}

QString Hex(TColor c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)).name();
}

class PictureExport : public ViewsTest {
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        CImage& image = Image();
        image.BackColor = kBack;
        image.EdgeColor = kEdge;
        image.VertexColor = kVertex;
        image.NumberFont.Color = kText;
        image.VertexRadius = 6;
        image.EdgeWidth = 3;
    }

    CImage& Image() { return Project->Options.Image; }

    // Draws the bitmap and returns the plan it was drawn from.
    std::vector<PictureStep> Drawn()
    {
        Image().Draw();
        return PlanPicture(Image(), Project, kSide, kSide);
    }

    void ShowPentagon()
    {
        Project->TaskNumber = 1;
        Project->FirstTask.Graph = MakeGraph<CStandartGraph>(
            5, { { { 1, 2 }, 2 }, { { 2, 3 }, 5 }, { { 3, 4 }, 1 }, { { 4, 5 }, 7 }, { { 1, 3 }, 9 } });
    }
};

// The views differ in what they draw: edges and numbers on a circle, vertices only, and the two
// columns, whose right-hand discs the plan gives right edge first.
// The Save-image dialog, --image and --step K --image read a file's kind from one table.
TEST(PictureFileKinds, TheEndingNamesTheKindInAnyCaseAndTheFilterListsThemInOrder)
{
    const std::pair<const char*, PictureFormat> cases[] = {
        { "a.png", PictureFormat::Png },
        { "a.PNG", PictureFormat::Png },
        { "b.Svg", PictureFormat::Svg },
        { "c.TEX", PictureFormat::Tikz },
        { "d.bmp", PictureFormat::Bmp },
        { "e.jpg", PictureFormat::Bmp },
        { "png", PictureFormat::Bmp },
    };
    for (const auto& [name, format] : cases)
        EXPECT_EQ(PictureFormatOf(name), format) << name;
    EXPECT_EQ(PictureKindOf("e.jpg"), nullptr);
    EXPECT_EQ(PictureFilter(),
        "Bitmap (*.bmp)|*.bmp|PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|TikZ picture (*.tex)|*.tex");
}

TEST_F(PictureExport, SvgHasOneElementPerStepAtThePlansCoordinates)
{
    const std::vector<std::pair<const char*, std::function<void()>>> views = {
        { "pentagon", [this] { ShowPentagon(); } },
        { "joints",
            [this] {
                Project->TaskNumber = 4;
                Project->FourthTask.Graph = MakeGraph<CStandartGraph>(5, { { { 1, 2 }, 1 } });
                Project->FourthTask.Joints = MakeSet(5, { 2, 4, 5 });
                Project->FourthTask.OutputView = 1;
            } },
        { "bipartite",
            [this] {
                Project->TaskNumber = 3;
                Project->ThirdTask.Graph = MakeBipartite(2, 3, { { { 1, 1 }, 1 }, { { 2, 3 }, 4 }, { { 1, 3 }, 2 } });
            } },
    };
    for (const auto& [name, show] : views) {
        SCOPED_TRACE(name);
        show();
        const std::vector<PictureStep> steps = Drawn();
        const std::vector<Element> svg = ParseSvg(PictureSvg(steps, Image(), kSide, kSide));
        ASSERT_FALSE(svg.empty());
        EXPECT_EQ(svg[0].Name, QLatin1String("svg"));
        EXPECT_EQ(svg[0].Attributes.at("viewBox"), QLatin1String("0 0 475 475"));

        const auto discs = StepsOf(steps, PictureStep::Disc);
        const auto circles = Named(svg, "circle");
        ASSERT_EQ(circles.size(), discs.size());
        ASSERT_FALSE(circles.empty());
        EXPECT_TRUE(Named(svg, "ellipse").empty());
        for (std::size_t i = 0; i < discs.size(); ++i) {
            EXPECT_EQ(circles[i].Number("cx"), (discs[i].X1 + discs[i].X2) / 2.0) << i;
            EXPECT_EQ(circles[i].Number("cy"), (discs[i].Y1 + discs[i].Y2) / 2.0) << i;
            EXPECT_EQ(circles[i].Number("r"), 6) << i;
            EXPECT_EQ(circles[i].Group.at("fill"), Hex(kVertex));
        }

        const auto edges = StepsOf(steps, PictureStep::Line);
        const auto lines = Named(svg, "line");
        ASSERT_EQ(lines.size(), edges.size());
        for (std::size_t i = 0; i < edges.size(); ++i) {
            EXPECT_EQ(lines[i].Number("x1"), edges[i].X1);
            EXPECT_EQ(lines[i].Number("y1"), edges[i].Y1);
            EXPECT_EQ(lines[i].Number("x2"), edges[i].X2);
            EXPECT_EQ(lines[i].Number("y2"), edges[i].Y2);
            EXPECT_EQ(lines[i].Group.at("stroke"), Hex(kEdge));
            EXPECT_EQ(lines[i].Group.at("stroke-width"), QLatin1String("3"));
        }

        const auto numbers = StepsOf(steps, PictureStep::Text);
        const auto texts = Named(svg, "text");
        ASSERT_EQ(texts.size(), numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(texts[i].Text.toStdString(), numbers[i].Label);
            EXPECT_EQ(texts[i].Number("x"), numbers[i].X1);
            EXPECT_GT(texts[i].Number("y"), numbers[i].Y1); // the baseline, below the box's top
            EXPECT_EQ(texts[i].Group.at("fill"), Hex(kText));
        }
    }
}

TEST_F(PictureExport, SvgNumbersUseTheNumberFontOnAnOpaqueBox)
{
    ShowPentagon();
    Image().NumberFont.Style = fsBold;
    const std::vector<PictureStep> steps = Drawn();
    const std::vector<Element> svg = ParseSvg(PictureSvg(steps, Image(), kSide, kSide));
    const auto texts = Named(svg, "text");
    ASSERT_EQ(texts.size(), 5u);
    const auto& font = texts[0].Group;
    // The family the settings name comes first, then the face this system draws it with.
    EXPECT_TRUE(font.at("font-family").startsWith(QLatin1String("'Courier New', 'Liberation Mono'")))
        << font.at("font-family").toStdString();
    EXPECT_EQ(font.at("font-size"), QString::number(Image().NumberFont.Height));
    EXPECT_EQ(font.at("font-weight"), QLatin1String("bold"));

    // Each number's box is a background rectangle at the step's corner, drawn before its text.
    const auto numbers = StepsOf(steps, PictureStep::Text);
    std::vector<Element> boxes;
    for (std::size_t i = 1; i < svg.size(); ++i)
        if (svg[i].Name == QLatin1String("text"))
            boxes.push_back(svg[i - 1]);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(boxes[i].Name, QLatin1String("rect"));
        EXPECT_EQ(boxes[i].Number("x"), numbers[i].X1);
        EXPECT_EQ(boxes[i].Number("y"), numbers[i].Y1);
        EXPECT_GT(boxes[i].Number("width"), 0);
        EXPECT_GT(texts[i].Number("y"), numbers[i].Y1);
        EXPECT_LT(texts[i].Number("y"), numbers[i].Y1 + boxes[i].Number("height"));
        EXPECT_EQ(boxes[i].Attributes.at("fill"), Hex(kBack));
    }
}

// A standard SVG reader paints the document as the bitmap is painted where it matters: the
// background, each vertex's centre and the middle of each edge.
TEST_F(PictureExport, SvgRendersLikeTheBitmap)
{
    ShowPentagon();
    Image().ShowNumbers = 0;
    const std::vector<PictureStep> steps = Drawn();
    QSvgRenderer renderer(QByteArray::fromStdString(PictureSvg(steps, Image(), kSide, kSide)));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), QSize(kSide, kSide));
    QImage rendered(kSide, kSide, QImage::Format_RGB32);
    rendered.fill(Qt::magenta);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    const QImage& bitmap = Image().Bitmap;
    auto same = [&](int x, int y) { EXPECT_EQ(rendered.pixel(x, y), bitmap.pixel(x, y)) << x << "," << y; };
    same(0, 0);
    same(kSide - 1, kSide - 1);
    same(kSide / 2, kSide / 2);
    for (const PictureStep& disc : StepsOf(steps, PictureStep::Disc))
        same((disc.X1 + disc.X2) / 2, (disc.Y1 + disc.Y2) / 2);
    for (const PictureStep& line : StepsOf(steps, PictureStep::Line))
        same((line.X1 + line.X2) / 2, (line.Y1 + line.Y2) / 2);
}

TEST_F(PictureExport, SvgOutlineWidthsFollowTheBitmapsPen)
{
    ShowPentagon();
    // Width 0 draws the thinnest line on the bitmap; in the SVG a 0 would hide the edges.
    Image().EdgeWidth = 0;
    auto svg = ParseSvg(PictureSvg(Drawn(), Image(), kSide, kSide));
    EXPECT_EQ(Named(svg, "line").at(0).Group.at("stroke-width"), QLatin1String("1"));
    EXPECT_EQ(Named(svg, "circle").at(0).Group.at("stroke-width"), QLatin1String("1"));

    // Without an edge layer the discs keep the width the last edge layer set.
    Image().EdgeWidth = 4;
    Drawn();
    Image().ShowEdges = 0;
    svg = ParseSvg(PictureSvg(Drawn(), Image(), kSide, kSide));
    EXPECT_TRUE(Named(svg, "line").empty());
    EXPECT_EQ(Named(svg, "circle").at(0).Group.at("stroke-width"), QLatin1String("4"));
}

TEST_F(PictureExport, OddStepsStayWellFormed)
{
    // No view: the background alone.
    auto svg = ParseSvg(PictureSvg({}, Image(), kSide, kSide));
    ASSERT_EQ(svg.size(), 2u);
    EXPECT_EQ(svg[1].Name, QLatin1String("rect"));
    EXPECT_EQ(svg[1].Attributes.at("fill"), Hex(kBack));

    // Steps without their layer step, markup in a label, a disc box that is not square.
    const std::vector<PictureStep> steps = {
        { PictureStep::Text, 5, 6, 0, 0, "<a & \"b\">" },
        { PictureStep::Line, 1, 2, 3, 4, "" },
        { PictureStep::Disc, 30, 10, 20, 14, "" },
    };
    svg = ParseSvg(PictureSvg(steps, Image(), kSide, kSide));
    ASSERT_EQ(Named(svg, "text").size(), 1u);
    EXPECT_EQ(Named(svg, "text")[0].Text, QLatin1String("<a & \"b\">"));
    EXPECT_EQ(Named(svg, "text")[0].Group.at("fill"), Hex(kText));
    EXPECT_EQ(Named(svg, "line").at(0).Group.at("stroke"), Hex(kEdge));
    const auto ellipses = Named(svg, "ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].Number("cx"), 25);
    EXPECT_EQ(ellipses[0].Number("cy"), 12);
    EXPECT_EQ(ellipses[0].Number("rx"), 5);
    EXPECT_EQ(ellipses[0].Number("ry"), 2);

    const std::string tex = PictureTikz(steps, Image(), kSide, kSide);
    EXPECT_NE(tex.find("{<a \\& \"b\">}"), std::string::npos) << tex;
    EXPECT_NE(tex.find("(25,12) ellipse [x radius="), std::string::npos) << tex;
}

TEST_F(PictureExport, TikzIsOnePictureWithACommandPerStep)
{
    ShowPentagon();
    const std::vector<PictureStep> steps = Drawn();
    const QString tex = QString::fromStdString(PictureTikz(steps, Image(), kSide, kSide));
    auto count = [&tex](const QString& pattern) { return int(tex.count(QRegularExpression(pattern))); };

    EXPECT_EQ(count(QStringLiteral("\\\\begin\\{tikzpicture\\}")), 1);
    EXPECT_EQ(count(QStringLiteral("\\\\end\\{tikzpicture\\}\\n$")), 1);
    EXPECT_LT(tex.indexOf(QLatin1String("\\begin{tikzpicture}")), tex.indexOf(QLatin1String("\\definecolor")));
    // 475 pixels make 12 cm; y grows downwards as on the bitmap.
    EXPECT_TRUE(tex.contains(QLatin1String("[x=0.02526cm, y=-0.02526cm,")));
    EXPECT_TRUE(tex.contains(QLatin1String("\\definecolor{korvaneBack}{RGB}{1,2,3}")));
    EXPECT_TRUE(tex.contains(QLatin1String("\\definecolor{korvaneEdge}{RGB}{250,120,5}")));
    EXPECT_TRUE(tex.contains(QLatin1String("\\definecolor{korvaneVertex}{RGB}{10,200,30}")));
    EXPECT_TRUE(tex.contains(QLatin1String("\\definecolor{korvaneNumber}{RGB}{200,210,255}")));
    EXPECT_TRUE(tex.contains(QLatin1String("\\ttfamily"))); // Courier New is drawn fixed-pitch
    EXPECT_EQ(count(QStringLiteral("\\\\fill\\[korvaneBack\\] \\(0,0\\) rectangle \\(475,475\\);")), 1);

    const auto edges = StepsOf(steps, PictureStep::Line);
    ASSERT_EQ(count(QStringLiteral("\\\\draw\\[korvane edge\\]")), int(edges.size()));
    for (const PictureStep& e : edges)
        EXPECT_TRUE(tex.contains(
            QStringLiteral("\\draw[korvane edge] (%1,%2) -- (%3,%4);\n").arg(e.X1).arg(e.Y1).arg(e.X2).arg(e.Y2)));
    const auto numbers = StepsOf(steps, PictureStep::Text);
    ASSERT_EQ(count(QStringLiteral("\\\\node\\[korvane number\\]")), int(numbers.size()));
    for (const PictureStep& t : numbers)
        EXPECT_TRUE(tex.contains(QStringLiteral("\\node[korvane number] at (%1,%2) {%3};\n")
                                     .arg(t.X1)
                                     .arg(t.Y1)
                                     .arg(QString::fromStdString(t.Label))));
    const auto discs = StepsOf(steps, PictureStep::Disc);
    ASSERT_EQ(count(QStringLiteral("\\\\node\\[korvane vertex, minimum size=0.30316cm\\]")), int(discs.size()));
    for (const PictureStep& d : discs)
        EXPECT_TRUE(tex.contains(QStringLiteral("at (%1,%2) {};\n").arg((d.X1 + d.X2) / 2).arg((d.Y1 + d.Y2) / 2)));
    // The picture draws no edge weights, so neither does the TikZ.
    EXPECT_EQ(count(QStringLiteral("\\\\draw[^\\n]*node")), 0);
    // A size LaTeX's standard fonts come in, so that no font shape is substituted with a warning.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("\\\\fontsize\\{([0-9.]+)pt\\}")).match(tex);
    ASSERT_TRUE(size.hasMatch());
    const QStringList standard { "5", "6", "7", "8", "9", "10", "10.95", "12", "14.4", "17.28", "20.74", "24.88" };
    EXPECT_TRUE(standard.contains(size.captured(1))) << size.captured(1).toStdString();
}

// Shown, the weights are texts of their own group in SVG and number nodes in TikZ, where the
// bitmap writes them.
TEST_F(PictureExport, WeightsAreWrittenWhenThePictureShowsThem)
{
    ShowPentagon();
    Image().ShowWeights = true;
    const std::vector<PictureStep> steps = Drawn();
    std::vector<PictureStep> weights;
    bool inLayer = false;
    for (const PictureStep& step : steps) {
        if (step.What != PictureStep::Text)
            inLayer = step.What == PictureStep::WeightLayer;
        else if (inLayer)
            weights.push_back(step);
    }
    ASSERT_EQ(weights.size(), 5u);
    const std::string svg = PictureSvg(steps, Image(), kSide, kSide);
    const std::size_t group = svg.find("class=\"weights\"");
    ASSERT_NE(group, std::string::npos) << svg;
    const QString tex = QString::fromStdString(PictureTikz(steps, Image(), kSide, kSide));
    for (const PictureStep& w : weights) {
        EXPECT_NE(svg.find(">" + w.Label + "</text>", group), std::string::npos) << w.Label;
        EXPECT_TRUE(tex.contains(QStringLiteral("\\node[korvane number] at (%1,%2) {%3};\n")
                                     .arg(w.X1)
                                     .arg(w.Y1)
                                     .arg(QString::fromStdString(w.Label))))
            << w.Label;
    }
}

TEST_F(PictureExport, PngHoldsTheBitmapsPixels)
{
    ShowPentagon();
    Drawn();
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("picture.png")).toStdString();
    SavePicturePng(path, Image().Bitmap);
    QImage png(QString::fromStdString(path), "PNG");
    ASSERT_EQ(png.size(), QSize(kSide, kSide));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), Image().Bitmap);

    try {
        SavePicturePng(path, QImage());
        FAIL() << "an empty picture was written";
    } catch (const RuntimeError& error) {
        EXPECT_STREQ(error.what(), "The picture could not be encoded as PNG");
    }
    // The file written before is left as it was.
    EXPECT_EQ(QImage(QString::fromStdString(path), "PNG").size(), QSize(kSide, kSide));
}

TEST_F(PictureExport, SavedDocumentsAreTheTextsReturned)
{
    ShowPentagon();
    const std::vector<PictureStep> steps = Drawn();
    QTemporaryDir folder;
    const std::string svg = folder.filePath(QStringLiteral("p.svg")).toStdString();
    const std::string tex = folder.filePath(QStringLiteral("p.tex")).toStdString();
    SavePictureSvg(svg, steps, Image(), kSide, kSide);
    SavePictureTikz(tex, steps, Image(), kSide, kSide);
    auto read = [](const std::string& path) {
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    };
    EXPECT_EQ(read(svg), PictureSvg(steps, Image(), kSide, kSide));
    EXPECT_EQ(read(tex), PictureTikz(steps, Image(), kSide, kSide));
}

} // namespace
} // namespace kv::test
