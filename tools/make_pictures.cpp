// Draws the tool-bar pictures (32 x 32 PNG, transparent background) and the About box logo
// (128 x 128 baseline JPEG, JFIF 1.02, three components, no subsampling) into ui/images/.
// Built and run by tools/make_pictures; the results are committed, so the build never runs it.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kIcon = 32;
constexpr int kLogo = 128;

// Runs `paint` on a transparent square of `side` pixels. Each picture gets a painter of its own,
// so a pen, font or rotation set for one never reaches the next.
QImage Draw(int side, const std::function<void(QPainter&)>& paint)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

void NewSheet(QPainter& p)
{
    // The corners lie on half pixels so that the pen, one pixel wide, covers whole pixels: a line
    // at 2.5 fills 2 to 3 and stays sharp under antialiasing.
    QPolygonF sheet({ { 7.5, 2.5 }, { 19.5, 2.5 }, { 25.5, 8.5 }, { 25.5, 29.5 }, { 7.5, 29.5 } });
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(sheet);
    QPolygonF fold({ { 19.5, 2.5 }, { 19.5, 8.5 }, { 25.5, 8.5 } });
    p.setBrush(QColor(215, 215, 215));
    p.drawPolygon(fold);
}

void OpenFolder(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(QColor(220, 170, 20));
    p.drawPolygon(
        QPolygonF({ { 2.5, 7.5 }, { 11.5, 7.5 }, { 14.5, 10.5 }, { 26.5, 10.5 }, { 26.5, 27.5 }, { 2.5, 27.5 } }));
    p.setBrush(QColor(255, 220, 60));
    // Drawn last, so that the front covers the lower part of the back.
    p.drawPolygon(QPolygonF({ { 7.5, 15.5 }, { 30.5, 15.5 }, { 25.5, 27.5 }, { 2.5, 27.5 } }));
}

void Diskette(QPainter& p)
{
    // Without a pen the filled shapes end exactly at their coordinates, so whole numbers give
    // sharp edges here where the outlined pictures need halves.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 25));
    QPainterPath body;
    body.moveTo(3, 3);
    body.lineTo(26, 3);
    body.lineTo(29, 6);
    body.lineTo(29, 29);
    body.lineTo(3, 29);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(9, 3, 14, 9));
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(18, 4.5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 16, 18, 11));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Three lines, at y = 19.5, 22.5 and 25.5, inside the label that runs from 16 to 27.
    for (int y = 19; y <= 25; y += 3)
        p.drawLine(QPointF(9, y + 0.5), QPointF(23, y + 0.5));
}

void RunTriangle(QPainter& p)
{
    p.setPen(QPen(QColor(0, 100, 0), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 180, 40));
    p.drawPolygon(QPolygonF({ { 8, 4 }, { 28, 16 }, { 8, 28 } }));
}

void Spanner(QPainter& p)
{
    const QColor grey(128, 128, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    // With the origin at the middle and the axes turned by 45 degrees, the tool can be laid out
    // flat; its right end then points to the lower right.
    p.translate(16, 16);
    p.rotate(45);
    // Handle along the x axis, open jaw at the right end.
    p.drawRoundedRect(QRectF(-13, -3, 20, 6), 3, 3);
    p.drawEllipse(QPointF(8, 0), 7.5, 7.5);
    // Clear makes pixels transparent again, so the jaw is a real gap and not a patch of some
    // colour. It spans x = 9 to 17, past the head's edge at 15.5, which leaves the jaw open. The
    // mode must go back to SourceOver, or the ring below would erase too.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawRect(QRectF(9, -3, 8, 6));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-9, 0), 1.5, 1.5);
}

void HelpBook(QPainter& p)
{
    p.setPen(QPen(QColor(60, 0, 70), 1));
    p.setBrush(QColor(120, 40, 150));
    p.drawRoundedRect(QRectF(5.5, 2.5, 21, 27), 2, 2);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(7.5, 26.5, 19, 3));
    p.setPen(QPen(QColor(80, 20, 100), 2));
    p.drawLine(QPointF(8.5, 3), QPointF(8.5, 26));
    QFont font("DejaVu Sans");
    font.setBold(true);
    // A size in pixels does not depend on the screen's resolution. The glyph does depend on the
    // fonts installed, since Qt puts another face in place of a missing one.
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(QColor(255, 220, 0));
    p.drawText(QRectF(9, 2, 18, 24), Qt::AlignCenter, "?");
}

