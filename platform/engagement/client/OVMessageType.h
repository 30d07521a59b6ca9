/*
 * Numbers the messages of the engagement client, requests from 100 and answers from 200, and
 * declares the lookup that names a request.
 */
#pragma once

#include <string_view>

namespace wb::platform {

/// An answer carries its request's number plus 100.
enum class eOVMessageType {
    // For example, request 100 pairs with answer 200, and 139 with 239.
    eReq_InitSDK = 100,
    eReq_TrackIAPEvent = 101,
    eReq_TrackEvent = 102,
    eReq_HasCampain = 103,
    eReq_Campain_Reached = 104,
    eReq_Campain_Viewed = 105,
    eReq_Campain_Converted = 106,
    eReq_Set_UserDetails = 107,
    // The numbering has gaps, here from 107 to 109, so each value is written out. A member added
    // without one would take its predecessor's number plus one.
    eReq_Reg_PushToken = 109,
    eReq_Track_BatchEvent = 110,
    eReq_Console_Log = 111,
    eReq_Settings = 112,
    eReq_Track_Batch_IAPEvent = 113,
    eReq_Game_Launch_Complete = 114,
    eReq_Campain_Push_Recieved = 115,
    eReq_Game_Sync = 117,
    eReq_Is_Push_Registered = 139,
    eReq_Analytics = 140,
    eReq_ChurnDetails = 143,
    eReq_MLDetails = 144,
    eReq_GameActivityDetails = 145,
    // The one request with no answer member: the answers end at 245, and none is numbered 247.
    eReq_Set_UserDetailsIncremental = 147,

    eRespo_InitSDK = 200,
    eRespo_TrackIAPEvent = 201,
    eRespo_TrackEvent = 202,
    eRespo_HasCampain = 203,
    eRespo_Campain_Reached = 204,
    eRespo_Campain_Viewed = 205,
    eRespo_Campain_Converted = 206,
    eRespo_Set_UserDetails = 207,
    eRespo_Reg_PushToken = 209,
    eRespo_Track_BatchEvent = 210,
    eRespo_Console_Log = 211,
    eRespo_Settings = 212,
    eRespo_Track_Batch_IAPEvent = 213,
    eRespo_Game_Launch_Complete = 214,
    eRespo_Campain_Push_Recieved = 215,
    eRespo_Game_Sync = 217,
    eRespo_Is_Push_Registered = 239,
    eRespo_Analytics = 240,
    eRespo_ChurnDetails = 243,
    eRespo_MLDetails = 244,
    eRespo_GameActivityDetails = 245,
};

/// A request's member name, for the logs.
std::string_view Name(eOVMessageType inRequest);

}  // namespace wb::platform
