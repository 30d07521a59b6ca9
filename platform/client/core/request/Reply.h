#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/Handle.h"
#include "platform/client/core/request/ServerBasicData.h"

namespace wb::platform {

/// The completion callback of a request whose reply record is `T`: `void(RequestStatus, const T*)`.
/// The record is null when no reply was read, even with `eSuccess`, and lasts only for the call: copy what you keep.
///
///     GetKYCStatus({this, &WalletUI::OnKYCStatus});                 // not called once `this` is destroyed
///     GetKYCStatus({this, [this](RequestStatus status, const KYCStatusServerInfo* reply) { ... }});
///     GetKYCStatus({});                                             // nobody listens
///
/// A bare lambda is called whatever has become of its captures. That suits the families, which outlive their requests.
template <class T>
class Reply {
public:
    Reply() = default;

    template <std::invocable<RequestStatus, const T*> Function>
    requires(!std::same_as<Function, Reply>) Reply(Function inFunction) : mFunction(std::move(inFunction)) {}

    template <class Owner, class Function>
    Reply(Owner* inOwner, Function inFunction) : mFunction(Guard(inOwner, std::move(inFunction))) {}

    /// An empty one does nothing.
    void operator()(RequestStatus inStatus, const T* inReply) const {
        if (mFunction) mFunction(inStatus, inReply);
    }

    explicit operator bool() const { return static_cast<bool>(mFunction); }

private:
    std::function<void(RequestStatus, const T*)> mFunction;
};

}  // namespace wb::platform
