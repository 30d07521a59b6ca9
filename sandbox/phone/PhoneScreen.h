#pragma once

#include "engine/ui/View.h"

namespace wb::sandbox {

/// A screen or dialog of the phone itself, over the app. It is used once.
class PhoneScreen : public ui::Controller {
public:
    /// What the back key does.
    virtual void Cancel() = 0;

    /// Goes away without an answer.
    void Close();

    /// The app counts as being in the background until this closes. Frames run on, since they draw this screen too.
    void SendAppToBackground();

private:
    bool mHidesApp = false;
};

}  // namespace wb::sandbox
