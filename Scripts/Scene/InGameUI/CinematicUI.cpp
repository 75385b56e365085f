#include "Scripts/Scene/InGameUI/CinematicUI.h"

#include <map>
#include <memory>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

using platform::Log;
using platform::Ref;

namespace {

struct CinematicEntry {
  double SoundFactor;
  // How long the black cover takes to close over the game.
  double CoverFadeTime;
  // The scene the game continues in once the cinematic has ended; 0: the scene already current.
  int NextScene;
};

const std::map<std::string, CinematicEntry, std::less<>>& CinematicTable() {
  static const std::map<std::string, CinematicEntry, std::less<>> Table = {
      {"cinematic_01", {0.75, 1.25, 0}},  {"cinematic_02", {0.65, 1.25, 15}}, {"cinematic_03", {0.7, 1.25, 81}},
      {"cinematic_04", {0.55, 1.25, 95}}, {"cinematic_05", {0.675, 2.0, -1}},
  };
  return Table;
}

constexpr const char* LastCinematic = "cinematic_05";
// Sound tracks are mixed this much above the configured sound volume.
constexpr double SoundVolumeBoost = 1.5;
// The cover closes quickly over the end of the last cinematic.
constexpr double LastCoverFadeTime = 0.5;

void HideAtOnce(platform::CanvasItem* Screen) {
  if (Screen == nullptr) return;
  platform::Color Hidden = Screen->GetModulate();
  Hidden.a = 0.0;
  Screen->SetModulate(Hidden);
}

}  // namespace

CinematicUI::CinematicUI() : BaseInGameUIScene("CinematicUI") {}

void CinematicUI::Ready() {
  BaseInGameUIScene::Ready();
  SetZIndex(DrawOrder);
  if (ComponentManager* Factory = ComponentManagerRef.Get()) {
    CinematicComponent = Factory->LoadFullscreenVideo(VideoComponent::NoVideoPath, Ref<Base2D>(this),
                                                      "CinematicComponent");
  } else {
    Log::Line("ERROR: ComponentManagerRef == null, CinematicUI has no video player");
  }
  if (VideoComponent* Video = CinematicComponent.Get()) {
    // The sound comes from the sound track alone.
    Video->SetVolume(0.0);
    if (platform::VideoRect* Player = Video->BaseVideo.Get()) {
      Player->SetOnFinished([Self = Ref<CinematicUI>(this)] {
        if (CinematicUI* Screen = Self.Get()) Screen->OnCinematicFinished();
      });
    }
  }
  CinematicAudioPlayer = MakeChild<SFXComponent>("CinematicAudioPlayer", "CinematicAudioPlayer");
  // Shown only while a cinematic plays.
  platform::Color Hidden = GetModulate();
  Hidden.a = 0.0;
  SetModulate(Hidden);
}

void CinematicUI::LoadCinematic(const std::string& CinematicName) {
  const auto Entry = CinematicTable().find(CinematicName);
  if (Entry == CinematicTable().end()) {
    Log::Line("ERROR: " + CinematicName + " is not a cinematic (LoadCinematic)");
    return;
  }
  CurrentCinematic = CinematicName;
  bIsPlayingCinematic = true;
  if (InGameUIManager* Interface = RequireInGameUIManager("LoadCinematic")) {
    Interface->FadeBlackRect(true, Entry->second.CoverFadeTime);
  }
  if (VideoComponent* Video = CinematicComponent.Get()) {
    Video->LoadVideo("Assets/Videos/" + CinematicName + ".ogv");
    Video->PlayVideo();
  }
  PlaySoundTrack(CinematicName);
  FadeCinematic(1.0);
  if (CinematicName == LastCinematic) {
    if (platform::SceneTree* Tree = GetTree()) {
      Tree->Delay(this, TimeUntilEndOfGameClearing, [this] { ClearSceneForEndOfGame(); });
    }
  }
}

void CinematicUI::PlaySoundTrack(const std::string& CinematicName) {
  SFXComponent* Player = CinematicAudioPlayer.Get();
  if (Player == nullptr || !Player->AudioPlayer) return;
  std::shared_ptr<const platform::AudioStream> Track =
      platform::AudioStream::Load("Audio/Cinematic/" + CinematicName + ".mp3");
  if (!Track) {
    Log::Line("WARNING: AudioPlayer.stream == null");
    return;
  }
  double SoundVolume = 0.5;
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    SoundVolume = Store->GetValueFromConfig("SoundVolume").AsReal(0.5);
  }
  Player->AudioPlayer->SetStream(Track);
  Player->AudioPlayer->SetLooping(false);
  Player->SetVolume(platform::LinearToDb(CinematicTable().at(CinematicName).SoundFactor * SoundVolume *
                                         SoundVolumeBoost));
  Player->PlayAudio();
}

void CinematicUI::FadeCinematic(double NewAlpha) {
  if (EffectManager* Effects = EffectManagerRef.Get()) {
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), NewAlpha, FadeTime);
  } else {
    Log::Line("ERROR: EffectManagerRef == null, CinematicUI cannot fade");
  }
}

void CinematicUI::OnCinematicFinished() {
  if (!bIsPlayingCinematic) return;
  bIsPlayingCinematic = false;
  if (VideoComponent* Video = CinematicComponent.Get()) Video->StopVideo();
  if (SFXComponent* Player = CinematicAudioPlayer.Get()) Player->StopAudio();
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  InGameUIManager* Interface = RequireInGameUIManager("OnCinematicFinished");
  if (CurrentCinematic == LastCinematic) {
    if (Interface != nullptr && Interface->OverlayUINode) Interface->OverlayUINode->FadeInBlackRect(LastCoverFadeTime);
    Tree->Delay(this, TimeUntilCredits, [Tree] { Tree->ChangeLevel(LevelNames::Credits); });
    return;
  }
  const int NextScene = CinematicTable().at(CurrentCinematic).NextScene;
  if (NextScene > 0) {
    if (SceneManager* Scenes = RequireSceneManager("OnCinematicFinished")) {
      Scenes->UnloadScene(NextScene, UnloadFadeMult);
    }
  }
  Tree->Delay(this, TimeUntilFadeOut, [this] { FadeCinematic(0.0); });
  Tree->Delay(this, TimeUntilNextScene, [this] {
    if (SceneManager* Scenes = RequireSceneManager("OnCinematicFinished")) Scenes->InitializeScene();
    if (InGameUIManager* Cover = RequireInGameUIManager("OnCinematicFinished")) Cover->FadeOutBlackRect();
  });
}

void CinematicUI::ClearSceneForEndOfGame() {
  if (SceneManager* Scenes = RequireSceneManager("the end of the game")) Scenes->UnloadScene(-1);
  if (InGameUIManager* Interface = RequireInGameUIManager("the end of the game")) {
    HideAtOnce(Interface->AlbumUINode.Get());
    HideAtOnce(Interface->ObjectiveUINode.Get());
    HideAtOnce(Interface->IconUINode.Get());
  }
}
