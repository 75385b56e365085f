/*
 * Checks the animation scenes without a running level: what each kind reports about itself, and
 * the sway angle of a skeleton scene. The kinds are built directly and asked for their name, class
 * and bases. The sway is a function of the time passed in and three fields of the scene, so it can
 * be tested at chosen moments with no frames stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Scene/AnimationScene/BaseAnimationScene.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"

namespace {

TEST(AnimationSceneTest, EachKindAnswersForItsOwnNameAndItsBases) {
  struct Case {
    std::unique_ptr<BaseAnimationScene> Scene;
    std::string Name;
    std::string Class;
    std::vector<std::string> Kinds;
  };
  // Each case owns its scene through a unique_ptr, which cannot be copied out of an initializer
  // list, so the cases are pushed one at a time.
  std::vector<Case> Cases;
  Cases.push_back({std::make_unique<BaseAnimationScene>("Plain"), "AnimationScene_Plain", "BaseAnimationScene",
                   {"BaseAnimationScene", "Base2D"}});
  Cases.push_back({std::make_unique<DustParticleAnimationScene>("DustParticles1"), "AnimationScene_DustParticles1",
                   "DustParticleAnimationScene", {"DustParticleAnimationScene", "BaseAnimationScene", "Base2D"}});
  Cases.push_back({std::make_unique<SkeletonScene>("Birch", "Trees/TreeSkeleton_02"), "AnimationScene_Birch",
                   "SkeletonScene", {"SkeletonScene", "BaseAnimationScene", "Base2D"}});
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Class);
    EXPECT_EQ(Each.Scene->GetName(), Each.Name);
    EXPECT_EQ(Each.Scene->GetClass(), Each.Class);
    for (const std::string& Kind : Each.Kinds) EXPECT_TRUE(Each.Scene->IsClass(Kind)) << Kind;
    // Neither a container nor a location: the animation manager refuses to put dust into one.
    for (const char* Other : {"BaseContainerScene", "BaseGameScene", "SkeletonComponent"}) {
      EXPECT_FALSE(Each.Scene->IsClass(Other)) << Other;
    }
    EXPECT_EQ(Each.Scene->SceneMode, 1);
    EXPECT_EQ(Each.Scene->GetAssetPath(), "Assets/SceneAssets/GeneralScene/AnimationAssets/");
  }
  // The relation runs only from a derived kind to its bases. A plain scene does not answer for the
  // dust kind, and the dust and skeleton kinds are siblings.
  EXPECT_FALSE(Cases[0].Scene->IsClass("DustParticleAnimationScene"));
  EXPECT_FALSE(Cases[1].Scene->IsClass("SkeletonScene"));
}

TEST(AnimationSceneTest, SwayAngleAtGivenMoments) {
  struct Case {
    double Seconds;
    double Phase;
    double Amplitude;
    double Period;
    double Expected;
  };
  // Values worked out by hand from the sway's two sines at the default breathing range.
  const std::vector<Case> Cases = {
      {0.0, 0.0, 0.105, 1.0, 0.0},
      {1.5707963267948966, 0.0, 0.105, 1.0, 0.09417936287267742},
      // Grass: a period of 0.5 reaches the same swing in half the time, the breath does not.
      {0.8, 0.0, 0.105, 0.5, 0.08697027253729347},
      {10.0, 1.2, 0.35, 1.0, -0.1813414805875517},
      {3.0, 42.0, 0.45, 1.0, 0.21970120812131022},
      {100.0, 0.5, 0.0575, 1.0, -0.0014838623892309624},
  };
  // One scene serves all rows, because every row sets all three fields before it reads the angle.
  // In the first row the sine of zero makes the angle zero whatever the amplitude is. In the
  // second, the swing's sine is at its peak after π/2 seconds, yet the angle is about 0.0942, or
  // 0.897 of the amplitude 0.105, because the breath scales it down.
  SkeletonScene Sway("Tree", "Trees/TreeSkeleton_03");
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << "t " << Each.Seconds << " phase " << Each.Phase);
    Sway.StartingOffset = Each.Phase;
    Sway.RotationMult = Each.Amplitude;
    Sway.RotationPeriod = Each.Period;
    EXPECT_NEAR(Sway.GetSwayAngle(Each.Seconds), Each.Expected, 1e-12);
  }
}

}  // namespace
