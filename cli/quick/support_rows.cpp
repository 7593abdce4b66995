#include "cli/quick/support_rows.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace kv {

namespace {

// The search hands supports over this many at a time, and the rows are written in pieces of
// about this many bytes.
constexpr std::size_t kHandOver = 256;
constexpr std::size_t kPiece = std::size_t { 1 } << 18;

// For each byte of a mask, its eight vertices' "0 " or "1 ", the lowest first.
struct ByteRows {
    std::array<std::array<char, 16>, 256> text {};
    ByteRows()
    {
        for (std::size_t byte = 0; byte < 256; ++byte)
            for (std::size_t bit = 0; bit < 8; ++bit) {
                text[byte][2 * bit] = (byte >> bit & 1) != 0 ? '1' : '0';
                text[byte][2 * bit + 1] = ' ';
            }
    }
};

// Appends the report's row of the support `support` of vertices 1..n: each vertex's 1 (in it) or
// 0 followed by a blank, then the line end; eight vertices at a time.
void RowOf(VertexMask support, int n, std::string& piece)
{
    static const ByteRows rows;
    const std::size_t start = piece.size();
    piece.resize(start + 2 * std::size_t(n) + 1);
    char* out = piece.data() + start;
    // Vertex v is bit v; shifted so that vertex 1 is the lowest bit.
    VertexMask rest = support >> 1;
    int left = n;
    for (; left >= 8; left -= 8, rest >>= 8, out += 16)
        std::memcpy(out, rows.text[static_cast<std::size_t>(rest & 0xFF)].data(), 16);
    if (left > 0) {
        std::memcpy(out, rows.text[static_cast<std::size_t>(rest & 0xFF)].data(), 2 * std::size_t(left));
        out += 2 * left;
    }
    *out = '\n';
}

// The threads the search is shared among: every core but the one this program writes with.
unsigned SearchThreads()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 2 ? cores - 1 : 1;
}

} // namespace

SupportRows::SupportRows(const CSecondTask& task)
    : task_(task)
    , found_(CSecondTask::MaxSupports)
{
    search_ = std::thread([this] {
        std::size_t count = 0;
        try {
            task_.SolveEachOnThreads(
                [&](VertexMask support) {
                    found_[count++] = support;
                    if (count % kHandOver == 0) {
                        const std::lock_guard<std::mutex> lock(mutex_);
                        ready_ = count;
                        more_.notify_one();
                    }
                },
                SearchThreads());
        } catch (...) {
            failure_ = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        ready_ = count;
        ended_ = true;
        more_.notify_one();
    });
}

SupportRows::~SupportRows()
{
    if (search_.joinable())
        search_.join();
}

bool SupportRows::Write(std::FILE* out)
{
    const int n = task_.Graph.VertexCount();
    std::string piece;
    piece.reserve(kPiece + 2 * std::size_t(kMaxVertices) + 1);
    bool written = true;
    const auto put = [&] {
        if (written && !piece.empty())
            written = std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
        piece.clear();
    };
    std::size_t done = 0;
    for (bool ended = false; !ended;) {
        std::size_t ready = 0;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            more_.wait(lock, [&] { return ready_ > done || ended_; });
            ready = ready_;
            ended = ended_;
        }
        for (; done < ready; ++done) {
            RowOf(found_[done], n, piece);
            if (piece.size() >= kPiece)
                put();
        }
    }
    put();
    search_.join();
    if (failure_) {
        errno = ENOMEM;
        return false;
    }
    return written;
}

} // namespace kv
