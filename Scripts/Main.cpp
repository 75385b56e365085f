#include "Platform/Core/Log.h"

int main() {
  platform::Log::Line("ranger: no levels yet");
  return 0;
}
