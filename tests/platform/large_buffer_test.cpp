// The huge-page advice is only advice: a buffer keeps what it holds and takes what is written,
// whether the advice is taken, refused or not given (too small, or nothing).
#include "platform/large_buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace kv {
namespace {

TEST(LargeBuffer, AdviceLeavesTheBufferAsItWas)
{
    for (const std::size_t bytes : { std::size_t(0), std::size_t(100), std::size_t(4) << 20, std::size_t(9) << 20 }) {
        std::vector<unsigned char> buffer(bytes + 3);
        for (std::size_t k = 0; k < buffer.size(); ++k)
            buffer[k] = static_cast<unsigned char>(k * 7);
        // An address that is not on a page boundary, as a string's or a vector's seldom is.
        AdviseLargeBuffer(buffer.data() + 3, bytes);
        for (std::size_t k = 0; k < buffer.size(); k += 4093)
            ASSERT_EQ(buffer[k], static_cast<unsigned char>(k * 7)) << bytes << " bytes, at " << k;
        for (std::size_t k = 0; k < buffer.size(); k += 4093)
            buffer[k] = 1;
        for (std::size_t k = 0; k < buffer.size(); k += 4093)
            ASSERT_EQ(buffer[k], 1) << bytes << " bytes, at " << k;
    }
    AdviseLargeBuffer(nullptr, std::size_t(64) << 20);
}

} // namespace
} // namespace kv
