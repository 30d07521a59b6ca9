#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/client/core/ClientFamily.h"
#include "platform/client/features/wallet/CouponRecords.h"

namespace wb::platform {

/// The partner coupons that tournaments give as prizes.
class CouponClient : public ClientFamily {
public:
    using ClientFamily::ClientFamily;

    void GetAvailableCoupons(std::uint32_t inPartner, std::uint32_t inWantedCount, std::uint32_t inTier,
                             Reply<BasicCouponDetailServerInfo> inCallback);
    void ClaimCoupons(std::uint32_t inPartner, std::uint32_t inTier, int inGameMode, const std::string& inTournamentId,
                      std::vector<std::int64_t> inCouponIds, Reply<ServerBasicData> inCallback);
    void GetUserCoupons(Reply<AdvancedCouponDetailServerInfo> inCallback);
    void DeleteUserCoupons(std::vector<std::int64_t> inCouponIds, Reply<ServerBasicData> inCallback);
    void FirstCouponClaimed(Reply<FirstCouponClaimResponse> inCallback);
};

}  // namespace wb::platform
