#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sandbox/phone/PhoneScreen.h"

namespace wb::sandbox {

struct Question {
    struct Choice {
        std::string caption;
        std::function<void()> action;  ///< may be empty
    };

    std::string glyph;
    std::string title;
    std::string text;
    std::vector<Choice> choices;  ///< the back key takes the last
};

/// A system dialog with a button for each answer.
class Prompt : public PhoneScreen {
public:
    explicit Prompt(Question question) : mQuestion(std::move(question)) {}

    void Cancel() override { Choose(mQuestion.choices.back()); }

private:
    void Bind(ui::View& view) override;
    void Choose(const Question::Choice& choice);

    Question mQuestion;
};

}  // namespace wb::sandbox
