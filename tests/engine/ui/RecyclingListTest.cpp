/*
 * Tests a list that shows thousands of rows through a handful of reused cells. The fixture is also
 * the data source: the list asks it for a row by index and it writes a text of varying length, so
 * heights differ. Each test runs top-down and bottom-up, and Span and Onwards turn positions and
 * directions round so that the same expectations fit both.
 */
#include "tests/engine/ui/TextRow.h"
#include "tests/support/ui/UiTest.h"

namespace wb::test {
namespace {

/// The parameter is whether the list runs bottom-up.
class List : public UiTest, public testing::WithParamInterface<bool>, public ui::ListDataSource, public Tracked {
protected:
    void SetUp() override {
        UiTest::SetUp();
        list = ui::LoadView(Object::Create("Screen"), "ListScreen").List("list").SetCell<TextRow>();
        list->Set("bottomUp", GetParam());
    }

    void ProvideData(Object& cell, int index) override {
        std::string text = fmt::format("Row {}", index);
        // The number of extra sentences is the index modulo 4: row 4 is short and row 7 has three.
        for (int line = 0; line < index % 4; ++line) text += " with enough words to wrap onto one more line of text";
        cell.Get<TextRow>()->text->SetText(text);
        // Comes last, so a hook that changes the list does so after the row has its text.
        if (onProvide) onProvide(index);
    }

    void Fill(int count, int start = 0) {
        // The count goes first, because the refill needs it to know which rows exist.
        list->SetTotalCount(count);
        list->Refill(this, start);
    }

    int First() const { return list->Cells().front()->Get<ui::CellIndex>()->Index(); }
    int Last() const { return list->Cells().back()->Get<ui::CellIndex>()->Index(); }
    // The sign of a scroll or drag towards higher indices.
    int Onwards() const { return GetParam() ? -1 : 1; }

    /// Window pixels from the list's starting edge to a cell's near and far edges.
    Vec2 Span(const Object& cell) const {
        const ui::Rect view = list->ScreenRect(), rect = cell.Get<ui::Widget>()->ScreenRect();
        // With y pointing up, a top-down list starts at the view's max.y and a bottom-up one at
        // its min.y. Either way x is the near edge, y the far one, and both grow along the list.
        return GetParam() ? Vec2(rect.min.y, rect.max.y) - view.min.y : view.max.y - Vec2(rect.max.y, rect.min.y);
    }

    // Expects neighbouring cells to lie exactly one gap apart and to cover the view from edge to
    // edge, with at most one gap showing at either end.
    void ExpectSeamless() const {
        // Comes to 7.5 window pixels.
        constexpr float kSpacing = 20 * 720 / 1920.0f;
        const std::vector<Object*> cells = list->Cells();
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_NEAR(Span(*cells[i]).x - Span(*cells[i - 1]).y, kSpacing, 0.1);
        EXPECT_LE(Span(*cells.front()).x, kSpacing);
        EXPECT_GE(Span(*cells.back()).y, list->ScreenRect().Size().y - kSpacing - 0.1);
    }

    Handle<ui::RecyclingList> list;
    std::function<void(int)> onProvide;
};

INSTANTIATE_TEST_SUITE_P(BothWays, List, testing::Bool());

TEST_P(List, AFewCellsOfUnequalHeightsCoverTheViewWhereverItScrolls) {
    Fill(10'000);
    ExpectSeamless();
    // The fourth row has three extra sentences and the first has none. The first starts at 0, so
    // its far edge is also its height.
    EXPECT_GT(Span(*list->Cells()[3]).y - Span(*list->Cells()[3]).x, 2 * Span(*list->Cells()[0]).y);

    // The large numbers jump past many cells at once. The last one goes far beyond the start,
    // where the list has to stop at row 0.
    for (const int notches : {3, 3, 400, -2, -7, -2000}) {
        Scroll("list", notches * Onwards());
        ExpectSeamless();
    }
    EXPECT_EQ(First(), 0);
    EXPECT_NEAR(Span(*list->Cells().front()).x, 0, 0.1);

    Drag("list", {0, 250 * Onwards()});
    EXPECT_GT(First(), 1);
    ExpectSeamless();

    // Position 1 is the top and 0 the bottom, so the end of a bottom-up list is at 1.
    list->SetVerticalPosition(GetParam() ? 1 : 0);
    EXPECT_EQ(Last(), 9999);
    EXPECT_NEAR(Span(*list->Cells().back()).y, list->ScreenRect().Size().y, 0.1);
    EXPECT_NEAR(list->VerticalPosition(), GetParam() ? 1 : 0, 1e-4);
    list->SetVerticalPosition(0.5f);
    // Heights of rows not yet shown can only be estimated, hence the wide tolerance.
    EXPECT_NEAR(First(), 5000, 100);
    // Ten thousand rows, yet fewer than 16 children: cells are reused.
    EXPECT_LT(list->Owner().ChildCount(), 16);
}

TEST_P(List, AFlickRunsOnAfterTheFingerLifts) {
    Fill(1000, 500);
    EXPECT_EQ(First(), 500);
    const Vec2 start = list->ScreenRect().Center();
    PressAt(start);
    for (int step = 1; step <= 5; ++step) MoveTo(start + Vec2(0, 50 * step * Onwards()));
    Release();
    // Noted at the release, so only the movement after it counts below.
    const int atRelease = First();
    RunFor(1);
    EXPECT_GT(First(), atRelease + 3);
    ExpectSeamless();
}

TEST_P(List, TheSourceMayChangeTheCountWhileItIsAsked) {
    onProvide = [&](int index) {
        // The count grows from 2 to 3 in the middle of the fill, and the new row must still
        // appear.
        if (index == 1) list->SetTotalCount(3);
    };
    Fill(2);
    EXPECT_EQ(Last(), 2);
    EXPECT_NEAR(Span(*list->Cells().front()).x, 0, 0.1);

    onProvide = [&](int index) {
        // Here the count drops below the rows being filled. The list has to move back until its
        // last row is 29 and still cover the view.
        if (index == 52) list->SetTotalCount(30);
    };
    Fill(100, 50);
    EXPECT_EQ(Last(), 29);
    ExpectSeamless();

    // Takes away the very cells that the refresh is going through.
    onProvide = [&](int) { list->ClearCells(); };
    list->RefreshCells();
    EXPECT_EQ(Count("TextRow"), 0);
}

TEST_P(List, FollowsCellsThatGrowAWindowThatResizesAndARefillWhileHidden) {
    list->Hide();
    // Filled while hidden, so the cells have to be laid out once the list shows.
    Fill(50);
    list->Show();
    Frame();
    ExpectSeamless();

    // The cell grows without the list being told; within two frames the cells after it have to
    // move on.
    list->Cells()[1]->Get<TextRow>()->text->SetText("1\n2\n3\n4\n5\n6");
    Frames(2);
    EXPECT_GT(Span(*list->Cells()[1]).y - Span(*list->Cells()[1]).x, 120);
    ExpectSeamless();

    // A narrower window wraps the texts anew, which changes the heights of many cells at once.
    GetWindow().Resize(405, 1000);
    Frames(2);
    EXPECT_NEAR(Span(*list->Cells().front()).x, 0, 0.1);
    ExpectSeamless();
}

}  // namespace
}  // namespace wb::test
