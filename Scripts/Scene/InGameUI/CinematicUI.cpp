/*
 * Plays a full-screen film with a separate sound track, timed subtitles and a skip button, then
 * hands over to the next scene or the credits. LoadCinematic starts the film under a closing black
 * cover, Process lines the sound up with the picture, and OnSubtitleTimerTimeout walks through the
 * timetable. The film's end and a tap on skip both lead to OnCinematicFinished, which stops
 * playback and schedules what follows. Several delayed steps keep the CinematicPlayback number
 * they were started under and do nothing once a newer film has raised it. Ready must run first, as
 * it builds the components.
 */
#include "Scripts/Scene/InGameUI/CinematicUI.h"

#include <memory>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/Decibels.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Nodes/VideoRect.h"
#include "Scripts/Components/Audio/SFXComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Video/VideoComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/GeneralUI/OverlayUI.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CinematicLayout.h"
#include "Scripts/Scene/InGameUI/CinematicTable.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

using platform::Log;
using platform::Ref;

namespace {

// Sound tracks are mixed this much above the configured sound volume.
constexpr double SoundVolumeBoost = 1.5;
// The scene under the black cover vanishes at once when a cinematic at an act boundary ends.
constexpr double UnloadFadeMult = 0.01;
constexpr double TimeUntilFadeOut = 0.25;
// Must exceed the 2.0 seconds the cover takes to close for "cinematic_05", because the scene and
// the interface vanish at this moment; 2.5 leaves half a second of margin.
constexpr double TimeUntilEndOfGameClearing = 2.5;
// The cover closes quickly over the end of the last cinematic, and the credits follow.
constexpr double LastCoverFadeTime = 0.5;
constexpr double TimeUntilCredits = 2.0;
// The video appears a moment after the screen, once the cover has begun to close.
constexpr double TimeUntilVideoFadesIn = 1.0;
constexpr double VideoFadeInTime = 0.5;
constexpr double SkipTextFadeTime = 0.5;
// The skip button takes taps only while its text is (practically) fully shown.
constexpr double SkipTextShownAlpha = 0.95;

// A little larger than the virtual screen, so that no tap reaches the game while a film plays.
constexpr Vector4QVL BackgroundConstraints{-0.1, 1.0 / 1.08, -0.1, 1.0 / 1.08};
constexpr int SkipTextSize = 64;
constexpr int SubtitleMaxLines = 3;
// Of the virtual screen's width and height.
constexpr platform::Vec2 SubtitleShadowOffset{0.0015, 0.00225};

// Sets the alpha to zero without a tween and keeps the colour. The node stays where it is, and
// null is accepted because a screen may not exist.
void HideAtOnce(platform::CanvasItem* Screen) {
  if (Screen == nullptr) return;
  platform::Color Hidden = Screen->GetModulate();
  Hidden.a = 0.0;
  Screen->SetModulate(Hidden);
}

}  // namespace

CinematicUI::CinematicUI() : BaseInGameUIScene("CinematicUI") {}

// The order matters: the components must exist before the closing calls can lock the buttons and
// place the parts. Until LoadCinematic runs, the screen is therefore transparent and its buttons
// are locked and hidden.
void CinematicUI::Ready() {
  BaseInGameUIScene::Ready();
  SetZIndex(DrawOrder);
  double SoundVolume = 0.5;
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    SoundVolume = Store->GetValueFromConfig("SoundVolume").AsReal(0.5);
  } else {
    Log::Line("ERROR: InventoryManagerRef == null in CinematicUI, the sound volume is 0.5");
  }
  // The default of 0.5 gives 0.75, which PlaySoundTrack multiplies by the film's own factor.
  CinematicSoundVolume = SoundVolume * SoundVolumeBoost;

  BuildComponents();
  SkipTextTimer = MakeChild<platform::Timer>("SkipTextTimer", TimeUntilSkipTextFadesOut);
  SkipTextTimer->SetOnTimeout([this] { FadeSkipText(0.0); });
  SubtitleTimer = MakeChild<platform::Timer>("SubtitleTimer");
  SubtitleTimer->SetOnTimeout([this] { OnSubtitleTimerTimeout(); });
  SetProcess(true);

  FadeOutCinematic(true);
  LayOutComponents();
}

