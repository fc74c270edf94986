/*
 * Fills one page with a cell for each item it is given and places the page at its anchored
 * position. Init also notes whether the item that the shop was asked to show is among them.
 */
#include "shop/ContentsView.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Rect.h"
#include "foundation/util/ObjectUtil.h"
#include "shop/ShopItemView.h"

using namespace Engine;

namespace Quorbit::Shop::UI {

void ContentsView::Describe(Fields<ContentsView>& field) { ENGINE_FIELDS(field, _rtfSelf, _prefab_ShopItemView); }

void ContentsView::Init(std::span<const ShopItem* const> items, Vec2 anchoredPosition, const ShopSetup& setup) {
  _rtfSelf->SetAnchoredPosition(anchoredPosition);
  for (const ShopItem* item : items) {
    ShopItemView* view = Korvel::Util::ObjectUtil::Instantiate(_prefab_ShopItemView, &Owner());
    if (!view) {
      Log::Error("[Shop.ContentsView.Init] 아이템 뷰 생성에 실패했습니다.");
      // A failed cell is skipped, so FirstItemView may then return the cell of a later item.
      continue;
    }
    view->Init(*item, setup.onClickItem);
    _itemViewList.emplace_back(view);
    // Compares item_id, the id of the thing sold, not the id of the shop's row.
    if (item->item_id == setup.shownItemId) _hasFirstShownItem = true;
  }
}

ShopItemView* ContentsView::FirstItemView() const {
  return _itemViewList.empty() ? nullptr : _itemViewList.front().Get();
}

}  // namespace Quorbit::Shop::UI
