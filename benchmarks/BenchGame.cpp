/*
 * Runs the game under a fake clock for benchmarks, with generated fixture locations in place of
 * scene scripts, and measures time, textures and process memory. A benchmark writes its assets
 * with the Ensure functions, activates them, adds its locations to a ScopedLocations and then
 * creates a BenchGame, which it steps and, given an OffscreenGl, draws. Scene scripts, asset
 * lookup, renderer, window and clock are process-wide, so the helper objects put back or clear
 * what they set when they are destroyed. Their lifetimes must nest accordingly.
 */
#include "benchmarks/BenchGame.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <time.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Core/Material.h"
#include "Platform/Display/Nodes/Buttons.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/RecordingCanvas.h"
#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Window/SdlWindow.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"

namespace bench {

namespace {

using platform::Ref;
using platform::Vec2;

// These keys tell the three kinds of swing apart, both when one starts and when OnTweenComplete is
// told which tween ended.
constexpr const char* PositionKey = ":position";
constexpr const char* RotationKey = ":rotation";
constexpr const char* ScaleKey = ":scale";

// A box of the virtual screen in fractions (left, top, right, bottom) as placement constraints.
Vector4QVL Box(double left, double top, double right, double bottom) {
  // Right and bottom are stored as reciprocals: (0.6, 0.05, 0.95, 0.11) becomes about {0.6, 1.053,
  // 0.05, 9.09}.
  return {left, 1.0 / right, top, 1.0 / bottom};
}

}  // namespace

// Fixture location

BenchLocation::BenchLocation(LocationContent PassedContent) : Content(std::move(PassedContent)) {
  SceneNum = Content.Pictures.SceneNum;
}

// Places the pictures, then the lights, then the texts, and starts the first swings;
// OnTweenComplete keeps those going. Without a component manager the location stays empty.
void BenchLocation::Ready() {
  BaseGameScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  const Ref<Base2D> Self(this);
  static constexpr const char* Layers[] = {"back", "main", "front"};
  const auto& Placed = Content.Pictures.Placed;
  for (size_t Index = 0; Index < Placed.size(); ++Index) {
    // Spread over the screen at about their own size, overlapping as the props of a room do.
    const double Left = 0.02 + 0.13 * static_cast<double>(Index % 7);
    // Seven columns and five rows: index 8 lands at left 0.15 and top 0.21. Index 35 starts again
    // at the first place, on top of the earlier pictures.
    const double Top = 0.04 + 0.17 * static_cast<double>((Index / 7) % 5);
    // Drawn at 0.7 of the size it would have on a 1920 x 1080 screen: 420 x 300 takes about 0.153
    // of the width and 0.194 of the height.
    const double Width = 0.7 * Placed[Index].Width / 1920.0, Height = 0.7 * Placed[Index].Height / 1080.0;
    const Ref<BaseComponent> Image = Factory->LoadImageFromConstraints(
        Placed[Index].AssetPath, Box(Left, Top, Left + Width, Top + Height), Self, "Object" + std::to_string(Index),
        {0.5, 0.5}, Layers[Index % 3]);
    // The count goes by index, so a picture that failed to load still uses up one of the swings.
    if (!Image || static_cast<int>(Index) >= Content.TweenCount) continue;
    // Layer and swing kind follow the same remainder: pictures on "back" move, those on "main"
    // turn and those on "front" scale.
    switch (Index % 3) {
      case 0: {
        // The position is read after the picture has been placed, so the swing runs between that
        // place and a point 60 right of it and 20 below.
        const Vec2 From = Image->GetComponentPosition();
        Moves.push_back({Image, From, From + Vec2{60.0, 20.0}});
        StartSwing(Moves.back(), PositionKey);
        break;
      }
      case 1:
        // A rotation has one number, so only x is used; StartSwing reads Target.x.
        Turns.push_back({Image, {0.0, 0.0}, {8.0, 0.0}});
        StartSwing(Turns.back(), RotationKey);
        break;
      default:
        Scalings.push_back({Image, {1.0, 1.0}, {1.08, 1.08}});
        StartSwing(Scalings.back(), ScaleKey);
        break;
    }
  }
  for (size_t Index = 0; Index < Content.Pictures.Lights.size(); ++Index) {
    // Six lights to a row in two rows: index 6 starts the second row at left 0.1 and top 0.58, and
    // index 12 is back on the first light's place.
    const double Left = 0.1 + 0.14 * static_cast<double>(Index % 6), Top = 0.08 + 0.5 * static_cast<double>(Index / 6 % 2);
    const Ref<ImageComponent> Light =
        Factory->LoadImageFromConstraints(Content.Pictures.Lights[Index].AssetPath, Box(Left, Top, Left + 0.12, Top + 0.2),
                                          Self, "Light" + std::to_string(Index), {}, "front");
    if (!Light) continue;
    Light->SetBlendMode("add");
    if (EffectManager* Effects = EffectManagerRef.Get()) {
      Effects->StartFlickerImageWithDefaultParams(this, Ref<platform::CanvasItem>(Light.Get()));
    }
  }
  for (int Index = 0; Index < Content.TextCount; ++Index) {
    // Lines are 0.07 apart and 0.06 high, so 13 fit on the screen; the last of them ends at 0.95.
    const double Top = 0.05 + 0.07 * Index;
    const Ref<TextRectComponent> Text = Factory->LoadTextFromConstraints(
        Box(0.6, Top, 0.95, Top + 0.06), Self, "Text" + std::to_string(Index), 40, Content.FontFile, false, {}, "front");
    if (Text) Text->SetText("Ranger station log, entry " + std::to_string(Index + 1));
  }
}

// Sends the component to one end and flips the flag, so the next call sends it back. When it
// returns early the flag is unchanged. The reference is not kept, which matters because Ready
// calls this with vector elements that a later push_back may move.
void BenchLocation::StartSwing(Swing& Each, const std::string& Key) {
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr || !Each.Component) return;
  const Vec2 Target = Each.bForward ? Each.To : Each.From;
  Each.bForward = !Each.bForward;
  const Ref<Base2D> Self(this);
  if (Key == PositionKey) {
    Animations->MoveNodeToXY(Self, Each.Component, Target, 1.2);
  } else if (Key == RotationKey) {
    Animations->RotateNode(Self, Each.Component, Target.x, 1.5);
  } else {
    Animations->ScaleNode(Self, Each.Component, Target, 0.9);
  }
}

