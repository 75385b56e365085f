/*
 * Owns the GL context and draws a scene tree with it: first the viewports into textures of their
 * own, then the root canvas into the window's framebuffer. Targets are made or resized as each
 * viewport is drawn and dropped once its life token has expired. The texture, video and program
 * stores share this context, so entry points that issue GL calls make it current first. A lost
 * context is handled by dropping the old names and creating the fixed objects again.
 */
#include "Platform/Display/Render/Gl/GlRenderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Viewport.h"
#include "Platform/Display/Render/DrawWalk.h"
#include "Platform/Display/Render/Gl/GlCanvas.h"
#include "Platform/Display/Window/DrawableSize.h"

namespace platform {

namespace {

std::string GlString(GLenum name) {
  // glGetString returns null on an error, and a std::string can't be built from null.
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

// Takes the name by reference: 0 gets a new texture, an existing name keeps its identity and gets
// new storage. The content is undefined until something is drawn or copied into it.
void NewColorTexture(GLuint& name, int width, int height) {
  if (name == 0) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Image ReadFramebuffer(GLuint framebuffer, int width, int height) {
  Image image(width, height);
  if (image.IsEmpty()) return image;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // RGBA rows are a multiple of 4 bytes, so this alignment adds no padding and the rows fit the
  // image exactly.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
  image.FlipRows();  // GL reads from the bottom row up
  return image;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(SDL_Window* window, int maxTextureSize) {
  if (window == nullptr) return nullptr;
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    Log::Line(std::string("ERROR: Can't create the GL context: ") + SDL_GetError());
    return nullptr;
  }
  GLint gpuMax = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &gpuMax);
  // With a GPU limit of 4096, a cap of 64 gives 64, while a cap of 8192 or 0 gives 4096. The inner
  // max keeps the limit at 1 or more if the query yields nothing.
  const int limit = maxTextureSize > 0 ? std::min(maxTextureSize, std::max(gpuMax, 1)) : std::max(gpuMax, 1);
  SystemInfo& info = SystemInfo::Get();
  info.VideoAdapterName = GlString(GL_RENDERER);
  info.VideoAdapterVendor = GlString(GL_VENDOR);
  info.VideoApiVersion = GlString(GL_VERSION);
  SDL_GL_SetSwapInterval(1);
  return std::unique_ptr<GlRenderer>(new GlRenderer(window, context, limit));
}

// Needs the context current, which SDL_GL_CreateContext has seen to in Create.
GlRenderer::GlRenderer(SDL_Window* window, void* context, int maxTextureSize)
    : Window(window), Context(context), Textures(maxTextureSize) {
  CreateObjects();
}

GlRenderer::~GlRenderer() {
  SDL_GL_MakeCurrent(Window, Context);
  // Members are destroyed after this body, when the context is gone. Abandoning the programs now
  // keeps their destructors from calling glDeleteProgram then; the GL objects go with the context.
  Programs.ForgetAll();
  ForgetObjects();
  SDL_GL_DeleteContext(Context);
}

void GlRenderer::CreateObjects() {
  glGenVertexArrays(1, &VertexArray);
  glBindVertexArray(VertexArray);
  glGenBuffers(1, &VertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // A vertex is four floats, 16 bytes: the position at byte 0, the local coordinates at byte 8.
  // The vertex array remembers this layout and the buffer, so Render only has to bind the array.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &White);
  glBindTexture(GL_TEXTURE_2D, White);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Deletes the names, so it is for a living context only; RecoverLostContext drops them without GL
// calls.
void GlRenderer::ForgetObjects() {
  for (auto& [viewport, target] : Targets) {
    glDeleteFramebuffers(1, &target.Framebuffer);
    glDeleteTextures(1, &target.ColorTexture);
  }
  Targets.clear();
  glDeleteTextures(1, &ScreenTexture);
  glDeleteTextures(1, &White);
  glDeleteBuffers(1, &VertexBuffer);
  glDeleteVertexArrays(1, &VertexArray);
  ScreenTexture = White = VertexBuffer = VertexArray = 0;
  ScreenWidth = ScreenHeight = 0;
}

void GlRenderer::RecoverLostContext() {
  SDL_GL_MakeCurrent(Window, Context);
  Programs.ForgetAll();
  Textures.ForgetAll();
  VideoPlanes.ForgetAll();
  // Names of a lost context are invalid; dropping them is all that is left to do.
  Targets.clear();
  // A zero name makes NewColorTexture generate a texture again instead of binding a dead one.
  ScreenTexture = White = VertexBuffer = VertexArray = 0;
  ScreenWidth = ScreenHeight = 0;
  CreateObjects();
}

GlRenderer::Target& GlRenderer::TargetFor(const Viewport& viewport) {
  // GL can't attach an empty texture, so each side is at least 1: a viewport of 199.6 by 0 gets a
  // target of 200 by 1.
  const int width = std::max(1, static_cast<int>(std::lround(viewport.GetSize().x)));
  const int height = std::max(1, static_cast<int>(std::lround(viewport.GetSize().y)));
  Target& target = Targets[&viewport];
  if (target.Owner.expired()) {
    // A new viewport, or a new one at a freed one's address.
    target.Owner = viewport.LifeToken();
    // A size of 0 never equals the wanted one, so the block below gives the picture new storage.
    // GL names left from the former owner are reused.
    target.Width = target.Height = 0;
  }
  if (target.Width != width || target.Height != height) {
    NewColorTexture(target.ColorTexture, width, height);
    if (target.Framebuffer == 0) glGenFramebuffers(1, &target.Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.ColorTexture, 0);
    target.Width = width;
    target.Height = height;
  }
  return target;
}

const GlRenderer::Target* GlRenderer::FindTarget(const Viewport& viewport) const {
  auto it = Targets.find(&viewport);
  // The address alone proves nothing, since a freed viewport's address can be used again; the
  // token tells whether the entry still belongs to a living one.
  if (it == Targets.end() || it->second.Owner.expired() || it->second.Width == 0) return nullptr;
  return &it->second;
}

uint64_t GlRenderer::GetGpuBytes() const {
  // Widened before multiplying, so that the product is not computed in int. A 1920 by 1080 copy
  // counts 8,294,400 bytes.
  uint64_t bytes = Textures.GetResidentBytes() + static_cast<uint64_t>(ScreenWidth) * ScreenHeight * 4;
  for (const auto& [viewport, target] : Targets) bytes += static_cast<uint64_t>(target.Width) * target.Height * 4;
  return bytes;
}

GLuint GlRenderer::ScreenCopy(int width, int height) {
  if (ScreenTexture == 0 || ScreenWidth != width || ScreenHeight != height) {
    NewColorTexture(ScreenTexture, width, height);
    ScreenWidth = width;
    ScreenHeight = height;
  }
  glBindTexture(GL_TEXTURE_2D, ScreenTexture);
  // Copies from the framebuffer bound at the moment, which is the one DrawCanvas is filling. What
  // has been drawn so far can then be sampled, while reading a target during drawing into it is
  // undefined in GL.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  return ScreenTexture;
}

void GlRenderer::DrawCanvas(Node& canvasRoot, GLuint framebuffer, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box, so one left on by earlier drawing would leave part of the old
  // picture standing.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(static_cast<float>(ClearColor.r), static_cast<float>(ClearColor.g), static_cast<float>(ClearColor.b),
               static_cast<float>(ClearColor.a));
  glClear(GL_COLOR_BUFFER_BIT);
  GlCanvas canvas(*this, width, height);
  DrawCanvasTree(canvasRoot, canvas);
}

void GlRenderer::Render(SceneTree& tree) {
  SDL_GL_MakeCurrent(Window, Context);
  Textures.BeginFrame();
  glBindVertexArray(VertexArray);
  glEnable(GL_BLEND);
  // Runs after the context is made current, because it deletes GL names, and before drawing, so
  // that dead targets give their memory back first.
  std::erase_if(Targets, [](const auto& entry) {
    if (!entry.second.Owner.expired()) return false;
    glDeleteFramebuffers(1, &entry.second.Framebuffer);
    glDeleteTextures(1, &entry.second.ColorTexture);
    return true;
  });
  for (Viewport* viewport : tree.KeptViewportsInDrawOrder()) {
    Target& target = TargetFor(*viewport);
    DrawCanvas(*viewport, target.Framebuffer, target.Width, target.Height);
  }
  // The window comes after the viewports, so their pictures are of this frame when the root canvas
  // shows them.
  const Vec2i size = DrawableSize(Window);
  DrawCanvas(*tree.GetRoot(), 0, size.x, size.y);
  // Last, so that uploads needed for drawing have already been counted and only the rest of the
  // budget is spent ahead.
  Textures.UploadAhead();
}

void GlRenderer::Present() { SDL_GL_SwapWindow(Window); }

void GlRenderer::DrawFrame(SceneTree& tree) {
  Render(tree);
  Present();
}

Image GlRenderer::ReadWindowPixels() {
  SDL_GL_MakeCurrent(Window, Context);
  const Vec2i size = DrawableSize(Window);
  // Must come before Present: the content of the back buffer is undefined after a swap.
  return ReadFramebuffer(0, size.x, size.y);
}

Image GlRenderer::CaptureViewport(const Viewport& viewport) {
  const Target* target = FindTarget(viewport);
  // A viewport that has not been drawn yet has no target to read, so the request goes to
  // NullRenderer.
  if (target == nullptr) return NullRenderer().CaptureViewport(viewport);
  SDL_GL_MakeCurrent(Window, Context);
  return ReadFramebuffer(target->Framebuffer, target->Width, target->Height);
}

}  // namespace platform
