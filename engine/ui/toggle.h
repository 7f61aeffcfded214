#pragma once
// A check box: a click flips isOn; its check mark graphic shows while it is on. Toggles of one ToggleGroup
// are exclusive.
//
//   toggle->onValueChanged.Add(this, &Settings::OnMusic);
//   toggle->SetIsOn(false);                 // notifies
//   toggle->SetIsOnWithoutNotify(true);     // does not
#include "engine/ui/bound_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  bool isOn = true;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;  // the check mark
  Ref<ToggleGroup> group;
  BoundEvent<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { SetIsOn(!isOn); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckMark();
};

class ToggleGroup : public Component {
 public:
  ToggleGroup() { wantsUpdate = false; }
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  // Called by the toggles of the group.
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t, bool notify);

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
