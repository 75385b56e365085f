// One album photo: built from its record and its file as a polaroid print (frame, photo, tap
// area, tapes or clip, warp and vintage looks, tilt) and placed in its slot of the page.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/AssetTree.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Platform/Display/Image/Texture.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/AlbumPhotoLayout.h"
#include "Scripts/Scene/InGameUI/AlbumRecords.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* LookupTablePath = "Assets/LUT/AlbumPhotoLUT.png";
constexpr const char* VintageShader = "Scripts/Shaders/VintageImageEffect/vintageimageeffect_01";
constexpr const char* VintageShaderConst = "Scripts/Shaders/VintageImageEffect/vintageimageeffect_01_const";
constexpr const char* WarpShader = "Scripts/Shaders/Warp/imagewarp_01";
constexpr const char* WarpShaderConst = "Scripts/Shaders/Warp/imagewarp_01_const";
constexpr double PhotoFilterAlpha = 0.225;
// The photo's warp is a little stronger than its frame's.
constexpr double PhotoWarpMult = 1.25;

// Other methods find a photo's components by these names alone. RenamePolaroid and
// RemoveAllPagesAtOnce spell out the same patterns themselves, so a change here has to be made
// there too.
std::string FrameID(int Photo) { return "PolImage" + std::to_string(Photo); }
std::string PhotoID(int Photo) { return "ScreenshotImage" + std::to_string(Photo); }
std::string TapAreaID(int Photo) { return "ScreenshotButton_" + std::to_string(Photo); }
std::string AttachmentID(int Photo, int Index) {
  return "PolImage" + std::to_string(Photo) + "_Attachment" + std::to_string(Index);
}

// A box of constraint form inside a frame's picture, in the frame's own pixels about its centre.
Vector4QVL BoxInFrame(const Vector4QVL& Constraints, Vec2 FrameSize) {
  // The result is measured from the frame's centre because its pivot lies there: in a frame of 400
  // by 500 pixels, the point (100, 100) becomes (-100, -150).
  Vector4QVL Box = ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(Constraints, {0.0, 0.0, FrameSize.x, FrameSize.y});
  Box.SubtractVector2(FrameSize * 0.5);
  return Box;
}

// The box whose first point is the centre: images with a centred pivot stand on that point.
Vector4QVL CentredBox(Vec2 Centre, Vec2 Size) { return {Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}; }

// Empty when the image has no node, no texture or a texture without area.
// SetPositionOfImageByIndex also uses it to tell whether a photo's picture was loaded.
std::optional<Vec2> TextureSizeOf(const ImageComponent& Image) {
  const platform::ImageNode* Node = Image.BaseImage.Get();
  const platform::Texture* Picture = Node != nullptr ? Node->GetTexture().get() : nullptr;
  if (Picture == nullptr || Picture->GetWidth() <= 0 || Picture->GetHeight() <= 0) return std::nullopt;
  return Picture->GetSize();
}

}  // namespace

// Looks the frame up by its current name on each call, so it follows renames. Null is an ordinary
// result for a photo whose page is not loaded.
ImageComponent* AlbumUI::GetPolImage(int g) const { return dynamic_cast<ImageComponent*>(GetComponentByName(FrameID(g))); }

AlbumPhotoInfo AlbumUI::GetCachedScreenshotInfoForImage(int g) {
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null in GetCachedScreenshotInfoForImage");
    return {};
  }
  return AlbumRecords::ReadInfo(*Store, g);
}

// The height follows from the width and not from the page's height, so prints keep their shape on
// a page of any proportions.
Vec2 AlbumUI::GetWidthAndHeightOfImages() const {
  const double Width = AlbumPhotoLayout::FrameWidthShare * GetAlbumPageBox().GetSize().x;
  return {Width, Width / AlbumPhotoLayout::FrameAR};
}

