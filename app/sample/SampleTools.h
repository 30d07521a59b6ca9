#pragma once

#include <string>

#include "engine/ui/View.h"

namespace wb::app {

/// Binds the sample's buttons and debug keys that each try one feature of the platform.
class SampleTools final : public ui::Controller {
    void Bind(ui::View& view) override;
    void OnFrame() override;

    /// The vertical position is 1 at the top.
    void OnScrollValChange(float inVertical);
    void TestImageDownload(const std::string& inHash, const std::string& inAddress);

    std::string ImageLink;  // of the picture that the download test fetches
    Handle<ui::Image> mImageSprite;
    Handle<ui::Widget> TestPanel;
};

}  // namespace wb::app