// Restarts the finished swing in the other direction, so the number of running tweens stays steady
// while a benchmark measures. The key picks the list and the object picks the entry.
void BenchLocation::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseGameScene::OnTweenComplete(Obj, Key);
  // Once the scene is being prepared for deletion no new tween is started, and the swings run out.
  if (bPrepSceneForDeletion) return;
  std::vector<Swing>* Swings = Key == PositionKey ? &Moves : Key == RotationKey ? &Turns : Key == ScaleKey ? &Scalings : nullptr;
  if (Swings == nullptr) return;
  for (Swing& Each : *Swings) {
    if (Each.Component.Get() == Obj) StartSwing(Each, Key);
  }
}

// An empty saved function means the number had no script before. Register would refuse it, so the
// number is taken out of the table instead.
ScopedLocations::~ScopedLocations() {
  for (const auto& [Number, Factory] : Replaced) {
    if (Factory) {
      SceneScripts::Register(Number, Factory);
    } else {
      SceneScripts::Unregister(Number);
    }
  }
}

void ScopedLocations::Add(const LocationContent& Content) {
  const int Number = Content.Pictures.SceneNum;
  // try_emplace keeps the first function saved for a number. If the same number is added twice,
  // the destructor still restores the script from before the first Add, not a bench location.
  Replaced.try_emplace(Number, SceneScripts::GetFactory(Number));
  // The content is captured by value, so the caller's object need not outlive the registration.
  SceneScripts::Register(Number, [Content] { return std::make_unique<BenchLocation>(Content); });
}

