#pragma once

#include <functional>

/// Hears how far a long piece of work has come, from 0 to 1. It may be empty.
using TProgression = std::function<void(double part)>;