// Offset counts in shares of the page size. On a page of 1000 by 800 at the origin the plain
// result is (518, 422); an Offset of {0, -0.85} gives y = 800 * -0.3225 = -258.
Vec2 AlbumUI::GetAlbumCenterPos(Vec2 Offset) const {
  const Vector4QVL Page = GetAlbumPageBox();
  const Vec2 Size = Page.GetSize();
  return {Page.X + Size.x * (0.5 + 0.018 + Offset.x), Page.Y + Size.y * (0.5 + 0.0275 + Offset.y)};
}

// Does one of two jobs. With bShouldLoadImages it builds the print from scratch, replacing one of
// the same number; without, it fits an existing print to a new slot, as after a deletion. Neither
// job places the print: SetPositionOfImageByIndex does that, and a new print has to be built
// before it because it reads the attachment type stored here.
void AlbumUI::SetupScreenshotByIndex(int g, int Slot, double AlphaOverride, bool bShouldLoadImages) {
  if (g < 0 || g >= std::min(NumberOfScreenshots, MaxPhotos)) {
    Log::Line("ERROR: SetupScreenshotByIndex has no photo " + std::to_string(g));
    return;
  }
  const AlbumPhotoInfo Info = GetCachedScreenshotInfoForImage(g);
  if (!bShouldLoadImages) {
    ImageComponent* Frame = GetPolImage(g);
    if (Frame == nullptr) {
      Log::Line("ERROR: not Components.has(LoadedPolImageID) with LoadedPolImageID " + FrameID(g));
      return;
    }
    // A photo without its file was never decorated and stays plain in its new slot too.
    if (ImageAttachments.find(g) == ImageAttachments.end()) return;
    SetShaderForImage(g, Slot);
    // SetShaderForImage has just set the rotation anew from the slot's warp, so the tilt is added
    // to a fresh value and does not pile up over repeated calls: a warp rotation of 2 and a tilt
    // of 3 give 5 each time.
    Frame->AddComponentRotation(Info.Tilt);
    CachedPolImageBaseRots[g] = Frame->ComponentRotation;
    if (ImageAttachments[g] == AlbumPhotoLayout::PaperClipType) {
      if (auto* Clip = dynamic_cast<ImageComponent*>(GetComponentByName(AttachmentID(g, 0)))) {
        // The clip's image is chosen by slot, so a photo that has moved needs another texture.
        Clip->SetImageTexture(GetAssetPath() + AlbumPhotoLayout::GetPaperClipImage(Slot));
      } else {
        Log::Line("ERROR: the paper clip of photo " + std::to_string(g) + " is missing");
      }
    }
    return;
  }

  ComponentManager* Factory = ComponentManagerRef.Get();
  InventoryManager* Store = InventoryManagerRef.Get();
  if (Factory == nullptr || Store == nullptr) {
    Log::Line("ERROR: AlbumUI has no component factory or save store for photo " + std::to_string(g));
    return;
  }
  // A frame left under this ID would stay on the page for good.
  if (DoesComponentExistByName(FrameID(g))) RemoveComponentByName(FrameID(g), true);
  const Ref<Base2D> Self(this);
  ImageComponent* Frame =
      Factory->LoadImageWithCustomPosition(GetAssetPath() + AlbumPhotoLayout::GetFrameImage(Info.FrameNumber), Self,
                                           FrameID(g))
          .Get();
  if (Frame == nullptr) return;
  // The pivot sits in the middle, which CentredBox counts on when it passes the centre as the
  // box's first point.
  Frame->SetPositionOffset({0.5, 0.5});
  Frame->SetComponentAlpha(AlphaOverride);
  // Caches under this number may still describe a photo that had it before.
  ImageAttachments.erase(g);
  CachedPolImageBaseRots.erase(g);

  // The photo goes into the frame at once, so that it leaves with the frame even when its file
  // cannot be read.
  ImageComponent* Photo = Factory->LoadEmptyImageWithCustomPosition(Self, PhotoID(g)).Get();
  if (Photo != nullptr) Frame->AddChildComponent(Ref<BaseComponent>(Photo));
  const std::optional<std::string> FileName = AlbumRecords::FileNameOf(*Store, g);
  std::shared_ptr<platform::Texture> Picture;
  if (FileName && platform::UserData::Exists(*FileName)) Picture = platform::Texture::LoadUserPng(*FileName);
  // Giving up here leaves a plain frame without tap area, warp, tilt or tapes. It also leaves no
  // ImageAttachments entry, which is how the other methods recognise such a photo.
  if (Picture == nullptr || Photo == nullptr || Photo->BaseImage.Get() == nullptr) {
    const platform::Variant Hash = Store->GetValueFromMain(AlbumPhotoRecord::HashKey(g));
    Log::Line("ERROR: Couldn't load screenshot at GlobalIndex " + std::to_string(g) + " with hash " +
              (Hash.IsString() ? Hash.AsString() : std::string("(none)")));
    return;
  }
  Photo->BaseImage->SetTexture(std::move(Picture));

  ButtonRectTapComponent* TapArea =
      Factory
          ->LoadTapRectButtonWithCustomPosition(
              Self,
              [Window = Ref<AlbumUI>(this)](const std::string& ButtonID) {
                if (AlbumUI* Album = Window.Get()) Album->TapOnImage(ButtonID);
              },
              TapAreaID(g))
          .Get();
  if (TapArea != nullptr) Frame->AddChildComponent(Ref<BaseComponent>(TapArea));

  // The order matters: this call overwrites the frame's rotation, so the tilt has to follow it,
  // and the base rotation can be cached only after both.
  SetShaderForImage(g, Slot);
  Frame->AddComponentRotation(Info.Tilt);
  CachedPolImageBaseRots[g] = Frame->ComponentRotation;
  SetTapeAndPinForImageByType(g, Slot, Info.AttachmentType);
}

