#include "base/TextTemplate.h"

namespace koikoi::base {

std::string fillTemplate(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out(pattern);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Searching on past the inserted value: a value holding a blank is
        // not filled again.
        for (std::size_t at = out.find(mark); at != std::string::npos;
             at = out.find(mark, at + values[i].size()))
            out.replace(at, mark.size(), values[i]);
    }
    return out;
}

}  // namespace koikoi::base
