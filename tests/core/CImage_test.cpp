#include "platform/errors.h"
#include "presentation/CImage.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <set>

namespace kv::test {
namespace {

constexpr TColor kBack = RGB(1, 2, 3);
constexpr TColor kEdge = RGB(250, 120, 5);
constexpr TColor kVertex = RGB(10, 200, 30);
constexpr TColor kText = RGB(200, 210, 255);

QRgb Rgb(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

class CImageTest : public ViewsTest {
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        CImage& image = Project->Options.Image;
        image.BackColor = kBack;
        image.EdgeColor = kEdge;
        image.VertexColor = kVertex;
        image.NumberFont.Color = kText;
        image.VertexRadius = 5;
        image.EdgeWidth = 1;
    }

    CImage& Image() { return Project->Options.Image; }
    QRgb At(int x, int y) { return Image().Bitmap.pixel(x, y); }

    std::set<QRgb> Colours()
    {
        std::set<QRgb> colours;
        const QImage& b = Image().Bitmap;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                colours.insert(b.pixel(x, y));
        return colours;
    }

    int Count(QRgb colour)
    {
        int count = 0;
        const QImage& b = Image().Bitmap;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                count += b.pixel(x, y) == colour;
        return count;
    }

    void ShowTriangle()
    {
        Project->TaskNumber = 1;
        Project->FirstTask.Graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 2 }, { { 1, 3 }, 5 }, { { 2, 3 }, 1 } });
    }
};

TEST_F(CImageTest, NothingLoadedIsAUniformSquareOfTheBackground)
{
    Image().Draw();
    const QImage& b = Image().Bitmap;
    ASSERT_EQ(b.size(), QSize(475, 475));
    EXPECT_EQ(Colours(), std::set<QRgb> { Rgb(kBack) });
    EXPECT_EQ(Window.Picture, b);
    EXPECT_EQ(Window.PictureCount, 2); // once at start, once here
}

TEST_F(CImageTest, StartUpPictureIsPlainNavy)
{
    CreateProject(InitialProjectName(), &Window, &Window);
    EXPECT_EQ(Window.Picture.size(), QSize(475, 475));
    EXPECT_EQ(Colours(), std::set<QRgb> { qRgb(0, 0, 128) });
}

TEST_F(CImageTest, ViewsWithoutDataArePlainBackground)
{
    const auto graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 1 } });
    const std::function<void(CProject&)> cases[] = {
        [&](CProject& p) {
            p.TaskNumber = 7;
            p.FirstTask.Graph = graph;
        },
        [](CProject& p) {
            p.TaskNumber = 3;
            p.ThirdTask.Graph = MakeBipartite(0, 4, {});
        },
        [&](CProject& p) {
            p.TaskNumber = 4;
            p.FourthTask.Graph = graph;
            p.FourthTask.Joints = MakeSet(3, {});
            p.FourthTask.OutputView = 1;
        },
    };
    for (const auto& set : cases) {
        set(*Project);
        Image().Draw();
        EXPECT_EQ(Colours(), std::set<QRgb> { Rgb(kBack) });
    }
}

TEST_F(CImageTest, LayersUseTheirOwnColoursWithoutAntialiasing)
{
    ShowTriangle();
    Image().Draw();
    // Only the four colours of the settings appear: no blended pixels anywhere.
    EXPECT_EQ(Colours(), (std::set<QRgb> { Rgb(kBack), Rgb(kEdge), Rgb(kVertex), Rgb(kText) }));
    EXPECT_EQ(At(238, 48), Rgb(kVertex)); // the disc is drawn over the edge ends
    EXPECT_EQ(At(5, 5), Rgb(kBack));
    // Vertex 1 is at (238, 48), vertex 3 of three at the lower left: the midpoint of that edge.
    const int x3 = int(237.5 - 190 * 0.8660254), y3 = int(237.5 + 190 * 0.5);
    const int mx = (238 + x3 + 1) / 2, my = (48 + y3 + 1) / 2;
    bool edgeNearMidpoint = false;
    for (int dx = -1; dx <= 1; ++dx)
        edgeNearMidpoint |= At(mx + dx, my) == Rgb(kEdge);
    EXPECT_TRUE(edgeNearMidpoint);
}

TEST_F(CImageTest, NumbersStandInsideTheirBoxAboveTheVertex)
{
    // Vertex 1's label with S = 12 has its top-left corner at (232, 15); every pixel of the text
    // colour near it lies to the right of and below that corner and above the disc.
    ShowTriangle();
    Image().NumberFont.SetSize(12);
    Image().ShowVertexes = 0;
    Image().ShowEdges = 0;
    Image().Draw();
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 200; x < 280; ++x)
            if (At(x, y) == Rgb(kText)) {
                EXPECT_GE(x, 232);
                EXPECT_GE(y, 15);
                EXPECT_LT(y, 43);
                ++inside;
            }
    EXPECT_GT(inside, 5);
}

