// Feeds arbitrary bytes to the project-file reader over a project that already holds work, then
// redraws and saves what it accepted.
#include "fuzz/project_state.h"
#include "fuzz/task_solver.h"
#include "tests/support/global_project.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using namespace kv;
using namespace kv::fuzz;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_project_file";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);

    MakeWorkFolder();
    return 0;
}

namespace {

// The project with work in it and what it looked like; a refused file leaves it as it was, so it
// is built again only after a file was accepted.
struct Before {
    WindowRecorder Window;
    State Looks;
    std::string Saved;
};

std::unique_ptr<Before> Prepared;

void Prepare()
{
    if (Prepared)
        return;
    Prepared = std::make_unique<Before>();
    StartProjectWithWork(Prepared->Window);
    Prepared->Looks = StateOf(*Project, Prepared->Window);
    Prepared->Saved = SavedBytes(*Project, "before.kvp");
}

void Discard()
{
    DestroyProject();
    Prepared.reset();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    WindowRecorder& window = Prepared->Window;
    WriteBytes(PathOf("input.kvp"), reinterpret_cast<const char*>(data), size);
    const int picturesBefore = window.PictureCount;
    if (!TryLoad(*Project, PathOf("input.kvp"))) {
        // A refused file leaves the project, its views and the dialog exactly as they were.
        KV_FUZZ_CHECK(StateOf(*Project, window) == Prepared->Looks);
        KV_FUZZ_CHECK(SavedBytes(*Project, "after.kvp") == Prepared->Saved);
        return 0;
    }

    CheckGraphsWithinBounds(*Project);
    KV_FUZZ_CHECK(window.PictureCount > picturesBefore);
    CheckShowsInput(*Project);

    Project->Redraw();
    KV_FUZZ_CHECK(Accepted([&] { Project->SaveProject(PathOf("saved.kvp")); }));

    // What the writer wrote, the reader takes back, and writing it again gives the same bytes.
    const std::string savedOnce = ReadBytes(PathOf("saved.kvp"));
    KV_FUZZ_CHECK(TryLoad(*Project, PathOf("saved.kvp")));
    KV_FUZZ_CHECK(SavedBytes(*Project, "again.kvp") == savedOnce);

    // The user's next step: run the task and see its result drawn with the settings read.
    CBaseTask* task = Project->ActiveTask();
    if (task) {
        const int picturesBeforeRun = window.PictureCount;
        Accepted([&] { task->Run(); });
        KV_FUZZ_CHECK(window.PictureCount > picturesBeforeRun);
    }
    Discard();
    return 0;
}
