/*
 * Shows the reason with a quit button; the button, Back and Enter all lead to Quit.
 */
#include "app/launcher/StartFailure.h"

#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace wb::app {

void StartFailure::Bind(ui::View& view) {
    view.Label("header").SetText("Wake Blitz cannot start");
    view.Label("reason").SetText(mReason);
    ui::Button& quit = view.Button("quit");
    quit.SetText("Quit");
    quit.OnClick(this, &StartFailure::Quit);
}

void StartFailure::Log(std::string_view reason) {
    log::Error("Cannot start: {}", reason);
}

void StartFailure::OnFrame() {
    if (input::WasPressed(input::Key::Back) || input::WasPressed(input::Key::Enter)) Quit();
}

void StartFailure::Quit() {
    // Only a request: the window's Run then returns to the launcher, which shuts the loop down.
    Loop::Current().RequestQuit();
}

}  // namespace wb::app
