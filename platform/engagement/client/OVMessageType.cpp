/*
 * Gives the text of a request's member name, for use in logs. The views point at string literals,
 * so they stay valid for the whole run and need no copy.
 */
#include "platform/engagement/client/OVMessageType.h"

namespace wb::platform {

std::string_view Name(eOVMessageType inRequest) {
    using enum eOVMessageType;
    switch (inRequest) {
        case eReq_InitSDK: return "eReq_InitSDK";
        case eReq_TrackIAPEvent: return "eReq_TrackIAPEvent";
        case eReq_TrackEvent: return "eReq_TrackEvent";
        case eReq_HasCampain: return "eReq_HasCampain";
        case eReq_Campain_Reached: return "eReq_Campain_Reached";
        case eReq_Campain_Viewed: return "eReq_Campain_Viewed";
        case eReq_Campain_Converted: return "eReq_Campain_Converted";
        case eReq_Set_UserDetails: return "eReq_Set_UserDetails";
        case eReq_Reg_PushToken: return "eReq_Reg_PushToken";
        case eReq_Track_BatchEvent: return "eReq_Track_BatchEvent";
        case eReq_Console_Log: return "eReq_Console_Log";
        case eReq_Settings: return "eReq_Settings";
        case eReq_Track_Batch_IAPEvent: return "eReq_Track_Batch_IAPEvent";
        case eReq_Game_Launch_Complete: return "eReq_Game_Launch_Complete";
        case eReq_Campain_Push_Recieved: return "eReq_Campain_Push_Recieved";
        case eReq_Game_Sync: return "eReq_Game_Sync";
        case eReq_Is_Push_Registered: return "eReq_Is_Push_Registered";
        case eReq_Analytics: return "eReq_Analytics";
        case eReq_ChurnDetails: return "eReq_ChurnDetails";
        case eReq_MLDetails: return "eReq_MLDetails";
        case eReq_GameActivityDetails: return "eReq_GameActivityDetails";
        case eReq_Set_UserDetailsIncremental: return "eReq_Set_UserDetailsIncremental";
        // Answers land here as well as unknown numbers: eRespo_InitSDK, 200, gives an empty view,
        // not a name. A request added to the enum without a case also ends up here, and the
        // default label can keep the compiler from warning about it.
        default: return {};
    }
}

}  // namespace wb::platform