// Gives a print the look of its slot and page. It also resets the frame's rotation to the warp's
// own value and so drops the tilt, which SetupScreenshotByIndex adds again afterwards. Without a
// photo component it works on the frame alone.
void AlbumUI::SetShaderForImage(int g, int Slot) {
  ImageComponent* Frame = GetPolImage(g);
  auto* Photo = dynamic_cast<ImageComponent*>(GetComponentByName(PhotoID(g)));
  if (Frame == nullptr) return;
  const AlbumPhotoLayout::WarpParams Warp = AlbumPhotoLayout::GetShaderParamParamsByIndexAndPage(Slot, g / PhotosPerPage);
  if (!bHasLookedForLookupTable) {
    // Set before the attempt, so that a missing table is looked for and reported once and not
    // again for each print.
    bHasLookedForLookupTable = true;
    if (platform::AssetTree::Exists(LookupTablePath)) LookupTable = platform::Texture::Load(LookupTablePath);
    if (LookupTable == nullptr) Log::Line("WARNING: the album's lookup table is missing: " + std::string(LookupTablePath));
  }
  const DeviceManager* Device = DeviceManagerRef.Get();
  const bool bIsAndroid = Device != nullptr && Device->DeviceName == "Android";
  // Each print has a material of its own, so that each keeps its own values.
  Frame->RemoveShader();
  Frame->SetShader(bIsAndroid ? WarpShaderConst : WarpShader);
  if (Photo != nullptr) {
    Photo->RemoveShader();
    Photo->SetShader(bIsAndroid ? VintageShaderConst : VintageShader);
    if (LookupTable != nullptr) Photo->SetShaderParam("lut", LookupTable);
  }
  // On Android the const shaders run without the values below; the one parameter they are given
  // here is the photo's lookup table.
  if (!bIsAndroid) {
    // The multiplier strengthens the two x constants, while the y values pass unchanged: an X2 of
    // 0.04 is sent as 0.05.
    const std::vector<std::pair<const char*, double>> WarpValues{
        {"x2_Constant", PhotoWarpMult * Warp.X2}, {"x1_Constant", PhotoWarpMult * Warp.X1},
        {"y_Offset", Warp.YOffset},             {"y_Min", Warp.YMin},
        {"y_Max", Warp.YMax}};
    for (const auto& [Name, Value] : WarpValues) {
      if (Photo != nullptr) Photo->SetShaderParam(Name, Value);
      // The frame bends with the same values as the photo.
      Frame->SetShaderParam(Name, Value);
    }
    if (Photo != nullptr) {
      const AlbumPhotoLayout::VignetteParams Vignette =
          AlbumPhotoLayout::GetVignetteParamsByNum(AlbumPhotoLayout::AlbumVignettePreset);
      Photo->SetShaderParam("filter_alpha", PhotoFilterAlpha);
      Photo->SetShaderParam("vignette_x", Vignette.X);
      Photo->SetShaderParam("vignette_y", Vignette.Y);
      Photo->SetShaderParam("vignette_constrast", Vignette.Contrast);
      Photo->SetShaderParam("vignette_removal", Vignette.Removal);
    }
  }
  Frame->SetComponentRotation(Warp.Rotation);
}

