// The page's graph editor and its New exercise with Exercising properties: the window's editor
// core (the edits, their undo, the random fill, what a click on the picture does) and the
// window's exercise generator, reached from web/src/graph_editor.ts and web/src/exercising.ts.
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "presentation/picture_hits.h"
#include "presentation/picture_plan.h"
#include "presentation/shown_view.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "tutor/exercise_property_texts.h"
#include "tutor/graph_editing.h"
#include "tutor/random_fill.h"
#include "tutor/task_tutor.h"
#include "web/binding_values.h"
#include "web/page_picture.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

namespace {

using emscripten::val;

// The editor's picture is drawn at the page's picture size.
constexpr int kEditorSide = 475;

std::string Said(const char* context, const char* source, std::initializer_list<std::string_view> arguments = {})
{
    return Format(Tr(context, source), arguments);
}

std::string Number(int n)
{
    return std::to_string(n);
}

val Failure(const std::string& message)
{
    val result = val::object();
    result.set("ok", false);
    result.set("message", message);
    return result;
}

val Success(const std::string& message = {})
{
    val result = val::object();
    result.set("ok", true);
    result.set("message", message);
    return result;
}

template <typename Command> val Guarded(Command&& command)
{
    try {
        return command();
    } catch (const std::bad_alloc&) {
        return Failure(std::string(Tr("Web", kOutOfMemoryMessage)));
    } catch (const std::exception& error) {
        return Failure(WithFullStop(error.what()));
    }
}

// A seed is any 64-bit value, written in decimal, as --seed takes it.
std::uint64_t SeedOf(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc() || at != end)
        ThrowNotAnInteger(text);
    return seed;
}

} // namespace

// The graph editor of the page: one GraphEdits with its GraphEditStack, as the window keeps them.
class WebGraphEditor {
public:
    WebGraphEditor()
        : look_(PageInitialPicture())
    {
        last_ = edits_.State();
    }

    // What the controls show: the kind, the sizes, the totals line, the chosen vertex, the undo.
    val State() const
    {
        const bool bipartite = edits_.Kind() == GraphKind::Bipartite;
        val state = val::object();
        state.set("bipartite", bipartite);
        state.set("count", edits_.General().Count);
        state.set("firstPart", edits_.Shared().FirstPart);
        state.set("secondPart", edits_.Shared().SecondPart);
        state.set("chosen", chosen_);
        state.set("canUndo", stack_.CanUndo());
        state.set("canRedo", stack_.CanRedo());
        state.set("undoName", stack_.UndoName());
        state.set("redoName", stack_.RedoName());
        state.set("modified", stack_.Modified());
        state.set("totals", Totals());
        return state;
    }

    // The table: its rows' and columns' vertex numbers and each cell's weight, row by row.
    val Table() const
    {
        const bool bipartite = edits_.Kind() == GraphKind::Bipartite;
        const int n1 = edits_.Shared().FirstPart;
        const int rows = bipartite ? n1 : edits_.General().Count;
        const int columns = bipartite ? edits_.Shared().SecondPart : edits_.General().Count;
        val rowNumbers = val::array();
        val columnNumbers = val::array();
        val weights = val::array();
        for (int r = 1; r <= rows; ++r)
            rowNumbers.call<void>("push", r);
        for (int c = 1; c <= columns; ++c)
            columnNumbers.call<void>("push", bipartite ? n1 + c : c);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                weights.call<void>("push", edits_.Weight(r, bipartite ? n1 + c : c));
        val table = val::object();
        table.set("rows", rowNumbers);
        table.set("columns", columnNumbers);
        table.set("weights", weights);
        return table;
    }

    // A change of kind, or of size, is an edit only when it changes the graph, as in the window.
    val SetKind(bool bipartite)
    {
        return Edit(
            "Change of kind", [&] { return edits_.SetKind(bipartite ? GraphKind::Bipartite : GraphKind::General); });
    }

