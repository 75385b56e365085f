#pragma once

#include <memory>

#include "Platform/Core/CanvasItem.h"

namespace platform {

class Texture;

// A button face of one flat style: its rectangle filled with mid grey, times the node's own tint
// (a tint of (0, 0, 0, 0) makes it invisible while it still has its rectangle). The game's
// components handle the input; the button keeps the held and disabled states they set.
class FlatButton : public Control {
 public:
  static constexpr Color FaceColor{0.5, 0.5, 0.5, 1.0};

  explicit FlatButton(std::string name = "FlatButton") : Control(std::move(name)) {}

  bool IsDisabled() const { return bDisabled; }
  void SetDisabled(bool disabled) { bDisabled = disabled; }
  bool IsPressed() const { return bPressed; }
  void SetPressed(bool pressed) { bPressed = pressed; }

  void Draw(Canvas& canvas) const override;

 private:
  bool bDisabled = false;
  bool bPressed = false;
};

// A button drawn from images, each stretched over the whole rectangle whatever its own size: the
// disabled face while disabled, the pressed face while held, the hover face while the mouse is
// over it, else the normal face. A missing face falls back to the normal one.
class TextureButton : public Control {
 public:
  enum class Face { Normal, Pressed, Hover, Disabled };

  explicit TextureButton(std::string name = "TextureButton");

  void SetFaceTexture(Face face, std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& GetFaceTexture(Face face) const { return Faces[static_cast<int>(face)]; }
  // Loads the face from the asset tree; false (the face unchanged, one log line) on failure.
  bool LoadFaceTexture(Face face, std::string_view assetPath);

  bool IsDisabled() const { return bDisabled; }
  void SetDisabled(bool disabled) { bDisabled = disabled; }
  bool IsPressed() const { return bPressed; }
  void SetPressed(bool pressed) { bPressed = pressed; }
  bool IsHovered() const { return bHovered; }

  Face GetShownFace() const;  // the face drawn now, after the fallback to the normal face

  void Draw(Canvas& canvas) const override;

 protected:
  // Follows the mouse without consuming anything; touches never hover.
  void Input(InputEvent& event) override;

 private:
  std::shared_ptr<Texture> Faces[4];
  bool bDisabled = false;
  bool bPressed = false;
  bool bHovered = false;
};

}  // namespace platform
