// Feeds arbitrary bytes as a student's answer to the answer checker, for each task on a few small
// graphs: it always gives a verdict, never a crash, and every vertex a verdict names is a vertex of
// the graph; a pattern is said only of a wrong answer. tools/fuzz gives it inputs up to 1 MiB, so
// a reading slower than linear or a verdict out of proportion shows as a timeout or an
// out-of-memory.
#include "fuzz/fuzz_check.h"
#include "fuzz/student_graphs.h"
#include "tutor/answer_check.h"
#include "tutor/answer_verdict.h"
#include "tutor/misconceptions.h"
#include "tutor/tasks/supports/supports_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace kv;
using namespace kv::fuzz;

// However long the answer, what the verdict says stays within a bound of the graph's size.
void CheckBounded(const AnswerVerdict& verdict)
{
    std::size_t bytes = 0;
    for (const std::string& line : VerdictLines(verdict))
        bytes += line.size() + 1;
    KV_FUZZ_CHECK(bytes < (std::size_t { 1 } << 20));
}

void CheckVerdict(const AnswerVerdict& verdict, int count)
{
    KV_FUZZ_CHECK(verdict.IsCorrect() == (verdict.Readable && verdict.Faults.empty()));
    for (const AnswerFault& fault : verdict.Faults) {
        for (int v : fault.Vertices)
            KV_FUZZ_CHECK(v >= 1 && v <= count);
        for (const auto& [i, j] : fault.Edges)
            KV_FUZZ_CHECK(i >= 1 && i <= count && j >= 1 && j <= count);
        KV_FUZZ_CHECK(!fault.Text.empty());
    }
    KV_FUZZ_CHECK(!VerdictLines(verdict).empty());
    CheckBounded(verdict);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the task and the graph; the rest is the student's text.
    const int task = data[0] % 4 + 1;
    const int variant = data[0] / 4;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const CStandartGraph general = StudentGeneralGraph(variant);
    const CSharedGraph shared = StudentBipartiteGraph();
    const CBaseGraph& graph = task == 3 ? static_cast<const CBaseGraph&>(shared) : general;
    const int count = graph.Count;
    OnlyOwnErrors(
        [&] {
            const AnswerVerdict verdict = CheckAnswer(task, graph, text);
            CheckVerdict(verdict, count);
            if (const auto pattern = AnswerPattern(task, graph, text, verdict))
                KV_FUZZ_CHECK(!verdict.IsCorrect() && MisconceptionTask(pattern->What) == task);
            // A Task 2 answer may also be checked as one support alone.
            if (task == 2)
                CheckVerdict(CheckOneSupportAnswer(general, text), count);
        },
        [](const RuntimeError&) {
            // The checker gives a verdict for every text; refusing one is a fault.
            KV_FUZZ_CHECK(false);
        });
    return 0;
}
