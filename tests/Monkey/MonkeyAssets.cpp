/*
 * Generates small pictures, sounds and videos from arithmetic and writes them under a given root.
 * WriteAssetTree goes through the location plans, the fixed list of interface pictures, the items,
 * the sounds and the videos, and passes each path to WritePicture or WriteBytes, which create the
 * folders and name a failed file on standard error. One failed file does not stop the others: the
 * result is gathered in one flag. Only an empty video ends the work early.
 */
#include "tests/Monkey/MonkeyAssets.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "tests/Monkey/MonkeyLocations.h"
#include "tools/TheoraClip/TheoraClip.h"

namespace Monkey {

namespace {

namespace fs = std::filesystem;

// The folder error is not looked at here: if the folder is missing, the stream does not open, the
// write does nothing and the stream test below reports it.
bool WriteBytes(const fs::path& File, const std::string& Bytes) {
  std::error_code Error;
  fs::create_directories(File.parent_path(), Error);
  std::ofstream Out(File, std::ios::binary | std::ios::trunc);
  Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  // Closing flushes the buffer, so a failure such as a full disk may show only now; the stream is
  // therefore tested after the close, not after the write.
  Out.close();
  if (Out) return true;
  std::fprintf(stderr, "monkey: cannot write %s\n", File.c_str());
  return false;
}

// Shifts the bytes out lowest first, so the result does not depend on the machine's byte order:
// 8000 (0x1F40) in 4 bytes gives 40 1F 00 00. Bytes must be at most 4, the width of Value.
void AppendLittleEndian(std::string& Out, uint32_t Value, int Bytes) {
  for (int Index = 0; Index < Bytes; ++Index) Out.push_back(static_cast<char>((Value >> (8 * Index)) & 0xFF));
}

// A mono 16-bit PCM WAV of a quiet square wave.
std::string MakeWav(double Seconds, uint32_t SampleRate = 8000) {
  // The fraction of a sample is cut off. 1.5 seconds at 8000 give 12000 samples, so 24000 data
  // bytes.
  const auto Samples = static_cast<uint32_t>(Seconds * SampleRate);
  std::string Out = "RIFF";
  // The RIFF size leaves out its own 8-byte start: 4 bytes for "WAVE", 24 for the format chunk and
  // 8 for the data chunk's head make 36, plus the samples. For 12000 samples that is 24036.
  AppendLittleEndian(Out, 36 + Samples * 2, 4);
  Out += "WAVEfmt ";
  AppendLittleEndian(Out, 16, 4);
  AppendLittleEndian(Out, 1, 2);  // PCM
  AppendLittleEndian(Out, 1, 2);  // mono
  AppendLittleEndian(Out, SampleRate, 4);
  // Bytes per second, then bytes per sample frame (2) and bits per sample (16); all three must
  // agree with the mono 16-bit data below.
  AppendLittleEndian(Out, SampleRate * 2, 4);
  AppendLittleEndian(Out, 2, 2);
  AppendLittleEndian(Out, 16, 2);
  Out += "data";
  AppendLittleEndian(Out, Samples * 2, 4);
  for (uint32_t Index = 0; Index < Samples; ++Index) {
    // The sign flips every 20 samples, so one period is 40 samples: 200 Hz at the default rate.
    const int16_t Value = (Index / 20) % 2 == 0 ? 800 : -800;
    AppendLittleEndian(Out, static_cast<uint16_t>(Value), 2);
  }
  return Out;
}

// An Ogg Theora video of 32 x 18 pixels (the frame padded to 32 x 32), flat frames that darken.
std::string MakeVideo(int Frames, int Fps) {
  // The brightness falls by 6 a frame, from 200 to 134 over 12 frames. It would drop below zero
  // from frame 34 on, which limits how long a clip this formula can serve.
  return theora_clip::EncodeTheoraClip(Frames, {.Width = 32,
                                               .Height = 32,
                                               .PictureHeight = 18,
                                               .Fps = Fps,
                                               .KeyframeGranuleShift = 4,
                                               .FrameLuma = [](int Frame) { return 200 - 6 * Frame; }});
}

// Colours the pixels by position, so the picture is a gradient and not one flat colour. A folder
// that cannot be made shows up as a failed save.
bool WritePicture(const fs::path& File, int Width, int Height) {
  std::error_code Error;
  fs::create_directories(File.parent_path(), Error);
  platform::Image Picture(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      uint8_t* Pixel = Picture.PixelAt(X, Y);
      Pixel[0] = static_cast<uint8_t>(X * 7);
      // The cast keeps the low 8 bits, so tall pictures wrap: row 24 gives 264, stored as 8. An
      // 18-row picture stays below that, ending at 187.
      Pixel[1] = static_cast<uint8_t>(Y * 11);
      Pixel[2] = 90;
      Pixel[3] = 255;
    }
  }
  if (platform::ImageCodec::SavePngFile(Picture, File.string())) return true;
  std::fprintf(stderr, "monkey: cannot write %s\n", File.c_str());
  return false;
}

// The interface's pictures that decide its layout and its hit areas: without them the
// inventory, the icon bar and the combine window have no size and take no input.
constexpr const char* InterfacePictures[] = {
    "UI/InGame/Inventory/inventory_main.png",
    "UI/InGame/Inventory/inventory_back.png",
    "UI/InGame/Inventory/ItemBackground.png",
    "UI/InGame/Inventory/inventory_combine_normal.png",
    "UI/InGame/Inventory/inventory_combine_pressed.png",
    "UI/InGame/Inventory/inventory_arrow_up_normal.png",
    "UI/InGame/Inventory/inventory_arrow_up_pressed.png",
    "UI/InGame/Inventory/inventory_arrow_up_disabled.png",
    "UI/InGame/Inventory/inventory_arrow_down_normal.png",
    "UI/InGame/Inventory/inventory_arrow_down_pressed.png",
    "UI/InGame/Inventory/inventory_arrow_down_disabled.png",
    "UI/InGame/Label/main_label.png",
    "UI/InGame/Label/item_label_01.png",
    "UI/InGame/Icons/home_icon.png",
    "UI/InGame/Icons/home_icon_pressed.png",
    "UI/InGame/Icons/back_icon_normal.png",
    "UI/InGame/Icons/back_icon_pressed.png",
    "UI/InGame/Icons/hint_icon_normal.png",
    "UI/InGame/Icons/hint_icon_pressed.png",
    "UI/InGame/Icons/reset_icon_normal.png",
    "UI/InGame/Icons/reset_icon_pressed.png",
    "UI/InGame/Icons/objective_icon_normal.png",
    "UI/InGame/Icons/objective_icon_pressed.png",
    "UI/InGame/Icons/objective_icon_overlay.png",
    "UI/InGame/Icons/camera_icon.png",
    "UI/InGame/Icons/camera_icon_pressed.png",
    "UI/InGame/Icons/PhotoAlbum_image_sheet.png",
    "UI/InGame/Icons/PhotoAlbum_noimage_sheet.png",
    "UI/InGame/Combine/combine_base_main.png",
    "UI/InGame/Combine/combine_base_back1.png",
    "UI/InGame/Combine/combine_base_back2.png",
    "UI/InGame/Combine/combine_base_back3.png",
    "UI/InGame/Combine/combine_base_back4.png",
    "UI/InGame/Combine/combine_base_back5.png",
    "UI/InGame/Combine/combine_large_x.png",
    "UI/InGame/Combine/combine_hammer_normal.png",
    "UI/InGame/Combine/combine_hammer_pressed.png",
    "UI/InGame/Combine/combine_hammer_hover.png",
    "UI/InGame/Album/AlbumArrow_Right_Hover.png",
    "UI/General/button_label_01.png",
    "UI/General/button_label_03.png",
    "UI/General/row_label_02.png",
    "UI/General/background_label_02.png",
    "UI/Shaders/white_image.png",
};

}  // namespace

