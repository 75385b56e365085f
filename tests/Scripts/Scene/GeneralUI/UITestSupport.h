#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/Base2D.h"

namespace ui_tests {

constexpr double Px = 0.001;

inline void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance = Px) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  EXPECT_NEAR(Actual.W, Expected.W, Tolerance);
}

// What lies beneath an interface screen: one tap button over the whole virtual screen that
// counts the taps reaching it.
class ScreenBeneath : public Base2D {
 public:
  ScreenBeneath() : Base2D("ScreenBeneath") { SceneMode = 1; }

  int Taps = 0;

 protected:
  void Ready() override {
    Base2D::Ready();
    ComponentManagerRef->LoadTapRectButtonFromConstraints(
        {0.0, 1.0, 0.0, 1.0}, platform::Ref<Base2D>(this), [this](const std::string&) { ++Taps; }, "Beneath");
  }
};

}  // namespace ui_tests
