// Feeds arbitrary bytes to the project-file reader alone, over a project that already holds work:
// the picture view has no area, so nothing is drawn and the reader's own work is what runs.
// project_file does the same and then draws, saves and runs what was accepted.
#include "fuzz/project_state.h"
#include "tests/support/global_project.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

using namespace kv;
using namespace kv::fuzz;

class NoPictureWindow : public WindowRecorder {
public:
    int PictureWidth() const override { return 0; }
    int PictureHeight() const override { return 0; }
};

// The project with work in it and what it looked like; a refused file leaves it as it was, so it
// is built again only after a file was accepted.
struct Before {
    NoPictureWindow Window;
    State Looks;
};

std::unique_ptr<Before> Prepared;

void Prepare()
{
    if (Prepared)
        return;
    Prepared = std::make_unique<Before>();
    StartProjectWithWork(Prepared->Window);
    Prepared->Looks = StateOf(*Project, Prepared->Window);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Font records become Qt fonts while settings are read, and Qt's fonts need an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_project_reader";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
    MakeWorkFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    WriteBytes(PathOf("input.kvp"), reinterpret_cast<const char*>(data), size);
    if (!TryLoad(*Project, PathOf("input.kvp"))) {
        // A refused file leaves the project, its views and the dialog exactly as they were.
        KV_FUZZ_CHECK(StateOf(*Project, Prepared->Window) == Prepared->Looks);
        return 0;
    }
    CheckGraphsWithinBounds(*Project);
    CheckShowsInput(*Project);
    // What the writer wrote, the reader takes back, and writing it again gives the same bytes.
    const std::string savedOnce = SavedBytes(*Project, "saved.kvp");
    KV_FUZZ_CHECK(!savedOnce.empty());
    KV_FUZZ_CHECK(TryLoad(*Project, PathOf("saved.kvp")));
    KV_FUZZ_CHECK(SavedBytes(*Project, "again.kvp") == savedOnce);
    DestroyProject();
    Prepared.reset();
    return 0;
}
