/*
 * Measures what one saved inventory change costs beyond the disk work it can't avoid. One
 * benchmark goes through the manager, one repeats the same replacement with bare system calls, and
 * one times only the encoding. The figures at the end pair them by name, so a renamed benchmark
 * needs its strings changed too.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "Platform/Core/Base64.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"
#include "benchmarks/BenchUserData.h"
#include "benchmarks/Figures.h"

namespace {

// One change of the main store, written crash-safe at once (autosave on).
void BM_SetValueInMain(benchmark::State& state) {
  bench::BenchUserData data;
  InventoryManager inventory;
  int64_t value = 0;
  // The value grows each time, 1, 2, 3, so no iteration stores the number already held.
  for (auto _ : state) inventory.SetValueInMain("NumberOfItems", ++value);
}
BENCHMARK(BM_SetValueInMain)->Unit(benchmark::kMicrosecond);

// The limit: the same bytes through plain write, fsync, rename and a folder fsync.
void BM_BareDurableReplace(benchmark::State& state) {
  bench::BenchUserData data;
  std::string bytes;
  {
    InventoryManager inventory;
    bytes = *platform::UserData::ReadText("MainInventory.save");
  }
  const std::string target = data.Folder() + "/MainInventory.save";
  // Being in the target's folder keeps the rename within one file system, where it replaces the
  // old file atomically.
  const std::string temporary = target + ".tmp";
  const int folder = open(data.Folder().c_str(), O_RDONLY | O_DIRECTORY);
  for (auto _ : state) {
    const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(write(file, bytes.data(), bytes.size()));
    // Data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    fsync(file);
    close(file);
    rename(temporary.c_str(), target.c_str());
    fsync(folder);
  }
  close(folder);
}
BENCHMARK(BM_BareDurableReplace)->Unit(benchmark::kMicrosecond);

// The encoding part alone: the text form and Base64 of the 202-key store.
void BM_EncodeMainStore(benchmark::State& state) {
  bench::BenchUserData data;
  InventoryManager inventory;
  for (auto _ : state) {
    std::string text = platform::Base64Encode(SaveTextForm::WriteDictionary(inventory.GetMainInventory()));
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_EncodeMainStore)->Unit(benchmark::kMicrosecond);

// With a limit of 500 us, the goals are 600 us for the save (1.2) and 25 us for the encoding
// (0.05).
const bool registered = bench::AddFigure({"Save: SetValueInMain vs bare durable replace", "BM_SetValueInMain",
                                          "BM_BareDurableReplace", 1.2}) &&
                        bench::AddFigure({"Save: text form + Base64 share of the limit", "BM_EncodeMainStore",
                                          "BM_BareDurableReplace", 0.05, true});

}  // namespace
