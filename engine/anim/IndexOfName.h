#pragma once
// Finding a clip, state or other named entry of scene data by its name.

#include <string>
#include <vector>

namespace engine {

// Index of the first entry whose `name` is `name`, or -1.
template <class T>
int indexOfName(const std::vector<T>& entries, const std::string& name) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name == name) return int(i);
    return -1;
}

}  // namespace engine
