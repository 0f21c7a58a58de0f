#include "platform/ui/GUI.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// The labels of one frame of one engine: a label of an older frame (or of
// an engine a test made before) is never drawn again.
struct GuiPass {
    uint64_t engine = 0;
    int frame = -1;
    std::vector<GUILabel> labels;
};

GuiPass& Pass() {
    static GuiPass pass;
    return pass;
}

bool IsCurrent(const GuiPass& pass) {
    const Engine* engine = Engine::Current();
    return engine && pass.engine == engine->serial() && pass.frame == Time::frameCount();
}

}  // namespace

Rect GUI::ToScreen(const Rect& r, float screenHeight) { return {r.x, screenHeight - r.y - r.height, r.width, r.height}; }

void GUI::Label(const Rect& topLeftRect, const std::string& text, const GUIStyle& style) {
    const Engine* engine = Engine::Current();
    if (!engine) return;
    GuiPass& pass = Pass();
    if (!IsCurrent(pass)) {
        pass.labels.clear();
        pass.engine = engine->serial();
        pass.frame = Time::frameCount();
    }
    GUILabel label{ToScreen(topLeftRect, static_cast<float>(Screen::height())), text, style};
    if (label.style.fontSize <= 0) label.style.fontSize = GUIDefaults::kFontSize;
    pass.labels.push_back(std::move(label));
}

const std::vector<GUILabel>& GUI::Labels() {
    static const std::vector<GUILabel> none;
    const GuiPass& pass = Pass();
    return IsCurrent(pass) ? pass.labels : none;
}

}  // namespace platform
