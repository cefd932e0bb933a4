#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform {

/// A WAV sound held in memory. It sounds while it lives, and no longer.
class Wave {
public:
    Wave();
    ~Wave();
    Wave(const Wave&) = delete;
    Wave& operator=(const Wave&) = delete;

    /// Both leave the sound empty, and return false, for anything that is not a WAV image.
    bool load(std::string_view image);
    bool loadFile(const std::filesystem::path& path);

    /// Returns at once; an empty sound does nothing.
    void play();
    /// False once the sound is over, and when there is no sound card.
    bool playing() const;

private:
    class Source;
    std::unique_ptr<Source> source;
};

} // namespace platform
