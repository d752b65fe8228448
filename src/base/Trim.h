// Units pad their texts with spaces, so spaces are all that these remove.
#pragma once

#include <algorithm>
#include <string>

namespace sonavel {

inline std::string TrimLeft(const std::string& text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

inline std::string TrimRight(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace sonavel
