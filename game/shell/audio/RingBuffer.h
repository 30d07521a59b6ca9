#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace wb::game::Velquin {

/// A request for an effect.
class AudioUnit {
public:
    int AudioType() const { return mAudioType; }
    std::uint8_t Volume() const { return mVolume; }
    float Delay() const { return mDelay; }

    void Update(int inAudioType, std::uint8_t inVol, float inDelay);
    void UpdateDelay(float inElapsedTime) { mDelay = std::max(0.0f, mDelay - inElapsedTime); }

private:
    int mAudioType = 0;
    float mDelay = 0;          // seconds still to wait
    std::uint8_t mVolume = 0;  // percent
};

/// The waiting requests, in a fixed number of slots.
class RingBuffer {
public:
    explicit RingBuffer(int inCapacity);

    bool IsQueueEmpty() const { return mItemCount == 0; }

    /// False when it is full.
    bool AddToQueue(int inAudioType, std::uint8_t inVol, float inDelay);
    std::optional<AudioUnit> RemoveFromQueue();

    /// Removes the first request that is due; those ahead of it go to the rear.
    std::optional<AudioUnit> GetSfxToPlayNow();
    bool IsSFXExistToPlayNow() const;
    bool IsAudioTypeExistInTheQueue(int inAudioType, float inDelay) const;
    void UpdateDelayOfAllSFX(float inElapsedTime);

private:
    int SlotOf(int place) const { return (mFront + 1 + place) % mCapacity; }

    int mCapacity;
    std::vector<AudioUnit> mCircularBuffer;
    int mFront = -1;  // the slot before the first request
    int mRear = -1;   // the slot of the last
    int mItemCount = 0;
};

}  // namespace wb::game::Velquin
