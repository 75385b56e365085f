#include "tools/PlaceholderTree/PlaceholderTreeWriter.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <thread>

#include "Scripts/Controller/Audio/SoundController.h"
#include "tools/PlaceholderTree/FileJobs.h"
#include "tools/PlaceholderTree/PictureOrders.h"
#include "tools/PlaceholderTree/PlaceholderFonts.h"
#include "tools/PlaceholderTree/PlaceholderPictures.h"
#include "tools/PlaceholderTree/PlaceholderSounds.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"
#include "tools/PlaceholderTree/PlaceholderVideos.h"
#include "tools/PlaceholderTree/QuickPng.h"
#include "tools/PlaceholderTree/SoundNamesInCode.h"

namespace PlaceholderTree {

namespace {

namespace fs = std::filesystem;

constexpr unsigned MostWorkers = 8;

// A file of the tree, its folder made first.
std::string PrepareFile(const std::string& OutputFolder, std::string_view AssetPath) {
  const fs::path File = fs::path(OutputFolder) / AssetPath;
  std::error_code Error;
  fs::create_directories(File.parent_path(), Error);
  return File.string();
}

std::string FileNameOf(std::string_view AssetPath) {
  return std::string(AssetPath.substr(AssetPath.rfind('/') + 1));
}

class TreeWriter {
 public:
  explicit TreeWriter(const std::string& OutputFolder)
      : Output(OutputFolder), Jobs(std::clamp(std::thread::hardware_concurrency(), 1u, MostWorkers)) {}

  TreeSummary Write(const std::string& WorkFolder);

 private:
  void Add(std::string_view AssetPath, std::function<bool(const std::string& File)> Write) {
    const std::string File = PrepareFile(Output, AssetPath);
    Jobs.Add(std::string(AssetPath), [File, Write = std::move(Write)] { return Write(File); });
  }
  void AskedAsset(const std::string& AssetPath);
  void AskedSound(const std::string& SoundName);
  void AddPictures(const TourRecord& Record);

  std::string Output;
  LabelFont Font;
  std::vector<std::string> Videos;
  std::vector<std::string> Skipped;
  std::set<std::string> SoundNames;
  // Last, so that its workers have stopped before what they use goes.
  FileJobs Jobs;
};

// What needs nothing more from the tour is written at once.
void TreeWriter::AskedAsset(const std::string& AssetPath) {
  const std::string_view Path = AssetPath;
  if (Path.ends_with(".png") || Path.ends_with("/")) return;
  if (Path.starts_with("Assets/Fonts/")) {
    if (InstalledFontFor(FileNameOf(Path)).empty()) {
      Skipped.push_back(AssetPath);
      return;
    }
    Add(Path, [Name = FileNameOf(Path)](const std::string& File) { return CopyInstalledFont(Name, File); });
  } else if (Path.starts_with("Assets/Videos/")) {
    Videos.push_back(AssetPath);
  } else if (Path.starts_with("Audio/Music/")) {
    Add(Path, [](const std::string& File) { return WriteTone(File, SoundKind::Music, MusicSeconds); });
  } else if (Path.starts_with("Audio/Cinematic/")) {
    const double Seconds = ClipSeconds(StemOf(Path));
    Add(Path, [Seconds](const std::string& File) { return WriteTone(File, SoundKind::CinematicTrack, Seconds); });
  } else if (!Path.starts_with("Assets/Translations/")) {
    // Translations stay missing: the texts show their keys, and the tree invents no sentences.
    Skipped.push_back(AssetPath);
  }
}

// Sounds are asked for by name; the kind of the name decides the folder and the format.
void TreeWriter::AskedSound(const std::string& SoundName) {
  if (!SoundNames.insert(SoundName).second) return;
  const bool bAmbience = SoundName.starts_with("ambience");
  const std::string AssetPath = bAmbience ? SoundController::AmbienceFolder + SoundName + ".ogg"
                                          : SoundController::SFXFolder + SoundName + ".wav";
  Add(AssetPath, [bAmbience](const std::string& File) {
    return bAmbience ? WriteTone(File, SoundKind::Ambience, AmbienceSeconds)
                     : WriteTone(File, SoundKind::Effect, EffectSeconds);
  });
}

// Where the pictures laid over each ground write their names on it, in fractions of the ground.
void FindNamesOver(std::vector<PictureOrder>& Orders, const LabelFont& Font) {
  std::map<std::string, const PictureOrder*> ByPath;
  for (const PictureOrder& Order : Orders) ByPath.emplace(Order.AssetPath, &Order);
  for (PictureOrder& Ground : Orders) {
    for (const PictureOver& Over : Ground.PicturesOver) {
      const auto Picture = ByPath.find(Over.Picture);
      if (Picture == ByPath.end()) continue;
      for (const platform::Rect2& Name : NameBoxesOf(*Picture->second, Font)) {
        Ground.NamesOver.push_back({Over.Box.position + Name.position * Over.Box.size, Name.size * Over.Box.size});
      }
    }
  }
}

void TreeWriter::AddPictures(const TourRecord& Record) {
  std::vector<PictureOrder> Orders;
  for (const std::string& Path : Record.AssetPaths) {
    if (Path.ends_with(".png")) Orders.push_back(OrderFor(Path, Record));
  }
  FindNamesOver(Orders, Font);
  // The largest first, so that no worker is left with a large one at the end.
  std::sort(Orders.begin(), Orders.end(), [](const PictureOrder& A, const PictureOrder& B) {
    return A.FrameWidth * A.HFrames * A.FrameHeight * A.VFrames > B.FrameWidth * B.HFrames * B.FrameHeight * B.VFrames;
  });
  for (PictureOrder& Order : Orders) {
    const std::string Path = Order.AssetPath;
    Add(Path, [this, Order = std::move(Order)](const std::string& File) {
      return SaveQuickPng(DrawPicture(Order, Font), File);
    });
  }
}

TreeSummary TreeWriter::Write(const std::string& WorkFolder) {
  TourListener Listener;
  Listener.OnAssetPath = [this](const std::string& Path) { AskedAsset(Path); };
  Listener.OnSoundName = [this](const std::string& Name) { AskedSound(Name); };
  // The game's code names more sounds than a tour of taps reaches; they are written meanwhile.
  for (const std::string_view Name : SoundNamesInCode()) AskedSound(std::string(Name));
  const TourRecord Record = TourTheGame(WorkFolder, Listener);
  // The game thread is done: the clips may take the label font now.
  for (const std::string& Path : Videos) {
    Add(Path, [this, Name = StemOf(Path)](const std::string& File) { return WriteCinematicClip(File, Name, Font); });
  }
  AddPictures(Record);
  Jobs.Finish();
  return {Record.AssetPaths.size(), Jobs.Written(), Jobs.Failures(), Skipped, Record.Problems};
}

}  // namespace

TreeSummary WriteTree(const std::string& OutputFolder, const std::string& WorkFolder) {
  return TreeWriter(OutputFolder).Write(WorkFolder);
}

}  // namespace PlaceholderTree
