#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace wb {
class Fields;
}

namespace wb::audio {

/// A sound: the score "resources/sounds/<path>.score" (see docs/sounds.md). A cheap value; the score is read once per
/// run, when first needed. One that is missing or faulty is logged by name and plays nothing.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::string path) : mPath(std::move(path)) {}

    /// Reads it now and has it synthesised in the background. The empty clip when it cannot be read.
    static Clip Load(std::string path);

    /// Makes `path` stand for this score for the rest of the run, in place of a file.
    static Clip Define(std::string path, std::string_view score);

    /// False for the default, which names no sound.
    explicit operator bool() const { return !mPath.empty(); }
    const std::string& Path() const { return mPath; }

    /// The last part of the path.
    std::string Name() const { return mPath.substr(mPath.rfind('/') + 1); }

    bool operator==(const Clip&) const = default;

private:
    friend void ClipField(Fields& field, std::string_view key, Clip& clip);

    std::string mPath;
};

/// For a component's `Configure`: a clip that the template gives as its path.
void ClipField(Fields& field, std::string_view key, Clip& clip);

}  // namespace wb::audio
