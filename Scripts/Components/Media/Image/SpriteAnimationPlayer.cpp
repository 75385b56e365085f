/*
 * Turns elapsed time into a frame number and shows it on an image node held elsewhere. Play picks
 * the current animation and its starting position, Process moves that position by each frame's
 * delta, and ShowFrame asks FrameAt for the frame to set. Current stays set after Stop, so Seek
 * still works on a stopped animation.
 */
#include "Scripts/Components/Media/Image/SpriteAnimationPlayer.h"

#include <algorithm>
#include <cmath>

int FrameAnimation::FrameAt(double Time) const {
  if (Keys.empty()) return 0;
  if (Time <= Keys.front().first) return Keys.front().second;
  if (Time >= Keys.back().first) return Keys.back().second;
  // The returns above guarantee a key on both sides of Time here, so neither Next nor Previous can
  // run off the list.
  auto Next = std::upper_bound(Keys.begin(), Keys.end(), Time,
                               [](double Value, const std::pair<double, int>& Key) { return Value < Key.first; });
  auto Previous = std::prev(Next);
  const double Span = Next->first - Previous->first;
  const double Fraction = Span > 0.0 ? (Time - Previous->first) / Span : 1.0;
  const double Frame = Previous->second + (Next->second - Previous->second) * Fraction;
  // To the nearest frame, so that a looping track also shows its last frame.
  return static_cast<int>(std::lround(Frame));
}

SpriteAnimationPlayer::SpriteAnimationPlayer(std::string NodeName, platform::Ref<platform::ImageNode> Target)
    : Node(std::move(NodeName)), TargetRef(std::move(Target)) {
  SetProcess(true);
}

void SpriteAnimationPlayer::AddAnimation(const std::string& Name, FrameAnimation Animation) {
  // FrameAt's search needs ascending times. The stable sort leaves keys of equal time in the order
  // they were given, which lets such a pair between the ends make a jump from one frame to
  // another.
  std::stable_sort(Animation.Keys.begin(), Animation.Keys.end(),
                   [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
  Animations[Name] = std::move(Animation);
}

bool SpriteAnimationPlayer::HasAnimation(const std::string& Name) const { return Animations.count(Name) != 0; }

bool SpriteAnimationPlayer::Play(const std::string& Name, bool bForward) {
  // An unknown name returns before anything is changed, so a running animation carries on.
  const auto Found = Animations.find(Name);
  if (Found == Animations.end()) return false;
  Current = Name;
  bForwards = bForward;
  Position = bForward ? 0.0 : Found->second.Length;
  bPlaying = true;
  ShowFrame();
  return true;
}

void SpriteAnimationPlayer::Stop(bool bShouldReset) {
  bPlaying = false;
  if (!bShouldReset) return;
  Position = 0.0;
  ShowFrame();
}

// Leaves bPlaying alone: a stopped animation shows the new frame and stays stopped, a running one
// goes on from there.
bool SpriteAnimationPlayer::Seek(double Seconds) {
  const auto Found = Animations.find(Current);
  if (Found == Animations.end()) return false;
  Position = std::clamp(Seconds, 0.0, Found->second.Length);
  ShowFrame();
  return true;
}

void SpriteAnimationPlayer::Process(double Delta) {
  if (!bPlaying) return;
  const auto Found = Animations.find(Current);
  if (Found == Animations.end()) {
    bPlaying = false;
    return;
  }
  const FrameAnimation& Animation = Found->second;
  Position += bForwards ? Delta : -Delta;
  // A looping animation of no length would never advance; it ends like a single one.
  const bool bCanLoop = Animation.bLoop && Animation.Length > 0.0;
  if (Position >= Animation.Length || Position <= 0.0) {
    if (bCanLoop) {
      // Keeps the overshoot, so that a loop does not drift. With Length 2.0, 2.1 becomes 0.1;
      // going backwards, -0.3 stays -0.3 in fmod and the next line makes it 1.7.
      Position = std::fmod(Position, Animation.Length);
      if (Position < 0.0) Position += Animation.Length;
    } else if (bForwards ? Position >= Animation.Length : Position <= 0.0) {
      // Only the end that play is heading for stops it. A backward run still sitting at Length
      // after a zero delta therefore goes on.
      Position = bForwards ? Animation.Length : 0.0;
      bPlaying = false;
    }
  }
  ShowFrame();
}

void SpriteAnimationPlayer::ShowFrame() const {
  platform::ImageNode* Target = TargetRef.Get();
  const auto Found = Animations.find(Current);
  if (Target == nullptr || Found == Animations.end()) return;
  Target->SetFrame(Found->second.FrameAt(Position));
}
