#pragma once

#include "model/CSecondTask.h"
#include "model/vertex_mask.h"

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kv {

// Task 2's list written while it is searched: the search runs on a thread of its own from the
// moment this is made (sharing its work with the machine's other cores where that pays) and hands
// each support over in order as it is found, and Write puts each one's row of the report ("1 0 1 "
// and a line end, as the report writes a set) on a stream as soon as it is there, so that writing
// the 13 MB of a long list costs no time beyond the search's.
class SupportRows {
public:
    // `task` holds the graph; a copy of it is searched.
    explicit SupportRows(const CSecondTask& task);
    ~SupportRows();
    SupportRows(const SupportRows&) = delete;
    SupportRows& operator=(const SupportRows&) = delete;

    // Writes every row to `out` as the search finds it, and waits for the search's end; false
    // (errno set) when a write failed or the search ran out of memory. Called once.
    bool Write(std::FILE* out);
    // After Write: whether the list stopped at the cap.
    bool Capped() const { return task_.Capped; }

private:
    CSecondTask task_;
    // The supports the search has handed over; at most the cap, so room is made once.
    std::vector<VertexMask> found_;
    std::mutex mutex_;
    std::condition_variable more_;
    // How many of found_ the writer may read, and whether the search has ended.
    std::size_t ready_ = 0;
    bool ended_ = false;
    std::exception_ptr failure_;
    std::thread search_;
};

} // namespace kv
