/*
 * Gathers what a tour shows into one record, dropping repeats as they come. Asked paths and names
 * pass through sets, which decide whether the listener is told. A look at the node tree compares
 * each picture with those already met on the same screen. Ground readings are merged under their
 * ground picture: areas and scene pictures accumulate over visits, while the interface's pictures
 * shrink to those found at every visit.
 */
#include "tools/PlaceholderTree/TourRecorder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Base2D.h"
#include "Scripts/Scene/BaseGameScene/BaseStoryElementScene.h"
#include "tools/PlaceholderTree/ScreenBoxes.h"

namespace PlaceholderTree {

namespace {

// How opaque a picture must show to count as lying over another (a back arrow is tinted at 0.55),
// and the one beneath it.
constexpr double ShownOverShare = 0.5;
constexpr double ShownWholeShare = 0.9;

// Compares by the area of one frame and replaces the whole use, so width, height and grid come
// from the same drawing: 80 x 80 (6400) replaces 100 x 50 (5000) although it is narrower. On equal
// areas the first one stays.
void KeepLargest(std::map<std::string, PictureUse>& Drawn, const std::string& Path, PictureUse Use) {
  if (Path.empty() || Use.FrameWidth <= 0.0 || Use.FrameHeight <= 0.0) return;
  PictureUse& Kept = Drawn[Path];
  if (Use.FrameWidth * Use.FrameHeight > Kept.FrameWidth * Kept.FrameHeight) Kept = Use;
}

// Equal within a few pixels of the largest window.
constexpr double SamePlaceFraction = 0.002;

// Points are compared pairwise in order, so the same shape listed from another starting corner
// counts as a different one.
bool SameOutline(const std::vector<platform::Vec2>& A, const std::vector<platform::Vec2>& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](platform::Vec2 P, platform::Vec2 Q) {
           return std::abs(P.x - Q.x) <= SamePlaceFraction && std::abs(P.y - Q.y) <= SamePlaceFraction;
         });
}

// The screen a picture belongs to: its nearest screen ancestor.
const platform::Node* ScreenOf(const platform::Node& Picture) {
  // Starts at the parent, so a node that is itself a screen belongs to the one above it. Without
  // any screen ancestor the result is null, and such pictures form one group under that key.
  const platform::Node* Each = Picture.GetParent();
  while (Each != nullptr && dynamic_cast<const Base2D*>(Each) == nullptr) Each = Each->GetParent();
  return Each;
}

}  // namespace

void TourRecorder::AskedAsset(std::string_view AssetPath) {
  if (!Gathered.AssetPaths.emplace(AssetPath).second) return;
  if (Listener.OnAssetPath) Listener.OnAssetPath(std::string(AssetPath));
}

void TourRecorder::AskedSound(const std::string& SoundName) {
  if (!Gathered.SoundNames.insert(SoundName).second) return;
  if (Listener.OnSoundName) Listener.OnSoundName(SoundName);
}

// One walk fills both local tables as it goes, so a picture is judged only against those met
// before it. They start empty at each call: nothing is compared between two looks.
void TourRecorder::LookAtPictures(platform::Node& Root) {
  std::set<const platform::Node*> ScreensWithGround;
  // The boxes of the pictures of each screen so far that show whole, but for those covering the
  // window: the ones a picture drawn later may lie over.
  std::map<const platform::Node*, std::vector<platform::Rect2>> BoxesBelow;
  // True when the picture's box is one the pictures drawn after it may lie over.
  const auto Seen = [&](const platform::CanvasItem& Node, const platform::Texture* Picture, PictureUse Use,
                        const platform::Rect2& OnScreen) {
    if (Picture == nullptr) return false;
    // Comes before the visibility test, so a hidden picture still has its size recorded.
    KeepLargest(Gathered.DrawnPictures, Picture->GetAssetPath(), Use);
    if (!Node.IsVisibleInTree()) return false;
    const platform::Node* Screen = ScreenOf(Node);
    if (CoversWindow(Use)) {
      // Only the first covering picture of a screen passes the insertion and becomes its ground.
      // Each covering picture returns false, so none enters the boxes below; otherwise nearly
      // everything on the screen would lie over it.
      if (ScreensWithGround.insert(Screen).second) Gathered.GroundPictures.insert(Picture->GetAssetPath());
      return false;
    }
    // A page fading in over one fading out does not lie over it: neither shows whole at once.
    const double Shown = ShownAlpha(Node);
    const std::vector<platform::Rect2>& Below = BoxesBelow[Screen];
    if (Shown >= ShownOverShare &&
        std::any_of(Below.begin(), Below.end(), [&](const platform::Rect2& Each) { return LiesOver(OnScreen, Each); })) {
      Gathered.LaidOverPictures.insert(Picture->GetAssetPath());
    }
    // Stricter than the test above: a picture showing at 0.55 can be recorded as lying over
    // another, but does not itself serve as one beneath.
    return Shown >= ShownWholeShare;
  };
  Root.Walk([&](platform::Node& Each) {
    // Stands apart from the branches below because it reads the scene's members rather than the
    // node's own drawing. The close-up is recorded whether or not it is visible now.
    if (const auto* Story = dynamic_cast<const BaseStoryElementScene*>(&Each)) {
      const ImageComponent* CloseUp = Story->StoryElementImage.Get();
      const platform::ImageNode* Picture = CloseUp != nullptr ? CloseUp->BaseImage.Get() : nullptr;
      if (Picture != nullptr && Picture->GetTexture()) {
        Gathered.CloseUpPictures.insert(Picture->GetTexture()->GetAssetPath());
      }
    }
    if (const auto* Image = dynamic_cast<const platform::ImageNode*>(&Each)) {
      const platform::Rect2 OnScreen = BoxOnScreen(*Image);
      // The box is added only after the test, so that a picture is never compared with itself.
      if (Seen(*Image, Image->GetTexture().get(), UseOf(*Image), OnScreen)) {
        BoxesBelow[ScreenOf(*Image)].push_back(OnScreen);
      }
    } else if (const auto* Button = dynamic_cast<const platform::TextureButton*>(&Each)) {
      // A face is taken to fill the button, so its size on screen comes from the button's size and
      // scale, not from the texture.
      const platform::Vec2 Scale = ScaleOf(Button->GetGlobalTransform());
      const platform::Vec2 Size = Button->GetSize();
      const platform::Rect2 OnScreen = BoxOnScreen(Button->GetGlobalTransform(), {{0.0, 0.0}, Size});
      // A button shows one face at a time: its faces do not lie over one another.
      bool bShown = false;
      for (const auto Face : {platform::TextureButton::Face::Normal, platform::TextureButton::Face::Pressed,
                              platform::TextureButton::Face::Hover, platform::TextureButton::Face::Disabled}) {
        // The call stands left of the || so that it runs for all four faces; the other way round,
        // the faces after the first that counts would go unrecorded.
        bShown = Seen(*Button, Button->GetFaceTexture(Face).get(), {Size.x * Scale.x, Size.y * Scale.y, 1, 1}, OnScreen) || bShown;
      }
      // Added once, after all faces were tested, as they share the same box.
      if (bShown) BoxesBelow[ScreenOf(*Button)].push_back(OnScreen);
    }
  });
}

