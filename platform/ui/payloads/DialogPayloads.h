#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "platform/client/core/ValueTypes.h"

namespace wb::platform {

/// The yes/no dialog's texts, already translated, and the opener's own id for the question.
struct SimpleDialogUIData {
    int mId = 0;
    std::string mLocalizedHeader;
    std::string mLocalizedDescription;
    std::string mLocalizedYesBtnText;
    std::string mLocalizedNoBtnText;
    bool mShowBothOptions = false;

    int ID() const { return mId; }
    const std::string& LocalizedHeader() const { return mLocalizedHeader; }
    const std::string& LocalizedDescription() const { return mLocalizedDescription; }
    const std::string& LocalizedYesBtnText() const { return mLocalizedYesBtnText; }
    const std::string& LocalizedNoBtnText() const { return mLocalizedNoBtnText; }
    bool ShowBothOptions() const { return mShowBothOptions; }
};

struct SimpleDialogFeedback {
    bool mAgreed = false;
    int mId = 0;
    bool mBackPressed = false;

    bool Agreed() const { return mAgreed; }
    int ID() const { return mId; }
    bool IsBackPressed() const { return mBackPressed; }
};

/// Opens the note about an official account.
struct OfficialUIData {
    std::string mName;

    const std::string& Name() const { return mName; }
};

enum class PermissionType;

/// Opens the explanation of why a permission is wanted.
struct PermissionData {
    platform::PermissionType mPerType{};
    bool mIsNeverAskSelected = false;

    platform::PermissionType PermissionType() const { return mPerType; }
    bool NeverAskSelected() const { return mIsNeverAskSelected; }
};

/// One choice of the option pop-up. A blocked one is shown but cannot be tapped.
struct OptionPopupBlockData {
    std::string mString;
    bool mIsBlocked = false;

    const std::string& StringText() const { return mString; }
    bool IsBlocked() const { return mIsBlocked; }
};

/// What the option pop-up closes with.
struct OptionPopUpData {
    int mSelectedButtonIndex = -1;  // -1 when it was dismissed

    int SelectedButtonIndex() const { return mSelectedButtonIndex; }
};

enum class DropDownType { eStates = 0, eCountries = 1 };

/// Opens the searchable list, and comes back from it with only the type and the chosen text.
struct DropDownDataStrings {
    std::string mCategory;  // the header
    std::vector<std::string> mOptions;
    DropDownType mDropDownType{};
    std::optional<std::string> mScrollItem;
    std::string mNameHolder;  // the option to begin with

    const std::string& Category() const { return mCategory; }
    const std::vector<std::string>& Options() const { return mOptions; }
    DropDownType DropdownType() const { return mDropDownType; }
    const std::optional<std::string>& ScrollItem() const { return mScrollItem; }
    const std::string& DefaultItemName() const { return mNameHolder; }
};

/// What the session-expired dialog closes with.
struct SessionExpiredResult {
    bool mSessionRefreshed = false;

    bool SessionRefreshed() const { return mSessionRefreshed; }
};

struct MaintenanceUIData {
    bool mIsUnderMaintance = false;
    DateTime mBackOn;  // the zero date when none was announced

    bool IsUnderMaintenance() const { return mIsUnderMaintance; }
    DateTime ServerBackOn() const { return mBackOn; }
};

struct BanUIData {
    TimeSpan mRemainingTime;
    platform::BanType mBanType{};

    TimeSpan RemainingTime() const { return mRemainingTime; }
    platform::BanType BanType() const { return mBanType; }
};

/// Opens the rating prompt for a game.
struct FeedBackGameDetails {
    std::string mGameName;
    std::string mGameImageHash;
    std::string mGameImageURL;

    const std::string& GameName() const { return mGameName; }
    const std::string& GameImageHash() const { return mGameImageHash; }
    const std::string& GameImageURL() const { return mGameImageURL; }
};

/// The promotion pop-up's texts, already translated.
struct PromoUIData {
    std::string mHeader;
    std::string mDesc;

    const std::string& LocalizedHeader() const { return mHeader; }
    const std::string& LocalizedDesc() const { return mDesc; }
};

}  // namespace wb::platform