// The game

BenchGame::BenchGame(int firstScene) {
  // The clock is switched before the tree and the level exist, so no part of the game starts on
  // real time.
  platform::Clock::UseFakeClock(true);
  {
    // A short-lived inventory manager sets the starting scene and the window mode. The block ends
    // its life before the tree and the level are created.
    InventoryManager Saved;
    Saved.SetValueInMain("Starting", false);
    Saved.SetValueInMain("Scene", firstScene);
    // Windowed at the window's own size: full screen would take the offscreen display's size.
    Saved.SetValueInConfig("Fullscreen", false);
  }
  SceneTreeNode = std::make_unique<platform::SceneTree>();
  Frames = std::make_unique<platform::FrameLoop>(*SceneTreeNode);
  platform::AudioSystem::AttachTo(*SceneTreeNode);
  // The levels are registered before one of them is set by name.
  RegisterAllLevels();
  SceneTreeNode->SetLevelNow(LevelNames::InGame);
}

// The frame loop was built on a reference to the tree, so it goes first. Real time returns only
// after the whole game is gone.
BenchGame::~BenchGame() {
  Frames.reset();
  SceneTreeNode.reset();
  platform::Clock::UseFakeClock(false);
}

// Test this before using Level or Scenes: both dereference without a check and need a BaseLevel
// with a live scene manager.
bool BenchGame::IsRunning() const {
  const auto* Level = dynamic_cast<BaseLevel*>(SceneTreeNode->GetLevel());
  return Level != nullptr && Level->SceneManagerNode.IsValid();
}

BaseLevel& BenchGame::Level() const { return *dynamic_cast<BaseLevel*>(SceneTreeNode->GetLevel()); }

SceneManager& BenchGame::Scenes() const { return *Level().SceneManagerNode; }

// Runs 2.5 seconds of game time, of which only the last 0.1 is drawn, so most of the settling
// costs no drawing.
void BenchGame::Settle() {
  constexpr double SettleSeconds = 2.5;
  constexpr double DrawnSeconds = 0.1;
  for (double Left = SettleSeconds - DrawnSeconds; Left > 1e-9; Left -= FrameDelta) Step();
  StepAndDraw(DrawnSeconds);
}

void BenchGame::StepAndDraw(double seconds) {
  platform::Renderer& Renderer = platform::Renderer::Get();
  // The small tolerance absorbs rounding left by the repeated subtraction, which could otherwise
  // add a step. A time that is no multiple of FrameDelta is rounded up: 0.1 seconds at a delta of
  // 0.04 would take three steps.
  for (double Left = seconds; Left > 1e-9; Left -= FrameDelta) {
    Step();
    Renderer.DrawFrame(*SceneTreeNode);
    // Waiting for each frame keeps its GPU work inside the caller's measured time. When nothing is
    // being drawn, no GL call is made.
    if (Renderer.IsDrawing()) OffscreenGl::Finish();
  }
}

// The GL context

OffscreenGl::OffscreenGl(int width, int height) {
  // A video driver named in the environment takes precedence over the offscreen one.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  auto Window = platform::SdlWindow::Create("ranger benchmarks", {width, height}, false);
  // If the window or the renderer cannot be made, Renderer stays null and nothing is installed, so
  // the destructor has nothing to undo.
  if (!Window) return;
  SDL_SetWindowSize(Window->GetSdlWindow(), width, height);
  auto Created = platform::GlRenderer::Create(Window->GetSdlWindow());
  if (!Created) return;
  // The plain pointer is taken before ownership moves to platform::Renderer; it is valid until the
  // destructor clears that renderer.
  Renderer = Created.get();
  platform::Window::SetBackend(std::move(Window));
  platform::Renderer::Set(std::move(Created));
}

OffscreenGl::~OffscreenGl() {
  if (Renderer == nullptr) return;
  // The context goes before the window it was made on.
  platform::Renderer::Set(nullptr);
  platform::Window::SetBackend(nullptr);
}

