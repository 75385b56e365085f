#include "tools/PlaceholderTree/TourRecorder.h"

#include <cmath>
#include <set>

#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Scene/Base2D.h"

namespace PlaceholderTree {

namespace {

platform::Vec2 ScaleOf(const platform::Transform2D& Transform) {
  return {std::hypot(Transform.a, Transform.b), std::hypot(Transform.c, Transform.d)};
}

void KeepLargest(std::map<std::string, PictureUse>& Drawn, const std::string& Path, PictureUse Use) {
  if (Path.empty() || Use.FrameWidth <= 0.0 || Use.FrameHeight <= 0.0) return;
  PictureUse& Kept = Drawn[Path];
  if (Use.FrameWidth * Use.FrameHeight > Kept.FrameWidth * Kept.FrameHeight) Kept = Use;
}

bool CoversWindow(const PictureUse& Use) {
  return Use.FrameWidth * Use.HFrames >= CoversWindowShare * TourWindowWidth &&
         Use.FrameHeight * Use.VFrames >= CoversWindowShare * TourWindowHeight;
}

// The screen a picture belongs to: its nearest screen ancestor.
const platform::Node* ScreenOf(const platform::Node& Picture) {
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

void TourRecorder::LookAtPictures(platform::Node& Root) {
  std::set<const platform::Node*> ScreensWithGround;
  const auto Seen = [&](const platform::CanvasItem& Node, const platform::Texture* Picture, PictureUse Use) {
    if (Picture == nullptr) return;
    KeepLargest(Gathered.DrawnPictures, Picture->GetAssetPath(), Use);
    if (Node.IsVisibleInTree() && CoversWindow(Use) && ScreensWithGround.insert(ScreenOf(Node)).second) {
      Gathered.GroundPictures.insert(Picture->GetAssetPath());
    }
  };
  Root.Walk([&](platform::Node& Each) {
    if (const auto* Image = dynamic_cast<const platform::ImageNode*>(&Each)) {
      const platform::Vec2 Scale = ScaleOf(Image->GetGlobalTransform());
      const platform::Vec2 Frame = Image->GetFrameSize();
      Seen(*Image, Image->GetTexture().get(),
           {Frame.x * Scale.x, Frame.y * Scale.y, Image->GetHFrames(), Image->GetVFrames()});
    } else if (const auto* Button = dynamic_cast<const platform::TextureButton*>(&Each)) {
      const platform::Vec2 Scale = ScaleOf(Button->GetGlobalTransform());
      const platform::Vec2 Size = Button->GetSize();
      for (const auto Face : {platform::TextureButton::Face::Normal, platform::TextureButton::Face::Pressed,
                              platform::TextureButton::Face::Hover, platform::TextureButton::Face::Disabled}) {
        Seen(*Button, Button->GetFaceTexture(Face).get(), {Size.x * Scale.x, Size.y * Scale.y, 1, 1});
      }
    }
  });
}

}  // namespace PlaceholderTree
