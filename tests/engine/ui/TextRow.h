/*
 * A row that hands its label to the test and counts the clicks it gets.
 */
#pragma once

#include "engine/ui/View.h"

namespace wb::test {

class TextRow : public ui::Controller {
public:
    Handle<ui::Label> text;
    int clicks = 0;

private:
    void Bind(ui::View& view) override {
        text = view.Label("text");
        view.Button(".").OnClick(this, [this] { ++clicks; });
    }
};

}  // namespace wb::test