// Needs a successful construction, as Renderer is used without a check.
void OffscreenGl::DrawAndFinish(platform::SceneTree& tree) const {
  Renderer->DrawFrame(tree);
  Finish();
}

// glFinish returns only when the GL commands issued so far are complete, so a clock read after it
// includes their work.
void OffscreenGl::Finish() { glFinish(); }

// Shared fixtures

const BenchAssets& SharedAssets() {
  // One tree for the whole process, made at the first call; its folder is removed when static
  // objects are destroyed at exit.
  static const BenchAssets assets;
  return assets;
}

// Writes a location's files once per process, with the scene number alone as key. A second call
// with the same number but other content returns the first content and writes nothing, so
// different fixtures need different numbers. The returned reference stays valid, because a map
// does not move its entries.
const LocationContent& EnsureLocation(const LocationContent& content) {
  static std::map<int, LocationContent> written;
  auto found = written.find(content.Pictures.SceneNum);
  if (found != written.end()) return found->second;
  content.Pictures.WriteInto(SharedAssets());
  if (!content.FontFile.empty()) SharedAssets().AddSystemFont(content.FontFile, content.FontFile);
  return written.emplace(content.Pictures.SceneNum, content).first->second;
}

// Finds out which interface files the game asks for by running it briefly and reading asset paths
// from its log, then creates those the tree lacks. This happens once per process; later calls
// return at once, whatever content they pass.
void EnsureInterfaceAssets(const LocationContent& content) {
  static bool bDone = false;
  if (bDone) return;
  bDone = true;
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  {
    // The block ends the run before the log is read. Its objects are destroyed in reverse order,
    // so the game is gone before the scene scripts are restored.
    SharedAssets().Activate();
    ScopedLocations locations;
    locations.Add(content);
    BenchGame game(content.Pictures.SceneNum);
    game.StepAndDraw(0.1);
  }
  // Interface pictures are labels, buttons and panels: a wide cut-out stands in for each.
  const std::regex asset(R"((Assets/[^ ,;:()]+\.(png|ttf)))");
  uint32_t seed = 7;
  for (const std::string& line : platform::Log::Captured()) {
    // One line may name several files. Group 1 is the whole path and group 2 its extension.
    for (auto match = std::sregex_iterator(line.begin(), line.end(), asset); match != std::sregex_iterator(); ++match) {
      const std::string path = (*match)[1].str();
      // Skips files the location already wrote and paths that the log names again.
      if (SharedAssets().Has(path)) continue;
      const std::string fonts = "Assets/Fonts/";
      if ((*match)[2].str() == "ttf") {
        // AddSystemFont writes under Assets/Fonts alone, so fonts elsewhere are passed over and
        // the prefix is cut off: Assets/Fonts/Title.ttf is passed as Title.ttf.
        if (path.rfind(fonts, 0) == 0) SharedAssets().AddSystemFont("DejaVuSerif.ttf", path.substr(fonts.size()));
      } else {
        SharedAssets().AddPicture(path, 512, 160, ++seed, true);
      }
    }
  }
  platform::Log::ClearCaptured();
  platform::Log::SetCapture(false);
  // Lookup is back to normal afterwards, so a caller that wants the shared tree must activate it
  // again.
  BenchAssets::Deactivate();
}

// Measuring

std::string ManualRunName(const std::string& name, int iterations) {
  // For example, "Draw" with 50 iterations gives "Draw/iterations:50/manual_time".
  return name + "/iterations:" + std::to_string(iterations) + "/manual_time";
}

// Counts processor time of the calling thread alone; work on other threads and time spent waiting
// do not show.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

// Reads the system's monotonic clock directly, so neither the fake clock nor a change of the
// system time affects it. Only differences between two calls mean anything.
double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec * 1e-9;
}

