/*
 * Builds a level with a stocked photo album for tests and gives them short ways to drive and
 * measure it. SetUp registers a location, pictures and sounds; StartWithPhotos then writes photo
 * files, stores their records and starts the level. Only after that do the album accessors work,
 * because they reach the album through the running level. Parts are found by their registered
 * names, clicks go to their centres, and positions, scales and alphas are read back from the
 * components themselves.
 */
#include "tests/Scripts/Scene/InGameUI/AlbumTestFixture.h"

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/RecordingBackend.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

namespace scene_tests {

using platform::Variant;
using platform::Vec2;

void AlbumTest::SetUp() {
  SceneTest::SetUp();
  RegisterLocation(13);
  const std::string Album = "Assets/UI/InGame/Album/";
  AddPicture(Album + "PhotoAlbum_Shadow.png", 152, 100);
  AddPicture(Album + "AlbumLabel_01.png", 40, 20);
  for (int Page = 1; Page <= 6; ++Page) AddPicture(Album + "PhotoAlbum_Page" + std::to_string(Page) + ".png", 152, 100);
  // Frames of the album's aspect, so that the photo, tap area and tapes are laid out inside.
  for (int Number = 1; Number <= 3; ++Number) {
    AddPicture(Album + "ImageFrame_0" + std::to_string(Number) + ".png", 247, 200);
  }
  for (const char* Tape : {"Tape_01", "Tape_02", "Tape_03", "Tape_04", "Tape_05", "Tape_06", "Tape_07", "Tape_08",
                           "Tape_09", "Tape_10", "Tape_11", "Tape_13", "PaperClip_01", "PaperClip_02"}) {
    AddPicture(Album + Tape + ".png", 20, 20);
  }
  for (const char* Face : {"AlbumArrow_Left_Normal", "AlbumArrow_Left_Disabled", "AlbumArrow_Right_Normal",
                           "AlbumArrow_Right_Disabled", "Button_CloseUp_ZoomIn_Normal", "Button_CloseUp_ZoomOut_Normal"}) {
    AddPicture(Album + Face + ".png", 30, 30);
  }
  for (const char* Sound : {"sfx_paper_turn_05", "sfx_paper_turn_01", "sfx_paper_pickup_03", "sfx_puzzle_paper_01",
                            "sfx_paper_crumple_03"}) {
    AddSound(std::string("Audio/Sound/SFX/") + Sound + ".wav", 0.5);
  }
}

// The touch screen flag set by StartWithPhotos is process-wide, so it is reset here or it would
// carry over into the next test.
void AlbumTest::TearDown() {
  platform::SystemInfo::ResetForTests();
  SceneTest::TearDown();
}

std::string AlbumTest::HashOf(int Index) { return "photo-" + std::to_string(Index); }

void AlbumTest::WritePhotoFile(const std::string& Hash) {
  platform::Image Picture(16, 10);
  // A pixel is four bytes with alpha last, so indices 3, 7, 11 and so on make the picture opaque.
  for (size_t Index = 3; Index < Picture.Pixels.size(); Index += 4) Picture.Pixels[Index] = 255;
  // A failed ASSERT leaves only this function; the caller goes on with the failure recorded.
  ASSERT_TRUE(platform::ImageCodec::SaveUserPng(Picture, "Screenshot-" + Hash + ".png"));
}

void AlbumTest::StartWithPhotos(int Count, int Page, const std::map<std::string, Variant>& Extra,
                                bool bTouchScreen) {
  std::map<std::string, Variant> Values = {
      {"HasCamera", true}, {"HasAlbum", true}, {"NumberOfScreenshots", Count}, {"AlbumPosition", Page}};
  for (int Index = 0; Index < Count; ++Index) {
    Values["S" + std::to_string(Index) + "Data"] = "0.0,1,1";
    Values["S" + std::to_string(Index) + "Hash"] = HashOf(Index);
    WritePhotoFile(HashOf(Index));
  }
  // Extra comes last so that it can replace the count, the page or single records. The files are
  // already written under the HashOf names, so a hash given in Extra gets no file here.
  for (const auto& [Key, Value] : Extra) Values[Key] = Value;
  platform::SystemInfo::Get().bHasTouchScreen = bTouchScreen;
  StoreInMain(Values);
  PrepareContinuedGame(13);
  StartInGameLevel();
  StepSeconds(1.6);
}

void AlbumTest::OpenAlbum() {
  ASSERT_TRUE(Album().FadeInWindow());
  StepSeconds(0.4);
}

AlbumUI& AlbumTest::Album() const { return *Level().InGameUIManagerNode->AlbumUINode; }

// Gives null for a part that does not exist at the moment, such as the image of a page that has
// been turned away.
BaseComponent* AlbumTest::Part(const std::string& ID) const { return Album().GetComponentByName(ID); }

ImageComponent* AlbumTest::Frame(int Photo) const { return Album().GetPolImage(Photo); }

Vec2 AlbumTest::CentreOfPart(const std::string& ID) const {
  const BaseComponent* Component = Part(ID);
  EXPECT_NE(Component, nullptr) << ID;
  // EXPECT does not end the function, so a missing part is reported and a default point returned
  // instead of dereferencing null.
  return Component != nullptr ? Component->GetComponentDimension().GetCenter() : Vec2{};
}

void AlbumTest::ClickPart(const std::string& ID) { Click(CentreOfPart(ID)); }

void AlbumTest::OpenCloseUp(int Photo) {
  ClickPart("ScreenshotButton_" + std::to_string(Photo));
  StepSeconds(0.6);
}

int AlbumTest::Played(const std::string& Sound) {
  // The cast to a reference throws std::bad_cast if another backend is installed.
  const auto& Recorder = dynamic_cast<const platform::RecordingBackend&>(platform::AudioSystem::Backend());
  int Count = 0;
  for (const platform::AudioCall& Call : Recorder.Calls()) {
    // Matches any part of the sound's path and adds 1 for each hit. The total covers all recorded
    // calls, so tests compare it with an earlier value.
    Count += Call.What == platform::AudioCall::Kind::Play && Call.Sound.find(Sound) != std::string::npos;
  }
  return Count;
}

Vec2 AlbumTest::Centre() const { return Album().GetAlbumCenterPos(); }

// Needs the photo to be on a page that is present, since Frame gives null otherwise. The same
// holds for Scale, Rotation and TapeAlpha.
Vec2 AlbumTest::At(int Photo) const { return Frame(Photo)->GetComponentPosition(); }

double AlbumTest::Scale(int Photo) const { return Frame(Photo)->GetComponentScale().x; }

double AlbumTest::Rotation(int Photo) const { return Frame(Photo)->GetComponentRotation(false); }

double AlbumTest::TapeAlpha(int Photo) const {
  return Part("PolImage" + std::to_string(Photo) + "_Attachment0")->GetComponentAlpha();
}

Vec2 AlbumTest::RestingCentre(int Photo) const {
  const Vector4QVL Page = Album().GetAlbumPageBox();
  // The layout gives the place as a fraction of the page box: 0.25 on a page 800 wide starting at
  // 100 is 100 + 0.25 * 800 = 300. The slot repeats every four photos, so photo 9 takes slot 1.
  const Vec2 Fraction = AlbumPhotoLayout::GetPositionForIndex(Photo, Photo % 4);
  return {Page.X + Fraction.x * Page.GetSize().x, Page.Y + Fraction.y * Page.GetSize().y};
}

std::string AlbumTest::ZoomFace() const { return ShownFace(Album().CloseUpZoomButton.Get()); }

bool AlbumTest::IsLocked(const std::string& ID) const {
  const BaseComponent* Component = Part(ID);
  EXPECT_NE(Component, nullptr) << ID;
  // A missing part counts as locked, besides failing the test.
  return Component == nullptr || Component->bLockInteraction;
}

std::string AlbumTest::ShownFace(const ButtonRectTextureComponent* Button) {
  const platform::TextureButton* Inner = Button != nullptr ? Button->GetInnerButton() : nullptr;
  if (Inner == nullptr) return "";
  const std::shared_ptr<platform::Texture>& Face = Inner->GetFaceTexture(Inner->GetShownFace());
  if (Face == nullptr) return "";
  const std::string& Path = Face->GetAssetPath();
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
  // returned.
  return Path.substr(Path.find_last_of('/') + 1);
}

void AlbumTest::TakePhoto(const std::string& Data) {
  // Count already includes the new photo, so its record index is Count - 1. With 8 photos stored,
  // Count is 9, the record is S8 and the page is 8 / 4 = 2.
  const int Count = static_cast<int>(Store().GetValueFromMain("NumberOfScreenshots").AsInt()) + 1;
  const std::string Hash = "new-" + std::to_string(Count);
  WritePhotoFile(Hash);
  Store().SetValueInMain("NumberOfScreenshots", Count);
  Store().SetValueInMain("AlbumPosition", (Count - 1) / 4);
  Store().SetValueInMain("S" + std::to_string(Count - 1) + "Data", Data);
  Store().SetValueInMain("S" + std::to_string(Count - 1) + "Hash", Hash);
  // Called last, so that the file and the records are in place when the album updates.
  Album().UpdateAlbumOnScreenshot(Count);
}

void ExpectPointNear(Vec2 Actual, Vec2 Expected, double Tolerance, const std::string& What) {
  EXPECT_NEAR(Actual.x, Expected.x, Tolerance) << What;
  EXPECT_NEAR(Actual.y, Expected.y, Tolerance) << What;
}

}  // namespace scene_tests
