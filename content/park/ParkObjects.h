#pragma once
namespace content::park {
// The park's objects in "Main" as far as the start of the game needs them: the
// coordinator with its music and arrival point, the player character and the
// fourteen attractions that count themselves into the registry. Built last,
// because the fourteenth attraction starts the game.
void BuildParkObjects();
}  // namespace content::park
