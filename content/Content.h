#pragma once
// Registers every scene, template and asset of the game under its resource path.
namespace content {
void RegisterAll();
}
