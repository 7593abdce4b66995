#include "windows_fixture.h"

#include "platform/errors.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/jpeg_picture.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

namespace kv::test {
namespace {

using AboutBox = WindowsTest;
using TaskDescriptions = WindowsTest;

QByteArray LogoBytes()
{
    QFile file(QStringLiteral(":/images/logo.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(AboutBox, ShowsTheSameLogoNameAndVersionEachTimeAndClosesEitherWay)
{
    QImage first;
    WhenShown(AboutForm, [&] {
        first = AboutForm->LogoImage->pixmap().toImage();
        QTest::mouseClick(AboutForm->OkButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->AboutButton, Qt::LeftButton);
    QImage second;
    WhenShown(AboutForm, [&] {
        second = AboutForm->LogoImage->pixmap().toImage();
        // The close box.
        AboutForm->close();
    });
    QTest::mouseClick(MainForm->AboutButton, Qt::LeftButton);
    EXPECT_FALSE(AboutForm->isVisible());
    ASSERT_EQ(first.size(), QSize(128, 128));
    EXPECT_EQ(first, second);
    EXPECT_EQ(AboutForm->windowTitle(), QStringLiteral("About..."));
    EXPECT_EQ(AboutForm->Label1->text() + AboutForm->Label2->text(), QStringLiteral("Korvane"));
    EXPECT_EQ(AboutForm->Label3->text(), QStringLiteral("v.3.8 beta (Build 3.82)"));
    // A star of red vertices on a dark-blue field: the top vertex sits above the centre.
    const QColor corner = first.pixelColor(0, 127);
    EXPECT_LT(corner.red(), 60);
    EXPECT_GT(corner.blue(), corner.red() + 40);
    const QColor topVertex = first.pixelColor(64, 21);
    EXPECT_GT(topVertex.red(), 180);
    EXPECT_LT(topVertex.green(), 80);
}

TEST_F(AboutBox, TheLogoIsABaselineJfif102PictureWithFullColourSampling)
{
    const QByteArray bytes = LogoBytes();
    ASSERT_GT(bytes.size(), 20);
    auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    EXPECT_EQ(byte(0), 0xFF);
    EXPECT_EQ(byte(1), 0xD8);
    EXPECT_EQ(bytes.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(byte(11), 1);
    EXPECT_EQ(byte(12), 2);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(frame, 0) << "no baseline frame header";
    EXPECT_EQ(bytes.indexOf(QByteArray("\xFF\xC2", 2)), -1);
    EXPECT_EQ(byte(frame + 4), 8);
    EXPECT_EQ(byte(frame + 5) * 256 + byte(frame + 6), 128);
    EXPECT_EQ(byte(frame + 7) * 256 + byte(frame + 8), 128);
    ASSERT_EQ(byte(frame + 9), 3);
    for (int component = 0; component < 3; ++component)
        EXPECT_EQ(byte(frame + 11 + component * 3), 0x11) << "component " << component;
}

TEST_F(AboutBox, ADamagedPictureRaisesAnError)
{
    QByteArray bytes = LogoBytes();
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(DecodeJpeg(bytes).size(), QSize(128, 128));
    EXPECT_THROW(DecodeJpeg(QByteArray()), RuntimeError);
    EXPECT_THROW(DecodeJpeg(QByteArray("not a picture")), RuntimeError);
    // Cut short inside the data: libjpeg pads the rest, a header alone is refused.
    EXPECT_THROW(DecodeJpeg(bytes.left(200)), RuntimeError);
}

struct Description {
    QDialog* (*Form)();
    bool ScrollBar;
    QStringList Headings;
    QStringList Closing;
};

TEST_F(TaskDescriptions, EachTextHasItsHeadingsAndInputAndResultLines)
{
    const Description descriptions[] = {
        { [] { return static_cast<QDialog*>(AboutTask1Form); }, true,
            { "   Теория:", "   Алгоритм Прима:", "   Формулировка задачи:" },
            { "Данные: матрица весов С(G) графа G.",
                "Результат: матрица весов полученного остова, величина минимального ", "остова." } },
        { [] { return static_cast<QDialog*>(AboutTask2Form); }, true,
            { "   Теория:", "   Алгоритм с возвратом:", "   Формулировка задачи:" },
            { "Данные: матрица смежности A(G) графа G.", "Результат: список всех минимальных опор графа G." } },
        { [] { return static_cast<QDialog*>(AboutTask3Form); }, false,
            { "   Теория:", "   Алгоритм Форда-Фалкерсона:", "   Формулировка задачи:" },
            { "Данные: матрица смежности, строки которой соответствуют вершинам ", "первой доли, а столбцы - второй.",
                "Результат: матрица смежности наибольшего паросочетания в том же ", "формате." } },
        { [] { return static_cast<QDialog*>(AboutTask4Form); }, false,
            { "   Теория:", "   Алгоритм Quorbel'а:", "   Формулировка задачи:" },
            { "Данные: матрица смежности A(G) графа G.", "Результат: список всех точек сочленения графа G." } },
    };
    int number = 1;
    for (const Description& d : descriptions) {
        QDialog* form = d.Form();
        auto* text = form->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        ASSERT_NE(text, nullptr);
        const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("About Task%1...").arg(number));
        EXPECT_EQ(form->size(), QSize(630, 453));
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, d.ScrollBar);
        // The three headings in order, and only they start with blanks.
        QStringList headings;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1Char(' ')))
                headings << line;
        EXPECT_EQ(headings, d.Headings) << number;
        EXPECT_EQ(lines.mid(lines.size() - d.Closing.size()), d.Closing) << number;
        ++number;
    }
}

TEST_F(TaskDescriptions, TheTask2TextScrollsAndNoTextCanBeEdited)
{
    WhenShown(AboutTask2Form, [] {
        QScrollBar* bar = AboutTask2Form->RichEdit1->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        const QString before = AboutTask2Form->RichEdit1->toPlainText();
        AboutTask2Form->RichEdit1->setFocus();
        QTest::keyClicks(AboutTask2Form->RichEdit1, QStringLiteral("xyz"));
        EXPECT_EQ(AboutTask2Form->RichEdit1->toPlainText(), before);
        QTest::mouseClick(AboutTask2Form->OkButton, Qt::LeftButton);
    });
    AboutTask2Form->exec();
    EXPECT_FALSE(AboutTask2Form->isVisible());
}

} // namespace
} // namespace kv::test
