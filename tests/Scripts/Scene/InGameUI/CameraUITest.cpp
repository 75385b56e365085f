/*
 * Tests how the camera names a photo, cuts it out of the viewport and records it. The first tests
 * call the functions for names and regions without a level. The others start a level with a
 * renderer that returns a known picture, take photos, and compare the written file, the stored
 * records, the log and the camera's count. Seeding repeats the random draws, so a test can work
 * out beforehand which names the camera will try and occupy them.
 */
#include "Scripts/Scene/InGameUI/CameraUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Render/Renderer.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;

// A viewport picture whose red channel grows from 0 at the left edge to 255 at the right, fully
// opaque, so a photo shows where its box lay; it can also look at the scene at the moment of
// capture.
class PatternRenderer final : public platform::Renderer {
 public:
  bool IsDrawing() const override { return false; }
  void DrawFrame(platform::SceneTree& /*tree*/) override {}
  platform::Image CaptureViewport(const platform::Viewport& viewport) override {
    // Runs before the picture is made, so the hook sees the scene as the photo would. The check is
    // needed because calling an empty std::function throws.
    if (OnCapture) OnCapture();
    const int Width = static_cast<int>(std::lround(viewport.GetSize().x));
    const int Height = static_cast<int>(std::lround(viewport.GetSize().y));
    platform::Image Picture(Width, Height);
    for (int Y = 0; Y < Height; ++Y) {
      for (int X = 0; X < Width; ++X) {
        uint8_t* Pixel = Picture.PixelAt(X, Y);
        // In a viewport 1700 wide, column 850 gets 255 * 850 / 1699, rounded to 128. The viewport
        // must be at least 2 wide, as Width - 1 is the divisor.
        Pixel[0] = static_cast<uint8_t>(std::lround(255.0 * X / (Width - 1)));
        Pixel[3] = 255;
      }
    }
    return Picture;
  }
  std::function<void()> OnCapture;
};

// The identifiers the camera draws after SeedGlobal(Seed), for the clock value.
std::vector<std::string> IdentifiersFor(uint64_t Seed, int64_t UnixTime) {
  // A separate generator with the same seed repeats the draws without using up any of the global
  // one's.
  platform::Random Draw(Seed);
  std::vector<std::string> Names;
  for (int Attempt = 0; Attempt < CameraUI::IdentifierAttempts; ++Attempt) {
    // The 1 keeps the random part from being empty, because 0 converts to an empty text. The
    // largest value, 1000000, is ugi0, so the part has one to four digits.
    Names.push_back(CameraUI::ConvertIntToBase32(UnixTime) + "-" +
                    CameraUI::ConvertIntToBase32(1 + Draw.Index(1000000)));
  }
  return Names;
}

std::string FileOf(const std::string& Identifier) { return "Screenshot-" + Identifier + ".png"; }

class CameraIdentifierTest : public testing_support::HeadlessTest {};

TEST_F(CameraIdentifierTest, Base32DigitsAndTheIdentifierOfTheExample) {
  // Digits run from 0 to 9 and then from a to v: ugi0 is 30 * 32768 + 16 * 1024 + 18 * 32 + 0 =
  // 1000000. The last digit is never padded, and zero and negative values give an empty text.
  const std::vector<std::pair<int64_t, std::string>> Cases = {
      {0, ""},          {-5, ""},           {1, "1"},         {31, "v"},          {32, "10"},
      {1000000, "ugi0"}, {1073741823, "vvvvvv"}, {1073741824, "1000000"}, {1700000000, "1il7s80"},
  };
  for (const auto& [Value, Text] : Cases) EXPECT_EQ(CameraUI::ConvertIntToBase32(Value), Text) << Value;
  EXPECT_EQ(CameraUI::ConvertIntToBase32(1700000000) + "-" + CameraUI::ConvertIntToBase32(1000000), "1il7s80-ugi0");
}

