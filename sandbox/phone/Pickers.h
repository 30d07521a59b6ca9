#pragma once

#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "sandbox/phone/PhoneScreen.h"

namespace wb::sandbox {

/// The phone's gallery, which holds some of the sandbox server's pictures.
class PicturePicker : public PhoneScreen {
public:
    PicturePicker(std::string sandboxAddress, std::vector<std::string> names)
        : mSandboxAddress(std::move(sandboxAddress)), mNames(std::move(names)) {}

    void Cancel() override { Answer("OnImagePickFailure", "Cancelled"); }

private:
    void Bind(ui::View& view) override;
    void OnCreated() override;
    static Routine Load(std::string address, Handle<ui::Image> image);
    void Answer(std::string method, std::string text);

    std::string mSandboxAddress;
    std::vector<std::string> mNames;
};

class DatePicker : public PhoneScreen {
public:
    /// [year, month, day], with months from 0; the answer has the same form.
    explicit DatePicker(json::Value date) : mFirstDate(std::move(date)) {}

    void Cancel() override { Close(); }

private:
    void Bind(ui::View& view) override;
    int Year() const;
    void OfferDays(int chosenDay);
    void Confirm();

    json::Value mFirstDate;
    Handle<ui::DropDown> mDay;
    Handle<ui::DropDown> mMonth;
    Handle<ui::DropDown> mYear;
};

}  // namespace wb::sandbox
