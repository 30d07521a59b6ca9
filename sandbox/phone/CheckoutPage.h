#pragma once

#include <string>

#include "engine/codec/Json.h"
#include "sandbox/phone/PhoneScreen.h"

namespace wb::sandbox {

/// Where a gateway's plug-in sends its answer, and its status code for each way that a checkout ends.
struct Gateway {
    std::string name;
    std::string receiver;
    std::string method;
    int completed = 0;
    int declined = 0;
    int abandoned = 0;
    int unreachable = 0;
};

/// A gateway's checkout as a test page, on which the player chooses how the payment ends.
class CheckoutPage : public PhoneScreen {
public:
    CheckoutPage(std::string sandboxAddress, Gateway gateway, std::string orderId, std::string rupees)
        : mSandboxAddress(std::move(sandboxAddress)),
          mGateway(std::move(gateway)),
          mOrderId(std::move(orderId)),
          mRupees(std::move(rupees)) {}

    void Cancel() override;

private:
    void Bind(ui::View& view) override;
    void OnCreated() override { SendAppToBackground(); }
    void Choose(std::string outcome);
    Routine Settle(std::string outcome);
    void Answer(int status, json::Value response, const std::string& error);

    std::string mSandboxAddress;
    Gateway mGateway;
    std::string mOrderId;
    std::string mRupees;
    Handle<ui::Widget> mBusy;
};

}  // namespace wb::sandbox