TEST_F(CImageTest, NumbersHideTheEdgesUnderTheirBox)
{
    // With S = 40 the box of vertex 1's label runs from y = -5 down past the vertex at y = 48,
    // over the first pixels of both edges leaving it.
    ShowTriangle();
    Image().NumberFont.SetSize(40);
    Image().ShowVertexes = 0;
    auto edgePixelsJustBelowVertexOne = [this] {
        int count = 0;
        for (int y = 49; y <= 52; ++y)
            for (int x = 225; x <= 251; ++x)
                count += At(x, y) == Rgb(kEdge);
        return count;
    };
    Image().ShowNumbers = 0;
    Image().Draw();
    EXPECT_GT(edgePixelsJustBelowVertexOne(), 0);
    Image().ShowNumbers = 1;
    Image().Draw();
    EXPECT_EQ(edgePixelsJustBelowVertexOne(), 0);
    EXPECT_GT(Count(Rgb(kEdge)), 0);
}

TEST_F(CImageTest, DiscOfVertexOneFillsItsBox)
{
    ShowTriangle();
    Image().ShowEdges = 0;
    Image().ShowNumbers = 0;
    Image().Draw();
    for (auto [x, y] : { std::pair { 233, 48 }, { 243, 48 }, { 238, 43 }, { 238, 53 }, { 238, 48 } })
        EXPECT_EQ(At(x, y), Rgb(kVertex)) << x << "," << y;
    for (auto [x, y] : { std::pair { 232, 48 }, { 244, 48 }, { 238, 42 }, { 238, 54 }, { 233, 43 } })
        EXPECT_EQ(At(x, y), Rgb(kBack)) << x << "," << y;
}

TEST_F(CImageTest, BipartiteDiscsAndLinesMeetTheColumns)
{
    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(3, 2, { { { 1, 1 }, 1 } });
    Image().ShowNumbers = 0;
    Image().ShowVertexes = 0;
    Image().Draw();
    EXPECT_EQ(At(47, 48), Rgb(kBack));
    EXPECT_EQ(At(48, 48), Rgb(kEdge));
    EXPECT_EQ(At(428, 48), Rgb(kEdge));
    EXPECT_EQ(At(429, 48), Rgb(kBack));

    Image().ShowVertexes = 1;
    Image().ShowEdges = 0;
    Image().Draw();
    for (int x : { 42, 52, 422, 432 })
        EXPECT_EQ(At(x, 47), Rgb(kVertex)) << x;
    for (int x : { 41, 53, 421, 433 })
        EXPECT_EQ(At(x, 47), Rgb(kBack)) << x;
}

TEST_F(CImageTest, SupportAndJointViewsDrawNoLines)
{
    const auto graph
        = MakeGraph<CStandartGraph>(4, { { { 1, 2 }, 1 }, { { 2, 3 }, 1 }, { { 3, 4 }, 1 }, { { 1, 3 }, 1 } });
    Project->SecondTask.Graph = graph;
    Project->SecondTask.Supports = { MakeSet(4, { 1, 3 }) };
    Project->SecondTask.SupportCount = 1;
    Project->SecondTask.Current = 1;
    Project->FourthTask.Graph = graph;
    Project->FourthTask.Joints = MakeSet(4, { 1, 3 });
    Project->FourthTask.OutputView = 1;
    for (std::uint8_t task : { 2, 4 }) {
        Project->TaskNumber = task;
        Image().Draw();
        EXPECT_EQ(Count(Rgb(kEdge)), 0) << int(task);
        EXPECT_EQ(At(238, 48), Rgb(kVertex));
        EXPECT_EQ(At(428, 238), Rgb(kBack)); // vertex 2 is not a member
    }
    Project->TaskNumber = 2;
    Project->SecondTask.Current = 0;
    Image().Draw();
    EXPECT_GT(Count(Rgb(kEdge)), 0);
}

TEST_F(CImageTest, DiscOutlinesKeepTheLastEdgeWidth)
{
    ShowTriangle();
    Image().ShowNumbers = 0;
    Image().ShowEdges = 0;
    Image().Draw();
    EXPECT_EQ(At(231, 48), Rgb(kBack)) << "before any edge layer the width is 1";

    Image().ShowEdges = 1;
    Image().EdgeWidth = 5;
    Image().Draw();
    Image().ShowEdges = 0;
    Image().Draw();
    EXPECT_EQ(At(231, 48), Rgb(kVertex)) << "a 5-pixel outline reaches two pixels beyond the box";
    EXPECT_EQ(At(229, 48), Rgb(kBack));

    // A joint view has no edge layer either, so it keeps the width too.
    Project->TaskNumber = 4;
    Project->FourthTask.Graph = MakeGraph<CStandartGraph>(3, {});
    Project->FourthTask.Joints = MakeSet(3, { 1 });
    Project->FourthTask.OutputView = 1;
    Image().ShowEdges = 1;
    Image().Draw();
    EXPECT_EQ(At(231, 48), Rgb(kVertex));

    // An edge layer over a graph without edges still sets its width.
    Image().EdgeWidth = 1;
    Project->FourthTask.OutputView = 0;
    Image().Draw();
    Project->FourthTask.OutputView = 1;
    Image().Draw();
    EXPECT_EQ(At(231, 48), Rgb(kBack));
}

