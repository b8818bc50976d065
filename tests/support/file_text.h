#pragma once
// The whole text of a file (empty when it cannot be read).
#include <fstream>
#include <sstream>
#include <string>

namespace koikoi::test {

inline std::string slurp(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace koikoi::test
