#pragma once

#include <memory>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/Math.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/Base2D.h"
#include "tests/Support/HeadlessTest.h"

namespace component_tests {

// A level with its managers and one screen directly under it, so window pixels and the screen's
// coordinates coincide; a private asset tree for the pictures and fonts a test writes.
class ComponentTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Attaches the component under the screen (entering the tree) and gives it its owner, as the
  // component factory does.
  template <class T>
  T* Attach(std::unique_ptr<T> Component) {
    T* Raw = Screen->AddChild(std::move(Component));
    Raw->SetParentReference(Screen);
    return Raw;
  }
  template <class T, class... Args>
  T* Make(Args&&... Arguments) {
    return Attach(std::make_unique<T>(std::forward<Args>(Arguments)...));
  }

  // Measures a window of this size, as the resize path does before the screens re-lay out.
  void MeasureWindow(double Width, double Height);
  ScreenManager& Screens() { return *Level->ScreenManagerNode; }

  // A picture of the given size under the asset tree, for example "Assets/Test/a.png".
  void WritePicture(const std::string& AssetPath, int Width, int Height);

  // The lines logged since the last call (or since the fixture was set up).
  std::vector<std::string> TakeLogLines();

  BaseLevel* Level = nullptr;
  Base2D* Screen = nullptr;

 private:
  std::string AssetRoot;
};

void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance = 0.001);
void ExpectPoint(platform::Vec2 Actual, platform::Vec2 Expected, double Tolerance = 0.001);

}  // namespace component_tests