// Without the factory none of these parts exist, so the other methods check each reference before
// using it. Parts with a custom position get their rectangles later, from LayOutComponents.
void CinematicUI::BuildComponents() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, CinematicUI has no video player");
    return;
  }
  const Ref<Base2D> Self(this);
  // The callbacks capture this reference and resolve it when they run, so a tap or a film end that
  // arrives when it yields null does nothing.
  const Ref<CinematicUI> Screen(this);
  const InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Font = Store != nullptr ? Store->GetFontForCurrentLanguage() : std::string("default");

  BackgroundButton = Factory->LoadTapRectButtonFromConstraints(
      BackgroundConstraints, Self,
      [Screen](const std::string& ID) {
        if (CinematicUI* Cinematics = Screen.Get()) Cinematics->TapOnCinematicBackground(ID);
      },
      "TapOnCinematicBackground");

  CinematicComponent = Factory->LoadFullscreenVideo(VideoComponent::NoVideoPath, Self, "CinematicComponent");
  if (VideoComponent* Video = CinematicComponent.Get()) {
    // The sound comes from the sound track alone.
    Video->SetVolume(0.0);
    if (platform::VideoRect* Player = Video->BaseVideo.Get()) {
      Player->SetOnFinished([Screen] {
        if (CinematicUI* Cinematics = Screen.Get()) Cinematics->OnCinematicFinished();
      });
    }
  }

  SubtitleComponent = Factory->LoadTextWithCustomPosition(Self, "SubtitleComponent", SubtitleTextSize, Font, true);
  if (TextRectComponent* Subtitle = SubtitleComponent.Get()) {
    Subtitle->EnableShadow(SubtitleShadowOffset, {0.0, 0.0, 0.0, 1.0});
    Subtitle->SetMaxLines(SubtitleMaxLines);
    Subtitle->SetAlignment(CinematicAlignment, "center");
    Subtitle->SetComponentAlpha(0.0);
  }

  CinematicAudioPlayer = MakeChild<SFXComponent>("CinematicAudioPlayer", "CinematicAudioPlayer");

  SkipText = Factory->LoadTextWithCustomPosition(Self, "skiptext", SkipTextSize, Font);
  if (TextRectComponent* Text = SkipText.Get()) {
    Text->SetText("SKIP_TEXT");
    Text->SetAlignment("right", "center");
    Text->SetComponentAlpha(0.0);
  }
  SkipButton = Factory->LoadTapRectButtonWithCustomPosition(
      Self,
      [Screen](const std::string& ID) {
        if (CinematicUI* Cinematics = Screen.Get()) Cinematics->TapOnSkip(ID);
      },
      "TapOnSkip");
  // Locked until OnTweenComplete finds the skip text faded in, so a first tap on this corner
  // cannot end the film.
  if (ButtonRectTapComponent* Button = SkipButton.Get()) Button->LockInteraction();

  BottomBlackBar = Factory->LoadColoredRectWithCustomPosition(Self, "BottomBlackBar");
  if (ColoredRectComponent* Bar = BottomBlackBar.Get()) Bar->SetColorOfRect({0.0, 0.0, 0.0, 1.0});
}

