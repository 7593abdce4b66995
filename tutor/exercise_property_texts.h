#pragma once

#include <string_view>

namespace kv {

// What the New exercise forms of the window and the page show for an Exercising property: its
// caption (the code as the command line spells it) and its tooltip, the sentence that says what
// the graph then has, both in the user's language; empty for a code no task knows.
std::string_view PropertyCaption(std::string_view code);
std::string_view PropertyMeaning(std::string_view code);

} // namespace kv
