#pragma once

/// Watches the bytes that `operator new` hands out while it lives: the most that were held at once beyond what was
/// held when it began. This is what a user's machine must find free, whatever is given back before the end.
class HeapPeak {
public:
    HeapPeak();
    ~HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    double megabytes() const;
};
