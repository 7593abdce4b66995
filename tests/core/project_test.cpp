#include "platform/errors.h"
#include "presentation/shown_view.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "project/project_views.h"
#include "tests/support/global_project.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace kv {
namespace {

std::string Fixture(const std::string& name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

class ProjectTest : public ::testing::Test {
protected:
    void SetUp() override { CreateProject(InitialProjectName(), &window, &window); }
    void TearDown() override { DestroyProject(); }
    WindowRecorder window;
};

TEST_F(ProjectTest, StartsEmptyWithEveryTaskResetAndTheViewsDrawnOnce)
{
    ASSERT_NE(Project, nullptr);
    EXPECT_EQ(Project->Name, "Untitled");
    EXPECT_EQ(Project->TaskNumber, 0);
    EXPECT_EQ(Project->ActiveTask(), nullptr);
    EXPECT_EQ(Project->FirstTask.Number, "1.9");
    EXPECT_EQ(Project->SecondTask.Number, "2.1");
    EXPECT_EQ(Project->ThirdTask.Number, "3.4");
    EXPECT_EQ(Project->FourthTask.Number, "4.16");
    EXPECT_EQ(Project->FourthTask.Joints.Items[100], 1);
    EXPECT_EQ(window.PictureCount, 1);
}

// A graph in memory starts the project its own file would start: the same report, the same
// project file, whatever the graph held outside its vertices or in one half of its matrix.
TEST_F(ProjectTest, StartProjectFromAGraphMatchesNewProjectFromTheFileItWrites)
{
    CStandartGraph general;
    general.Clear();
    general.Count = 3;
    general.Matrix[1][2] = 5;
    general.Matrix[3][2] = 9;
    general.Matrix[4][1] = 7; // beyond the third vertex: no file holds it
    CSharedGraph shared;
    shared.Clear();
    shared.FirstPart = 2;
    shared.SecondPart = 2;
    shared.Count = 4;
    shared.Matrix[1][3] = 2;
    shared.Matrix[2][4] = 6;
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-start-project-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    for (const std::uint8_t task : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(int(task));
        const CBaseGraph& graph = task == 3 ? static_cast<const CBaseGraph&>(shared) : general;
        const std::string file = folder + "/g.txt";
        graph.SaveToFile(file);
        Project->NewProject("Lab", task, file);
        Project->Run();
        const ReportLines fromFile = window.ReportLines;
        Project->SaveProject(folder + "/a.kvp");

        Project->StartProject("Lab", task, graph);
        EXPECT_TRUE(ViewShown(Project).Input);
        Project->Run();
        EXPECT_EQ(window.ReportLines, fromFile);
        Project->SaveProject(folder + "/b.kvp");
        std::ifstream a(folder + "/a.kvp", std::ios::binary), b(folder + "/b.kvp", std::ios::binary);
        EXPECT_EQ(
            std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));
    }
    std::filesystem::remove_all(folder);

    // A graph of the wrong kind starts nothing.
    EXPECT_THROW(Project->StartProject("Other", 3, general), std::invalid_argument);
    EXPECT_EQ(Project->Name, "Lab");
    EXPECT_EQ(Project->TaskNumber, 4);
}

TEST_F(ProjectTest, NewProjectReadsSymmetrisesCountsAndRedraws)
{
    Project->NewProject("Lab 1", 1, Fixture("merge_or_crlf.txt"));
    EXPECT_EQ(Project->Name, "Lab 1");
    EXPECT_EQ(Project->TaskNumber, 1);
    EXPECT_EQ(Project->ActiveTask(), &Project->FirstTask);
    const auto& g = Project->FirstTask.Graph;
    EXPECT_EQ(g.Matrix[1][2], 7);
    EXPECT_EQ(g.Matrix[2][1], 7);
    EXPECT_EQ(g.EdgeCount, 1);
    EXPECT_EQ(g.TotalWeight, 7u);
    EXPECT_EQ(Project->FirstTask.OutputView, 0);
    EXPECT_EQ(window.PictureCount, 2);

    Project->NewProject("Lab 3", 3, Fixture("bipartite_2x3.txt"));
    EXPECT_EQ(Project->ThirdTask.Graph.Matrix[5][2], 4) << "the bipartite graph is mirrored too";
    EXPECT_EQ(Project->ThirdTask.Graph.TotalWeight, 5u);
}

TEST_F(ProjectTest, OtherTasksKeepTheirDataUntilSelectedAgain)
{
    Project->NewProject("one", 1, Fixture("merge_or_crlf.txt"));
    Project->FirstTask.Run();
    Project->NewProject("two", 2, Fixture("row_split_over_lines.txt"));
    EXPECT_EQ(Project->FirstTask.Graph.Count, 2);
    EXPECT_EQ(Project->FirstTask.Tree.Count, 2);
    Project->NewProject("one again", 1, Fixture("empty.txt"));
    EXPECT_EQ(Project->FirstTask.Graph.Count, 0);
    EXPECT_EQ(Project->FirstTask.Tree.EdgeCount, 0);
    EXPECT_EQ(Project->FirstTask.OutputView, 0);
}

TEST_F(ProjectTest, RunRedrawsThroughTheProject)
{
    Project->NewProject("one", 1, Fixture("merge_or_crlf.txt"));
    const int before = window.PictureCount;
    Project->ActiveTask()->Run();
    EXPECT_EQ(window.PictureCount, before + 1);
    EXPECT_EQ(Project->FirstTask.OutputView, 1);
}

TEST_F(ProjectTest, AFailedNewProjectChangesNothing)
{
    // An earlier task-3 project leaves its solved graph behind; a failed task-3 start must not reset it.
    Project->NewProject("earlier", 3, Fixture("bipartite_2x3.txt"));
    Project->ThirdTask.Run();
    const auto shared = Project->ThirdTask.Graph.Matrix;
    const auto matching = Project->ThirdTask.Matching.Matrix;
    Project->NewProject("kept", 1, Fixture("merge_or_crlf.txt"));
    Project->FirstTask.Run();
    const auto graph = Project->FirstTask.Graph.Matrix;
    const auto tree = Project->FirstTask.Tree.Matrix;
    const int pictures = window.PictureCount;
    const struct {
        const char* file;
        int task;
        const char* message;
        const char* name = "lost";
    } failures[] = {
        { "no_such_file.txt", 1, "File not found" },
        { "no_such_folder/graph.txt", 2, "Invalid filename" },
        { "bad_token.txt", 1, "Invalid numeric input" },
        { "bad_token.txt", 4, "Invalid numeric input" },
        { "too_many_vertices.txt", 1, "The graph has 200 vertices; at most 100 are allowed" },
        { "bipartite_too_many.txt", 3, "The graph has 101 vertices; at most 100 are allowed" },
        { "", 1, "File access denied" },
        // The name is one line of the project file; the graph file itself is fine.
        { "triangle.txt", 1, "The project name must be on one line", "Lab\n1" },
        { "triangle.txt", 2, "The project name must be on one line", "Lab 1\r" },
    };
    for (const auto& f : failures) {
        const std::string path = Fixture(f.file);
        try {
            Project->NewProject(f.name, static_cast<std::uint8_t>(f.task), path);
            ADD_FAILURE() << f.file << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_STREQ(e.what(), f.message) << f.file;
        }
        EXPECT_EQ(Project->Name, "kept") << f.file;
        EXPECT_EQ(Project->TaskNumber, 1) << f.file;
        EXPECT_EQ(Project->FirstTask.Graph.Matrix, graph) << f.file;
        EXPECT_EQ(Project->FirstTask.Tree.Matrix, tree) << f.file;
        EXPECT_EQ(Project->FirstTask.OutputView, 1) << f.file;
        EXPECT_EQ(Project->ThirdTask.Graph.Matrix, shared) << f.file;
        EXPECT_EQ(Project->ThirdTask.Matching.Matrix, matching) << f.file;
        EXPECT_EQ(Project->ThirdTask.OutputView, 1) << f.file;
        EXPECT_EQ(window.PictureCount, pictures) << f.file;
    }
    Project->FirstTask.Run();
    EXPECT_EQ(Project->FirstTask.Tree.TotalWeight, 7u) << "the old project still works";
}

TEST_F(ProjectTest, EmptyInputFileGivesAGraphWithoutVertices)
{
    Project->NewProject("empty", 4, Fixture("empty.txt"));
    EXPECT_EQ(Project->TaskNumber, 4);
    EXPECT_EQ(Project->FourthTask.Graph.Count, 0);
    EXPECT_EQ(window.PictureCount, 2);
}

TEST_F(ProjectTest, EachTaskShowsItsResultOnlyOnceSolvedAndItsInputAlways)
{
    const struct {
        int task;
        const char* file;
    } tasks[] = { { 1, "triangle.txt" }, { 2, "triangle.txt" }, { 3, "bipartite_2x3.txt" }, { 4, "triangle.txt" } };
    for (const auto& t : tasks) {
        Project->NewProject("views", std::uint8_t(t.task), Fixture(t.file));
        const int pictures = window.PictureCount;
        EXPECT_FALSE(Project->Solved()) << t.task;
        EXPECT_FALSE(Project->ShowResult()) << t.task;
        EXPECT_FALSE(Project->ShowNextResult()) << t.task;
        EXPECT_EQ(window.PictureCount, pictures) << t.task;
        EXPECT_TRUE(ViewShown(Project).Input) << t.task;

        EXPECT_TRUE(Project->Run()) << t.task;
        EXPECT_TRUE(Project->Solved()) << t.task;
        EXPECT_TRUE(Project->ShowInput()) << t.task;
        EXPECT_TRUE(ViewShown(Project).Input) << t.task;
        window.StatusCaption.clear();
        const int shown = window.PictureCount;
        EXPECT_TRUE(Project->ShowResult()) << t.task;
        EXPECT_FALSE(ViewShown(Project).Input) << t.task;
        EXPECT_EQ(window.PictureCount, shown + 1) << t.task << ": the picture is redrawn";
        EXPECT_FALSE(window.StatusCaption.empty()) << t.task << ": and the status line";
    }
}

TEST_F(ProjectTest, NextResultWalksTheSupportsRoundAndAMissingSupportChangesNothing)
{
    Project->NewProject("supports", 2, Fixture("triangle.txt"));
    Project->Run();
    ASSERT_EQ(Project->SecondTask.SupportCount, 3);
    ASSERT_TRUE(Project->ShowInput());
    for (int expected : { 1, 2, 3, 1 }) {
        EXPECT_TRUE(Project->ShowNextResult());
        EXPECT_EQ(Project->SecondTask.Current, expected);
    }
    const int pictures = window.PictureCount;
    EXPECT_FALSE(Project->ShowResult(4));
    EXPECT_FALSE(Project->ShowResult(0));
    EXPECT_EQ(Project->SecondTask.Current, 1);
    EXPECT_EQ(window.PictureCount, pictures);
    EXPECT_TRUE(Project->ShowResult(3));
    EXPECT_EQ(Project->SecondTask.Current, 3);
}

TEST_F(ProjectTest, ATaskNumberOutsideOneToFourHasNothingToRunOrShow)
{
    Project->NewProject("none", 1, Fixture("triangle.txt"));
    Project->Run();
    Project->TaskNumber = 7;
    const int pictures = window.PictureCount;
    EXPECT_FALSE(Project->Run());
    EXPECT_FALSE(Project->Solved());
    EXPECT_FALSE(Project->ShowInput());
    EXPECT_FALSE(Project->ShowResult());
    EXPECT_EQ(window.PictureCount, pictures);
    EXPECT_EQ(Project->FirstTask.OutputView, 1);
}

TEST_F(ProjectTest, InputAndProjectFilesAreReadNoFurtherThanNeededAndAt64MiBAtMost)
{
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "korvane-core-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    // Files that run on as NULs (blanks to the reader) without taking disk space.
    auto sparse = [&](const char* name, const std::string& text, std::uintmax_t size) {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        fs::resize_file(path, size);
        return path;
    };
    // A 3 GiB graph file whose graph is a single vertex loads at once.
    Project->NewProject("huge", 1, sparse("huge.txt", "1\n0\n", std::uintmax_t { 3 } << 30));
    EXPECT_EQ(Project->FirstTask.Graph.Count, 1);
    // A project file whose name line does not end within 64 MiB is refused, the project kept.
    try {
        Project->LoadProject(sparse("long_name.kvp", "Lab", std::uintmax_t { 65 } << 20));
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "File too large: more than 64 MiB would have to be read");
    }
    EXPECT_EQ(Project->Name, "huge");
    fs::remove_all(folder);
}

} // namespace
} // namespace kv
