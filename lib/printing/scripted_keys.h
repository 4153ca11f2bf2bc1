// Keys for a headless dialog, each with an optional look at the screen (or
// a change to the world) just before the program receives it.
#pragma once

#include "platform/keyboard/observed_keys.h"

namespace hal::printing {

using ScriptedKeys = keyboard::ObservedKeys;

}  // namespace hal::printing