TEST_F(CameraIdentifierTest, ATakenFileNameIsDrawnAgainAtMostFiveTimesAndNeverReused) {
  struct Case {
    // How many of the first draws meet an existing file. With 4 taken the fifth draw, index 4, is
    // used; with 5 taken there is no identifier.
    int TakenDraws;
    std::optional<int> Chosen;  // which draw is used
  };
  for (const Case Each : {Case{0, 0}, Case{1, 1}, Case{4, 4}, Case{5, std::nullopt}}) {
    SCOPED_TRACE(Each.TakenDraws);
    const std::vector<std::string> Draws = IdentifiersFor(77, 1700000000);
    std::set<std::string> Taken;
    for (int Index = 0; Index < Each.TakenDraws; ++Index) Taken.insert(FileOf(Draws[Index]));
    std::vector<std::string> Asked;
    // The same seed as for Draws above, so the camera's function draws exactly those names.
    platform::Random Draw(77);
    platform::Log::ClearCaptured();
    const std::optional<std::string> Identifier =
        CameraUI::MakeScreenshotIdentifier(1700000000, Draw, [&](std::string_view FileName) {
          // Keeps the order of the questions as well as answering them, so the test can count the
          // attempts.
          Asked.emplace_back(FileName);
          return Taken.count(std::string(FileName)) > 0;
        });
    ASSERT_EQ(Identifier.has_value(), Each.Chosen.has_value());
    if (Identifier) {
      EXPECT_EQ(*Identifier, Draws[*Each.Chosen]);
    }
    // Draws up to and including the chosen one are asked about. When all are taken the default 4
    // gives 4 + 1 = 5 questions.
    EXPECT_EQ(Asked.size(), static_cast<size_t>(Each.Chosen.value_or(4) + 1));
    EXPECT_EQ(Asked.front(), FileOf(Draws[0]));
    const std::vector<std::string>& Lines = platform::Log::Captured();
    // The first attempt logs nothing, and each further one logs its number: four taken names mean
    // five questions and warnings 1 to 4.
    ASSERT_EQ(Lines.size(), Asked.size() - 1);
    for (size_t Retry = 0; Retry < Lines.size(); ++Retry) {
      EXPECT_EQ(Lines[Retry], "WARNING: NumAttempts > 0 for hash generation! " + std::to_string(Retry + 1));
    }
  }
}

