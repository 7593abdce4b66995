#pragma once

#include <cstddef>

namespace kv {

// Asks the system to back a large buffer that is about to be written with huge pages where it
// can: a report of 65535 supports is 13 MB written front to back once, and taking a page fault for
// every 4 KiB of it costs more than writing it. Does nothing for a small buffer, or where the
// system has no such advice.
void AdviseLargeBuffer(const void* data, std::size_t bytes);

} // namespace kv