// An unknown name returns before anything changes, so a running film goes on. For a known one,
// what is left of the former film is reset first, then the style, cover, picture and sound follow,
// and the subtitle clock comes last.
void CinematicUI::LoadCinematic(const std::string& CinematicName) {
  const CinematicEntry* Entry = CinematicTable::Find(CinematicName);
  if (Entry == nullptr) {
    Log::Line("ERROR: " + CinematicName + " is not a cinematic (LoadCinematic)");
    return;
  }
  // Raised before the steps below save it, so a video fade, subtitle hiding or screen fade-out
  // left over from an earlier film sees a different number and does nothing.
  ++CinematicPlayback;
  bHasSynchronizedCinematic = false;
  CurrentCinematic = CinematicName;
  CurrSubtitleIndex = 0;
  bCanSkip = Entry->bCanSkip;
  // A cinematic started over another must not go on with the other's subtitles.
  if (platform::Timer* Clock = SubtitleTimer.Get()) Clock->Stop();
  HideSubtitleAtOnce();

  const CinematicSubtitles& Subtitles = CinematicSubtitleTable::Find(CinematicName);
  SubtitleData = Subtitles.Entries;
  // A film without a style, such as "cinematic_02", keeps the size, fade time and band already in
  // force.
  if (Subtitles.Style) ApplySubtitleStyle(*Subtitles.Style);
  if (InGameUIManager* Interface = RequireInGameUIManager("LoadCinematic")) {
    Interface->FadeBlackRect(true, Entry->CoverFadeTime);
  }
  if (Entry->bEndsGame) {
    if (platform::SceneTree* Tree = GetTree()) {
      Tree->Delay(this, TimeUntilEndOfGameClearing, [this] { ClearSceneForEndOfGame(); });
    }
  }

  VideoComponent* Video = CinematicComponent.Get();
  if (Video != nullptr) {
    Video->LoadVideo("Assets/Videos/" + CinematicName + ".ogv");
    // Playback starts at once, but the picture stays transparent until the delayed fade below, so
    // about the first second of the film runs unseen.
    Video->SetComponentAlpha(0.0);
    if (platform::SceneTree* Tree = GetTree()) {
      Tree->Delay(this, TimeUntilVideoFadesIn, [this, Playback = CinematicPlayback] {
        if (Playback != CinematicPlayback) return;
        if (EffectManager* Effects = EffectManagerRef.Get()) {
          Effects->AlphaFadeComponent(Ref<Base2D>(this), CinematicComponent, 1.0, VideoFadeInTime);
        }
      });
    }
  }

  bIsPlayingCinematic = true;
  // Stays off for the length of the film; OnCinematicFinished turns it on again.
  if (EffectManager* Effects = EffectManagerRef.Get()) Effects->SetGlowEnabled(false);
  if (Video != nullptr) Video->PlayVideo();
  PlaySoundTrack(CinematicName, Entry->SoundFactor);
  // Skipped when one film replaces another, as the screen is already up.
  if (!bCinematicIsFadedIn) FadeInCinematic();

  bool bShowSubtitles = Subtitles.bAlwaysShown;
  if (!bShowSubtitles) {
    // Only a stored true turns them on; an unset or damaged value leaves them off.
    const InventoryManager* Store = InventoryManagerRef.Get();
    bShowSubtitles = Store != nullptr && Store->GetValueFromConfig("Subtitles").AsBool(false);
  }
  // With the index at 0 this shows no text yet; it starts the clock for the first line. Without
  // this call the film runs with no subtitles.
  if (!SubtitleData.empty() && bShowSubtitles) OnSubtitleTimerTimeout();
}

void CinematicUI::ApplySubtitleStyle(const SubtitleStyle& Style) {
  SubtitleTextSize = Style.TextSize;
  SubtitleFadeTime = Style.FadeTime;
  if (TextRectComponent* Subtitle = SubtitleComponent.Get()) {
    Subtitle->FontSize = SubtitleTextSize;
    Subtitle->SetupLabel();
  }
  // The subtitle box depends on the band, so a new one needs a new layout at once.
  if (Style.Band) {
    SubtitlePositionY = *Style.Band;
    LayOutComponents();
  }
}

// A failure here costs only the sound: the film and its subtitles go on, and Process finds no
// playing sound to line up.
void CinematicUI::PlaySoundTrack(const std::string& CinematicName, double SoundFactor) {
  SFXComponent* Player = CinematicAudioPlayer.Get();
  if (Player == nullptr || !Player->AudioPlayer) {
    Log::Line("ERROR: CinematicAudioPlayer == null, " + CinematicName + " plays without sound");
    return;
  }
  std::shared_ptr<const platform::AudioStream> Track =
      platform::AudioStream::Load("Audio/Cinematic/" + CinematicName + ".mp3");
  // A missing track also drops the previous cinematic's, which must not play again.
  Player->AudioPlayer->SetStream(Track);
  if (!Track) {
    Log::Line("WARNING: AudioPlayer.stream == null");
    return;
  }
  Player->AudioPlayer->SetLooping(false);
  // For "cinematic_02" at a stored volume of 0.5 the linear factor is 0.65 * 0.75 = 0.4875, which
  // is converted to decibels for the player.
  Player->SetVolume(platform::LinearToDb(SoundFactor * CinematicSoundVolume));
  Player->PlayAudio();
}

