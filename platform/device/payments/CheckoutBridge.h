#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/codec/Record.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/native/Bridge.h"

namespace wb::platform {

/// Hands one checkout at a time to a native plug-in and turns its answer, a JSON text, into a record.
///
/// Every checkout is answered: with the plug-in's record, with `Answer::NotOpened()` when there is no plug-in, or with
/// null when the answer is unreadable or overdue. Money may have moved even so. Therefore a checkout that the plug-in
/// reports as completed after that is answered a second time.
template <class Answer>
class CheckoutBridge : public Component {
public:
    using Completion = std::function<void(const Answer*)>;

protected:
    void Open(const native::Plugin& inPlugin, std::string_view inMethod, const json::Array& inArguments,
              std::string inOrderId, Completion inCompletion) {
        Close(nullptr);
        mOpen = Checkout{++mOpenedCount, std::move(inOrderId), std::move(inCompletion)};
        if (inPlugin.CallWith(inMethod, inArguments)) return;
        const Answer failure = Answer::NotOpened();
        Close(&failure);
    }

    void TakeAnswer(const std::string& inText) {
        const std::optional<Answer> answer = json::TryDeserialize<Answer>(inText);
        if (!answer) return Close(nullptr);

        const auto late = answer->mResponse
                              ? std::ranges::find(mUnsettled, answer->mResponse->mOrderId, &Checkout::mOrderId)
                              : mUnsettled.end();
        if (late == mUnsettled.end()) return Close(&*answer);
        if (!answer->IsCompleted()) return;
        const Completion completion = std::move(late->mCompletion);
        mUnsettled.erase(late);
        if (completion) completion(&*answer);
    }

    void OnCreated() override { Owner().KeepAcrossScenes(); }

private:
    static constexpr float kPatienceSeconds = 3;

    struct Checkout {
        int mNumber = 0;
        std::string mOrderId;
        Completion mCompletion;
    };

    // The checkout is a screen of its own, so the app is back only when that has closed.
    void OnForeground() override {
        if (mOpen) StartRoutine(CheckForCallbackAfterTwoSeconds(mOpen->mNumber));
    }

    Routine CheckForCallbackAfterTwoSeconds(int inNumber) {
        co_await WaitSeconds(kPatienceSeconds);
        if (mOpen && mOpen->mNumber == inNumber) Close(nullptr);
    }

    void Close(const Answer* inAnswer) {
        const std::optional<Checkout> checkout = std::exchange(mOpen, std::nullopt);
        if (!checkout) return;
        if (!inAnswer || !inAnswer->IsCompleted()) mUnsettled.push_back(*checkout);
        if (checkout->mCompletion) checkout->mCompletion(inAnswer);
    }

    std::optional<Checkout> mOpen;
    std::vector<Checkout> mUnsettled;  // closed without having been completed
    int mOpenedCount = 0;
};

}  // namespace wb::platform
