#pragma once

#include "Platform/Core/Node.h"

// The empty base of every manager and of the audio controllers.
class BaseManager : public platform::Node {
 public:
  using Node::Node;
};