    val SetVertexCount(int n)
    {
        if (n < 0 || n > kMaxVertices)
            return Failure(Said(
                "GraphEditorForm", "%1 is refused: %2 is %3 to %4", { Number(n), "n", "0", Number(kMaxVertices) }));
        return Edit("Change of size", [&] { return n != edits_.General().Count && edits_.SetVertexCount(n); });
    }

    val SetParts(int firstPart, int secondPart)
    {
        const CSharedGraph& shared = edits_.Shared();
        const bool same = firstPart == shared.FirstPart && secondPart == shared.SecondPart;
        bool resized = same;
        val result
            = Edit("Change of size", [&] { return !same && (resized = edits_.SetParts(firstPart, secondPart)); });
        return resized ? result : Failure(Said("GraphEditorForm", "n1 + n2 is at most 100"));
    }

    // A weight typed into the cell of a-b; typing into the same cell again is the same edit.
    val TypeWeight(int a, int b, const std::string& text)
    {
        const std::string_view trimmed = Trimmed(text);
        int weight = 0;
        const auto [at, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), weight);
        if (trimmed.empty())
            return Failure(Said("GraphTableModel", "A weight is needed: a whole number from 0 to 255 (0 = no edge)"));
        if (error == std::errc::result_out_of_range
            || (error == std::errc() && at == trimmed.data() + trimmed.size() && (weight < 0 || weight > 255)))
            return Failure(
                Said("GraphTableModel", "%1 is out of range: a weight is 0 to 255 (0 = no edge)", { trimmed }));
        if (error != std::errc() || at != trimmed.data() + trimmed.size())
            return Failure(Said("GraphTableModel", "'%1' is not a whole number: a weight is 0 to 255 (0 = no edge)",
                { trimmed.substr(0, 40) }));
        if (!edits_.HasCell(a, b))
            return Failure({});
        const int cell = a * (kMaxVertices + 1) + b;
        return Record(
            Tr("GraphEditorForm", "Typed weight"), cell, [&] { return edits_.SetWeight(a, b, std::uint8_t(weight)); });
    }

    // A click on the picture at (x, y) in its own pixels, with `weight` in the weight box.
    val ClickAt(int x, int y, int weight)
    {
        const PictureLayout layout = PlanLayout(look_, Subject(task_), kEditorSide, kEditorSide);
        const PictureTarget target = TargetAt(layout, {}, x, y, VertexReach(look_), 0);
        return Click(target.Vertex, weight);
    }

    // A click on vertex `vertex` (0 for none), as the window's picture takes it.
    val Click(int vertex, int weight)
    {
        const GraphClick click = ClickOnGraph(edits_, chosen_, vertex);
        chosen_ = click.Chosen;
        switch (click.Did) {
        case GraphClick::Outcome::LetGo:
            return Success();
        case GraphClick::Outcome::Chosen:
            return Success(Said("GraphEditorForm", "Vertex %1 chosen: click another vertex to add or remove the edge",
                { Number(vertex) }));
        case GraphClick::Outcome::SamePart:
            return Success(Said("GraphEditorForm", "Vertices %1 and %2 are in the same part: no edge joins them",
                { Number(click.From), Number(click.To) }));
        case GraphClick::Outcome::Added:
        case GraphClick::Outcome::Removed:
            break;
        }
        const bool present = click.Did == GraphClick::Outcome::Removed;
        const auto w = std::uint8_t(std::clamp(weight, 1, 255));
        val result = Edit(present ? "Edge removed" : "Edge added",
            [&] { return edits_.SetWeight(click.From, click.To, present ? 0 : w); });
        result.set("message",
            present ? Said("GraphEditorForm", "Edge %1-%2 removed", { Number(click.From), Number(click.To) })
                    : Said("GraphEditorForm", "Edge %1-%2 added with weight %3",
                        { Number(click.From), Number(click.To), Number(w) }));
        return result;
    }

    val Random(int density, int low, int high, double seed)
    {
        const RandomFill fill { density, low, high, std::uint32_t(std::clamp(seed, 0.0, 2147483647.0)) };
        return Edit("Random fill", [&] {
            edits_.Fill(fill);
            return true;
        });
    }

    // A graph file's text or an edge list, of the kind shown; a bad one changes nothing.
    val Paste(const std::string& text)
    {
        const GraphKind kind = edits_.Kind();
        return Edit("Paste", [&] {
            edits_.AssignText(kind, text);
            return true;
        });
    }

    bool Undo()
    {
        if (!stack_.CanUndo())
            return false;
        Put(stack_.Undo());
        return true;
    }

    bool Redo()
    {
        if (!stack_.CanRedo())
            return false;
        Put(stack_.Redo());
        return true;
    }

    // The graph file Save as... writes; the edits count as saved from now on.
    std::string Save()
    {
        stack_.MarkClean();
        return edits_.FileText();
    }

    std::string FileText() const { return edits_.FileText(); }
    void MarkClean() { stack_.MarkClean(); }

    // The tasks a new project may take the graph for: 1, 2 and 4, or 3.
    val Tasks() const
    {
        val tasks = val::array();
        for (const std::uint8_t task : TasksReading(edits_.Kind() == GraphKind::Bipartite))
            tasks.call<void>("push", int(task));
        return tasks;
    }

    // The picture of the graph as task `task` shows its input, and where the ring around the chosen
    // vertex goes ({x, y, r}, or null), as the window rings it.
    val Picture(int task, bool weights)
    {
        task_ = task;
        PictureSettings look = look_;
        look.ShowWeights = weights && Weighted(task);
        val picture = PagePicture(PlanPicture(look, Subject(task), kEditorSide, kEditorSide), look);
        picture.set("weighted", Weighted(task));
        const PictureLayout layout = PlanLayout(look_, Subject(task), kEditorSide, kEditorSide);
        if (chosen_ >= 1 && std::size_t(chosen_) <= layout.Centres.size()) {
            val ring = val::object();
            ring.set("x", layout.Centres[std::size_t(chosen_ - 1)].X);
            ring.set("y", layout.Centres[std::size_t(chosen_ - 1)].Y);
            ring.set("r", VertexReach(look_) + 3);
            picture.set("ring", ring);
        } else {
            picture.set("ring", val::null());
        }
        return picture;
    }

