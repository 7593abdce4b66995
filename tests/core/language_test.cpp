#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/language.h"
#include "presentation/picture_export.h"
#include "project/CProject.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cerrno>
#include <functional>
#include <string>

namespace kv {
namespace {

// The program's own catalogue, built from translations/korvane_ru.ts into the core.
TEST(Language, RussianComesFromTheBuiltInCatalogueAndEnglishIsTheCodesOwn)
{
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    EXPECT_EQ(InstalledLanguage(), Language::Russian);
    EXPECT_EQ(Tr("ReportView", "Select All"), "Выделить всё");
    // A window's tr() reads the same catalogue.
    EXPECT_EQ(QCoreApplication::translate("ReportView", "Select All").toStdString(), "Выделить всё");
    // Qt's own texts speak Russian too.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(Tr("ReportView", "Select All"), "Select All");
    EXPECT_EQ(QCoreApplication::translate("ReportView", "Select All").toStdString(), "Select All");
    EXPECT_EQ(CatalogueInUse(), nullptr);
}

TEST(Language, CodesAreTheTwoTheProductSpeaks)
{
    EXPECT_EQ(LanguageFromCode("ru"), Language::Russian);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
    EXPECT_STREQ(LanguageCode(Language::Russian), "ru");
}

std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

// The run-time errors the user sees, in both front ends, come from the catalogue; the numbers and
// the quoted input are put in by the code, and a count takes the form Russian gives it.
TEST(Language, RunTimeErrorsSpeakTheInstalledLanguage)
{
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    struct Case {
        const char* label;
        std::function<void()> action;
        std::string russian;
    };
    const Case cases[] = {
        { "missing file", [] { ThrowErrno(ENOENT, "/tmp/no-such-file.txt"); }, "Файл не найден" },
        { "missing folder", [] { ThrowErrno(ENOENT, "/no-such-folder/a.txt"); }, "Недопустимое имя файла" },
        { "other errno", [] { ThrowErrno(EIO, "/tmp/a.txt"); }, "Ошибка ввода-вывода 5" },
        { "number", [] { ThrowInvalidNumericInput(); }, "Неверная запись числа" },
        { "integer", [] { ThrowNotAnInteger("x\ty"); }, "'x\\ty' не является допустимым целым числом" },
        { "101 vertices", [] { ThrowTooManyVertices(101); }, "В графе 101 вершина, а допускается не более 100" },
        { "102 vertices", [] { ThrowTooManyVertices(102); }, "В графе 102 вершины, а допускается не более 100" },
        { "111 vertices", [] { ThrowTooManyVertices(111); }, "В графе 111 вершин, а допускается не более 100" },
        { "too large", [] { ThrowFileTooLarge(std::size_t(16) << 20); },
            "Файл слишком велик: пришлось бы прочитать больше 16 МиБ" },
        { "UTF-16",
            [] {
                TextReader reader(std::string_view("\xFF\xFE"
                                                   "1",
                    3));
            },
            "Текст в кодировке UTF-16: сохраните файл как обычный текст" },
        { "task of a project file", [] { throw RuntimeError(UnknownTaskMessage(7)); },
            "Файл проекта относится к задаче 7, а задачи пронумерованы от 1 до 4" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MessageOf(c.action), c.russian) << c.label;
    EXPECT_EQ(OutOfMemoryMessage(), "Недостаточно памяти");
    EXPECT_EQ(NotLoadedMessage(), "Проект ещё не загружен!");
    EXPECT_EQ(CappedNotice(), "Перечислены только первые 65535 минимальных опор.");
    // The error box's full stop follows a Cyrillic letter as it follows a Latin one.
    EXPECT_EQ(WithFullStop("Диск заполнен"), "Диск заполнен.");
    // The file dialog names the kinds in Russian; the patterns stay what the dialog matches.
    EXPECT_EQ(PictureFilter(),
        "Точечный рисунок (*.bmp)|*.bmp|Изображение PNG (*.png)|*.png|Векторный рисунок SVG (*.svg)|*.svg|"
        "Рисунок TikZ для LaTeX (*.tex)|*.tex");

    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(MessageOf([] { ThrowTooManyVertices(101); }), "The graph has 101 vertices; at most 100 are allowed");
    EXPECT_EQ(OutOfMemoryMessage(), kOutOfMemoryMessage);
    EXPECT_EQ(NotLoadedMessage(), kNotLoadedMessage);
    // The project's English is the model's own notice.
    EXPECT_EQ(CappedNotice(), CSecondTask::CappedNotice);
}

} // namespace
} // namespace kv
