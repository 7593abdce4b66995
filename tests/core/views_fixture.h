#pragma once

#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "tests/support/global_project.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {

// A project tree shown in a recorder, created with the Options dialog's initial settings.
class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override { CreateProject(InitialProjectName(), &Window, &Window); }
    void TearDown() override { DestroyProject(); }

    WindowRecorder Window;
};

// A graph of n vertices, all members, with the given weighted edges (mirrored) and its totals.
template <typename Graph> Graph MakeGraph(int n, std::initializer_list<std::pair<std::pair<int, int>, int>> edges)
{
    Graph graph;
    graph.Clear();
    graph.Count = std::uint8_t(n);
    for (int a = 1; a <= n; ++a)
        graph.Items[a] = 1;
    for (const auto& [ends, weight] : edges) {
        graph.Matrix[ends.first][ends.second] = std::uint8_t(weight);
        graph.Matrix[ends.second][ends.first] = std::uint8_t(weight);
    }
    graph.UpdateTotals();
    return graph;
}

// A bipartite graph with parts n1 and n2; an edge {a, b} joins first-part vertex a to the b-th
// vertex of the second part.
inline CSharedGraph MakeBipartite(int n1, int n2, std::initializer_list<std::pair<std::pair<int, int>, int>> edges)
{
    CSharedGraph graph;
    graph.Clear();
    graph.FirstPart = std::uint8_t(n1);
    graph.SecondPart = std::uint8_t(n2);
    graph.Count = std::uint8_t(n1 + n2);
    for (int a = 1; a <= n1 + n2; ++a)
        graph.Items[a] = 1;
    for (const auto& [ends, weight] : edges) {
        graph.Matrix[ends.first][n1 + ends.second] = std::uint8_t(weight);
        graph.Matrix[n1 + ends.second][ends.first] = std::uint8_t(weight);
    }
    graph.UpdateTotals();
    return graph;
}

// A vertex set over n vertices holding the given members.
inline CSet MakeSet(int n, std::initializer_list<int> members)
{
    CSet set;
    set.Count = std::uint8_t(n);
    set.Items.fill(0);
    for (int a : members)
        set.Items[a] = 1;
    return set;
}

// While it lives, no file of this process may grow beyond `bytes`: a write past that fails
// (with EFBIG) instead of raising a signal, so a save can be made to fail half-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_ {};
    void (*handler_)(int) = nullptr;
};

// A main window and Options dialog that note the order of what they are asked to do.
class CallLog : public WindowRecorder {
public:
    std::vector<std::string> Calls;

    void ShowPicture(const QImage& picture) override
    {
        Calls.push_back("picture");
        WindowRecorder::ShowPicture(picture);
    }
    void SetReportLines(const kv::ReportLines& lines) override
    {
        Calls.push_back("report");
        WindowRecorder::SetReportLines(lines);
    }
    void SetStatusCaption(const std::string& caption) override
    {
        Calls.push_back("status");
        WindowRecorder::SetStatusCaption(caption);
    }
    void SetReportStyle(const FontRecord& font, TColor backColor) override
    {
        Calls.push_back("report style");
        WindowRecorder::SetReportStyle(font, backColor);
    }
    void SetStatusStyle(const FontRecord& font, TColor backColor) override
    {
        Calls.push_back("status style");
        WindowRecorder::SetStatusStyle(font, backColor);
    }
    void WriteControls(const OptionsDialogRecord& record) override
    {
        Calls.push_back("dialog");
        WindowRecorder::WriteControls(record);
    }
};

} // namespace kv::test
