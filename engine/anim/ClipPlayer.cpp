/*
 * Advances named clips and blends their poses onto the objects below the owner. `AddClip` looks up
 * each track's object; `CrossFade` and `Stop` only set weights, goals and times in `mStates`;
 * `Advance` moves them on and has `Pose` write the objects. `mFollowsPhysics` decides whether
 * `OnStep` or `Animate` does the advancing, so time does not move twice. While no weight is above
 * 0 nothing is written, and the objects keep the pose they have.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace wb::anim {
namespace {

/// Lays a track's pose at `time` over the object's, by `share`.
void Blend(Object& object, const Clip::Track& track, float time, float share) {
    const auto sample = [&](Channel first, auto value) {
        for (int i = 0; i < value.length(); ++i) {
            const Curve& curve = track.curves[static_cast<std::size_t>(first) + i];
            // `Evaluate` gives 0 without keys, which would pull the channel there; the object's
            // own value stays instead.
            if (!curve.Keys().empty()) value[i] = curve.Evaluate(time);
        }
        return value;
    };
    const Quat held = object.LocalRotation();
    const Vec4 turn = sample(Channel::RotationX, Vec4(held.x, held.y, held.z, held.w));
    object.SetLocalPosition(Lerp(object.LocalPosition(), sample(Channel::PositionX, object.LocalPosition()), share));
    // The four components are interpolated separately, which leaves the quaternion off unit
    // length.
    object.SetLocalRotation(Lerp(held, glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z)), share));
    object.SetLocalScale(Lerp(object.LocalScale(), sample(Channel::ScaleX, object.LocalScale()), share));
}

}  // namespace

WB_REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Configure(Fields& field) {
    field("followsPhysics", mFollowsPhysics);
}

void ClipPlayer::AddClip(std::shared_ptr<const Clip> clip, std::string name) {
    State state{.clip = clip, .length = clip->Length()};
    // `clip` must not be null. Paths are looked up here and not again, so the objects have to
    // exist by now. Targets match `clip->tracks` by index, so one that is not found still takes
    // its place.
    for (const Clip::Track& track : clip->tracks) state.targets.emplace_back(Owner().Find(track.path));
    // A replaced name starts afresh, with layer, time and weight back at 0.
    mStates.insert_or_assign(std::move(name), std::move(state));
}

std::shared_ptr<const Clip> ClipPlayer::FindClip(std::string_view name) const {
    const auto state = mStates.find(name);
    return state != mStates.end() ? state->second.clip : nullptr;
}

int ClipPlayer::Layer(std::string_view name) const {
    const auto state = mStates.find(name);
    return state != mStates.end() ? state->second.layer : 0;
}

void ClipPlayer::SetLayer(std::string_view name, int layer) {
    if (const auto state = mStates.find(name); state != mStates.end()) state->second.layer = layer;
}

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const auto found = mStates.find(name);
    if (found == mStates.end()) {
        log::Warning("{} has no clip named \"{}\"", Owner().Path(), name);
        return false;
    }
    State& chosen = found->second;
    // A clip that is still fading out carries on from where it is; only a stopped or finished one
    // starts over.
    if (!chosen.IsActive() || chosen.HasEnded()) chosen.time = 0;
    for (auto& [_, state] : mStates) {
        if (state.layer != chosen.layer) continue;
        state.goal = &state == &chosen ? 1 : 0;
        if (seconds > 0) {
            // The rate is for a whole fade: 0.5 seconds gives 2 per second, so a weight already at
            // 0.5 arrives in 0.25 seconds.
            state.fadeRate = 1 / seconds;
        } else {
            state.weight = state.goal;
        }
    }
    return true;
}

void ClipPlayer::Stop() {
    for (auto& [_, state] : mStates) state.weight = state.goal = 0;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const auto state = mStates.find(name);
    return state != mStates.end() && state->second.IsActive() && !state->second.HasEnded();
}

void ClipPlayer::OnEnabled() {
    Loop::Current().On(Phase::Animate).Add(this, &ClipPlayer::Animate);
}

void ClipPlayer::OnDisabled() {
    Loop::Current().On(Phase::Animate).Remove(this, &ClipPlayer::Animate);
}

void ClipPlayer::OnStep() {
    if (mFollowsPhysics) Advance();
}

void ClipPlayer::Animate() {
    if (!mFollowsPhysics) Advance();
}

void ClipPlayer::Advance() {
    for (auto& [_, state] : mStates) {
        if (!state.IsActive()) continue;
        state.time += Time::Delta();
        state.weight = MoveTowards(state.weight, state.goal, state.fadeRate * Time::Delta());
    }
    Pose();
}

void ClipPlayer::Pose() {
    std::vector<const State*> playing;
    for (const auto& [_, state] : mStates) {
        if (state.weight > 0) playing.push_back(&state);
    }
    // Lower layers are written first so that higher ones blend over them. Clips of one layer stay
    // in name order.
    std::ranges::stable_sort(playing, {}, &State::layer);

    // Within a layer, blending each clip in by its share of the weight so far gives their weighted mean.
    float weightSoFar = 0;
    for (std::size_t i = 0; i < playing.size(); ++i) {
        const State& state = *playing[i];
        // On the first clip of a higher layer the sum comes to 1, so its share is its own weight:
        // 0.25 lays a quarter of it over the layers below. In the lowest layer the first clip has
        // share 1; after a weight of 0.75, one of 0.25 gets 0.25 / 1.
        if (i > 0 && playing[i - 1]->layer != state.layer) weightSoFar = 1 - state.weight;
        weightSoFar += state.weight;
        const float time = WrapTime(state.time, 0, state.length, state.clip->wrap);
        for (std::size_t track = 0; track < state.targets.size(); ++track) {
            if (Object* target = state.targets[track]) {
                Blend(*target, state.clip->tracks[track], time, state.weight / weightSoFar);
            }
        }
    }
}

}  // namespace wb::anim
