#pragma once
// Parses JSON from content files without throwing. Syntax errors are reported as the parser words
// them (line and column); a number beyond what the engine's numbers hold (a float beyond 3.4e38,
// an integer beyond 64 bits) and nesting deeper than kMaxJsonDepth are reported with the JSON path
// of the offending value. Well-formed content is read by a direct reader of our own (recursive, but
// no deeper than kMaxJsonDepth); anything else goes to the library's iterative parser, which
// finds the problem, so a hostile file cannot overflow the stack here.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 64;

struct JsonProblem {
    std::string path;  // "" for a syntax error
    std::string rule;
};

// Fills `out` and returns nothing when the text is good content JSON.
std::optional<JsonProblem> parseJson(std::string_view text, Json& out);

// Empties a document from the leaves up, leaving null. The library's own destructor first moves
// every value of a tree onto a heap stack, which made freeing a scene's document cost a third of
// reading it; this walk recurses instead, up to kMaxJsonDepth (what parseJson reads), and leaves
// anything deeper to that destructor.
void releaseJson(Json& doc);

}  // namespace engine