QImage Logo()
{
    // A format without transparency, as JPEG has none; the fill covers every pixel.
    QImage image(kLogo, kLogo, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 96));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Faint rows of binary digits, repeatable from run to run.
    QRandomGenerator digits(3821);
    QFont mono("DejaVu Sans Mono");
    mono.setPixelSize(9);
    p.setFont(mono);
    p.setPen(QColor(28, 44, 135));
    // The baselines run from 9 to 9 + 12 * 10 = 129, so the last row is cut off by the lower edge.
    // Each digit takes one draw from the generator, so another row length would change the digits
    // of all later rows as well.
    for (int row = 0; row < 13; ++row) {
        QString line;
        for (int i = 0; i < 23; ++i)
            line += digits.bounded(2) ? QChar('1') : QChar('0');
        p.drawText(QPointF(1, 9 + row * 10), line);
    }
    constexpr double pi = 3.14159265358979323846;
    std::vector<QPointF> vertices;
    for (int k = 0; k < 5; ++k) {
        // Five points on a circle, from the top round: k = 0 gives (64, 67 - 46) = (64, 21). The
        // lowest two lie at about y = 104, not 113, so the centre sits a little below the middle
        // to balance the figure.
        const double angle = -pi / 2 + k * 2 * pi / 5;
        vertices.emplace_back(64 + 46 * std::cos(angle), 67 + 46 * std::sin(angle));
    }
    p.setPen(QPen(QColor(255, 230, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // Joining each point to the next but one draws 0-2, 1-3, 2-4, 3-0 and 4-1, a five-pointed star
    // in one stroke each.
    for (int k = 0; k < 5; ++k)
        p.drawLine(vertices[k], vertices[(k + 2) % 5]);
    p.setPen(QPen(QColor(120, 0, 0), 1.5));
    p.setBrush(QColor(230, 20, 20));
    for (const QPointF& v : vertices)
        p.drawEllipse(v, 7, 7);
    return image;
}

bool WriteBaselineJpeg(const QImage& image, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // The error handler has to be set before the compressor is created, since creation can already
    // report through it. The standard one ends the process on a fatal error, so such errors do not
    // come back as false.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the colour space given above and overwrite the settings made below,
    // so this call has to stand between them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 97, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 2;
    cinfo.density_unit = 1;
    cinfo.X_density = 96;
    cinfo.Y_density = 96;
    // The defaults store colour at half resolution; factors of 1 for all three components keep it
    // at full size.
    for (int c = 0; c < 3; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(size_t(image.width()) * 3);
    // jpeg_write_scanlines moves next_scanline on, which ends the loop. QRgb packs a pixel into
    // one 32-bit value, while the library wants three separate bytes in the order red, green,
    // blue.
    while (cinfo.next_scanline < cinfo.image_height) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            row[size_t(x) * 3] = JSAMPLE(qRed(line[x]));
            row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(line[x]));
            row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(line[x]));
        }
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Needed before any text is drawn. It also takes Qt's own options out of argc, so the count
    // below sees only the folder.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::pair<const char*, void (*)(QPainter&)> icons[] = {
        { "new.png", NewSheet },
        { "open.png", OpenFolder },
        { "save.png", Diskette },
        { "run.png", RunTriangle },
        { "options.png", Spanner },
        { "about.png", HelpBook },
    };
    // The folder must exist already. The first failure ends the run, and the pictures written
    // before it stay.
    for (const auto& [name, paint] : icons) {
        if (!Draw(kIcon, paint).save(QString::fromStdString(folder + "/" + name), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", name);
            return 1;
        }
    }
    if (!WriteBaselineJpeg(Logo(), folder + "/logo.jpg")) {
        std::fprintf(stderr, "cannot write logo.jpg\n");
        return 1;
    }
    return 0;
}
