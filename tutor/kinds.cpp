#include "tutor/kinds.h"

#include <array>
#include <span>

namespace kv {

namespace {

template <std::size_t N> std::string_view Entry(const std::array<std::string_view, N>& table, std::size_t at)
{
    return at < N ? table[at] : std::string_view {};
}

constexpr std::array<std::string_view, 4> kFirstStepText { "start", "add", "stuck", "done" };
constexpr std::array<std::string_view, 6> kSecondStepText { "start", "leave", "take", "back", "found", "done" };
constexpr std::array<std::string_view, 5> kThirdStepText { "greedy", "augment", "maximal", "label-free",
    "label-level" };
constexpr std::array<std::string_view, 2> kFourthStepText { "base", "remove" };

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
    // By task: nothing for a kind never set, then tasks 1..4.
    static constexpr std::array<std::span<const std::string_view>, 5> byTask { std::span<const std::string_view> {},
        kFirstStepText, kSecondStepText, kThirdStepText, kFourthStepText };
    return task >= 0 && std::size_t(task) < byTask.size() ? byTask[std::size_t(task)]
                                                          : std::span<const std::string_view> {};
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
