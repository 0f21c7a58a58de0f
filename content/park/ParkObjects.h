#pragma once
namespace content::park {
// The park in "Main": the walkable ground, the coordinator with its nodes and
// crowd paths, the player character and the fourteen facilities with their
// queues, seats, piles, pads and posts. Built last, because the fourteenth
// facility starts the game.
void BuildParkObjects();
}  // namespace content::park
