/*
 * Gives the player what is touched on the track. The collision handlers run BaseItemAI's first and
 * then hand the gain to the battle or the player. The trial item also has work to do on its first
 * frame: it asks TrialRewardManager for the stage's reward, then either builds a model of it or
 * withdraws. The row found there stays in _info and later decides what a touch changes on the
 * player.
 */
#include "battle/objects/Pickups.h"

#include "app/save/User.h"
#include "app/statics/DataBase.h"
#include "app/statics/ItemRows.h"
#include "battle/flow/BattleManager.h"
#include "battle/player/CharacterLooks.h"
#include "battle/player/Player.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "foundation/util/ObjectUtil.h"
#include "rewards/TrialRewardManager.h"

using namespace Engine;
using namespace Korvel::Statics;
using Korvel::Core::User;

namespace Quorbit {
namespace {

void ReportUnknownCategory() { Log::Error("EShopMainCategory가 지정되지 않았습니다."); }

}  // namespace

void ItemAI_Diamond::CollisionProc() {
  BaseItemAI::CollisionProc();
  Battle().GetDia(1, true);
}

void ItemAI_GoldenKey::CollisionProc() {
  BaseItemAI::CollisionProc();
  Battle().GetGoldenKeyInRunning();
}

void ItemAI_Ticket::CollisionProc() {
  BaseItemAI::CollisionProc();
  Battle().GetTicketInRunning(Owner().Position());
}

void ItemAI_SkinTrial::Describe(Fields<ItemAI_SkinTrial>& field) {
  ENGINE_FIELDS(field, _skinRoot, _weaponRoot, _skinStayFx, _weaponStayFx, _skinEatFx, _weaponEatFx);
}

void ItemAI_SkinTrial::OnFirstFrame() {
  // Everything starts hidden, so that CreateSkin has only the effects of the matching category to
  // turn on.
  for (Object* effect : {_skinStayFx, _weaponStayFx, _skinEatFx, _weaponEatFx}) Show(effect, false);
  _info = TrialRewardManager::Instance().TryGetSelectedReward(User::Stage());
  if (_info) return CreateSkin();
  // With no reward to lend, the item is taken off the battle's books before its object goes
  // inactive, and _isActive is cleared so that a late collision gives nothing.
  if (hostItem) Battle().UnregistItem(hostItem);
  _isActive = false;
  Owner().SetActive(false);
}

void ItemAI_SkinTrial::CreateSkin() {
  switch (_info->MainCategoryEnum) {
    case EShopMainCategory::Weapon:
      CreateSkin<CharacterWeapon, Common::CharacterWeapon>(_info->item_id, _weaponRoot);
      Show(_weaponStayFx, true);
      return Show(_weaponEatFx, true);
    case EShopMainCategory::Skin:
      CreateSkin<CharacterSkin, Common::CharacterSkin>(_info->item_id, _skinRoot);
      Show(_skinStayFx, true);
      return Show(_skinEatFx, true);
    default: return ReportUnknownCategory();
  }
}

// Row selects the data table and Look the component to instantiate from the row's resource. A
// missing row, prefab or instance is logged and ends the work before the model is touched.
template <class Row, class Look>
void ItemAI_SkinTrial::CreateSkin(int itemId, Object* root) {
  const auto* row = DataBase::Get<Row>(itemId);
  if (!row) return Log::Error("statics 지정되지 않았습니다.");
  const Look* original = ItemExtension::GetResource<Look>(row);
  if (!original) return Log::Error("prefab 지정되지 않았습니다.");
  Look* look = Korvel::Util::ObjectUtil::Instantiate(original, root);
  if (!look) return Log::Error("model 지정되지 않았습니다.");

  // For a skin this also sets the grade from MaxGrade and plays the shop animation, so it has to
  // come before the animator is disabled below.
  look->SetVisibleShopModel(true);
  if constexpr (std::same_as<Look, Common::CharacterSkin>) {  // Only the outfit floats on the track.
    look->SetVisibleBody(false);
    look->Animator()->SetEnabled(false);
  }
}

void ItemAI_SkinTrial::CollisionProc() {
  BaseItemAI::CollisionProc();
  // The base handling has already run by now. The exchange lets the reward through once, and a
  // missing row stops it altogether.
  if (!_info || !std::exchange(_isActive, false)) return;
  PlaySfx(Battle().sfx_powerUp);
  TrialRewardManager::Instance().CollectIngameItem();

  Player& player = *Battle().player;
  switch (_info->MainCategoryEnum) {
    case EShopMainCategory::Weapon: player.TryChangeWeaponIngame(_info->item_id); break;
    case EShopMainCategory::Skin:
      player.TryChangeSkinIngame(_info->item_id);
      // A lent skin also raises this flag on the player, which a lent weapon leaves alone.
      player.SetIsAlwaysMaxTranscended(true);
      break;
    default: ReportUnknownCategory(); break;
  }
}

}  // namespace Quorbit
