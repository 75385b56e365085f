#pragma once

#include "Platform/Core/Object.h"

class BaseGameScene;
class DustParticleAnimationScene;

// The dust blown across the Act 1 and Act 2 grounds: a stream entering from a strip at the left
// edge, in the location's front layer, registered as "DustParticles1". It is configured but not
// started; a location that wants it moving calls its SetupAnimationScene. Null, with the animation
// manager's or this function's error line, when it cannot be made.
platform::Ref<DustParticleAnimationScene> CreateExteriorDust(BaseGameScene& Scene);
