// The project file's lines without a project: what the page reads and writes with its own holder
// of the settings must be what the window reads and writes.
#include "platform/errors.h"
#include "presentation/bmp_bytes.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "project/project_file.h"
#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The settings as a front end without Qt holds them: the three parts and nothing else.
struct PlainSettings {
    PictureSettings Image;
    CEdit Edit;
    CStatus Status;
};

PlainSettings InitialPlainSettings()
{
    PlainSettings settings;
    ForEachSetting<PlainSettings>([&](const auto& s) { ValueIn(s, settings) = s.FromControl(s.Initial); });
    return settings;
}

ProjectTasks FreshTasks()
{
    ProjectTasks tasks;
    tasks.FirstTask.Reset();
    tasks.SecondTask.Reset();
    tasks.ThirdTask.Reset();
    tasks.FourthTask.Reset();
    return tasks;
}

class ProjectFileFormatTest : public test::ViewsTest {
protected:
    void SetUp() override
    {
        test::ViewsTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "korvane-project-format-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        test::ViewsTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

// Each stored project, opened by the window and by a holder without Qt, is written back by both
// byte for byte as it was, and both show the same settings.
TEST_F(ProjectFileFormatTest, APlainHolderReadsAndWritesEveryProjectAsTheWindowDoes)
{
    for (const char* name : { "task0_untitled.kvp", "task1_triangle.kvp", "task3_bipartite_custom_settings.kvp" }) {
        SCOPED_TRACE(name);
        const std::string golden = ReadBytes(Fixture(name));
        Project->LoadProject(Fixture(name));
        Project->SaveProject(Path("window.kvp"));
        ASSERT_EQ(ReadBytes(Path("window.kvp")), golden);

        ProjectTasks tasks = FreshTasks();
        PlainSettings settings = InitialPlainSettings();
        TakeProjectFile(ReadProjectFile(Fixture(name), settings), tasks, settings);
        EXPECT_EQ(ProjectFileBytes(tasks, settings), golden);
        EXPECT_EQ(tasks.Name, Project->Name);
        EXPECT_EQ(tasks.TaskNumber, Project->TaskNumber);
        EXPECT_EQ(settings.Image.BackColor, Project->Options.Image.BackColor);
        EXPECT_EQ(settings.Image.VertexRadius, Project->Options.Image.VertexRadius);
        EXPECT_EQ(settings.Image.NumberFont, Project->Options.Image.NumberFont);
        EXPECT_EQ(settings.Edit.Font, Project->Options.Edit.Font);
        EXPECT_EQ(settings.Edit.ShowInput, Project->Options.Edit.ShowInput);
        EXPECT_EQ(settings.Status.BackColor, Project->Options.Status.BackColor);
        EXPECT_EQ(settings.Status.ShowWeight, Project->Options.Status.ShowWeight);
        if (const CBaseGraph* graph = tasks.InputGraph()) {
            EXPECT_EQ(graph->ToText(), Project->InputGraph()->ToText());
        }
    }
}

// A refused file hands back nothing: the holder's project and settings stay as they were.
TEST_F(ProjectFileFormatTest, AnUnknownTaskIsRefusedBeforeAnythingIsTaken)
{
    std::string bytes = ReadBytes(Fixture("task1_triangle.kvp"));
    bytes.replace(bytes.find("\r\n1\r\n"), 5, "\r\n7\r\n");
    std::ofstream(Path("task7.kvp"), std::ios::binary) << bytes;
    PlainSettings settings = InitialPlainSettings();
    try {
        (void)ReadProjectFile(Path("task7.kvp"), settings);
        FAIL() << "a task 7 project opened";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(std::string(error.what()), UnknownTaskMessage(7));
    }
}

// Rows are written bottom first, blue before red, each padded to four bytes.
TEST(BmpBytes, RowsBottomFirstInBlueGreenRedPaddedToFourBytes)
{
    const std::uint32_t pixels[2][3] = { { 0x112233, 0x445566, 0x778899 }, { 0xAABBCC, 0xDDEEFF, 0x010203 } };
    const std::string bytes = BmpBytes(3, 2, [&](std::uint32_t x, std::uint32_t y) { return pixels[y][x]; });
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 54 + 24);
    EXPECT_EQ(bytes.substr(54, 12), std::string("\xCC\xBB\xAA\xFF\xEE\xDD\x03\x02\x01\0\0\0", 12));
    EXPECT_EQ(bytes.substr(66, 12), std::string("\x33\x22\x11\x66\x55\x44\x99\x88\x77\0\0\0", 12));
}

} // namespace
} // namespace kv
