/*
 * Forwards the building calls and settings of a sequence handle to its core and returns the
 * handle, so calls can be chained. The building calls go through Timeline(), while the settings
 * reuse the Tween methods and their checks. A refused call still returns the handle, so a chain
 * runs on without that step.
 */
#include "platform/tween/Sequence.h"

#include <utility>

#include "platform/tween/SequenceCore.h"

namespace platform {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core) {}

// Only the constructor above makes a Sequence, so the core is a SequenceCore.
std::shared_ptr<SequenceCore> Sequence::Timeline() const {
    // Tween::core() locks a weak pointer, so the shared pointer returned here keeps the core alive
    // until the caller is done with it. The cast does no check at run time.
    auto core = std::static_pointer_cast<SequenceCore>(Tween::core());
    return core && !core->killed() ? core : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    // tween.core() is null once the tween is gone; SequenceCore::Accepts logs and refuses that.
    if (auto s = Timeline()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = Timeline()) s->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto s = Timeline()) s->Insert(atTime, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto s = Timeline()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = Timeline()) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto s = Timeline()) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto s = Timeline()) s->InsertCallback(atTime, std::move(fn));
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    // The Tween:: is needed: without it the call would find this same method and recurse for ever.
    Tween::SetEase(ease);
    return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}

Sequence& Sequence::SetUnscaled(bool unscaled) {
    Tween::SetUnscaled(unscaled);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
}

Sequence& Sequence::OnUpdate(std::function<void()> fn) {
    Tween::OnUpdate(std::move(fn));
    return *this;
}

Sequence& Sequence::SetTarget(Object* target) {
    Tween::SetTarget(target);
    return *this;
}

}  // namespace platform
