/*
 * Finds out whether the SIM's operator can be billed for coins and for gems, and holds the switch
 * for store purchases. `CheckForOperatorServices` asks the phone for its country and operator,
 * then searches one XML description per product: first for the country, then for a country code
 * and a network code that together spell the operator. Both results stay in flags until the next
 * check; buying itself is only logged.
 */
#include "game/legacy/Purchases.h"

#include <span>

#include "engine/codec/Xml.h"
#include "engine/core/RunLocal.h"
#include "engine/log/Log.h"
#include "engine/native/Bridge.h"
#include "engine/storage/Resources.h"
#include "engine/text/Text.h"

namespace wb::game {
namespace {

using codec::XmlElement;

// A missing path gives an empty span, so callers can loop without a check. The span points into
// `element`, which must outlive it.
std::span<const XmlElement> ChildrenAt(const XmlElement& element, std::string_view path) {
    const XmlElement* found = element.Find(path);
    return found ? std::span(found->children) : std::span<const XmlElement>();
}

/// Only the first price counts.
std::vector<std::string> NetworkCodesOf(const XmlElement& country) {
    std::vector<std::string> codes;
    const auto prices = ChildrenAt(country, "prices");
    if (prices.empty()) return codes;
    for (const XmlElement& profile : prices.front().children) {
        for (const XmlElement& carrier : ChildrenAt(profile, "operators")) {
            for (const XmlElement& network : ChildrenAt(carrier, "mnc_codes"))
                codes.push_back(network.Attribute("code"));
        }
    }
    return codes;
}

bool ListsOperator(const XmlElement& country, std::string_view simOperator) {
    log::Info("FortumoInAppInterface -  found myCountryNode");
    std::vector<std::string> countryCodes;
    for (const XmlElement& entry : ChildrenAt(country, "mcc_codes")) {
        countryCodes.push_back(entry.Attribute("code"));
        log::Info("FortumoInAppInterface - mcccode {}", countryCodes.back());
    }
    // Tries every pairing of the two lists: country code "310" and network code "260" match a SIM
    // operator of "310260". With either list empty nothing matches.
    for (const std::string& networkCode : NetworkCodesOf(country)) {
        for (const std::string& countryCode : countryCodes) {
            if (text::EqualsIgnoreCase(simOperator, countryCode + networkCode)) return true;
        }
    }
    return false;
}

std::string AskTelephony(std::string_view method, std::string_view logAs) {
    // No answer from the phone becomes an empty string, which the searches then compare like any
    // other.
    const std::string answer =
        native::Plugin("android.telephony.TelephonyManager").Call(method).value_or("").AsString();
    log::Info("FortumoInAppInterface - {} {}", logAs, answer);
    return answer;
}

}  // namespace

WB_REGISTER_COMPONENT(InappPurchaseInterface);
WB_REGISTER_COMPONENT(FortumoInAppInterface);
WB_REGISTER_COMPONENT(EnableFortuneButtons);
WB_REGISTER_COMPONENT(WP8_Antialising);
WB_REGISTER_COMPONENT(NewBehaviourScript);

// Hands out a reference, so callers switch store purchases by assigning to the result; it starts
// as true.
bool& InappPurchaseInterface::AllowStorePurchase() {
    struct Switch {
        bool isOn = true;
    };
    static RunLocal<Switch> sAllowed;
    return sAllowed->isOn;
}

void FortumoInAppInterface::OnCreated() {
    // The override replaces the base's step, so it has to call it itself.
    SharedService::OnCreated();
    Owner().KeepAcrossScenes();
}

void FortumoInAppInterface::PurchaseCoins() {
    log::Info("FortumoInAppInterface - PurchaseCoins make request");
}

void FortumoInAppInterface::PurchaseGems() {
    log::Info("FortumoInAppInterface - PurchaseGems make request");
}

void FortumoInAppInterface::CheckForOperatorServices() {
    log::Info("FortumoInAppInterface -  CheckForOperator *******************");
    AskTelephony("getNetworkOperatorName", "operator");
    const std::string country = AskTelephony("getNetworkCountryIso", "countryname");
    const std::string simOperator = AskTelephony("getSimOperator", "simOperator");
    // Both flags are overwritten at each check, so a changed SIM can also turn one back to false.
    m_isOperatorSupportCoins = IsMyOperatorSupportService("FortumoCoinService.xml", country, simOperator);
    m_isOperatorSupportGems = IsMyOperatorSupportService("FortumoGemService.xml", country, simOperator);
    log::Info("FortumoInAppInterface -  Found my operator *******************");
}

bool FortumoInAppInterface::IsMyOperatorSupportService(std::string_view servicexmlfile, std::string_view myCountrycode,
                                                       std::string_view mymccmnc) {
    log::Info("FortumoInAppInterface -  IsMyOperatorSupported *******************");
    log::Info("FortumoInAppInterface -  path {}", storage::ResourcePath(servicexmlfile).string());
    // A resource that can't be read is parsed as empty text. The spans used below point into
    // `description`, so it has to stay alive through the loop.
    const auto description = codec::ParseXml(storage::ReadResource(servicexmlfile).value_or(""));
    if (!description) return false;
    for (const XmlElement& country : ChildrenAt(*description, "services_api_response/service/countries")) {
        // The first entry with this country code decides; a later one with the same code is not
        // looked at.
        if (text::EqualsIgnoreCase(country.Attribute("code"), myCountrycode)) return ListsOperator(country, mymccmnc);
    }
    return false;
}

}  // namespace wb::game