void AlbumUI::SetTapeAndPinForImageByType(int g, int Slot, int Type) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  ImageComponent* Frame = GetPolImage(g);
  if (Factory == nullptr || Frame == nullptr) return;
  int Shown = Type;
  // A type without any images counts as unknown and gets the fallback, so a bad record still
  // yields a decorated print.
  if (AlbumPhotoLayout::GetNumAttachmentsForType(Type) == 0) {
    Log::Line("ERROR: SetTapeAndPinForImageByType has wrong type passed: " + std::to_string(Type));
    Shown = AlbumPhotoLayout::FallbackAttachmentType;
  }
  const std::vector<AlbumPhotoLayout::Attachment> Attachments =
      AlbumPhotoLayout::GetAttachments(Shown, g / PhotosPerPage, Slot);
  for (size_t Index = 0; Index < Attachments.size(); ++Index) {
    ImageComponent* Attachment = Factory
                                     ->LoadImageWithCustomPosition(GetAssetPath() + Attachments[Index].Image,
                                                                   Ref<Base2D>(this),
                                                                   AttachmentID(g, static_cast<int>(Index)))
                                     .Get();
    if (Attachment == nullptr) continue;
    Attachment->SetPositionOffset({0.5, 0.5});
    Attachment->SetComponentAlpha(Attachments[Index].Alpha);
    Frame->AddChildComponent(Ref<BaseComponent>(Attachment));
  }
  // The type actually shown is stored, not the one asked for, so that later counting, renaming and
  // layout agree with the images made here. The entry also marks the photo as decorated.
  ImageAttachments[g] = Shown;
}

int AlbumUI::GetNumAttachmentsForPolImage(int g) const {
  const auto Found = ImageAttachments.find(g);
  if (Found == ImageAttachments.end()) {
    Log::Line("ERROR: no attachment type cached for photo " + std::to_string(g));
    return 0;
  }
  return AlbumPhotoLayout::GetNumAttachmentsForType(Found->second);
}