namespace {

// The set holds each texture once, so one shared by many nodes is not counted twice. Four bytes
// per pixel are assumed: 512 x 160 gives 327680.
uint64_t BytesOf(const std::set<const platform::Texture*>& textures) {
  uint64_t bytes = 0;
  for (const platform::Texture* texture : textures) {
    bytes += static_cast<uint64_t>(texture->GetWidth()) * static_cast<uint64_t>(texture->GetHeight()) * 4;
  }
  return bytes;
}

// The pictures that image nodes show, and the text runs and video frames that a frame draws
// (they belong to their nodes alone; a frame's commands show them).
std::set<const platform::Texture*> DrawnTextures(platform::Node& root) {
  std::set<const platform::Texture*> textures;
  root.Walk([&](platform::Node& node) {
    if (const auto* image = dynamic_cast<const platform::ImageNode*>(&node); image && image->GetTexture()) {
      textures.insert(image->GetTexture().get());
    }
  });
  // The recording canvas collects the commands of a frame, so the textures can be listed without
  // putting a frame on screen.
  platform::RecordingCanvas drawn;
  // Viewports are walked on their own as well as the root, so that textures drawn inside them are
  // counted.
  for (platform::Viewport* viewport : platform::ViewportsInDrawOrder(root)) platform::DrawCanvasTree(*viewport, drawn);
  platform::DrawCanvasTree(root, drawn);
  for (const platform::RecordingCanvas::Command& command : drawn.GetCommands()) {
    if (command.DrawnTexture != nullptr) textures.insert(command.DrawnTexture);
    if (command.Mask != nullptr) textures.insert(command.Mask);
  }
  return textures;
}

}  // namespace

uint64_t ResidentTextureBytes(platform::Node& root) { return BytesOf(DrawnTextures(root)); }

// One set serves three figures, so the order matters: the drawn textures are measured first, then
// button faces and material textures are added for the held figure. The set holds plain pointers
// and must be used while the tree still owns the textures.
TextureCensus CountTextures(platform::Node& root) {
  std::set<const platform::Texture*> held = DrawnTextures(root);
  TextureCensus census;
  census.DrawnBytes = BytesOf(held);
  root.Walk([&](platform::Node& node) {
    if (const auto* button = dynamic_cast<const platform::TextureButton*>(&node)) {
      // A button shows one face at a time but holds the others too, so they count as held even
      // when no frame draws them.
      for (const auto face : {platform::TextureButton::Face::Normal, platform::TextureButton::Face::Pressed,
                              platform::TextureButton::Face::Hover, platform::TextureButton::Face::Disabled}) {
        if (button->GetFaceTexture(face)) held.insert(button->GetFaceTexture(face).get());
      }
    }
    const auto* item = dynamic_cast<const platform::CanvasItem*>(&node);
    if (item == nullptr || !item->GetMaterial()) return;
    for (const auto& [name, parameter] : item->GetMaterial()->GetParameters()) {
      // get_if gives null for a parameter of another type, and the second test skips a texture
      // parameter that is not set.
      if (const auto* texture = std::get_if<std::shared_ptr<platform::Texture>>(&parameter); texture && *texture) {
        held.insert(texture->get());
      }
    }
  });
  census.HeldBytes = BytesOf(held);
  // Removes entries from the same set, so it must come after HeldBytes has been taken. What
  // remains are textures whose pixels are still in main memory.
  std::erase_if(held, [](const platform::Texture* texture) { return !texture->HasPixelsInMemory(); });
  census.CpuPixelBytes = BytesOf(held);
  return census;
}

// Reads one field of the Linux status file, which gives sizes in kB: a VmRSS of 1234 returns
// 1263616. The colon in the comparison keeps a name from matching a longer one. An unknown field,
// or a system without this file, gives 0.
uint64_t ProcessStatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) != 0) continue;
    std::istringstream values(line.substr(field.size() + 1));
    uint64_t kibibytes = 0;
    values >> kibibytes;
    return kibibytes * 1024;
  }
  return 0;
}

}  // namespace bench
