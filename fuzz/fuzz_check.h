#pragma once

#include "platform/errors.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

// An invariant a bad input must not break: a broken one aborts, so the fuzzer keeps the input.
#define KV_FUZZ_CHECK(condition)                                                                                       \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace kv::fuzz {

// Runs `body`; a kv::RuntimeError is the product's way of refusing a bad input and is passed to
// `refused`, while any other exception is a fault and aborts.
template <typename Body, typename Refused> void OnlyOwnErrors(Body&& body, Refused&& refused)
{
    try {
        body();
    } catch (const RuntimeError& error) {
        refused(error);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "foreign exception escaped: %s\n", error.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "foreign exception of unknown type escaped\n");
        std::abort();
    }
}

// Runs `body`; true when it ran to its end, false when the product refused the input with one of
// its own errors (any other exception aborts, as above).
template <typename Body> bool Accepted(Body&& body)
{
    bool done = false;
    OnlyOwnErrors(
        [&] {
            body();
            done = true;
        },
        [](const RuntimeError&) {});
    return done;
}

inline std::string_view AsText(const unsigned char* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

} // namespace kv::fuzz