TEST_F(CImageTest, APictureShownStaysAsShownWhileLaterOnesReuseTwoBitmaps)
{
    ShowTriangle();
    Image().Draw();
    const QImage held = Window.Picture; // as a view that keeps what it was shown
    const QImage heldPixels = held.copy();
    Image().BackColor = clRed;
    std::set<const uchar*> buffers;
    for (int i = 0; i < 6; ++i) {
        Image().Draw();
        EXPECT_EQ(Window.Picture, Image().Bitmap);
        EXPECT_EQ(At(5, 5), Rgb(clRed));
        if (i >= 2) // once the held picture is out of the way
            buffers.insert(Image().Bitmap.constBits());
    }
    EXPECT_EQ(held, heldPixels);
    EXPECT_EQ(held.pixel(5, 5), Rgb(kBack));
    // The recorder keeps only the last picture, so Draw takes turns between two bitmaps instead of
    // copying or allocating one per picture.
    EXPECT_EQ(buffers.size(), 2u);
}

// A picture view of another size.
class SmallWindow : public WindowRecorder {
public:
    int PictureWidth() const override { return 200; }
    int PictureHeight() const override { return 120; }
};

TEST_F(CImageTest, BitmapTakesThePictureViewsSizeOrTheUsualOneWithoutAWindow)
{
    SmallWindow small;
    Project->Window = &small;
    Image().Draw();
    EXPECT_EQ(Image().Bitmap.size(), QSize(200, 120));
    EXPECT_EQ(small.Picture.size(), QSize(200, 120));

    Project->Window = nullptr;
    ShowTriangle();
    Image().Draw();
    EXPECT_EQ(Image().Bitmap.size(), QSize(475, 475));
    EXPECT_EQ(At(238, 48), Rgb(kVertex));
    Project->Window = &Window;
}

std::string ReadBytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

std::uint32_t Le(const std::string& b, std::size_t at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

TEST_F(CImageTest, SavedBitmapIsTheLastPictureAsA24BitBmp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(4, { { { 1, 3 }, 1 } });
    Image().Draw();
    Image().SaveToFile(path.toStdString());

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    const QImage back = reader.read();
    ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), Image().Bitmap);

    const std::string b = ReadBytes(path);
    const std::uint32_t stride = 1428; // 475 * 3 rounded up to whole 4-byte words
    ASSERT_EQ(b.size(), 54 + stride * 475);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(Le(b, 2, 4), b.size());
    EXPECT_EQ(Le(b, 10, 4), 54u); // pixels right after the two headers
    EXPECT_EQ(Le(b, 14, 4), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(Le(b, 18, 4), 475u);
    EXPECT_EQ(Le(b, 22, 4), 475u); // positive: bottom row first
    EXPECT_EQ(Le(b, 26, 2), 1u);
    EXPECT_EQ(Le(b, 28, 2), 24u);
    EXPECT_EQ(Le(b, 30, 4), 0u);
    // Vertex 3 of four stands at the bottom, centred on (237, 428): row 474 - 428 of the file,
    // blue, green, red.
    const std::size_t at = 54 + (474 - 428) * stride + 237 * 3;
    EXPECT_EQ(Le(b, at, 3), 10u << 16 | 200u << 8 | 30u);
    EXPECT_EQ(Le(b, 54, 3), 1u << 16 | 2u << 8 | 3u);
}

TEST_F(CImageTest, SavingDoesNotRedraw)
{
    QTemporaryDir dir;
    ShowTriangle();
    Image().Draw();
    const QImage drawn = Image().Bitmap;
    Image().BackColor = clRed; // not drawn yet
    Image().SaveToFile(dir.filePath("a.bmp").toStdString());
    EXPECT_EQ(QImage(dir.filePath("a.bmp")).convertToFormat(QImage::Format_RGB32), drawn);
}

TEST_F(CImageTest, AFailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.bmp");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    Image().Draw();

    bool threw = false;
    try {
        const FileSizeLimit limit(1000);
        Image().SaveToFile(path.toStdString());
    } catch (const InOutError& e) {
        threw = true;
        EXPECT_EQ(std::string(e.what()), "I/O error 27");
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(ReadBytes(path), "old picture");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "old.bmp" }) << "no temporary file is left";

    EXPECT_THROW(Image().SaveToFile(dir.filePath("missing/x.bmp").toStdString()), InOutError);
}

} // namespace
} // namespace kv::test
