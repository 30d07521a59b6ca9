#pragma once

#include "platform/client/core/SDKAudioManager.h"

namespace wb::platform {

/// The host's sound player.
SDKAudioManager& Sounds();

/// For controls that confirm or choose.
inline void PlayTap() {
    Sounds().PlaySFX(SDKAudioClipType::eButtonTap);
}

/// For controls that close, cancel or go back.
inline void PlayBack() {
    Sounds().PlaySFX(SDKAudioClipType::eButtonBack);
}

}  // namespace wb::platform