// Sets the frame's rectangle from the slot, then lays out the children inside the frame. A photo
// in close-up gets its slot's rectangle too and is then shifted to the album's centre, so its
// resting place stays up to date. Returns null if the frame is missing.
ImageComponent* AlbumUI::SetPositionOfImageByIndex(int g, int Slot, bool bForceImageInFocus, double OffsetX,
                                                   double ImageAlphaOverride) {
  ImageComponent* Frame = GetPolImage(g);
  if (Frame == nullptr) {
    Log::Line("ERROR: not Components.has(ImageID) with ID: " + FrameID(g));
    return nullptr;
  }
  const bool bInFocus = g == FocusedPolImageInt || bForceImageInFocus;
  const Vec2 Centre = AlbumPhotoLayout::GetPositionForIndex(g, Slot);
  CachedPolImageCenterXYs[g] = Centre;
  const Vector4QVL Page = GetAlbumPageBox();
  // Centre is a share of the page: on a page that starts at 100 and is 1000 wide, 0.25 gives 350.
  const Vec2 Resting{Page.X + Centre.x * Page.GetSize().x, Page.Y + Centre.y * Page.GetSize().y};
  Frame->SetDimensionOfRect(CentredBox(Resting, GetWidthAndHeightOfImages()));
  if (bInFocus) {
    Frame->SetComponentToPosition(GetAlbumCenterPos() + Vec2{OffsetX * Page.GetSize().x, 0.0});
  } else {
    // A focused photo's scale is left alone, since the close-up and its animations set it.
    Frame->SetComponentScale({1.0, 1.0});
  }

  // The children are laid out in pixels of the frame's texture, about its centre, and not in
  // screen units, so they need no new layout when the frame is scaled. Without that texture there
  // is no measure for them and they are left as they are.
  if (const std::optional<Vec2> FrameSize = TextureSizeOf(*Frame)) {
    if (auto* Photo = dynamic_cast<ImageComponent*>(GetComponentByName(PhotoID(g))); Photo != nullptr && TextureSizeOf(*Photo)) {
      Photo->SetDimensionOfRect(BoxInFrame(AlbumPhotoLayout::PhotoInFrame, *FrameSize));
    }
    if (auto* TapArea = dynamic_cast<ButtonRectTapComponent*>(GetComponentByName(TapAreaID(g)))) {
      TapArea->SetDimensionOfRect(BoxInFrame(AlbumPhotoLayout::TapAreaInFrame, *FrameSize));
    }
    const auto Type = ImageAttachments.find(g);
    if (Type != ImageAttachments.end()) {
      // The page comes from the photo's number and not from CurrentPage, because TurnPage lays out
      // the new page before it changes CurrentPage.
      const std::vector<AlbumPhotoLayout::Attachment> Attachments =
          AlbumPhotoLayout::GetAttachments(Type->second, g / PhotosPerPage, Slot);
      for (size_t Index = 0; Index < Attachments.size(); ++Index) {
        auto* Attachment = dynamic_cast<ImageComponent*>(GetComponentByName(AttachmentID(g, static_cast<int>(Index))));
        if (Attachment == nullptr) {
          Log::Line("ERROR: attachment " + std::to_string(Index) + " of photo " + std::to_string(g) + " is missing");
          break;
        }
        const AlbumPhotoLayout::Attachment& Each = Attachments[Index];
        const Vec2 Size{Each.SizeFactors.x * AlbumPhotoLayout::AttachmentWidthShare * FrameSize->x,
                        Each.SizeFactors.y * AlbumPhotoLayout::AttachmentHeightShare * FrameSize->y};
        // A Centre.x of 0.25 in a frame 400 pixels wide gives -200 + 100 = -100, left of the
        // middle.
        const Vec2 At{-FrameSize->x / 2.0 + Each.Centre.x * FrameSize->x, -FrameSize->y / 2.0 + Each.Centre.y * FrameSize->y};
        Attachment->SetDimensionOfRect(CentredBox(At, Size));
      }
    }
  }
  // This replaces the alpha of a focused photo as well, so a caller that wants to keep the present
  // value has to pass it in.
  Frame->SetComponentAlpha(ImageAlphaOverride);
  return Frame;
}

void AlbumUI::SetPositionOfImages() {
  // A missing frame is skipped, while the first number past the count ends the loop, since photos
  // are numbered without gaps.
  for (int Slot = 0; Slot < PhotosPerPage; ++Slot) {
    const int Photo = PhotosPerPage * CurrentPage + Slot;
    if (Photo >= std::min(NumberOfScreenshots, MaxPhotos)) break;
    ImageComponent* Frame = GetPolImage(Photo);
    if (Frame == nullptr) continue;
    // A resize keeps each photo's alpha (a page may be fading in).
    SetPositionOfImageByIndex(Photo, Slot, false, 0.0, Frame->GetComponentAlpha());
  }
}
