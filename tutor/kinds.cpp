#include "tutor/kinds.h"

#include "tutor/task_tutor.h"

#include <array>
#include <span>

namespace kv {

namespace {

template <std::size_t N> std::string_view Entry(const std::array<std::string_view, N>& table, std::size_t at)
{
    return at < N ? table[at] : std::string_view {};
}

// In the order of VerdictKind.
constexpr std::array<std::string_view, 43> kVerdictText {
    "right",
    "tie",
    "other-path",
    "shown",
    "cannot-read",
    "not-read",
    "not-an-edge",
    "wrong-weight",
    "not-crossing",
    "heavier",
    "edge-left",
    "cycle",
    "not-spanning",
    "outside-component",
    "can-leave",
    "cannot-leave",
    "can-take",
    "cannot-take",
    "uncovered-edge",
    "not-minimal",
    "no-outside-neighbour",
    "already-found",
    "not-next",
    "support-left",
    "missing",
    "duplicate",
    "too-short",
    "repeated-vertex",
    "wrong-part",
    "end-not-free",
    "not-alternating",
    "path-left",
    "shared-vertex",
    "not-largest",
    "is-a-joint",
    "not-a-joint",
    "undo",
    "restart",
    "worked",
    "not-expected",
    "wrong-vertex",
    "not-a-vertex",
    "finished",
};
static_assert(kVerdictText.size() == std::size_t(VerdictKind::Finished) + 1, "one code per verdict kind");

} // namespace

std::span<const std::string_view> StepKindCodes(int task)
{
    const TaskTutor* tutor = TutorOf(task);
    return tutor ? tutor->StepKindCodes() : std::span<const std::string_view> {};
}

std::string_view StepKindText(StepKind kind)
{
    const auto codes = StepKindCodes(kind.Task());
    return kind.Value() < codes.size() ? codes[kind.Value()] : std::string_view {};
}

std::string_view VerdictKindText(VerdictKind kind)
{
    return Entry(kVerdictText, static_cast<std::size_t>(kind));
}

std::optional<VerdictKind> VerdictKindOf(std::string_view code)
{
    for (std::size_t k = 0; k < kVerdictText.size(); ++k)
        if (kVerdictText[k] == code)
            return VerdictKind(k);
    return std::nullopt;
}

} // namespace kv
