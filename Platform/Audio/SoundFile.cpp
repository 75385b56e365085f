/*
 * Decodes a sound held in memory by handing libsndfile callbacks that treat a byte string as a
 * file. The cursor holds the shared bytes and the read position, and its address is passed to
 * every callback, so it must stay in place while the file is open. The callbacks count in bytes,
 * the class's own Seek and Read in frames.
 */
#include "Platform/Audio/SoundFile.h"

#include <algorithm>

namespace platform {

namespace {

using Cursor = SoundFile::Cursor;

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<Cursor*>(user)->Bytes->size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto* cursor = static_cast<Cursor*>(user);
  const sf_count_t size = static_cast<sf_count_t>(cursor->Bytes->size());
  sf_count_t target = offset;
  if (whence == SEEK_CUR) target += cursor->Position;
  if (whence == SEEK_END) target += size;
  // The position just after the last byte is allowed; a refused seek leaves the cursor unmoved.
  if (target < 0 || target > size) return -1;
  cursor->Position = target;
  return target;
}

sf_count_t Read(void* destination, sf_count_t count, void* user) {
  auto* cursor = static_cast<Cursor*>(user);
  const sf_count_t size = static_cast<sf_count_t>(cursor->Bytes->size());
  // With 100 bytes, position 90 and count 64, n is 10; at the end it is 0.
  const sf_count_t n = std::clamp<sf_count_t>(size - cursor->Position, 0, std::max<sf_count_t>(count, 0));
  std::copy_n(cursor->Bytes->data() + cursor->Position, n, static_cast<char*>(destination));
  cursor->Position += n;
  return n;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<Cursor*>(user)->Position; }

SF_VIRTUAL_IO MemoryIo{Length, Seek, Read, Write, Tell};

}  // namespace

SoundFile::SoundFile(std::shared_ptr<const std::string> bytes) {
  if (!bytes) return;
  Memory.Bytes = std::move(bytes);
  File = sf_open_virtual(&MemoryIo, SFM_READ, &Info, &Memory);
  if (File == nullptr) return;
  // Lossy formats decode to floats that may overshoot full scale; clip instead of wrapping around.
  sf_command(File, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

SoundFile::~SoundFile() {
  if (File != nullptr) sf_close(File);
}

bool SoundFile::Seek(int64_t frame) { return File != nullptr && sf_seek(File, frame, SEEK_SET) == frame; }

int64_t SoundFile::Read(int64_t frames, std::vector<int16_t>& out) {
  if (File == nullptr || frames <= 0) {
    out.clear();
    return 0;
  }
  out.resize(static_cast<size_t>(frames) * static_cast<size_t>(Info.channels));
  // A decoder error counts as nothing read. The buffer then shrinks to fit: 600 stereo frames
  // leave 1200 samples.
  const sf_count_t read = std::max<sf_count_t>(sf_readf_short(File, out.data(), frames), 0);
  out.resize(static_cast<size_t>(read) * static_cast<size_t>(Info.channels));
  return read;
}

void DownmixStereoToMono(std::vector<int16_t>& samples) {
  const size_t frames = samples.size() / 2;
  for (size_t i = 0; i < frames; ++i) {
    // Summed as int, since two samples can exceed 16 bits. Index i never passes 2 * i, so no
    // unread sample is overwritten.
    samples[i] = static_cast<int16_t>((static_cast<int>(samples[2 * i]) + samples[2 * i + 1]) / 2);
  }
  samples.resize(frames);
}

}  // namespace platform