private:
    static std::string_view Trimmed(std::string_view text)
    {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    }

    ShownView Subject(int task) const
    {
        ShownView subject;
        if (edits_.Kind() == GraphKind::Bipartite)
            subject.Shared = &edits_.Shared();
        else
            subject.Graph = &edits_.General();
        subject.Task = std::uint8_t(task);
        subject.Input = true;
        return subject;
    }

    std::string Totals() const
    {
        if (edits_.Kind() == GraphKind::Bipartite) {
            const CSharedGraph& g = edits_.Shared();
            return Said("GraphEditorForm", "Bipartite graph: %1 + %2 vertices, %3 edges, total weight %4",
                { Number(g.FirstPart), Number(g.SecondPart), Number(g.EdgeCount), Number(int(g.TotalWeight)) });
        }
        const CStandartGraph& g = edits_.General();
        return Said("GraphEditorForm", "General graph: %1 vertices, %2 edges, total weight %3",
            { Number(g.Count), Number(g.EdgeCount), Number(int(g.TotalWeight)) });
    }

    // Makes `change` an edit named `name` (the window's English, worded in the page's language)
    // when it says it changed the graph. A change that throws leaves the graph as it was.
    val Edit(const char* name, const std::function<bool()>& change)
    {
        return Record(Tr("GraphEditorForm", name), -1, change);
    }

    val Record(std::string_view name, int cell, const std::function<bool()>& change)
    {
        return Guarded([&] {
            if (!change())
                return Success();
            GraphEditState now = edits_.State();
            chosen_ = 0;
            stack_.Push(std::string(name), last_, now, cell);
            last_ = std::move(now);
            return Success();
        });
    }

    void Put(const GraphEditState& state)
    {
        edits_.Restore(state);
        last_ = state;
        chosen_ = 0;
    }

    GraphEdits edits_;
    GraphEditStack stack_;
    GraphEditState last_;
    PictureSettings look_;
    int chosen_ = 0;
    int task_ = 1;
};

