#pragma once
// The bus journey's templates: roads, buses, passengers and their animation
// controllers. The emoji effects live with the other effects.
namespace content::bus {
void RegisterBusContent();
}
