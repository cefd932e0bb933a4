#pragma once

// The entry point of a fuzz target. The file that includes this defines `fuzz`.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

void fuzz(std::string_view input);

/// Stops the run, keeping the input, unless `fault` is empty.
inline void expectNoFault(const std::string& fault)
{
    if (fault.empty())
        return;
    std::fprintf(stderr, "Fault: %s\n", fault.c_str());
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
