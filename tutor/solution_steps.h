#pragma once

#include "tutor/kinds.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kv {

// Vertices are numbered as the report numbers them: 1..Count, a bipartite graph's second part
// FirstPart + 1..Count. An edge is named i-j with i < j.
struct StepEdge {
    int i = 0;
    int j = 0;
    bool operator==(const StepEdge&) const = default;
};

struct WeightedEdge {
    int i = 0;
    int j = 0;
    int weight = 0;
    bool operator==(const WeightedEdge&) const = default;
};

struct VertexLabel {
    int vertex = 0;
    std::string text;
    bool operator==(const VertexLabel&) const = default;
};

// What a step marks in the picture, in three roles: settled so far (drawn as the result view draws
// its result), acted on in this step, looked at in this step; a path's edges joining and leaving
// a matching; a result found; and short labels beside vertices.
struct StepMarks {
    std::vector<int> settledVertices;
    std::vector<int> actedVertices;
    std::vector<int> lookedVertices;
    std::vector<StepEdge> settledEdges;
    std::vector<StepEdge> actedEdges;
    std::vector<StepEdge> lookedEdges;
    // Task 3's flip of an augmenting path: its edges that join the matching and those that leave
    // it, each drawn in a look of its own.
    std::vector<StepEdge> joiningEdges;
    std::vector<StepEdge> leavingEdges;
    std::vector<VertexLabel> labels;
    // A result the step finds (Task 2's minimal support, Task 3's vertex cover), drawn apart from
    // what the step acts on.
    std::vector<int> foundVertices;
    // Practice only: what the student has clicked so far, and what a wrong move is about.
    std::vector<int> pickedVertices;
    std::vector<StepEdge> pickedEdges;
    std::vector<int> wrongVertices;
    std::vector<StepEdge> wrongEdges;
    // The labels tell the next step's move (Task 1's lightest crossing weights): Practice leaves
    // them out until the move is made.
    bool labelsGiveAway = false;
    bool operator==(const StepMarks&) const = default;
};

// The method's state after the step, as a small table of text.
struct StepTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    // The columns that tell the next step's move (Task 1's lightest crossing edges): Practice
    // leaves them out until the move is made.
    std::vector<std::size_t> givingAway;
    bool operator==(const StepTable&) const = default;
};

// Task 1, Prim's method (FirstStepKind).
struct FirstTaskStep {
    // add: the edge taken and its weight.
    WeightedEdge edge;
    // start, add, stuck: the crossing edges the pass chooses from (for start, those of vertex 1), in
    // row order; for add the edge taken is among them, the lightest, the first of its weight.
    std::vector<WeightedEdge> scanned;
    // The weight of the tree after the step.
    int treeWeight = 0;
    bool operator==(const FirstTaskStep&) const = default;
};

// Task 2, the search for maximal independent sets (SecondStepKind; Done is the last step, also
// when recording stopped).
struct SecondTaskStep {
    // leave, take, back: the vertex decided or returned to.
    int vertex = 0;
    // take: leaving the vertex out could not end in a maximal independent set.
    bool onlyChoice = false;
    // back: taking the vertex comes next (otherwise the search goes back further).
    bool canTake = false;
    // k of the partial solution <x1, ..., xk> after the step: vertices 1..k are decided, and
    // xv = 1 exactly for the chosen ones.
    int decided = 0;
    // The chosen vertices: the partial independent set.
    std::vector<int> chosen;
    // found: the minimal support (the complement of chosen) and its number in the list, from 1.
    std::vector<int> support;
    int index = 0;
    bool operator==(const SecondTaskStep&) const = default;
};

// A label put in Task 3's labelling: the vertex and the vertex it came from (0 for a free first-part
// vertex, labelled from the source).
struct LabelOrigin {
    int vertex = 0;
    int from = 0;
    bool operator==(const LabelOrigin&) const = default;
};

// Task 3, Ford and Fulkerson's labelling (ThirdStepKind).
struct ThirdTaskStep {
    // The matching before and after the step, as (first-part vertex, second-part vertex) in order.
    std::vector<StepEdge> pairsBefore;
    std::vector<StepEdge> pairs;
    // augment, maximal: the labelled vertices with their levels, in vertex order; label-free,
    // label-level: those labelled so far in this iteration.
    std::vector<VertexLabel> labels;
    // label-free, label-level: the level the step labels (1 for label-free) and the vertices it
    // labels, in the order the labelling puts them; none when no new label can be put.
    int level = 0;
    std::vector<LabelOrigin> labelled;
    // label-level: the free second-part vertex that labels the sink in this level, 0 when none does.
    int sinkFrom = 0;
    // augment: the augmenting path's vertices, from the free first-part vertex to the free
    // second-part vertex (the source and the sink left out).
    std::vector<int> path;
    // maximal: the vertex cover as large as the matching (the unlabelled first-part vertices and
    // the labelled second-part vertices), in order.
    std::vector<int> cover;
    bool operator==(const ThirdTaskStep&) const = default;
};

// Task 4, vertex removal (FourthStepKind).
struct FourthTaskStep {
    // remove: the vertex r removed.
    int vertex = 0;
    // The components of the graph without r (the whole graph for base), each in vertex order, in
    // the order the floods found them.
    std::vector<std::vector<int>> components;
    // remove: the count is above the base count.
    bool joint = false;
    bool operator==(const FourthTaskStep&) const = default;
};

