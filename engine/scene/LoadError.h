#pragma once
// One problem found in content: which file, where in it (a JSON path) and which rule it breaks.

#include <string>
#include <vector>

namespace engine {

struct LoadError {
    std::string file;
    std::string path;
    std::string rule;
    std::string text() const { return file + ": " + (path.empty() ? "" : path + ": ") + rule; }
};

using LoadErrors = std::vector<LoadError>;

}  // namespace engine