TEST(CameraRegionTest, TheBoxIsSixteenByTenCentredMovedOnWideWindowsAndThePhotoIsCapped) {
  struct Case {
    double Width;
    double Height;
    // An extra move to the right as a fraction of the window's width: 0.035 * 2400 = 84 pixels
    // takes the left edge from 487 to 571.
    double Shift;
    CameraUI::PixelBox Box;
    // Three quarters of the box, at most 1200 by 750. A box 1000 by 625 gives 750 by 469, rounded
    // from 468.75; a box 1700 wide would give 1275 and is capped.
    platform::Vec2i Photo;
  };
  // Wide windows fix the box by height: 1080 * 1.6 = 1728 wide, and (1920 - 1728) / 2 = 96 from
  // the left. Narrower ones fix it by width: 1000 / 1.6 = 625 high, and (1000 - 625) / 2 = 187.5,
  // cut to 187, from the top.
  const std::vector<Case> Cases = {
      // Exactly 16:9 counts as wider than 16:9: full height.
      {1920, 1080, 0.0, {96, 0, 1728, 1080}, {1200, 750}},
      {2560, 1440, 0.0, {128, 0, 2304, 1440}, {1200, 750}},
      {1280, 800, 0.0, {0, 0, 1280, 800}, {960, 600}},
      {1000, 1000, 0.0, {0, 187, 1000, 625}, {750, 469}},
      // Aspect 1.7: the box is taller than the window.
      {1700, 1000, 0.0, {0, -31, 1700, 1062}, {1200, 750}},
      // Aspect 2.0 and wider: full height, moved right by 0.07 of the virtual width.
      {2160, 1080, 0.0, {367, 0, 1728, 1080}, {1200, 750}},
      {2400, 1080, 0.0, {487, 0, 1728, 1080}, {1200, 750}},
      {2400, 1080, 0.035, {571, 0, 1728, 1080}, {1200, 750}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(std::to_string(Each.Width) + " x " + std::to_string(Each.Height));
    const CameraUI::PixelBox Box = CameraUI::GetScreenshotRegion(Each.Width, Each.Height, Each.Shift);
    EXPECT_EQ(Box, Each.Box) << Box.Left << " " << Box.Top << " " << Box.Width << " " << Box.Height;
    EXPECT_EQ(CameraUI::GetPhotoSize(Box.Width, Box.Height), Each.Photo);
  }
  // A window without width gives an empty box instead of a division by zero or a box of nonsense
  // size.
  EXPECT_EQ(CameraUI::GetScreenshotRegion(0.0, 1080.0, 0.0), CameraUI::PixelBox{});
}

class CameraUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Location 13 hides one component from photos.
    RegisterLocation(13, 0, [](FixtureLocation& Scene) {
      Scene.AddComponentToBeHiddenForScreenshot(Scene.ComponentManagerRef->LoadColoredRectFromConstraints(
          {0.4, 2.0, 0.4, 2.0}, platform::Ref<Base2D>(&Scene), "ShyRect"));
    });
    auto Renderer = std::make_unique<PatternRenderer>();
    // The pointer is taken before ownership moves to the renderer slot, because the unique_ptr is
    // empty afterwards.
    Pattern = Renderer.get();
    platform::Renderer::Set(std::move(Renderer));
  }

  void TearDown() override {
    // Ends the life of the renderer that Pattern points to, so Pattern must not be used after
    // this.
    platform::Renderer::Set(nullptr);
    SceneTest::TearDown();
  }

  // Starts a level with camera and album owned. Progress is applied last and can replace those two
  // values as well as add others.
  void StartAt(const std::map<std::string, Variant>& Progress = {}) {
    std::map<std::string, Variant> Values = {{"HasCamera", true}, {"HasAlbum", true}};
    for (const auto& [Key, Value] : Progress) Values[Key] = Value;
    StoreInMain(Values);
    PrepareContinuedGame(13);
    StartInGameLevel();
    StepSeconds(1.6);
  }

  CameraUI& Camera() const { return *Level().InGameUIManagerNode->CameraUINode; }
  std::string LabelText() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }
  BaseComponent* ShyRect() const { return Current()->GetComponentByName("ShyRect"); }
  std::string Hash(int Index) const { return Store().GetValueFromMain("S" + std::to_string(Index) + "Hash").AsString(); }
  // Counts what lies at the top of the user data folder, so a test can show that a refused photo
  // left no file behind.
  static size_t FileCount() { return platform::UserData::List("").size(); }

  // Not owned; valid from SetUp until TearDown takes the renderer away.
  PatternRenderer* Pattern = nullptr;
};

