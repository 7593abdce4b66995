#pragma once

namespace kv {

// What Prim's method reports while CFirstTask::Solve grows the tree, for whoever shows the method
// step by step. Edges are named i-j with i < j.
class FirstTaskObserver {
public:
    virtual ~FirstTaskObserver() = default;

    // Vertex v joins the tree: vertex 1 first, then the outside end of each edge taken.
    virtual void Joined(int v) = 0;
    // While a vertex joined, its edge i-j of this weight to the vertex `outside`, still outside the
    // tree, was looked at; `lightest` when it became the lightest crossing edge seen for `outside`.
    virtual void Looked(int outside, int i, int j, int weight, bool lightest) = 0;
    // A pass takes the edge i-j, the lightest crossing edge (the first in row order on a tie).
    virtual void Took(int i, int j, int weight) = 0;
    // A pass finds no crossing edge: the vertices still outside cannot be reached from vertex 1.
    virtual void Stuck() = 0;

protected:
    FirstTaskObserver() = default;
    FirstTaskObserver(const FirstTaskObserver&) = default;
    FirstTaskObserver& operator=(const FirstTaskObserver&) = default;
};

} // namespace kv
