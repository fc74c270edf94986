/*
 * Drives the small scenes in which developers try out fonts, mesh drawing and batches. The font
 * scene binds six texts to locale keys once and then watches the digit keys; the mesh scene bakes
 * a figure once and draws it again on each update. The batch scene has no behaviour here beyond
 * describing its fields.
 */
#include "lobby/lab/LabScenes.h"

#include "app/localize/FontManager.h"
#include "app/localize/LocaleHelper.h"
#include "app/statics/Helper.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

using namespace Engine;
using Korvel::ELanguage;
using Korvel::Localize::FontManager;
using Korvel::Localize::LocaleHelper;
using Korvel::Statics::LocaleKey;

namespace Quorbit::LAB_ {
namespace {

// Covers more languages than the scene has captions: Spanish to Turkish, on 6 to 9, can be chosen
// without a text of their own.
constexpr std::pair<Key, ELanguage> LANGUAGE_KEYS[] = {
    {Key::Digit0, ELanguage::English},
    {Key::Digit1, ELanguage::Korean},
    {Key::Digit2, ELanguage::Japanese},
    {Key::Digit3, ELanguage::ChineseSimplified},
    {Key::Digit4, ELanguage::ChineseTraditional},
    {Key::Digit5, ELanguage::Arabic},
    {Key::Digit6, ELanguage::Spanish},
    {Key::Digit7, ELanguage::Italian},
    {Key::Digit8, ELanguage::Portuguese},
    {Key::Digit9, ELanguage::Turkish},
};

constexpr int COPY_COUNT = 10;
constexpr float COPY_SPACING = 2;

}  // namespace

namespace Fonts {

void FontsMain::Describe(Fields<FontsMain>& field) {
  ENGINE_FIELDS(field, _korean, _english, _japanese, _chineseSimp, _chineseTrad, _arabic);
}

void FontsMain::OnFirstFrame() {
  // The tables come first, because the texts below are looked up by locale key.
  Korvel::Statics::LoadTables();
  LocaleHelper::Localize(_korean, LocaleKey::LANGUAGE_ko);
  LocaleHelper::Localize(_english, LocaleKey::LANGUAGE_en);
  LocaleHelper::Localize(_japanese, LocaleKey::LANGUAGE_ja);
  LocaleHelper::Localize(_chineseSimp, LocaleKey::LANGUAGE_zh_simp);
  LocaleHelper::Localize(_chineseTrad, LocaleKey::LANGUAGE_zh_trad);
  LocaleHelper::Localize(_arabic, LocaleKey::LANGUAGE_ar);
}

void FontsMain::OnUpdate() {
  for (const auto& [key, language] : LANGUAGE_KEYS) {
    // The loop does not stop at a hit, so of two digits pressed in the same frame the later one in
    // the table wins.
    if (Input::KeyDown(key)) FontManager::Instance().ChangeLanguage(language);
  }
}

}  // namespace Fonts

namespace RawImageEnemise {

void RawImageEnemiseMain::Describe(Fields<RawImageEnemiseMain>& field) { ENGINE_FIELDS(field, _renderer); }

void RawImageEnemiseMain::OnFirstFrame() {
  _mesh = std::make_shared<Mesh>();
  // Baked a single time, so the copies keep the pose the figure had at this moment, even if the
  // original moves on.
  _renderer->BakeInto(*_mesh);
}

void RawImageEnemiseMain::OnUpdate() {
  for (int copy = 0; copy < COPY_COUNT; ++copy) {
    // Places the copies at 0, 2, 4 and so on up to 18 along FORWARD, counted from the origin and
    // not from the renderer's own position.
    const Pose place{FORWARD * (COPY_SPACING * copy)};
    // A draw lasts for one frame, so every copy has to be submitted again on each update.
    DrawMeshThisFrame(_mesh, place.Matrix(), _renderer->SharedMaterial(), _renderer->Owner().GetLayer());
  }
}

}  // namespace RawImageEnemise

void LAB_BatchesMain_::Describe(Fields<LAB_BatchesMain_>& field) { ENGINE_FIELDS(field, _boardPrefab, _boards); }

}  // namespace Quorbit::LAB_
