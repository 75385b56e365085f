#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The mailbox by the visitor-centre entrance: closed, its lock panel leads to the tile puzzle;
// open, it shows the parcel inside as far as it has been unpacked.
class Scene84 : public BaseAct2ExteriorScenes {
 public:
  static constexpr int MailboxPuzzle = 22;

  Scene84();

 protected:
  void Ready() override;

 private:
  void LoadParcel();
};
