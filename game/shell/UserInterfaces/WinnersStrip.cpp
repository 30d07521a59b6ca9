/*
 * Fills a pager with one cell for each winner and keeps a prize label and three coloured widgets
 * in step with the page on show. UpdateWinnersInfo empties the strip, adds a cell and a prize for
 * each winner in the same order, and only then picks the first page. A page change reaches
 * UpdateWinnerDetailsPrize, which looks the prize up by page number and moves on to the next
 * colour set.
 */
#include "game/shell/UserInterfaces/WinnersStrip.h"

#include <array>

#include "engine/log/Log.h"
#include "engine/text/Unicode.h"
#include "game/menus/widgets/AutoScrollBannert.h"
#include "game/menus/widgets/PaginationComponent.h"
#include "platform/client/features/games/GamesClient.h"
#include "platform/ui/widgets/RemotePicture.h"

namespace wb::game {
namespace {

struct WinnerPanelColor {
    Color m_PanelColor;
    Color m_WinnerTagColor;
    Color m_WinnerRibbonColor;
};

constexpr std::array<WinnerPanelColor, 2> mPanelColors{{
    {Color::FromBytes(10, 52, 96), Color::FromBytes(31, 220, 245), Color::FromBytes(255, 194, 26)},
    {Color::FromBytes(48, 32, 110), Color::FromBytes(255, 194, 26), Color::FromBytes(108, 240, 90)},
}};

class WinnerCell : public ui::Controller {
public:
    void SetWinnerDetails(const std::string& inName, const std::string& inCountryName, const std::string& inPicUrl) {
        // The name goes through text::Displayable first, while the country is set as it came.
        mWinnersName->SetText(text::Displayable(inName));
        mWinnersCountry->SetText(inCountryName);
        mProfilePic.Load(inPicUrl, /*inHash*/ {});
    }

private:
    void Bind(ui::View& view) override {
        mWinnersName = view.Label("name");
        mWinnersCountry = view.Label("place");
        mProfilePic.Bind(view.Image("photo"));
    }

    Handle<ui::Label> mWinnersName;
    Handle<ui::Label> mWinnersCountry;
    platform::RemotePicture mProfilePic;
};

}  // namespace

void WinnersStrip::Bind(ui::View& view) {
    mWinnerScrollView = view.Pager("winners");
    mWinnerScrollView->PageChanged.Add(this, &WinnersStrip::UpdateWinnerDetailsPrize);
    mWinnerCellPrefab = view.Template("winner");
    mAutoScroll = view.Attach<AutoScrollBannert>("winners");
    mPaginationWinnerComp = view.Attach<PaginationComponent>("dots", *mWinnerScrollView);
    mWinnersWonPrizeDetails = view.Label("prize");
    m_WinnerBg = view.Item("backing");
    m_WinnerTag = view.Item("tag");
    m_WinnerPrizeTag = view.Item("ribbon");
}

void WinnersStrip::UpdateWinnersInfo(const std::vector<platform::ZorvaneWinnerInfo>& inWinners) {
    // Without this reset a second call would append its cells and prizes to those of the first.
    DisableBannerScroll();
    log::Info("ZORVANE: UPDATE WINNERS INFO!!!!!!!!!!!!!");
    for (const platform::ZorvaneWinnerInfo& winner : inWinners) {
        auto& cell = mWinnerCellPrefab->Instantiate<WinnerCell>(*mWinnerScrollView);
        cell.SetWinnerDetails(winner.Name(), winner.State(), winner.PicUrl());
        mPrizes.push_back(winner.Prize());
    }
    Owner().SetActive(true);
    mPaginationWinnerComp->SetUp(static_cast<int>(inWinners.size()));
    // The pager reports only a change of page.
    mWinnerScrollView->Page() == 0 ? UpdateWinnerDetailsPrize(0) : mWinnerScrollView->SetPage(0);
    mAutoScroll->Init();
}

void WinnersStrip::DisableBannerScroll() {
    mPrizes.clear();
    mWinnerScrollView->RemoveChildren();
    Owner().SetActive(false);
}

void WinnersStrip::UpdateWinnerDetailsPrize(int inPage) {
    // Prizes are cleared before the cells go, so a page reported while the strip is empty ends
    // here and uses up no colour set.
    if (inPage < 0 || inPage >= std::ssize(mPrizes)) return;
    mWinnersWonPrizeDetails->SetText(mPrizes[inPage]);
    UpdatePanelColor();
}

void WinnersStrip::UpdatePanelColor() {
    // The counter runs on over page changes and new winner lists, so a page has no colour of its
    // own: with three winners, pages 0, 1, 2 and 0 again take sets 0, 1, 0 and 1.
    const WinnerPanelColor& colors = mPanelColors[mColorTracker++ % mPanelColors.size()];
    m_WinnerBg->SetColor(colors.m_PanelColor);
    m_WinnerTag->SetColor(colors.m_WinnerTagColor);
    m_WinnerPrizeTag->SetColor(colors.m_WinnerRibbonColor);
}

}  // namespace wb::game
