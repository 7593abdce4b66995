// The graph editor's edits without a window, for the browser test: the edited graph and its undo
// as the window's editor keeps them, driven one edit a line from standard input; at the end it
// writes the graph file Save as... writes for the graph the edits leave.
// Edits: "kind general|bipartite", "n N", "parts N1 N2", "click V WEIGHT" (a click on vertex V,
// 0 for none, with WEIGHT in the weight box), "type A B WEIGHT", "random DENSITY LOW HIGH SEED",
// "paste FILE" (a graph file or an edge list), "undo", "redo".
#include "tutor/graph_editing.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

int main()
{
    using namespace kv;
    GraphEdits edits;
    GraphEditStack stack;
    GraphEditState last = edits.State();
    int chosen = 0;
    const auto made = [&](int cell = -1) {
        stack.Push("edit", last, edits.State(), cell);
        last = edits.State();
        chosen = 0;
    };
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string edit;
        in >> edit;
        try {
            if (edit == "kind") {
                std::string kind;
                in >> kind;
                if (edits.SetKind(kind == "bipartite" ? GraphKind::Bipartite : GraphKind::General))
                    made();
            } else if (edit == "n") {
                int n = 0;
                in >> n;
                if (edits.SetVertexCount(n))
                    made();
            } else if (edit == "parts") {
                int n1 = 0, n2 = 0;
                in >> n1 >> n2;
                if (edits.SetParts(n1, n2))
                    made();
            } else if (edit == "click") {
                int vertex = 0, weight = 1;
                in >> vertex >> weight;
                const GraphClick click = ClickOnGraph(edits, chosen, vertex);
                chosen = click.Chosen;
                if (click.Did == GraphClick::Outcome::Added || click.Did == GraphClick::Outcome::Removed) {
                    edits.SetWeight(click.From, click.To,
                        click.Did == GraphClick::Outcome::Added ? std::uint8_t(weight) : std::uint8_t(0));
                    made();
                }
            } else if (edit == "type") {
                int a = 0, b = 0, weight = 0;
                in >> a >> b >> weight;
                if (edits.SetWeight(a, b, std::uint8_t(weight)))
                    made(a * (kMaxVertices + 1) + b);
            } else if (edit == "random") {
                RandomFill fill;
                in >> fill.Density >> fill.Low >> fill.High >> fill.Seed;
                edits.Fill(fill);
                made();
            } else if (edit == "paste") {
                std::string file;
                in >> file;
                std::ifstream text(file, std::ios::binary);
                edits.AssignText(edits.Kind(), std::string(std::istreambuf_iterator<char>(text), {}));
                made();
            } else if (edit == "undo" && stack.CanUndo()) {
                edits.Restore(stack.Undo());
                last = edits.State();
            } else if (edit == "redo" && stack.CanRedo()) {
                edits.Restore(stack.Redo());
                last = edits.State();
            }
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            return 1;
        }
    }
    std::cout << edits.FileText();
    return 0;
}
