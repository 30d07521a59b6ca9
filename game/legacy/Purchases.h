#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/legacy/ServerInterface.h"

namespace wb::game {

enum class ePurchaseState { Failed, Successfull };
enum class eProductType { Consumable, NonConsumable };

/// The way to the app store's purchases. No store is connected, so a purchase is never answered. A subclass that
/// connects one becomes the shared instance when it is added to an object.
class InappPurchaseInterface : public SharedService<InappPurchaseInterface> {
public:
    using Completion = std::function<void(ePurchaseState, const std::string& itemId)>;

    static constexpr char kObjectName[] = "InappPurchaseInterface";
    static constexpr char NON_CONSUMABLE_PAYLOAD[] = "nonconsume";

    /// While this is false, packs are sold on the phone bill only.
    static bool& AllowStorePurchase();

    /// True where a store stands behind it. Without one a purchase is never answered, so nobody should wait for it.
    virtual bool AnswersPurchases() const { return false; }
    virtual void purchaseProduct(const std::string& /*productID*/, bool /*purchasedAlready*/, eProductType,
                                 Completion) {}
    void ShowPurchaseSuccesfullAlert() {}
    void CheckNetworkReachability(ServerInterface::ReachabilityCallback completion) {
        ServerInterface::CheckReachability(*this, std::move(completion));
    }
    void IsNetworkReachable(ServerInterface::ReachabilityCallback completion) {
        CheckNetworkReachability(std::move(completion));
    }
};

/// Payment on the phone bill. No billing service is connected, so a purchase is only logged.
class FortumoInAppInterface final : public SharedService<FortumoInAppInterface> {
public:
    static constexpr char kObjectName[] = "FortumoInAppInterface";

    void Init() {}
    void PurchaseCoins();
    void PurchaseGems();

    /// Both are false until `CheckForOperatorServices` has found the SIM's operator in the service's description.
    bool isOperatorSupportCoins() const { return m_isOperatorSupportCoins; }
    bool isOperatorSupportGems() const { return m_isOperatorSupportGems; }
    void CheckForOperatorServices();

    /// False also when the description is missing or damaged.
    static bool IsMyOperatorSupportService(std::string_view servicexmlfile, std::string_view myCountrycode,
                                           std::string_view mymccmnc);

private:
    void OnCreated() override;

    bool m_isOperatorSupportCoins = false;
    bool m_isOperatorSupportGems = false;
};

/// Hides the object that it is on.
class EnableFortuneButtons final : public Component {
    void OnStart() override { Owner().SetActive(false); }
};

// Components that scenes may name and that do nothing.
class WP8_Antialising final : public Component {};
class NewBehaviourScript final : public Component {};

}  // namespace wb::game
