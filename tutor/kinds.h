#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kv {

// The kinds of step each task's method records. Their text codes ("add", "found", ...) are
// written only where a step leaves the program, through StepKindText.
enum class FirstStepKind : std::uint8_t { Start, Add, Stuck, Done };
enum class SecondStepKind : std::uint8_t { Start, Leave, Take, Back, Found, Done };
// Task 3's labelling is shown a level at a time: LabelFree labels the free first-part vertices
// (level 1) and each LabelLevel the next level, before the augment or maximal step they lead to.
enum class ThirdStepKind : std::uint8_t { Greedy, Augment, Maximal, LabelFree, LabelLevel };
enum class FourthStepKind : std::uint8_t { Base, Remove };

// A step's kind in its task: one of the four task enums, compared as such, so that a step of
// one task never equals a kind of another.
class StepKind {
public:
    constexpr StepKind() = default;
    constexpr StepKind(FirstStepKind kind)
        : task_(1)
        , value_(static_cast<std::uint8_t>(kind))
    {
    }
    constexpr StepKind(SecondStepKind kind)
        : task_(2)
        , value_(static_cast<std::uint8_t>(kind))
    {
    }
    constexpr StepKind(ThirdStepKind kind)
        : task_(3)
        , value_(static_cast<std::uint8_t>(kind))
    {
    }
    constexpr StepKind(FourthStepKind kind)
        : task_(4)
        , value_(static_cast<std::uint8_t>(kind))
    {
    }
    // A kind of a task whose kinds are none of the above (one a test adds): `value` in the order
    // of its TaskTutor::StepKindCodes.
    constexpr StepKind(std::uint8_t task, std::uint8_t value)
        : task_(task)
        , value_(value)
    {
    }

    // The task's number; 0 for a kind never set.
    constexpr int Task() const { return task_; }
    constexpr std::uint8_t Value() const { return value_; }
    constexpr bool operator==(const StepKind&) const = default;

private:
    std::uint8_t task_ = 0;
    std::uint8_t value_ = 0;
};

// The code of a step's kind in the JSON documents: "start", "add", ...; empty for a kind never set.
std::string_view StepKindText(StepKind kind);
// Every step kind code of a task, in the order of its enum; empty for a number no task has.
std::span<const std::string_view> StepKindCodes(int task);

// What a judgement found: the faults of a checked answer, the verdicts on a practised move and
// the records of a move file share one list of codes.
enum class VerdictKind : std::uint8_t {
    // Practice: the move was right, right another way, or taken by Show.
    Right,
    Tie,
    OtherPath,
    Shown,
    // A text that could not be read: an answer or a line of a move file; the line of a move file
    // at which reading stopped.
    CannotRead,
    NotRead,
    NotAnEdge,
    WrongWeight,
    NotCrossing,
    Heavier,
    EdgeLeft,
    Cycle,
    NotSpanning,
    OutsideComponent,
    CanLeave,
    CannotLeave,
    CanTake,
    CannotTake,
    UncoveredEdge,
    NotMinimal,
    NoOutsideNeighbour,
    AlreadyFound,
    NotNext,
    SupportLeft,
    Missing,
    Duplicate,
    TooShort,
    RepeatedVertex,
    WrongPart,
    EndNotFree,
    NotAlternating,
    PathLeft,
    SharedVertex,
    NotLargest,
    IsAJoint,
    NotAJoint,
    // A session file's records of what is no move: a step taken back, a restart, steps worked.
    Undo,
    Restart,
    Worked,
    // Practice: a move that answers nothing the step asks; not scored.
    NotExpected,
    WrongVertex,
    NotAVertex,
    Finished,
};

// The code of a verdict kind in the CLI's lines and the JSON documents: "right", "not-an-edge", ...
std::string_view VerdictKindText(VerdictKind kind);
// The kind a code names, as a file gives it; none for a code no kind has.
std::optional<VerdictKind> VerdictKindOf(std::string_view code);

} // namespace kv
