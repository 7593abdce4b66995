#pragma once

#include <string>

namespace kv {

class TStepsForm;

// A practice kept as a session file: saved with its moves, its score and the student's name
// (asked once), offered to be saved when the window closes on moves not saved, and opened again
// read-only, in Practice as far as its moves went.
class StepsSession {
public:
    explicit StepsSession(TStepsForm& form);

    // False when there is nothing to save or the student cancels.
    bool Save();
    void OpenChosen();
    // A file that cannot be read, or whose moves do not give its score, changes nothing.
    void Open(const std::string& path);
    // False when the student cancels closing on moves not saved.
    bool CloseQuery();
    // The list of the opened session's moves with their verdicts in the method outline's place,
    // or the outline again when no session is opened.
    void ShowMoves();

private:
    TStepsForm& form_;
};

} // namespace kv
