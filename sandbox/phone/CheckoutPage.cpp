#include "sandbox/phone/CheckoutPage.h"

#include "engine/native/Bridge.h"
#include "engine/net/Http.h"

namespace wb::sandbox {

void CheckoutPage::Bind(ui::View& view) {
    mBusy = view.Item("busy");
    view.Label("title").SetText("Test checkout");
    view.Label("gateway").SetText(mGateway.name);
    view.Label("order").SetText(mOrderId);
    view.Label("amount").SetText("₹" + mRupees);
    view.Button("pay").OnClick(this, [this] { Choose("paid"); });
    view.Button("hold").OnClick(this, [this] { Choose("pending"); });
    view.Button("fail").OnClick(this, [this] { Choose("failed"); });
    view.Button("abandon").OnClick(this, &CheckoutPage::Cancel);
    view.Button("back").OnClick(this, &CheckoutPage::Cancel);
}

void CheckoutPage::Cancel() {
    if (mBusy->IsVisible()) return;
    mBusy->Show();
    Answer(mGateway.abandoned, {}, "Payment cancelled");
}

// Two taps within one frame both land before the busy panel covers the buttons; a gateway settles an order once.
void CheckoutPage::Choose(std::string outcome) {
    if (mBusy->IsVisible()) return;
    mBusy->Show();
    StartRoutine(Settle(std::move(outcome)));
}

Routine CheckoutPage::Settle(std::string outcome) {
    const net::Fields form{{"order_id", mOrderId}, {"outcome", outcome}};
    net::Transfer transfer(net::Request::PostForm(mSandboxAddress + "/phone/checkout", form));
    while (!transfer.IsDone()) co_await NextFrame();

    const json::Value response = json::TryParse(transfer.Result().body).value_or(nullptr);
    const int status = outcome == "failed" ? mGateway.declined : mGateway.completed;
    if (!response.IsObject()) {
        Answer(mGateway.unreachable, {}, "The gateway cannot be reached");
    } else {
        Answer(status, response, status == mGateway.completed ? "" : "Payment failed");
    }
}

void CheckoutPage::Answer(int status, json::Value response, const std::string& error) {
    auto answer = json::Value::Object({{"status_code", status}});
    if (!response.IsNull()) answer.Set("response", std::move(response));
    if (!error.empty()) answer.Set("error", error);
    Close();
    native::Send(mGateway.receiver, mGateway.method, json::Write(answer));
}

}  // namespace wb::sandbox
