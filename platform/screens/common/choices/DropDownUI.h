#pragma once

#include "engine/ui/Rows.h"
#include "platform/ui/payloads/DialogPayloads.h"
#include "platform/ui/stack/SDKUserInterface.h"

namespace wb::platform {

class DropDownScrollItem : public ui::Controller {
public:
    void Initialize(const std::string& inName);
    std::string Name() const { return Button().Text(); }
    void OnClickItem() { Button().SetSelected(true); }
    void UnSelectItem() { Button().SetSelected(false); }
    ui::Button& Button() const { return GetView().Button("."); }
};

/// A searchable list from which one text is picked. Closing it hands back the row that is marked.
class DropDownUI : public SDKUserInterface {
public:
    DropDownUI() : SDKUserInterface(UserinterfaceType::eDropDownUI, Presentation::ePopUp) {}

private:
    void Bind(ui::View& view) override;
    void OnInitialize(UserinterfaceType fromUI, const Payload& inData) override;
    void OnDisplay(DisplayComplete inDisplayCompleteCallback) override;
    void OnBackButtonPressed() override {}
    void SetCurrentItem(DropDownScrollItem* inItem);
    void OnSearchValueChanged(const std::string& inText);
    void OnClickClose();

    DropDownType mType{};
    Handle<ui::Label> mHeader;
    Handle<ui::Field> mSearch;
    Handle<ui::ScrollView> mList;
    Handle<ui::Widget> mNoMatch;
    ui::Rows<DropDownScrollItem> mItems;
    Handle<DropDownScrollItem> mCurrentItem;
    float mVolumeSFX = 0.5f;  // of the tap on a row; 0 while the first choice is made
};

}  // namespace wb::platform
