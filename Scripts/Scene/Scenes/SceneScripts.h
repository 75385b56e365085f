#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class BaseGameScene;

// The scene scripts Scene<N> by number. Each script is registered once with the function that
// creates it; the scene manager creates scenes only through here, so a number without a script
// is answered as such instead of loading nothing in silence.
class SceneScripts {
 public:
  static constexpr int FirstSceneNum = 1;
  static constexpr int LastSceneNum = 141;

  using Factory = std::function<std::unique_ptr<BaseGameScene>()>;

  // False, with an error line, outside 1 to 141 or without a function; a second registration of
  // a number replaces the first.
  static bool Register(int SceneNum, Factory MakeScene);
  static void Unregister(int SceneNum);
  // The registered function, or an empty one.
  static Factory GetFactory(int64_t SceneNum);
  static bool HasScript(int64_t SceneNum);
  // A new scene script, not yet in the tree; null, with an error line, for a number without one.
  static std::unique_ptr<BaseGameScene> Create(int64_t SceneNum);
};
