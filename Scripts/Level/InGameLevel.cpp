/*
 * Builds the level of the game itself. The constructor switches off the base class's manager
 * setup, so EnterTree gets only the skeleton from BaseLevel and then runs SetupAllManagers itself.
 * There the order follows what each step needs: configuration before locale and screen, interface
 * before sound and music, the scene manager last. RefetchInterfaceManagers then lets the interface
 * screens fetch what did not exist when they started.
 */
#include "Scripts/Level/InGameLevel.h"

#include "Platform/Core/Translation.h"
#include "Scripts/Controller/Audio/InGameMusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/GeneralUI/BaseUIScene.h"
#include "Scripts/Scene/InGameUI/AlbumUI.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

namespace {

// The interface's two tables side by side, so that the level and the menus cannot disagree.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> PairLanguagesWithLocales() {
  // The two source tables are joined by index, so they must list the languages in the same order,
  // with nine entries each.
  std::array<std::pair<std::string_view, std::string_view>, 9> Table{};
  for (size_t Index = 0; Index < Table.size(); ++Index) {
    Table[Index] = {BaseUIScene::GlobalAllLanguages[Index], BaseUIScene::GlobalAllLanguagesAssociation[Index]};
  }
  return Table;
}

std::string_view LocaleForLanguage(std::string_view LanguageName) {
  for (const auto& [Name, Locale] : InGameLevel::GlobalAllLanguagesAssociation) {
    if (Name == LanguageName) return Locale;
  }
  return "en";
}

}  // namespace

const std::array<std::pair<std::string_view, std::string_view>, 9> InGameLevel::GlobalAllLanguagesAssociation =
    PairLanguagesWithLocales();

// With the flag left true, BaseLevel::EnterTree would run the override as well, and the managers
// would be attached twice.
InGameLevel::InGameLevel() { bShouldParentClassLoadManagers = false; }

void InGameLevel::EnterTree() {
  BaseLevel::EnterTree();
  SetupAllManagers();
}

void InGameLevel::LoadAllUI() { UINode = MakeChild<platform::Node2D>("UINode"); }

void InGameLevel::SetupAllManagers() {
  LoadAllUI();
  DeviceManagerNode = AttachManager(std::make_unique<DeviceManager>());
  InventoryManagerNode = AttachManager(std::make_unique<InventoryManager>());
  // Needs the inventory manager, which answers the language, and comes before the interface
  // screens start.
  platform::Translation::SetLocale(LocaleForLanguage(InventoryManagerNode->GetLanguage()));

  ScreenManagerNode = AttachManager(std::make_unique<ScreenManager>(GetFullscreenFromConfig()));
  ScreenManagerNode->SetReferencesToRootSceneNodes();
  AnimationManagerNode = AttachManager(std::make_unique<AnimationManager>());
  ComponentManagerNode = AttachManager(std::make_unique<ComponentManager>());
  EffectManagerNode = AttachManager(std::make_unique<EffectManager>());

  // The interface screens start now, before the controllers and the scene manager exist.
  auto Interface = std::make_unique<InGameUIManager>();
  // Taken before the move, which leaves Interface empty; the member is thus already set while the
  // screens start.
  InGameUIManagerNode = Interface.get();
  AttachManager(std::move(Interface));
  InGameUIManagerNode->DisableInteractionOfAllInGameComponents();

  SoundControllerNode = AttachManager(std::make_unique<SoundController>(GetVolumeFromConfig("SoundVolume")));
  auto* Music = AttachManager(std::make_unique<InGameMusicController>());
  MusicControllerNode = Music;
  Music->SetMusicVolumeFromConfig(GetVolumeFromConfig("MusicVolume"));
  // Done before the scene manager is attached, because that step already loads the first location.
  ScreenManagerNode->SetNodeReferences();

  // Set before attaching: the scene manager loads the first location while it is attached, and
  // that location reads this member.
  auto Scenes = std::make_unique<SceneManager>();
  SceneManagerNode = Scenes.get();
  AttachManager(std::move(Scenes));

  RefetchInterfaceManagers();
}

// Runs the screens' own SetupAllManagers now that the sound, music and scene manager members are
// filled. A screen that does not exist is skipped.
void InGameLevel::RefetchInterfaceManagers() {
  InGameUIManager* Interface = InGameUIManagerNode.Get();
  if (Interface == nullptr) return;
  if (InventoryUI* Inventory = Interface->InventoryUINode.Get()) Inventory->SetupAllManagers();
  if (IconUI* Icons = Interface->IconUINode.Get()) Icons->SetupAllManagers();
  if (CinematicUI* Cinematic = Interface->CinematicUINode.Get()) Cinematic->SetupAllManagers();
  if (AlbumUI* Album = Interface->AlbumUINode.Get()) Album->SetupAllManagers();
  if (HintUI* Hint = Interface->HintUINode.Get()) Hint->SetupAllManagers();
  if (CombineUI* Combine = Interface->CombineUINode.Get()) Combine->SetupAllManagers();
}
