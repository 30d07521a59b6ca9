/*
 * Keeps requests in a fixed circle of slots, first in, first out. `mFront` trails the first
 * request and `mRear` marks the last, so removing moves one and adding the other, and `mItemCount`
 * alone tells full from empty. Delays must be counted down through `UpdateDelayOfAllSFX` before
 * `GetSfxToPlayNow` finds a delayed request due.
 */
#include "game/shell/audio/RingBuffer.h"

namespace wb::game::Velquin {

void AudioUnit::Update(int inAudioType, std::uint8_t inVol, float inDelay) {
    mAudioType = inAudioType;
    mVolume = inVol;
    mDelay = inDelay;
}

RingBuffer::RingBuffer(int inCapacity) : mCapacity(std::max(inCapacity, 0)), mCircularBuffer(mCapacity) {}

bool RingBuffer::AddToQueue(int inAudioType, std::uint8_t inVol, float inDelay) {
    // This also keeps a capacity of 0 away from the modulo below.
    if (mItemCount >= mCapacity) return false;
    mRear = (mRear + 1) % mCapacity;
    mCircularBuffer[mRear].Update(inAudioType, inVol, inDelay);
    ++mItemCount;
    return true;
}

std::optional<AudioUnit> RingBuffer::RemoveFromQueue() {
    if (IsQueueEmpty()) return std::nullopt;
    mFront = SlotOf(0);
    --mItemCount;
    return mCircularBuffer[mFront];
}

std::optional<AudioUnit> RingBuffer::GetSfxToPlayNow() {
    if (!IsSFXExistToPlayNow()) return std::nullopt;
    // The check above guarantees an end, and each removal frees the slot needed for putting back.
    // From A (0.3), B (0), C (0.2) it returns B and leaves C, A.
    for (;;) {
        const AudioUnit unit = *RemoveFromQueue();
        if (unit.Delay() <= 0) return unit;
        AddToQueue(unit.AudioType(), unit.Volume(), unit.Delay());
    }
}

bool RingBuffer::IsSFXExistToPlayNow() const {
    for (int place = 0; place < mItemCount; ++place) {
        if (mCircularBuffer[SlotOf(place)].Delay() <= 0) return true;
    }
    return false;
}

bool RingBuffer::IsAudioTypeExistInTheQueue(int inAudioType, float inDelay) const {
    for (int place = 0; place < mItemCount; ++place) {
        const AudioUnit& unit = mCircularBuffer[SlotOf(place)];
        if (unit.AudioType() == inAudioType && unit.Delay() == inDelay) return true;
    }
    return false;
}

void RingBuffer::UpdateDelayOfAllSFX(float inElapsedTime) {
    for (int place = 0; place < mItemCount; ++place) mCircularBuffer[SlotOf(place)].UpdateDelay(inElapsedTime);
}

}  // namespace wb::game::Velquin
