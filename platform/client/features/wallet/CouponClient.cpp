#include "platform/client/features/wallet/CouponClient.h"

namespace wb::platform {

using enum ServerMessageType;

void CouponClient::GetAvailableCoupons(std::uint32_t inPartner, std::uint32_t inWantedCount, std::uint32_t inTier,
                                       Reply<BasicCouponDetailServerInfo> inCallback) {
    const AvailableCouponRequest body{.mCouponPartner = inPartner,
                                      .mNumRequiredCoupon = inWantedCount,
                                      .mCouponTierId = inTier,
                                      .mAccountID = AccountId()};
    mQueue.Send(eGetAvailableCoupons, body, std::move(inCallback));
}

void CouponClient::ClaimCoupons(std::uint32_t inPartner, std::uint32_t inTier, int inGameMode,
                                const std::string& inTournamentId, std::vector<std::int64_t> inCouponIds,
                                Reply<ServerBasicData> inCallback) {
    const ClaimCouponRequest body{.mAccountId = AccountId(),
                                  .mGameID = GameId(),
                                  .mCouponPartner = inPartner,
                                  .mCouponTierId = inTier,
                                  .mId = inTournamentId,
                                  .mGameMode = inGameMode,
                                  .mSelectedCoupons = std::move(inCouponIds)};
    mQueue.Send(eClaimCoupon, body, std::move(inCallback));
}

void CouponClient::GetUserCoupons(Reply<AdvancedCouponDetailServerInfo> inCallback) {
    mQueue.Send(eGetUserCoupons, PlayerGamesRequestInfo{.mAccountId = AccountId()}, std::move(inCallback));
}

void CouponClient::DeleteUserCoupons(std::vector<std::int64_t> inCouponIds, Reply<ServerBasicData> inCallback) {
    const DeleteCouponRequest body{.mAccountId = AccountId(), .mSelectedCoupons = std::move(inCouponIds)};
    mQueue.Send(eDeleteUserCoupons, body, std::move(inCallback));
}

void CouponClient::FirstCouponClaimed(Reply<FirstCouponClaimResponse> inCallback) {
    mQueue.Send(eFirstCouponClaimed, PlayerAndGame(), std::move(inCallback));
}

}  // namespace wb::platform
