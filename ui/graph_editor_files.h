#pragma once

#include <string>

namespace kv {

class TGraphEditorForm;

// The graph editor's files: a graph file opened and saved, the graph used for a new project, and
// the question about edits neither saved nor used before they are replaced.
class GraphEditorFiles {
public:
    explicit GraphEditorFiles(TGraphEditorForm& form);

    void Open();
    // True when the graph was written.
    bool SaveAs();
    void Use();
    // Puts in the clipboard's graph file text or edge list, of the kind shown, as one edit; a text
    // that cannot be read changes nothing and says why.
    void Paste();
    // Asks about unsaved edits before they are replaced; true when they may go (saved, or
    // discarded).
    bool MayReplaceEdits();
    // The graph is no longer that of a file (it is the project's).
    void ForgetFile() { fileName_.clear(); }

private:
    // The Save / Discard / Cancel question about edits neither saved nor used for a project.
    int AskAboutUnsavedEdits();
    std::string ProposedFileName() const;

    TGraphEditorForm& form_;
    std::string fileName_;
};

} // namespace kv
