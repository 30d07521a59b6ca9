/*
 * Answers a failed login with false if a completion is stored, and supplies the wait behind the
 * posting routines.
 */
#include "game/legacy/TwitterInterface.h"

namespace wb::game {

WB_REGISTER_COMPONENT(TwitterInterface);

void TwitterInterface::loginFailed(const std::string& /*error*/) {
    // Calling an empty `std::function` would throw.
    if (m_loginCompletionHandler) m_loginCompletionHandler(false);
}

Routine TwitterInterface::WaitOutTheFrame() {
    co_await EndOfFrame();
    co_await NextFrame();
}

}  // namespace wb::game
