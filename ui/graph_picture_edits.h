#pragma once

namespace kv {

class TGraphEditorForm;

// Edges drawn on the graph editor's picture: a click chooses a vertex, a click on another adds
// the edge between them with the weight in the weight box, or removes the edge there is.
class GraphPictureEdits {
public:
    explicit GraphPictureEdits(TGraphEditorForm& form);

    // A click on vertex `vertex` (0 for none).
    void Click(int vertex);

private:
    TGraphEditorForm& form_;
};

} // namespace kv
