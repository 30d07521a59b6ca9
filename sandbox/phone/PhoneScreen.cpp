#include "sandbox/phone/PhoneScreen.h"

#include "engine/core/Loop.h"

namespace wb::sandbox {

void PhoneScreen::SendAppToBackground() {
    // As on a phone, not within the call that asked for the screen.
    Loop::Post(Guard(this, [this] {
        mHidesApp = true;
        Loop::Current().SetInBackground(true);
    }));
}

void PhoneScreen::Close() {
    Owner().DestroyNow();
    if (mHidesApp) Loop::Post([] { Loop::Current().SetInBackground(false); });
}

}  // namespace wb::sandbox
