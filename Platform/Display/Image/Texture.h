#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/Math.h"
#include "Platform/Display/Image/DecoderPool.h"
#include "Platform/Display/Image/Image.h"

namespace platform {

// A picture for drawing. Its pixel size is known at once without a GPU (the layout needs it); a
// renderer uploads it on first use and keeps its objects in the GPU slot. A PNG of the asset
// tree, loaded while a decoder pool runs, takes its size from the file's header and decodes on
// the pool; asking for its pixels waits for that decode. A texture read from the asset tree may
// drop its CPU pixels once uploaded: it reads them again when the GPU copy is lost (a lost
// context).
class Texture {
 public:
  // What a renderer keeps per texture; destroyed with the texture or when the renderer drops it.
  struct GpuData {
    virtual ~GpuData() = default;
  };

  // An image of the asset tree. Loads of one path share a texture while anyone holds it. Null,
  // with one log line, when the file is missing or unreadable; a PNG whose header reads but
  // whose pixels do not decode on the pool logs that line when its pixels are first asked for,
  // and draws nothing.
  static std::shared_ptr<Texture> Load(std::string_view assetPath);
  // Told of every texture that Load reads anew from the asset tree (the renderer uploads them
  // ahead of their first drawing). One observer at a time; an empty function removes it.
  using LoadObserver = std::function<void(const std::shared_ptr<Texture>&)>;
  static void SetLoadObserver(LoadObserver observer);
  // A PNG file of the user data folder (screenshots). Null, with one log line, on failure.
  static std::shared_ptr<Texture> LoadUserPng(std::string_view relativePath);
  static std::shared_ptr<Texture> FromImage(Image image);

  explicit Texture(Image image, std::string assetPath = {});
  // An asset picture of the given size whose pixels the pool is decoding.
  Texture(Vec2i size, std::string assetPath, DecoderPool::Ticket decoding);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int GetWidth() const { return Width; }
  int GetHeight() const { return Height; }
  Vec2 GetSize() const { return {static_cast<double>(Width), static_cast<double>(Height)}; }
  const std::string& GetAssetPath() const { return AssetPath; }

  // Replaces the pixels (video frames, text); the size may change. Renderers upload again.
  void SetImage(Image image);
  uint64_t GetRevision() const { return Revision; }

  // The CPU pixels, read again from the asset when they were dropped; null when that fails.
  // Waits for the pool's decode of the pixels, if one runs.
  const Image* GetPixels() const;
  // True when GetPixels will not wait for a decode.
  bool IsDecoded() const { return !Decoding || DecoderPool::IsFinished(Decoding); }
  // Waits at most the timeout for the pool's decode (see DecoderPool::WaitFor); true once done.
  bool WaitForDecode(std::chrono::microseconds timeout) const {
    return !Decoding || DecoderPool::WaitFor(Decoding, timeout);
  }
  // Frees the CPU pixels of an asset texture (after upload); others keep theirs.
  void DropPixelsIfReloadable() const;
  // True while the CPU pixels, or the pool's decode of them, take memory.
  bool HasPixelsInMemory() const { return bPixelsLoaded || Decoding != nullptr; }

  GpuData* GetGpuData() const { return Gpu.get(); }
  void SetGpuData(std::unique_ptr<GpuData> data) const { Gpu = std::move(data); }

 private:
  static std::shared_ptr<Texture> LoadFresh(std::string_view assetPath);

  int Width = 0;
  int Height = 0;
  std::string AssetPath;
  uint64_t Revision = 1;
  mutable Image Pixels;
  mutable bool bPixelsLoaded = true;
  mutable DecoderPool::Ticket Decoding;
  mutable bool bDecodeFailed = false;  // logged once; never decoded again
  mutable std::unique_ptr<GpuData> Gpu;
};

}  // namespace platform
