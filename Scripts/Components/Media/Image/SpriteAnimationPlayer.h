#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Node.h"
#include "Platform/Core/Object.h"
#include "Platform/Display/Nodes/ImageNode.h"

// One track on an image's shown frame: keys of (time in seconds, frame number); between two keys
// the frame advances linearly with time, rounded to the nearest whole frame.
struct FrameAnimation {
  double Length = 0.0;
  bool bLoop = false;
  std::vector<std::pair<double, int>> Keys;

  int FrameAt(double Time) const;
};

// Plays the frame animations of one sprite by itself, frame by frame, on the image it drives.
class SpriteAnimationPlayer : public platform::Node {
 public:
  SpriteAnimationPlayer(std::string NodeName, platform::Ref<platform::ImageNode> Target);

  // Keys are kept in time order; an animation of the same name is replaced.
  void AddAnimation(const std::string& Name, FrameAnimation Animation);
  bool HasAnimation(const std::string& Name) const;
  // Forwards from the start or backwards from the end; false for an unknown name.
  bool Play(const std::string& Name, bool bForward = true);
  // With bShouldReset the shown frame returns to the animation's start; else it stays.
  void Stop(bool bShouldReset);
  bool IsPlaying() const { return bPlaying; }
  // Moves the current animation's position and shows its frame; false without one.
  bool Seek(double Seconds);
  const std::string& GetCurrentAnimation() const { return Current; }
  double GetPosition() const { return Position; }

 protected:
  void Process(double Delta) override;

 private:
  void ShowFrame() const;

  platform::Ref<platform::ImageNode> TargetRef;
  std::map<std::string, FrameAnimation> Animations;
  std::string Current;
  double Position = 0.0;
  bool bPlaying = false;
  bool bForwards = true;
};
