#pragma once

#include <string>

namespace wb::platform {

/// Opens the question before an unfriending or a block. Its texts are already translated.
struct RemoveFriendUIData {
    std::string mContentText;  // rich text
    std::string mYesText;
    std::string mNoText;
    int mID = 0;                // the opener's own, which comes back in the result
    bool mFlipSprites = false;  // confirming is the harmless choice: green, not red

    const std::string& Desc() const { return mContentText; }
    const std::string& YesText() const { return mYesText; }
    const std::string& NoText() const { return mNoText; }
    int ID() const { return mID; }
    bool FlipSprites() const { return mFlipSprites; }
};

/// What that question closes with, only when it is confirmed.
struct RemoveFriendFeedbackData {
    int mID = 0;

    int ID() const { return mID; }
};

/// Opens a player's picture, enlarged.
struct ProfilePhotoData {
    std::string mURL;
    std::string mHash;

    const std::string& URL() const { return mURL; }
    const std::string& Hash() const { return mHash; }
};

}  // namespace wb::platform