TEST_F(CameraUITest, APhotoIsWrittenAndRecordedAfterTheOthersAndTheCameraRestsThreeSeconds) {
  StartAt({{"NumberOfScreenshots", 5}, {"AlbumPosition", 0}, {"S4Data", "0.3,2,1"}, {"S4Hash", "older-4"}});
  ASSERT_EQ(Camera().NumberOfScreenshots, 5);
  // The result is the index of the new photo's record, or -1 when no photo was taken. Five photos
  // use records 0 to 4, so the new one is 5.
  EXPECT_EQ(Camera().TakeScreenshot(), 5);
  EXPECT_EQ(Camera().NumberOfScreenshots, 6);

  const std::string Identifier = Hash(5);
  const std::optional<platform::Image> Photo = platform::ImageCodec::LoadUserPng(FileOf(Identifier));
  ASSERT_TRUE(Photo.has_value()) << Identifier;
  EXPECT_EQ(Photo->Width, 1200);
  EXPECT_EQ(Photo->Height, 750);
  // The time part is the clock in base 32, the random part 1 to 4 digits.
  const size_t Dash = Identifier.find('-');
  ASSERT_NE(Dash, std::string::npos);
  // Seven base 32 digits cover the clock values from 2^30 to 2^35 - 1 seconds.
  EXPECT_EQ(Identifier.substr(0, Dash).size(), 7u);
  EXPECT_GE(Identifier.size() - Dash - 1, 1u);
  EXPECT_LE(Identifier.size() - Dash - 1, 4u);

  const InventoryManager Saved;  // what the main file holds now
  EXPECT_EQ(Saved.GetValueFromMain("NumberOfScreenshots"), Variant(6));
  // Record 5 lies on page 5 / 4 = 1, so the album will show the new photo although page 0 was
  // stored before.
  EXPECT_EQ(Saved.GetValueFromMain("AlbumPosition"), Variant(1));
  EXPECT_EQ(Saved.GetValueFromMain("S5Hash"), Variant(Identifier));
  EXPECT_EQ(Saved.GetValueFromMain("S5Data"), Store().GetValueFromMain("S5Data"));
  EXPECT_EQ(Saved.GetValueFromMain("S4Hash"), Variant("older-4")) << "earlier records stay";
  EXPECT_TRUE(Saved.GetValueFromMain("S6Hash").IsNull());

  // The start of the level and the first photo may have logged lines, so the log is emptied to
  // count only the refusal.
  platform::Log::ClearCaptured();
  EXPECT_FALSE(Camera().CanTakeScreenshot());
  EXPECT_EQ(Camera().TakeScreenshot(), -1);
  EXPECT_EQ(CountLog("WARNING: Can't take screenshot"), 1u);
  EXPECT_EQ(Camera().NumberOfScreenshots, 6);
  // The two steps end 0.05 seconds before and 0.05 seconds after the rest time, which pins its end
  // between them.
  StepSeconds(CameraUI::BusyTime - 0.05);
  EXPECT_FALSE(Camera().CanTakeScreenshot());
  StepSeconds(0.1);
  EXPECT_TRUE(Camera().CanTakeScreenshot());
  EXPECT_EQ(Camera().TakeScreenshot(), 6);
  EXPECT_NE(Hash(6), Identifier);
}

TEST_F(CameraUITest, ThePhotoShowsTheBoxOfTheViewportWithEmptyRowsWhereItReachesBeyond) {
  struct Case {
    platform::Vec2i Window;
    int BoxLeft;
    bool bEmptyRows;
  };
  for (const Case Each : {Case{{1700, 1000}, 0, true}, Case{{2400, 1080}, 487, false}}) {
    SCOPED_TRACE(Each.Window.x);
    // The size is set before the level starts, so the whole level is laid out for this window.
    platform::Window::SetSize(Each.Window);
    StartAt({{"NumberOfScreenshots", 0}});
    ASSERT_EQ(Camera().TakeScreenshot(), 0);
    const std::optional<platform::Image> Photo = platform::ImageCodec::LoadUserPng(FileOf(Hash(0)));
    ASSERT_TRUE(Photo.has_value());
    EXPECT_EQ(Photo->Width, 1200);
    EXPECT_EQ(Photo->Height, 750);
    const int Middle = Photo->Height / 2;
    EXPECT_EQ(Photo->PixelAt(600, Middle)[3], 255);
    // In the 1700 by 1000 window the box is 1062 high and starts at -31. It reaches past the
    // viewport above and below, where there is nothing to copy, so the outermost rows stay
    // transparent.
    EXPECT_EQ(Photo->PixelAt(600, 0)[3], Each.bEmptyRows ? 0 : 255);
    EXPECT_EQ(Photo->PixelAt(600, Photo->Height - 1)[3], Each.bEmptyRows ? 0 : 255);
    // The red ramp of the viewport tells where the photo's left edge lay.
    const double LeftRed = 255.0 * Each.BoxLeft / (Each.Window.x - 1);
    // For the 2400 wide window 255 * 487 / 2399 is about 51.8, and a box starting at 0 gives 0.
    // The tolerance of 2 levels allows for rounding and scaling.
    EXPECT_NEAR(Photo->PixelAt(0, Middle)[0], LeftRed, 2.0);
    StopLevel();
  }
}

