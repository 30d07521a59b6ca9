#pragma once

#include <string>
#include <vector>

#include "engine/ui/View.h"

namespace wb::platform {
struct ZorvaneWinnerInfo;
}

namespace wb::game {

class AutoScrollBannert;
class PaginationComponent;

/// The home dialog's past winners, a page each, turning by themselves.
class WinnersStrip : public ui::Controller {
public:
    void UpdateWinnersInfo(const std::vector<platform::ZorvaneWinnerInfo>& inWinners);

    /// Stops, empties and hides it.
    void DisableBannerScroll();

private:
    void Bind(ui::View& view) override;
    void UpdateWinnerDetailsPrize(int inPage);
    void UpdatePanelColor();

    Handle<ui::Pager> mWinnerScrollView;
    Handle<ui::ItemTemplate> mWinnerCellPrefab;
    Handle<PaginationComponent> mPaginationWinnerComp;
    Handle<AutoScrollBannert> mAutoScroll;
    Handle<ui::Label> mWinnersWonPrizeDetails;
    Handle<ui::Widget> m_WinnerBg;
    Handle<ui::Widget> m_WinnerTag;
    Handle<ui::Widget> m_WinnerPrizeTag;
    std::vector<std::string> mPrizes;  // by page
    int mColorTracker = 0;
};

}  // namespace wb::game
