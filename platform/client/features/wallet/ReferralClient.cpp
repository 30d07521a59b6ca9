#include "platform/client/features/wallet/ReferralClient.h"

namespace wb::platform {

using enum ServerMessageType;

void ReferralClient::CheckReferralCodeValidity(const std::string& inCode, Reply<ReferCodeValidityResponse> inCallback) {
    const ReferralCodeRequest body{.mReferralCode = inCode, .mGameId = GameId(), .mAccountId = AccountId()};
    mQueue.Send(eCheckReferralCodeValidity, body, std::move(inCallback));
}

void ReferralClient::ClaimReferralCode(const std::string& inCode, bool inFirstTime, bool inOnlyGamify,
                                       Reply<ServerBasicData> inCallback) {
    const ReferralCodeRequest body{.mReferralCode = inCode,
                                   .mGameId = GameId(),
                                   .mAccountId = AccountId(),
                                   .mFirstPlay = inFirstTime,
                                   .mOnlyGamify = inOnlyGamify};
    const auto refresh = [this, inCallback](RequestStatus status, const ServerBasicData* reply) {
        if (status == RequestStatus::eSuccess) mManager.Run({ClientStep::eGetBalance});
        inCallback(status, reply);
    };
    mQueue.Send<ServerBasicData>(eClaimReferralCode, body, refresh);
}

void ReferralClient::ClaimYoutubeCode(const std::string& inCode, const std::string& inTournamentId,
                                      const std::string& inCategory, bool inIsChallenge,
                                      Reply<ServerBasicData> inCallback) {
    const YoutubeReferralCodeRequest body{.mReferralCode = inCode,
                                          .mGameId = GameId(),
                                          .mAccountId = AccountId(),
                                          .mIsChallenge = inIsChallenge,
                                          .mTournamentId = inTournamentId,
                                          .mTournamentCategory = inCategory};
    mQueue.Send(eClaimYoutubeReferralCode, body, std::move(inCallback));
}

void ReferralClient::ClaimReferralInstallRewards(Reply<ServerBasicData> inCallback) {
    const ReferralCodeRequest body{.mGameId = GameId(), .mAccountId = AccountId()};
    mQueue.Send(eReferralInstallClaim, body, std::move(inCallback));
}

void ReferralClient::GetReferredInstallerDetails(Reply<ReferralDetailsServerInfo> inCallback) {
    mQueue.Send(eReferredInstallersDetails, PlayerAndGame(), std::move(inCallback));
}

void ReferralClient::GetSpecialOfferDetails(const std::string& inOfferId,
                                            Reply<SpecialOfferServerResponse> inCallback) {
    const SpecialOfferDetails body{.mAccountId = AccountId(), .mOfferId = inOfferId};
    mQueue.Send(eGetSpecialOffers, body, std::move(inCallback));
}

}  // namespace wb::platform