TEST_F(CameraUITest, TheAlbumHoldsTwentyFourPhotosAndTheLimitFollowsTheAlbumsCount) {
  StartAt({{"NumberOfScreenshots", 23}});
  EXPECT_EQ(Camera().TakeScreenshot(), 23);
  // The last photo has index 23, which is on page 23 / 4 = 5, the last of the six.
  EXPECT_EQ(Store().GetValueFromMain("AlbumPosition"), Variant(5));
  StepSeconds(CameraUI::BusyTime + 0.05);

  const size_t Files = FileCount();
  EXPECT_EQ(Camera().TakeScreenshot(), -1);
  EXPECT_EQ(LabelText(), "INGAMETEXT_678");
  EXPECT_EQ(FileCount(), Files) << "nothing is written with 24 photos";
  EXPECT_TRUE(Camera().CanTakeScreenshot()) << "a refusal does not make the camera rest";
  EXPECT_EQ(Camera().NumberOfScreenshots, 24);

  // The album deleted its first photo and moved the others down.
  Camera().NumberOfScreenshots = 23;
  // Only the camera's field was lowered, while the store still says 24. The photo is accepted, so
  // the limit is checked against the field.
  EXPECT_EQ(Camera().TakeScreenshot(), 23);
  EXPECT_EQ(Camera().NumberOfScreenshots, 24);
}

TEST_F(CameraUITest, ASavedCountOutsideTheAlbumIsReadAsTheNearestPossible) {
  struct Case {
    Variant Stored;
    int Counted;
  };
  // Numbers are limited to 0 to 24, and a text or a missing value counts as 0.
  for (const Case& Each : {Case{-3, 0}, Case{99, 24}, Case{"seven", 0}, Case{Variant(), 0}}) {
    SCOPED_TRACE(Each.Counted);
    StartAt({{"NumberOfScreenshots", Each.Stored}});
    EXPECT_EQ(Camera().NumberOfScreenshots, Each.Counted);
    // With 24 counted the album is full and a photo would be refused, so only the cases that start
    // from zero take one.
    if (Each.Counted == 0) {
      EXPECT_EQ(Camera().TakeScreenshot(), 0);
      EXPECT_FALSE(Hash(0).empty());
      // The first photo replaces the unusable stored count with a proper one.
      EXPECT_EQ(Store().GetValueFromMain("NumberOfScreenshots"), Variant(1));
    }
    StopLevel();
  }
}

TEST_F(CameraUITest, APhotoNeverReplacesAnotherFileAndFiveTakenNamesRefuseIt) {
  StartAt();
  // Both clock seconds the call can fall in are covered.
  const int64_t Now = platform::Clock::UnixTime();
  // Creates files under the first Count names that the camera would draw with this seed at this
  // second.
  auto Occupy = [](uint64_t Seed, int64_t Time, int Count) {
    const std::vector<std::string> Names = IdentifiersFor(Seed, Time);
    for (int Index = 0; Index < Count; ++Index) platform::UserData::WriteText(FileOf(Names[Index]), "older photo");
  };
  // Four names are taken in either second, so the fifth draw is the first free one.
  for (const int64_t Time : {Now, Now + 1}) Occupy(5, Time, 4);
  // Seeded directly before the call, because any other draw from the global generator in between
  // would shift the names.
  platform::Random::SeedGlobal(5);
  EXPECT_EQ(Camera().TakeScreenshot(), 0);
  // Time 0 converts to an empty text, which leaves only the dash and the random part. That is
  // enough to compare, as the second in which the photo was taken isn't known exactly.
  const std::string Fifth = IdentifiersFor(5, 0).back();  // "-<random>" of the fifth draw
  EXPECT_TRUE(Hash(0).ends_with(Fifth)) << Hash(0);
  EXPECT_EQ(CountLog("WARNING: NumAttempts > 0 for hash generation!"), 4u);
  StepSeconds(CameraUI::BusyTime + 0.05);

  const int64_t Later = platform::Clock::UnixTime();
  // This time all five names are taken, so the camera has to give up.
  for (const int64_t Time : {Later, Later + 1}) Occupy(6, Time, 5);
  const size_t Files = FileCount();
  platform::Random::SeedGlobal(6);
  platform::Log::ClearCaptured();
  EXPECT_EQ(Camera().TakeScreenshot(), -1);
  EXPECT_EQ(CountLog("ERROR: no free file name for a screenshot"), 1u);
  EXPECT_EQ(Camera().NumberOfScreenshots, 1);
  EXPECT_TRUE(Store().GetValueFromMain("S1Hash").IsNull());
  EXPECT_EQ(FileCount(), Files);
  // The occupied files must still hold their old text, which shows that giving up did not
  // overwrite one of them.
  for (const std::string& Name : IdentifiersFor(6, Later)) {
    EXPECT_EQ(platform::UserData::ReadText(FileOf(Name)).value_or(""), "older photo");
  }
  // A refusal for want of a name does not start the rest time.
  EXPECT_TRUE(Camera().CanTakeScreenshot());
}

