#pragma once
// The balloon store's own parts: the balloon template with its string and
// pattern sheet, the rack, the pump with its handle and output, and the
// camera point of the pumping game.
namespace game {
class BalloonStore;
}

namespace content::park {

void RegisterBalloonTemplate();
// Dresses a store built as a facility (its queues already made).
void DressBalloonStore(game::BalloonStore& store);

}  // namespace content::park
