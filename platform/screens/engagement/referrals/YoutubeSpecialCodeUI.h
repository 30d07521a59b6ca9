#pragma once

#include <string>

#include "platform/client/core/request/ServerBasicData.h"
#include "platform/screens/common/SlidingPopup.h"

namespace wb::platform {

struct ReferCodeValidityResponse;

/// Takes the special code of a member of the referral programme. It closes with whether one was accepted, as a bool.
class YoutubeSpecialCodeUI : public SlidingPopup {
public:
    YoutubeSpecialCodeUI() : SlidingPopup(UserinterfaceType::eYoutuberSpecailCodeUI) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnOverlayUIClosed(UserinterfaceType fromUI, const Payload& inData) override;
    void OnBackButtonPressed() override { OnClickClose(); }

    void OnValueChangeRefCode(const std::string& inText);
    void OnSelectWrongCodeInputField();
    void OnClickRefCodeSubmit();
    void OnChecked(RequestStatus inStatus, const ReferCodeValidityResponse* inReply);
    void OnClaimed(RequestStatus inStatus, const ServerBasicData* inReply);
    void ShowLoading(bool inShow);
    void ShowError(std::string_view inKey);
    void ShowSuccess();
    void OnClickClose();

    std::string mCode;  // as it was submitted
    std::string mReferrerName;
    bool mCodeValid = false;  // once a code was accepted, every later closing of this pop-up tells so
    bool mHasClaimedReward = false;

    Handle<ui::Widget> mPanelInput, mPanelSuccess, mButtons, mLoading;
    Handle<ui::Field> mInput;
    Handle<ui::Label> mError;
    Handle<ui::Button> mSubmitRefCode;
};

}  // namespace wb::platform