// Waits until picture and sound are both playing, then restarts the sound at the picture's
// position, once per film. The two are started separately, so without this an offset between them
// could last to the end. With the video at 0.1 seconds, the sound continues from 0.1.
void CinematicUI::Process(double /*Delta*/) {
  if (!bIsPlayingCinematic || bHasSynchronizedCinematic) return;
  const VideoComponent* Video = CinematicComponent.Get();
  const platform::VideoRect* VideoPlayer = Video != nullptr ? Video->BaseVideo.Get() : nullptr;
  SFXComponent* Player = CinematicAudioPlayer.Get();
  if (VideoPlayer == nullptr || Player == nullptr || !VideoPlayer->IsPlaying() || !Player->IsAudioPlaying()) return;
  Player->AudioPlayer->Play(VideoPlayer->GetStreamPosition());
  bHasSynchronizedCinematic = true;
}

// CurrSubtitleIndex is the entry to wait for, so the line to show now is the one before it. For
// "cinematic_02" the direct call from LoadCinematic finds 0 and waits 43.0 seconds; the first
// timeout finds 1, shows SUBTITLE_1 and waits 49.5 - 43.0 = 6.5 seconds for the next. The end
// entry hides the text and returns without starting the clock again.
void CinematicUI::OnSubtitleTimerTimeout() {
  if (SubtitleData.empty()) {
    Log::Line("ERROR: len(SubtitleData) == 0 on OnSubtitleTimerTimeout!!");
    return;
  }
  platform::Timer* Clock = SubtitleTimer.Get();
  if (Clock == nullptr) return;
  const size_t Next = static_cast<size_t>(CurrSubtitleIndex);
  if (Next == 0) {
    Clock->SetWaitTime(SubtitleData.front().Start);
  } else {
    const SubtitleEntry& Shown = SubtitleData[Next - 1];
    if (Shown.Key == CinematicSubtitleTable::EndKey) {
      HideSubtitleAtOnce();
      return;
    }
    if (TextRectComponent* Subtitle = SubtitleComponent.Get()) {
      Subtitle->SetText(Shown.Key);
      CinematicAlignment = Shown.Alignment;
      Subtitle->SetAlignment(CinematicAlignment, "center");
    }
    FadeSubtitle(SubtitleAlpha);
    // Must follow the new alignment, which also chooses the box: "left" starts at 0.065 of the
    // picture's width, centred text at 0.115.
    LayOutComponents();
    // NoHideTime is negative and so schedules nothing. HideAfter must stay below the gap to the
    // next entry, because the delayed fade checks the film but not the line: SUBTITLE_4 fades at
    // 64.0 + 5.5 = 69.5, before the end entry at 72.0.
    if (Shown.HideAfter > 0.0) {
      if (platform::SceneTree* Tree = GetTree()) {
        Tree->Delay(this, Shown.HideAfter, [this, Playback = CinematicPlayback] {
          if (Playback == CinematicPlayback) FadeSubtitle(0.0);
        });
      }
    }
    // Every timetable ends with its end entry; a table cut short simply stops here.
    if (Next >= SubtitleData.size()) return;
    // Starts count from the beginning of the film but the timer counts from now, hence the
    // difference.
    Clock->SetWaitTime(SubtitleData[Next].Start - Shown.Start);
  }
  ++CurrSubtitleIndex;
  Clock->Start();
}

void CinematicUI::FadeSubtitle(double NewAlpha) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr || !SubtitleComponent) {
    Log::Line("ERROR: CinematicUI cannot fade its subtitle");
    return;
  }
  // The handle is kept so that HideSubtitleAtOnce can stop this fade.
  SubtitleFade = Effects->AlphaFadeComponent(Ref<Base2D>(this), SubtitleComponent, NewAlpha, SubtitleFadeTime);
}

void CinematicUI::HideSubtitleAtOnce() {
  // Stopped first, as a fade still running would overwrite the zero alpha set next.
  SubtitleFade.Stop();
  if (TextRectComponent* Subtitle = SubtitleComponent.Get()) Subtitle->SetComponentAlpha(0.0);
}

// Brings up the skip text, and with it the button once the fade completes. Each accepted tap
// starts the timer anew, so the text fades out a fixed time after the last one. A film that cannot
// be skipped ignores the tap.
void CinematicUI::TapOnCinematicBackground(const std::string& /*ComponentID*/) {
  if (!bCinematicIsFadedIn) {
    Log::Line("WARNING: TapOnCinematicBackground called when cinematic is faded out");
    return;
  }
  if (!bCanSkip) return;
  FadeSkipText(1.0);
  if (platform::Timer* Timer = SkipTextTimer.Get()) Timer->Start(TimeUntilSkipTextFadesOut);
}

