#pragma once
// Names the cases of a parameterised table after their `name` field, as gtest wants them:
// letters and digits kept, anything else turned into '_'.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

template <class Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace testsupport
