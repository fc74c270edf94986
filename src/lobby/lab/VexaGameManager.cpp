/*
 * Lets a viewer turn a figure, zoom the camera and fire animations. The sliders are read on every
 * update, while the two lists are read only when their action runs; both actions end in Fire.
 */
#include "lobby/lab/VexaGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

using namespace Engine;

void VexaGameManager::Describe(Fields<VexaGameManager>& field) {
  ENGINE_FIELDS(field, animator, cam, product, rotate, zoom, actions, loops, play, rotationSpeed);
  field.Action("PlayAction", &VexaGameManager::PlayAction);
  field.Action("PlayLoop", &VexaGameManager::PlayLoop);
}

// The zoom is measured from this position, so it does not add up from frame to frame.
void VexaGameManager::OnFirstFrame() { originalCamPosition = cam->Position(); }

void VexaGameManager::OnUpdate() {
  constexpr float ZOOM_DISTANCE = 5;
  const Vec3 angles = EulerAngles(product->Rotation());
  // Turns against the slider: a value of 90 gives a yaw of 270.
  const Quat target = Euler(angles.x, 360 - rotate->Value(), angles.z);
  // Covers a share of the remaining angle each frame, so the turn slows down as it nears the
  // target.
  product->SetRotation(Slerp(product->Rotation(), target, Time::Delta() * rotationSpeed));
  cam->SetPosition(originalCamPosition + FORWARD * (zoom->Value() * ZOOM_DISTANCE));
  if (Input::KeyDown(Key::Back)) Host::Quit();
}

void VexaGameManager::PlayAction() { Fire(*actions); }

void VexaGameManager::PlayLoop() { Fire(*loops); }

void VexaGameManager::Fire(const Dropdown& triggers) {
  const auto choice = static_cast<size_t>(triggers.Value());
  // A negative value becomes a huge index in the cast, so this one test rejects it as well. The
  // option's text doubles as the trigger's name.
  if (choice < triggers.Options().size()) animator->SetTrigger(triggers.Options()[choice]);
}