// Takes the same path as a film that plays to its end, so skipping leads to the same next scene.
void CinematicUI::TapOnSkip(const std::string& /*ComponentID*/) {
  if (bCanSkip) OnCinematicFinished();
}

void CinematicUI::FadeSkipText(double NewAlpha) {
  EffectManager* Effects = EffectManagerRef.Get();
  if (Effects == nullptr || !SkipText) {
    Log::Line("ERROR: CinematicUI cannot fade its skip text");
    return;
  }
  SkipTextFade = Effects->AlphaFadeComponent(Ref<Base2D>(this), SkipText, NewAlpha, SkipTextFadeTime);
}

// Ties the skip button to its text: when a fade of the text completes, the alpha reached decides.
// At 1.0 the button unlocks, at 0.0 it locks again. Fades of other objects, the subtitle among
// them, are filtered out by the comparison with the text.
void CinematicUI::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseInGameUIScene::OnTweenComplete(Obj, Key);
  TextRectComponent* Text = SkipText.Get();
  if (Key != ":modulate" || Text == nullptr || Obj != Text) return;
  if (ButtonRectTapComponent* Button = SkipButton.Get()) {
    if (Text->GetComponentAlpha() >= SkipTextShownAlpha) {
      Button->UnlockInteraction();
    } else {
      Button->LockInteraction();
    }
  }
}

// The flag is set at once, not when the fade ends, so taps count as soon as the fade starts and a
// second film does not fade the screen in again. FadeTimeMult scales the duration, which is shared
// with the fade-out.
void CinematicUI::FadeInCinematic(double FadeTimeMult) {
  bCinematicIsFadedIn = true;
  if (ButtonRectTapComponent* Background = BackgroundButton.Get()) {
    Background->UnlockInteraction();
    Background->SetComponentVisibility(true);
  }
  if (EffectManager* Effects = EffectManagerRef.Get()) {
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), 1.0,
                            CinematicSceneFadeOutTime * FadeTimeMult);
  } else {
    Log::Line("ERROR: EffectManagerRef == null, CinematicUI cannot fade in");
  }
  // Shown, but locked until its text has faded in.
  if (ButtonRectTapComponent* Button = SkipButton.Get()) {
    Button->SetComponentVisibility(true);
    Button->LockInteraction();
  }
}

// The buttons are locked and hidden before any fade, since the background button covers the whole
// virtual screen and would go on taking the game's taps. Without an effect manager the screen
// vanishes at once instead of staying in front.
void CinematicUI::FadeOutCinematic(bool bInstant) {
  for (ButtonRectTapComponent* Button : {BackgroundButton.Get(), SkipButton.Get()}) {
    if (Button == nullptr) continue;
    Button->LockInteraction();
    Button->SetComponentVisibility(false);
  }
  bCinematicIsFadedIn = false;
  if (bInstant) {
    // A fade still running on this screen would otherwise raise the alpha again after it is set to
    // zero.
    if (platform::SceneTree* Tree = GetTree()) Tree->Tweens().StopAll(this, ":modulate");
    HideAtOnce(this);
    return;
  }
  if (EffectManager* Effects = EffectManagerRef.Get()) {
    Effects->AlphaFadeImage(Ref<Base2D>(this), Ref<platform::CanvasItem>(this), 0.0, CinematicSceneFadeOutTime);
  } else {
    Log::Line("ERROR: EffectManagerRef == null, CinematicUI is hidden at once");
    HideAtOnce(this);
  }
}

