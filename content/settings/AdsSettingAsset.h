#pragma once
namespace content {
// "Zorb/AdsSetting": the ads settings asset with the ad network's test units.
void RegisterAdsSetting();
}  // namespace content
