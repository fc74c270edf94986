/*
 * Declares the shop's top bar, which reports the exit press through a callback and lends its coin
 * counter to the other views.
 */
#pragma once

#include "shop/ShopViews.h"

namespace Quorbit::Shop::UI {

class TopView_Base : public Korvel::UIv2::UIBase {
 public:
  static void Describe(Engine::Fields<TopView_Base>& field);

  Engine::Ref<Engine::Button> BTN_Exit;
  Engine::Ref<Engine::Text> TMP_Coin, TMP_FXCoin;
};

/// The way out of the shop, and its coin counter.
class TopView final : public TopView_Base {
 public:
  static void Describe(Engine::Fields<TopView>& field);

  void Init(std::function<void()> onClickExit) { _onClickExit = std::move(onClickExit); }
  // The leading colons are needed: in this class, plain CoinHud names the method.
  const Engine::Ref<::CoinHud>& CoinHud() const { return _coinHud; }

  void OnButtonEvent(Engine::Button& button) override;

 private:
  Engine::Ref<::CoinHud> _coinHud;
  std::function<void()> _onClickExit;
};

}  // namespace Quorbit::Shop::UI