TEST_F(CameraUITest, APhotoThatCannotBeWrittenRecordsNothing) {
  StartAt({{"NumberOfScreenshots", 2}});
  // A user data folder that cannot hold files: its path runs through a plain file.
  ASSERT_TRUE(platform::UserData::WriteText("blocker", "x"));
  platform::UserData::SetRootForTests(DataFolder() + "/blocker/data");
  platform::Log::ClearCaptured();
  const int Result = Camera().TakeScreenshot();
  // Restored before the checks, so that the reads below go to the real folder and a failing check
  // can't leave the root redirected.
  platform::UserData::SetRootForTests(DataFolder());
  EXPECT_EQ(Result, -1);
  // Only the start of the message is compared, because the identifier after it differs from run to
  // run.
  EXPECT_EQ(CountLog("ERROR: can't save screenshot! Screenshot-"), 1u);
  EXPECT_EQ(Camera().NumberOfScreenshots, 2);
  EXPECT_TRUE(Camera().CanTakeScreenshot());
  EXPECT_EQ(Store().GetValueFromMain("NumberOfScreenshots"), Variant(2));
  EXPECT_TRUE(Store().GetValueFromMain("S2Hash").IsNull());
  // The count is unchanged in memory and on disk, so nothing was recorded ahead of the failed
  // write.
  EXPECT_EQ(ReadMainFromDisk("NumberOfScreenshots"), Variant(2));
}

TEST_F(CameraUITest, TheCameraIconHidesTheListedComponentsForThePhotoOnlyAndAfterARefusalToo) {
  StartAt();
  // Gets one entry for each capture, so its size also tells how many captures took place.
  std::vector<bool> ShyVisibleAtCapture;
  Pattern->OnCapture = [&] { ShyVisibleAtCapture.push_back(ShyRect()->IsVisible()); };
  IconUI& Icons = *Level().InGameUIManagerNode->IconUINode;
  Icons.TapOnCamera("CameraIcon");
  StepSeconds(0.1);
  // One capture took place, and the component was hidden during it; the next check shows that it
  // came back afterwards.
  EXPECT_EQ(ShyVisibleAtCapture, std::vector<bool>{false});
  EXPECT_TRUE(ShyRect()->IsVisible());
  EXPECT_EQ(Camera().NumberOfScreenshots, 1);
  StepSeconds(CameraUI::BusyTime);

  // A second press got past the icon's check while another photo was being stored.
  Icons.TapOnCamera("CameraIcon");
  // The icon hides the components at once and takes the photo a little later, which leaves a gap
  // for the next line to use.
  EXPECT_FALSE(ShyRect()->IsVisible());
  // Makes the camera busy between the tap and the photo, so TakeScreenshot refuses after the
  // components have been hidden. They must be shown again on that path too.
  Camera().bIsAnimatingCamera = true;
  StepSeconds(0.1);
  EXPECT_EQ(ShyVisibleAtCapture.size(), 1u) << "no capture for a refused photo";
  EXPECT_EQ(CountLog("WARNING: Can't take screenshot"), 1u);
  EXPECT_TRUE(ShyRect()->IsVisible());
  EXPECT_EQ(Camera().NumberOfScreenshots, 1);
}

}  // namespace
}  // namespace scene_tests
