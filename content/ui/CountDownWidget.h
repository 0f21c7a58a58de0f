#pragma once
// "CountDown": the forced-interstitial countdown that shows over the park in
// the last five seconds. Its first child is the widget: child 0 a ring that
// fills, child 1 a badge whose child 1 is the number. The widget starts
// hidden and the holder survives scene loads, as the ads controller does.
namespace platform {
class GameObject;
}

namespace content::ui {

platform::GameObject* BuildCountDown();

}  // namespace content::ui
