#pragma once

#include "Scripts/Manager/BaseManager.h"

// The base of the sound and music controllers: a manager like every other, with nothing added.
class BaseController : public BaseManager {
 public:
  using BaseManager::BaseManager;
};
