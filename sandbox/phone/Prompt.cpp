/*
 * Fills a dialog from a Question, with a button per choice; a press, or the back key for the last
 * choice, leads to Choose.
 */
#include "sandbox/phone/Prompt.h"

namespace wb::sandbox {

void Prompt::Bind(ui::View& view) {
    view.Item("glyph").Set("name", mQuestion.glyph);
    view.Label("title").SetText(mQuestion.title);
    view.Label("text").SetText(mQuestion.text);
    for (const Question::Choice& choice : mQuestion.choices) {
        ui::Button& button = view.Template("choice").Instantiate(view.Item("choices")).Button(".");
        button.SetText(choice.caption);
        // Refers to the element inside mQuestion, so the choices must not change once the buttons
        // exist.
        button.OnClick(this, [this, &choice] { Choose(choice); });
    }
}

void Prompt::Choose(const Question::Choice& choice) {
    Close();
    if (choice.action) choice.action();
}

}  // namespace wb::sandbox
