/*
 * Defines the settings asset's virtual destructor out of line, in one place.
 */
#include "ads/AdsInfoSetting.h"

namespace game::Zorb {

AdsInfoSetting::~AdsInfoSetting() = default;

}  // namespace game::Zorb
