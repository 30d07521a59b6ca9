/*
 * Fills a list with the opener's texts, lets the player narrow it by typing, and hands back the
 * marked text on closing. Taps and the preset choice both go through SetCurrentItem, which keeps
 * mCurrentItem as the one record of the choice. The search only switches rows on and off, so a
 * marked row stays the answer even while it is filtered out.
 */
#include "platform/screens/common/choices/DropDownUI.h"

#include "engine/text/Text.h"
#include "platform/ui/Screen.h"
#include "platform/ui/host/Sounds.h"

namespace wb::platform {

namespace {

constexpr float kTapVolume = 0.5f;

}  // namespace

WB_REGISTER_COMPONENT(DropDownUI);

void DropDownScrollItem::Initialize(const std::string& inName) {
    Button().SetText(inName);
    // Rows are used again for later lists; without this a tap would also run the handlers of
    // earlier openings.
    Button().Clicked.Clear();
    UnSelectItem();
}

void DropDownUI::Bind(ui::View& view) {
    mHeader = view.Label("header");
    mSearch = view.Field("search");
    mSearch->Changed.Add(this, &DropDownUI::OnSearchValueChanged);
    mList = view.ScrollView("list");
    mNoMatch = view.Item("noMatch");
    mItems = ui::Rows<DropDownScrollItem>(*mList, view.Template("item"));
    view.Button("done").OnClick(this, &DropDownUI::OnClickClose);
}

void DropDownUI::OnInitialize(UserinterfaceType, const Payload& inData) {
    mVolumeSFX = kTapVolume;
    mItems.HideAll();
    mCurrentItem = nullptr;
    mSearch->SetText("");
    mNoMatch->Hide();
    mList->ScrollToTop();
    const auto* payload = inData.As<DropDownDataStrings>();
    if (!payload) return;  // an empty list, whose result keeps the last list's type
    const DropDownDataStrings& data = *payload;
    mType = data.DropdownType();
    mHeader->SetText(data.Category());

    for (const std::string& option : data.Options()) {
        DropDownScrollItem& item = mItems.Next();
        // Must come before OnClick, because it clears the button's handlers.
        item.Initialize(option);
        // The handler holds on to the row itself, so the row must stay where it is while others
        // are added.
        item.Button().OnClick(this, [this, &item] {
            item.OnClickItem();
            SetCurrentItem(&item);
        });
    }

    // The row given to begin with is chosen without a sound.
    for (DropDownScrollItem* item : mItems) {
        // An empty default marks nothing, and when several rows have the same text the first one
        // wins.
        if (data.DefaultItemName().empty() || item->Name() != data.DefaultItemName()) continue;
        item->OnClickItem();
        mVolumeSFX = 0;
        SetCurrentItem(item);
        mVolumeSFX = kTapVolume;
        break;
    }
}

void DropDownUI::OnDisplay(DisplayComplete inDisplayCompleteCallback) {
    if (mCurrentItem) mList->Reveal(mCurrentItem->RootWidget());
    inDisplayCompleteCallback();
}

void DropDownUI::SetCurrentItem(DropDownScrollItem* inItem) {
    Sounds().PlaySFX(SDKAudioClipType::eButtonTap, 0, false, mVolumeSFX);
    // A tap on the current row still sounds but must stop here, or the next line would remove the
    // mark it has just been given.
    if (mCurrentItem.Get() == inItem) return;
    if (mCurrentItem) mCurrentItem->UnSelectItem();
    mCurrentItem = inItem;
}

void DropDownUI::OnSearchValueChanged(const std::string& inText) {
    // Spaces alone count as no filter. Any other text is matched with its spaces, so "a " does not
    // find "Goa".
    const bool showsAll = text::Trim(inText, " ").empty();
    bool hasMatch = false;
    for (DropDownScrollItem* item : mItems) {
        const bool matches = showsAll || text::ContainsIgnoreCase(item->Name(), inText);
        item->Owner().SetActive(matches);
        hasMatch = hasMatch || matches;
    }
    mNoMatch->SetVisible(!hasMatch);
}

void DropDownUI::OnClickClose() {
    PlayBack();
    // The type goes back with the text, and with no row marked mScrollItem keeps its default.
    DropDownDataStrings result{.mDropDownType = mType};
    if (mCurrentItem) result.mScrollItem = mCurrentItem->Name();
    CloseWith(result);
}

}  // namespace wb::platform
