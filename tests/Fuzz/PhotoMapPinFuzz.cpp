// Reading the photo map's stored pins as the map does on entry. The raw input is one stored
// "x_y" value; it is also read as the text of a puzzle store, whose six photo keys are all read.
// Whatever is stored, every pin lands on a finite point on the virtual screen, and a pin the
// map writes reads back within the rounding of its stored form.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "Platform/Core/Log.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/Scene55.h"

namespace {

void CheckPins(const SaveDictionary& Store) {
  for (int ImageNum = 1; ImageNum <= Scene55::NumImages; ++ImageNum) {
    const platform::Vec2 Pin = Scene55::ReadPinPosition(Store, ImageNum);
    FuzzRequire(std::isfinite(Pin.x) && std::isfinite(Pin.y), "a pin is finite");
    FuzzRequire(Pin.x >= 0.0 && Pin.x <= 1.0 && Pin.y >= 0.0 && Pin.y <= 1.0, "a pin lies on the screen");
    SaveDictionary Written;
    Written.Set("s55_image1", Scene55::PinText(Pin));
    const platform::Vec2 Back = Scene55::ReadPinPosition(Written, 1);
    FuzzRequire(std::abs(Back.x - Pin.x) <= 0.0006 && std::abs(Back.y - Pin.y) <= 0.0006,
                "a written pin reads back within its rounding");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool bQuiet = [] {
    platform::Log::SetEchoToStdout(false);
    return true;
  }();
  (void)bQuiet;
  const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

  SaveDictionary Single;
  Single.Set("s55_image3", std::string(Text));
  CheckPins(Single);

  if (const auto Store = SaveTextForm::ParseDictionary(Text)) CheckPins(*Store);
  return 0;
}
