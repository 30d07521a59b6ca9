/*
 * Shows the phone's picture and date choosers and sends the choice to the app once the screen has
 * been closed. Cancelling differs: the picture chooser reports a failure, while the date chooser
 * closes without sending anything.
 */
#include "sandbox/phone/Pickers.h"

#include "engine/native/Bridge.h"
#include "engine/net/Http.h"
#include "engine/text/DateTime.h"

namespace wb::sandbox {
namespace {

constexpr int kYearsOffered = 100;

std::vector<std::string> Numbers(int first, int count, int step) {
    std::vector<std::string> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(std::to_string(first + i * step));
    return numbers;
}

}  // namespace

void PicturePicker::Bind(ui::View& view) {
    view.Button("cancel").OnClick(this, &PicturePicker::Cancel);
}

void PicturePicker::OnCreated() {
    const ui::View view = GetView();
    view.Item("photos").Set("columns", mNames.size() > 2 ? 3 : 2);
    for (const std::string& name : mNames) {
        const std::string address = mSandboxAddress + "/pictures/" + name + ".png";
        const ui::View photo = view.Template("photo").Instantiate(view.Item("photos"));
        photo.Button(".").OnClick(this, [this, address] { Answer("OnImagePickSuccess", address); });
        // One routine per picture, so a slow one does not hold up the others. Load is static and
        // takes its arguments by value, so it does not lean on the picker's members.
        StartRoutine(Load(address, photo.Image("picture")));
    }
}

Routine PicturePicker::Load(std::string address, Handle<ui::Image> image) {
    net::Transfer transfer(net::Request::Get(std::move(address)));
    while (!transfer.IsDone()) co_await NextFrame();
    image->SetPicture(ui::Picture::Decode(transfer.Result().body));
}

void PicturePicker::Answer(std::string method, std::string text) {
    Close();
    native::Send("AndroidImagePicker", std::move(method), std::move(text));
}

void DatePicker::Bind(ui::View& view) {
    mDay = view.DropDown("day");
    mMonth = view.DropDown("month");
    mYear = view.DropDown("year");
    // Years run backwards from the given one: for 2024 the list goes down to 1925, and index 3
    // means 2021.
    mYear->SetOptions(Numbers(static_cast<int>(mFirstDate.At(0).AsInt()), kYearsOffered, -1));
    mYear->SetIndex(0);
    mMonth->SetIndex(static_cast<int>(mFirstDate.At(1).AsInt()));
    // Comes after the year and month are set, as OfferDays reads both to find the length of the
    // month.
    OfferDays(static_cast<int>(mFirstDate.At(2).AsInt()));

    for (ui::DropDown* part : {mMonth.Get(), mYear.Get()}) {
        part->Changed.Add(this, [this](int) { OfferDays(mDay->Index() + 1); });
    }
    view.Button("ok").OnClick(this, &DatePicker::Confirm);
    view.Button("cancel").OnClick(this, &DatePicker::Cancel);
}

int DatePicker::Year() const {
    return static_cast<int>(mFirstDate.At(0).AsInt()) - mYear->Index();
}

// Keeps the chosen day if the month has it, else takes the last one: 31 carried over to February
// 2023 gives min(31, 28) - 1, which is index 27, the 28th.
void DatePicker::OfferDays(int chosenDay) {
    const int days = DateTime::DaysInMonth(Year(), mMonth->Index() + 1);
    mDay->SetOptions(Numbers(1, days, 1));
    mDay->SetIndex(std::min(chosenDay, days) - 1);
}

void DatePicker::Confirm() {
    // The month goes out as its index, from 0, but the day counts from 1: 28 February 2023 is
    // [2023, 1, 28].
    const auto date = json::Value::List({Year(), mMonth->Index(), mDay->Index() + 1});
    Close();
    native::Send("DateCallback", "onDateSet", json::Write(date));
}

}  // namespace wb::sandbox
