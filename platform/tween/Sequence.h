#pragma once
// Handle to a sequence: a tween made of tweens, intervals and callbacks placed
// on one timeline. A tween added here leaves the runner and is driven by the
// sequence; it reads its start values when the sequence reaches it. The
// timeline can only be built before the sequence's first update.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace platform {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween or interval added.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    // The tween settings, returning the sequence for chaining. The ease of a
    // sequence bends its whole timeline; it is linear unless set.
    Sequence& SetEase(Ease ease);
    Sequence& SetDelay(float seconds);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUnscaled(bool unscaled);
    Sequence& OnComplete(std::function<void()> fn);
    Sequence& OnUpdate(std::function<void()> fn);
    Sequence& SetTarget(Object* target);

private:
    std::shared_ptr<SequenceCore> Timeline() const;
};

}  // namespace platform
