/*
 * Passes calls made under the scenekit names on to the room helpers and holds no logic or state.
 * Where name and signature agree a using declaration is enough; the inline functions below cover
 * the calls whose name or argument form differs. A change in a room function therefore reaches
 * scenekit callers directly.
 */
#pragma once

#include <string>

#include "Platform/Core/Variant.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

// The earlier names of the shared room helpers (RoomScript.h), still called by some puzzles and
// close-ups; new code calls room:: directly.
namespace scenekit {

using room::AfterDelay;
using room::Bind;
using room::Box;
using room::FadeComponent;
using room::GetLanguageName;
using room::IsComponent;
using room::LoadBasePicture;
using room::LoadExit;
using room::LoadHotspot;
using room::LoadItemTarget;
using room::LoadPicture;
using room::MarkSeen;
using room::SetAlpha;
using room::ShowRemark;

// Goes to room::ReadKey, with the same arguments in the same order.
inline std::string ReadProgress(const BaseGameScene& Scene, const std::string& Key, const std::string& Default) {
  return room::ReadKey(Scene, Key, Default);
}
inline void WriteProgress(BaseGameScene& Scene, const std::string& Key, const platform::Variant& Value) {
  room::WriteValue(Scene, Key, Value);
}
// The English text may be left out here; room::LoadLook then receives an empty string for it.
inline platform::Ref<ButtonRectTapComponent> LoadRemark(BaseGameScene& Scene, const Vector4QVL& Where,
                                                        const std::string& ID, const std::string& Key,
                                                        double Seconds, const std::string& EnglishText = "") {
  return room::LoadLook(Scene, Where, ID, Key, Seconds, EnglishText);
}
// The room function takes a list, so the one ID is wrapped in a list of one.
inline void RemoveIfPresent(BaseGameScene& Scene, const std::string& ID) { room::RemoveComponents(Scene, {ID}); }

}  // namespace scenekit