void TourRecorder::LookAtGround(const Base2D& Scene, int SceneNum, const std::vector<TapArea>& Areas,
                                const platform::Node* Interface) {
  KeepReading(Gathered, ReadGround(Scene, SceneNum, Areas, Interface));
}

void KeepReading(TourRecord& Record, GroundReading Reading) {
  // Readings are filed by their ground picture; without one there is nothing to file them under.
  if (Reading.GroundPicture.empty()) return;
  std::vector<GroundArea>& Kept = Record.GroundAreas[Reading.GroundPicture];
  for (GroundArea& Area : Reading.Areas) {
    // Searches the list while it grows, so matching areas within a single reading are merged too.
    const auto Same = std::find_if(Kept.begin(), Kept.end(), [&](const GroundArea& Each) {
      return Each.ID == Area.ID && SameOutline(Each.Outline, Area.Outline);
    });
    if (Same == Kept.end()) {
      Kept.push_back(std::move(Area));
    } else {
      // A repeat can only turn the flag on: an area that was a target in one state remains one.
      Same->bItemTarget = Same->bItemTarget || Area.bItemTarget;
    }
  }
  const auto Holds = [](const std::vector<PictureOver>& Shown, const PictureOver& Picture) {
    return std::any_of(Shown.begin(), Shown.end(), [&](const PictureOver& Each) {
      // Two opposite corners fix a box, so the outline test and its tolerance serve here as well.
      return Each.Picture == Picture.Picture &&
             SameOutline({Each.Box.position, Each.Box.End()}, {Picture.Box.position, Picture.Box.End()});
    });
  };
  std::vector<PictureOver>& Over = Record.PicturesOverGround[Reading.GroundPicture];
  for (const PictureOver& Picture : Reading.PicturesOver) {
    if (!Holds(Over, Picture)) Over.push_back(Picture);
  }
  // An existing entry is left as it is, so the first visit sets the list and later ones only
  // remove from it: A and B, then B and C, leaves B. A visit without interface pictures empties it
  // for good.
  const auto [Always, bFirstVisit] =
      Record.InterfaceOverGround.try_emplace(Reading.GroundPicture, Reading.InterfaceOver);
  if (!bFirstVisit) {
    std::erase_if(Always->second, [&](const PictureOver& Each) { return !Holds(Reading.InterfaceOver, Each); });
  }
}

// For a Lower of 40 x 20 (800), an Upper of 30 x 10 (300) passes the size test, as 300 is above
// 266.7. With 20 x 10 of it inside, 200 reaches half of 300 and it lies over. A 10 x 10 button
// (100) fails at once, wherever it is.
bool LiesOver(const platform::Rect2& Upper, const platform::Rect2& Lower) {
  const double UpperArea = Upper.size.x * Upper.size.y, LowerArea = Lower.size.x * Lower.size.y;
  if (UpperArea <= 0.0 || LowerArea <= 0.0 || UpperArea < LowerArea / 3.0) return false;
  const double Width = std::min(Upper.End().x, Lower.End().x) - std::max(Upper.position.x, Lower.position.x);
  const double Height = std::min(Upper.End().y, Lower.End().y) - std::max(Upper.position.y, Lower.position.y);
  // Both sides are tested before the product: boxes apart in both directions give two negative
  // numbers, whose product would be positive.
  return Width > 0.0 && Height > 0.0 && Width * Height >= UpperArea / 2.0;
}

}  // namespace PlaceholderTree