// The Exercising properties of `task` as the New exercise form lists them: {code, caption, tip}.
val ExercisingProperties(int task)
{
    val list = val::array();
    for (const ExerciseProperty& property : TaskExerciseProperties(task)) {
        val item = val::object();
        item.set("code", std::string(property.Code));
        item.set("caption", std::string(PropertyCaption(property.Code)));
        item.set("tip", std::string(PropertyMeaning(property.Code)));
        list.call<void>("push", item);
    }
    return list;
}

// An exercise as the window's New exercise makes it, and korvane-cli --generate T --exercising:
// {ok, text, seed, properties (every property the graph has), draw} or {ok, message}. An empty seed
// draws a fresh one.
val ExercisingExercise(int task, int vertices, int firstPart, int secondPart, double density, int minWeight,
    int maxWeight, const std::string& seed, val properties)
{
    return Guarded([&] {
        ExerciseOptions options = ExerciseOptionsOf(vertices, firstPart, secondPart, density, minWeight, maxWeight);
        options.Seed = seed.empty() ? FreshExerciseSeed() : SeedOf(seed);
        const std::vector<std::string> codes = StringsOf(properties);
        if (const std::string problem = ExerciseProblem(task, options); !problem.empty())
            return Failure(problem);
        if (const std::string problem = ExercisePropertiesProblem(task, options, codes); !problem.empty())
            return Failure(problem);
        const ExercisingGraph made = GenerateExercising(task, options, codes);
        val result = Success();
        result.set("text", made.Text);
        result.set("seed", std::to_string(options.Seed));
        val found = val::array();
        for (const std::string& code : made.Properties)
            found.call<void>("push", code);
        result.set("properties", found);
        result.set("propertyText", PropertyListText(made.Properties));
        result.set("draw", made.Draw);
        result.set("name", Format(Tr("ExerciseForm", "Exercise %1"), { std::to_string(options.Seed) }));
        return result;
    });
}

} // namespace kv

EMSCRIPTEN_BINDINGS(graph_editor)
{
    using namespace emscripten;
    class_<kv::WebGraphEditor>("GraphEditor")
        .constructor<>()
        .function("state", &kv::WebGraphEditor::State)
        .function("table", &kv::WebGraphEditor::Table)
        .function("setKind", &kv::WebGraphEditor::SetKind)
        .function("setVertexCount", &kv::WebGraphEditor::SetVertexCount)
        .function("setParts", &kv::WebGraphEditor::SetParts)
        .function("typeWeight", &kv::WebGraphEditor::TypeWeight)
        .function("click", &kv::WebGraphEditor::Click)
        .function("clickAt", &kv::WebGraphEditor::ClickAt)
        .function("random", &kv::WebGraphEditor::Random)
        .function("paste", &kv::WebGraphEditor::Paste)
        .function("undo", &kv::WebGraphEditor::Undo)
        .function("redo", &kv::WebGraphEditor::Redo)
        .function("save", &kv::WebGraphEditor::Save)
        .function("fileText", &kv::WebGraphEditor::FileText)
        .function("markClean", &kv::WebGraphEditor::MarkClean)
        .function("tasks", &kv::WebGraphEditor::Tasks)
        .function("picture", &kv::WebGraphEditor::Picture);
    function("exercisingProperties", &kv::ExercisingProperties);
    function("exercisingExercise", &kv::ExercisingExercise);
}