void CinematicUI::OnCinematicFinished() {
  // Lets the first of a natural end and a skip through and drops the second, so the scene change
  // is not scheduled twice.
  if (!bIsPlayingCinematic) return;
  bCanSkip = false;
  if (EffectManager* Effects = EffectManagerRef.Get()) Effects->SetGlowEnabled(true);
  // Cleared before the video is stopped, so a finished callback raised by stopping it would return
  // at the check above.
  bIsPlayingCinematic = false;
  if (VideoComponent* Video = CinematicComponent.Get()) Video->StopVideo();
  if (SFXComponent* Player = CinematicAudioPlayer.Get(); Player != nullptr && Player->IsAudioPlaying()) {
    Player->StopAudio();
  }
  if (platform::Timer* Clock = SubtitleTimer.Get()) Clock->Stop();
  HideSubtitleAtOnce();

  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  const CinematicEntry* Entry = CinematicTable::Find(CurrentCinematic);
  // The last film leaves here: its screen is not faded out and no scene is initialized, because
  // the cover closes over it and the level changes to the credits.
  if (Entry != nullptr && Entry->bEndsGame) {
    InGameUIManager* Interface = RequireInGameUIManager("OnCinematicFinished");
    if (Interface != nullptr && Interface->OverlayUINode) Interface->OverlayUINode->FadeInBlackRect(LastCoverFadeTime);
    Tree->Delay(this, TimeUntilCredits, [Tree] { Tree->ChangeLevel(LevelNames::Credits); });
    return;
  }
  // "cinematic_02" moves on to scene 15 here. For "cinematic_01" the value is 0, so nothing is
  // unloaded and InitializeScene below works with the scene already current.
  if (Entry != nullptr && Entry->NextScene > 0) {
    if (SceneManager* Scenes = RequireSceneManager("OnCinematicFinished")) {
      Scenes->UnloadScene(Entry->NextScene, UnloadFadeMult);
    }
  }
  // If another film starts within this quarter of a second, the number differs and its screen is
  // not faded out.
  Tree->Delay(this, TimeUntilFadeOut, [this, Playback = CinematicPlayback] {
    if (Playback == CinematicPlayback) FadeOutCinematic();
  });
  // The scene is initialized before the cover opens, so the cover's fade reveals the new scene.
  Tree->Delay(this, TimeUntilNextScene, [this] {
    if (SceneManager* Scenes = RequireSceneManager("OnCinematicFinished")) Scenes->InitializeScene();
    if (InGameUIManager* Interface = RequireInGameUIManager("OnCinematicFinished")) Interface->FadeOutBlackRect(true);
  });
}

// Runs while the last film is playing, behind its cover. The interface screens are made
// transparent, not removed; without an interface manager only the scene is unloaded.
void CinematicUI::ClearSceneForEndOfGame() {
  if (SceneManager* Scenes = RequireSceneManager("the end of the game")) Scenes->UnloadScene(-1);
  InGameUIManager* Interface = RequireInGameUIManager("the end of the game");
  if (Interface == nullptr) return;
  HideAtOnce(Interface->IconUINode.Get());
  HideAtOnce(Interface->InventoryUINode.Get());
  HideAtOnce(Interface->AlbumUINode.Get());
  HideAtOnce(Interface->LabelUINode.Get());
  HideAtOnce(Interface->ObjectiveUINode.Get());
}

void CinematicUI::HandleResize() {
  BaseInGameUIScene::HandleResize();
  LayOutComponents();
}

// Recomputes the rectangles from the current video box, band and alignment, so it can be repeated
// at will and must be called after any of them changes. The skip text and its button share one
// box, which keeps the tap area on the words.
void CinematicUI::LayOutComponents() {
  const ScreenManager* Screens = ScreenManagerRef.Get();
  if (Screens == nullptr) return;
  const Vector4QVL VideoBox = Screens->GetBoundingBoxForFullscreenComponent();
  if (TextRectComponent* Subtitle = SubtitleComponent.Get()) {
    Subtitle->SetDimensionOfRect(CinematicLayout::GetSubtitleBox(VideoBox, SubtitlePositionY, CinematicAlignment));
  }
  const Vector4QVL SkipBox = CinematicLayout::GetSkipBox(VideoBox);
  if (TextRectComponent* Text = SkipText.Get()) Text->SetDimensionOfRect(SkipBox);
  if (ButtonRectTapComponent* Button = SkipButton.Get()) Button->SetDimensionOfRect(SkipBox);
  if (ColoredRectComponent* Bar = BottomBlackBar.Get()) {
    // The corner at {1.0, 1.0} is taken from the window and not from the video, so the bar also
    // covers the strip below a video that ends above the window's bottom edge.
    Bar->SetDimensionOfRect(CinematicLayout::GetBottomBarBox(VideoBox, Screens->GetGlobalXYForLeadingTop({1.0, 1.0})));
  }
}
