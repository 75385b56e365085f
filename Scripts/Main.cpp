/*
 * Opens the process, registers levels and scene scripts, enters the logo level and runs the frame
 * loop until it ends; exit code 1 means that the opening or the first level failed.
 */
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Display/Render/Renderer.h"
#include "Platform/Display/Window/SdlEvents.h"
#include "Scripts/GameProcess.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Scene/Scenes/AllSceneScripts.h"

int main(int /*argc*/, char** argv) {
  // Declared first so that it is destroyed last, after the tree, while window and renderer are
  // still open.
  GameProcess Process;
  if (!Process.Open(argv[0])) return 1;

  RegisterAllLevels();
  RegisterAllSceneScripts();
  platform::SceneTree tree;
  platform::AudioSystem::AttachTo(tree);
  if (!tree.SetLevelNow(LevelNames::CompanyLogo)) return 1;
  Process.ReleaseStartPictures();

  platform::SdlEventPump events;
  platform::FrameLoop(tree).Run([&] { events.Poll(tree); }, [&] { platform::Renderer::Get().DrawFrame(tree); });
  return 0;
}
