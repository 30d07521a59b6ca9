#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Component.h"

namespace wb::anim {

/// Plays clips by name on the objects below its own, in game time and only while it is enabled.
/// Clips of one layer replace each other; a higher layer lies over the lower ones.
class ClipPlayer : public Component {
public:
    void Configure(Fields& field) override;

    /// Replaces a clip of that name.
    void AddClip(std::shared_ptr<const Clip> clip, std::string name);

    /// Null for an unknown name.
    std::shared_ptr<const Clip> FindClip(std::string_view name) const;

    int Layer(std::string_view name) const;
    void SetLayer(std::string_view name, int layer);

    /// Starts the clip, unless it is playing, and stops the others of its layer, at once or over `seconds`.
    /// An unknown name is logged and gives false. A clip that does not loop holds its last pose until it is replaced.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds);
    void Stop();
    bool IsPlaying(std::string_view name) const;

    /// Poses the objects before each physics step instead of once a frame.
    bool FollowsPhysics() const { return mFollowsPhysics; }
    void SetFollowsPhysics(bool follows) { mFollowsPhysics = follows; }

private:
    struct State {
        bool IsActive() const { return weight > 0 || goal > 0; }
        bool HasEnded() const { return clip->wrap == Wrap::Hold && time >= length; }

        std::shared_ptr<const Clip> clip;
        std::vector<Handle<Object>> targets;  // one per track
        float length = 0;
        int layer = 0;
        float time = 0;
        float weight = 0;
        float goal = 0;
        float fadeRate = 0;  // weight per second
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStep() override;
    void Animate();
    void Advance();
    void Pose();

    std::map<std::string, State, std::less<>> mStates;
    bool mFollowsPhysics = false;
};

}  // namespace wb::anim
