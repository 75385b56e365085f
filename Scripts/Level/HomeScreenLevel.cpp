/*
 * Sets up the home screen in a fixed order: BaseLevel::EnterTree already runs the SetupAllManagers
 * override below, so the music controller exists, with its volume set, before the interface node
 * and the home screen manager are made.
 */
#include "Scripts/Level/HomeScreenLevel.h"

#include "Scripts/Controller/Audio/HomeScreenMusicController.h"
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"

void HomeScreenLevel::EnterTree() {
  BaseLevel::EnterTree();
  LoadHomeUI();
  HomeScreenManagerNode = AttachManager(std::make_unique<HomeScreenManager>());
  if (MusicControllerNode) MusicControllerNode->StartMusic();
}

void HomeScreenLevel::SetupAllManagers() {
  BaseLevel::SetupAllManagers();
  auto* Music = AttachManager(std::make_unique<HomeScreenMusicController>());
  MusicControllerNode = Music;
  Music->SetMusicVolumeFromConfig(GetVolumeFromConfig("MusicVolume"));
}

void HomeScreenLevel::LoadHomeUI() {
  // Attached after the viewport container, so the menu draws above the backdrop.
  UIHomeNode = MakeChild<platform::Node2D>("UIHomeNode");
}
