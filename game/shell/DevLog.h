#pragma once

#include "engine/ui/View.h"

namespace wb::game {

/// A corner panel that names the build.
class DevLog : public ui::Controller {
public:
    void Initialize(const std::string& inBuildVersion, const std::string& inSDKVersion) {
        Owner().SetActive(true);
        mBuildVersionText->SetText("Build Version : " + inBuildVersion);
        mSDKVersionText->SetText("SDK Version : " + inSDKVersion);
    }

    /// Does nothing: once shown, the panel stays.
    void SetActive(bool) {}

private:
    void Bind(ui::View& view) override {
        mBuildVersionText = view.Label("build");
        mSDKVersionText = view.Label("sdk");
    }

    Handle<ui::Label> mBuildVersionText;
    Handle<ui::Label> mSDKVersionText;
};

}  // namespace wb::game
