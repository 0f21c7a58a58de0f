/*
 * Starts new text in the toolkit's shared default colour.
 */
#include "platform/ui/Text.h"

namespace platform {

Text::Text() { color = Color::Hex(UiDefaults::textOnLight); }

}  // namespace platform
