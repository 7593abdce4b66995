#pragma once

#include <functional>
#include <string>

namespace kv {

// The base of the four tasks: a course number, a one-line statement, and Reset/Run.
class CBaseTask {
public:
    std::string Number;
    std::string Definition;

    // Called at the end of Run so the owner can rebuild its views; installed by the project.
    std::function<void()> Changed;

    virtual ~CBaseTask() = default;

    // Sets Number and Definition, clears the input graph and the result, shows the input.
    virtual void Reset() = 0;
    // Solves the task on Graph, stores the result, shows the result and notifies the owner.
    virtual void Run() = 0;

protected:
    CBaseTask() = default;
    CBaseTask(const CBaseTask&) = default;
    CBaseTask& operator=(const CBaseTask&) = default;

    void NotifyChanged() const
    {
        if (Changed)
            Changed();
    }
};

} // namespace kv
