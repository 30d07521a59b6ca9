/*
 * Makes clips from paths and leaves the scores to the `Mixer`.
 */
#include "engine/audio/Clip.h"

#include "engine/audio/detail/Mixer.h"
#include "engine/core/Fields.h"

namespace wb::audio {

Clip Clip::Load(std::string path) {
    Clip clip(std::move(path));
    return Mixer::Current().Load(clip) ? clip : Clip();
}

Clip Clip::Define(std::string path, std::string_view score) {
    // This has to come before `path` is moved from.
    Mixer::Current().Define(path, score);
    return Clip(std::move(path));
}

void ClipField(Fields& field, std::string_view key, Clip& clip) {
    field(key, clip.mPath);
}

}  // namespace wb::audio