// In each step the write stands to the left of && and the flag to the right. The other way round,
// the first failure would short-circuit all later writes.
bool WriteAssetTree(const std::string& Root) {
  const fs::path Base(Root);
  bool bWritten = true;
  const std::vector<LocationPlan> Plans = LocationPlans();
  // Index counts all plans, also those that load no picture, so positions 0, 4, 8 and so on are
  // passed over whatever they hold.
  for (size_t Index = 0; Index < Plans.size(); ++Index) {
    const LocationPlan& Plan = Plans[Index];
    // Every fourth location that loads its picture finds none, as in an incomplete tree.
    if (!Plan.bLoadsPicture || Index % 4 == 0) continue;
    const std::string Number = std::to_string(Plan.Number);
    bWritten = WritePicture(Base / "Assets/SceneAssets/InGameScene" / ("Scene" + Number) / ("scene" + Number + ".png"),
                            32, 18) &&
               bWritten;
  }
  for (const char* Picture : InterfacePictures) bWritten = WritePicture(Base / "Assets" / Picture, 32, 32) && bWritten;
  // The items the locations hand out.
  for (const LocationPlan& Plan : Plans) {
    // Each plan gets its item picture, including the locations whose base picture was left out
    // above.
    const std::string Item = "item_monkey_" + std::to_string(Plan.Number) + ".png";
    bWritten = WritePicture(Base / "Assets/UI/InGame/Items" / Item, 32, 32) && bWritten;
  }
  bWritten = WriteBytes(Base / "Audio/Sound/SFX/monkey_loop.wav", MakeWav(1.5)) && bWritten;
  bWritten = WriteBytes(Base / "Audio/Sound/SFX/monkey_click.wav", MakeWav(0.2)) && bWritten;
  // Encoded once and written five times: 12 frames at 24 a second, half a second of film.
  const std::string Video = MakeVideo(12, 24);
  if (Video.empty()) {
    std::fprintf(stderr, "monkey: the Theora encoder did not start\n");
    return false;
  }
  // The names run from cinematic_01.ogv to cinematic_05.ogv; the fixed 0 in front holds only for
  // one-digit numbers.
  for (int Cinematic = 1; Cinematic <= 5; ++Cinematic) {
    bWritten = WriteBytes(Base / ("Assets/Videos/cinematic_0" + std::to_string(Cinematic) + ".ogv"), Video) && bWritten;
  }
  return bWritten;
}

}  // namespace Monkey
