#pragma once
// A choice list: shows the chosen option in its caption; a click opens the list of options above every
// canvas, choosing one sets `value` (and notifies), a click outside closes it.
//
//   dropdown->ClearOptions();
//   dropdown->AddOptions({"Low", "Medium", "High"});
//   dropdown->options[0].text = "Fastest";   // renaming: then RefreshShownValue()
//   dropdown->SetValue(2);
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/bound_event.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  Ref<RectTransform> templateRect;  // its height limits the open list (scrolling beyond); optional
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;               // style (font, size, colour) of the list's items; captionText's otherwise
  std::vector<OptionData> options;
  int value = 0;                    // write through SetValue to notify
  BoundEvent<int> onValueChanged;
  float itemHeight = 48;
  Color listColor{0.08f, 0.09f, 0.16f, 0.97f};
  Color itemColor{0.16f, 0.18f, 0.3f, 1};
  Color selectedItemColor{0.28f, 0.42f, 0.85f, 1};

  void SetValue(int v);
  void SetValueWithoutNotify(int v);
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();

  void Show();
  void Hide();
  bool IsExpanded() const { return bool(list_); }
  // The open list's item objects, in option order (empty while closed).
  const std::vector<Ref<GameObject>>& items() const { return items_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override { IsExpanded() ? Hide() : Show(); }

 private:
  void Set(int v, bool notify);
  void Choose(int index);
  GameObject* MakeItem(int index, RectTransform* parent, const Text* style);
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace engine
