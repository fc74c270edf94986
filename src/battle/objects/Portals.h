#pragma once

#include "battle/objects/BaseEnemyAI.h"

/// The doors to and from the bonus worlds.
namespace Quorbit {

/// A way in. It works once.
class PortalAI : public BaseEnemyAI {
 public:
  /// Whether the character may go through.
  bool IsLevelEnough() const;

 protected:
  void SetOpen(bool isOpen);
  void Enter(bool isHardMode);

  bool isShowed = false;
  bool isOpened = false;
  bool isEntered = false;
};

/// Open from the start, to a character of at least its level.
class AI_Portal final : public PortalAI {
  void Update_AI(float deltaTime) override;
  void collisedEvent() override;
};

/// Leads to the second bonus world. From nearby it shows open or shut, as the character's level allows.
class AI_Portal_Good final : public PortalAI {
  void Update_AI(float deltaTime) override;
  void collisedEvent() override;
};

/// Leads to a raid's boss, at any level.
class AI_Portal_Boss final : public PortalAI {
  void OnFirstFrame() override;
  void collisedEvent() override { Enter(true); }
};

/// Opens the bonus popup, which brings the character back.
class AI_Portal_Out final : public BaseEnemyAI {
  void collisedEvent() override;
};

}  // namespace Quorbit