// A step of a task that keeps nothing beyond what every step has: its text, kind, marks and state.
struct PlainStep {
    bool operator==(const PlainStep&) const = default;
};

struct Step {
    // One sentence in the user's language naming the vertices, edges and weights the step is about.
    std::string text;
    // The step's kind in its task: a FirstStepKind .. FourthStepKind.
    StepKind kind;
    // The line of the outline the step carries out, from 1.
    int line = 1;
    StepMarks marks;
    StepTable state;
    std::variant<FirstTaskStep, SecondTaskStep, ThirdTaskStep, FourthTaskStep, PlainStep> detail;
    bool operator==(const Step&) const = default;
};

// Makes the steps of a recording that keeps each step compactly, one step at a time and in the
// language in use when it is asked for.
class StepMaker {
public:
    virtual ~StepMaker() = default;
    virtual std::size_t Size() const = 0;
    virtual Step Make(std::size_t k) const = 0;
    // The step's text alone, without its table and marks.
    virtual std::string Text(std::size_t k) const { return Make(k).text; }
    // The step's kind, line and detail alone, without its text, table and marks.
    virtual Step Brief(std::size_t k) const { return Make(k); }
    // The step without its marks.
    virtual Step Unmarked(std::size_t k) const { return Make(k); }
};

// The steps of a recording: held whole (Tasks 1, 3 and 4, and lists built by hand), or made from a
// maker when asked for (Task 2, whose search records up to 20000 steps). Copies share a maker and
// the steps it has made for operator[], so a list and its copies are read from one thread.
class StepList {
public:
    // Reads the steps in order, making each one of a maker's list as it is reached and dropping it
    // when the iterator moves on.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Step;
        using difference_type = std::ptrdiff_t;
        using pointer = const Step*;
        using reference = const Step&;

        const_iterator() = default;
        const_iterator(const StepList* list, std::size_t k)
            : list_(list)
            , k_(k)
        {
        }
        const Step& operator*() const;
        const Step* operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++k_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before(list_, k_);
            ++k_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return k_ == other.k_; }
        std::size_t Index() const { return k_; }

    private:
        const StepList* list_ = nullptr;
        std::size_t k_ = 0;
        mutable std::optional<Step> made_;
        mutable std::size_t madeAt_ = 0;
    };
    using iterator = const_iterator;
    using value_type = Step;
    using size_type = std::size_t;

    StepList() = default;
    StepList(std::vector<Step> steps)
        : steps_(std::move(steps))
    {
    }
    StepList(std::initializer_list<Step> steps)
        : steps_(steps)
    {
    }
    explicit StepList(std::shared_ptr<const StepMaker> maker);

    std::size_t size() const { return maker_ ? maker_->Size() : steps_.size(); }
    bool empty() const { return size() == 0; }
    // Step k, made fresh: what a reader that goes through many steps once asks for.
    Step Make(std::size_t k) const { return maker_ ? maker_->Make(k) : steps_[k]; }
    // Step k's text alone, without making its table and marks.
    std::string Text(std::size_t k) const { return maker_ ? maker_->Text(k) : steps_[k].text; }
    // Step k's kind, line and detail, its text, table and marks perhaps left empty: what a reader
    // that looks for steps of a kind asks for.
    Step Brief(std::size_t k) const { return maker_ ? maker_->Brief(k) : steps_[k]; }
    // Step k with its text, table and detail, its marks perhaps left empty: what a reader that
    // writes no picture asks for.
    Step Unmarked(std::size_t k) const { return maker_ ? maker_->Unmarked(k) : steps_[k]; }
    // Step k, kept once made so that the reference stays valid as long as the list's maker: what
    // the windows and the practice use for the steps they show.
    const Step& operator[](std::size_t k) const;
    const Step& at(std::size_t k) const;
    const Step& front() const { return (*this)[0]; }
    const Step& back() const { return (*this)[size() - 1]; }
    // Changing a step holds the whole list first.
    Step& operator[](std::size_t k);
    Step& back();
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, size() }; }
    // The steps of a list that is built step by step (never a maker's).
    void push_back(Step step);
    void resize(std::size_t count);
    void reserve(std::size_t count) { steps_.reserve(count); }
    // The steps whole, every one made.
    operator std::vector<Step>() const;
    // Whether the steps are made when asked for.
    bool Made() const { return maker_ != nullptr; }
    // The same steps, however each list holds them.
    bool operator==(const StepList& other) const;

private:
    void Hold();

    std::vector<Step> steps_;
    std::shared_ptr<const StepMaker> maker_;
    // The steps looked up by index, shared by the copies of the list.
    std::shared_ptr<std::vector<std::unique_ptr<const Step>>> kept_;
};

struct SolutionSteps {
    // 1..4.
    int task = 0;
    // The method in a few short lines, written once per task.
    std::vector<std::string> outline;
    StepList steps;
    // Recording stopped before the method ended (Task 2 only); the last step says so.
    bool capped = false;
};

// The steps as text, one line each: "N. text", N counting from 1.
std::string StepsAsText(const SolutionSteps& steps);

// `step` as Practice shows it while the next move is still to be made: its table without the
// columns, and its marks without the labels, that would tell that move.
Step WithoutNextMove(const Step& step);

} // namespace kv
