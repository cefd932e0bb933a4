#pragma once

// File contents spelled out by hand, with none of the code under test.

#include <cstdint>
#include <cstring>
#include <string>

inline std::string bytes(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

inline std::string ints(std::initializer_list<int> values)
{
    std::string text;
    for (const int value : values)
        text += bytes({value, value >> 8, value >> 16, value >> 24});
    return text;
}

inline std::string real(double value)
{
    std::string text(sizeof value, '\0');
    std::memcpy(text.data(), &value, sizeof value);
    return text;
}

/// A length byte and the characters, filled up to `width` characters.
inline std::string field(const std::string& text, std::size_t width = 0)
{
    return bytes({static_cast<int>(text.size())}) + text +
           std::string(std::max(width, text.size()) - text.size(), '\0');
}

inline std::string times(int count, const std::string& piece)
{
    std::string text;
    while (count-- > 0)
        text += piece;
    return text;
}
