/*
 * Each physics step runs the lamp blink first and then moves the train one step; the step that
 * finds it arrived clears isStartUp, which stops the work here and turns Passing() false.
 */
#include "bus_journey/TrainSlow.h"

#include "bus_journey/JourneyState.h"
#include "platform/core/Time.h"

namespace game {

namespace {
void Show(const platform::Handle<platform::GameObject>& lamp, bool on) {
    if (platform::GameObject* go = lamp.get()) go->SetActive(on);
}
}  // namespace

void TrainSlow::OnStart() {
    for (auto* lamp : {&leftleftG, &leftrightG, &rightleftG, &rightrightG}) Show(*lamp, false);
}

void TrainSlow::OnFixedStep() {
    if (JourneyState::isHalted || !isStartUp) return;
    // Tested before this step's time is added, so the red lamps keep their scene state until more
    // than 0.6 s have built up.
    if (blinkTimer > Tuning::kBlinkPeriod) {
        blinkTimer = 0.f;
        blinkPhase = !blinkPhase;
        // Phase true before the swap lights the left pair of each side.
        Show(leftrightR, blinkPhase);
        Show(rightrightR, blinkPhase);
        Show(leftleftR, !blinkPhase);
        Show(rightleftR, !blinkPhase);
    }
    blinkTimer += platform::Time::fixedDeltaTime();
    platform::GameObject* engine = train.get();
    platform::GameObject* end = endPosTranform.get();
    if (!engine || !end) return;
    // Both positions are local, so the train and its end marker must share a parent frame.
    if (MoveTargetlocalPos(&engine->transform(), end->transform().localPosition(), Tuning::kSpeed)) return;
    isStartUp = false;
    for (auto* lamp : {&leftleftR, &leftrightR, &rightleftR, &rightrightR}) Show(*lamp, false);
    for (auto* lamp : {&leftleftG, &leftrightG, &rightleftG, &rightrightG}) Show(*lamp, true);
}

}  // namespace game
