#include "solar/solar_system_element_info_view.h"

#include "catalogue/blank_text.h"
#include "localization/localizator.h"

namespace {

const std::string INTERESTING_FACTS_KEY = "Interesting_facts";

// A blank key is an absent text.
std::string TextOf(const std::string& key) { return IsBlankText(key) ? std::string() : Localizator::GetString(key); }

const std::string& NoKey() {
  static const std::string none;
  return none;
}

}  // namespace

void SolarSystemElementInfoView::SetModel(const SolarSystemInfoContainer& record) {
  SolarSystemInfoView::SetModel(record);
  spaceObject = record.GetSpaceObject();
  ShowInfo();
}

void SolarSystemElementInfoView::ShowInfo() {
  if (!model) {
    SetInfoText("");
    return;
  }
  if (targetBtn) targetBtn->interactable = false;
  if (infoPanleTitle) infoPanleTitle->text = Localizator::GetString(INFORMATION_KEY);
  if (titleText) titleText->text = TextOf(spaceObject ? spaceObject->GetName() : NoKey());
  SetInfoText(model->GetParameters().empty() ? FactsText() : ParametersText());
}

void SolarSystemElementInfoView::HideInfo() {
  if (targetBtn) targetBtn->interactable = true;
}

void SolarSystemElementInfoView::ResetInfoView() { SetInfoText(""); }

std::string SolarSystemElementInfoView::ParametersText() const {
  std::string text;
  for (const auto& parameter : model->GetParameters())
    if (parameter) text += parameter->GetFormattedString();
  const std::string& moreInfo = spaceObject ? spaceObject->GetMoreInfo() : NoKey();
  if (!IsBlankText(moreInfo)) text += separatorInfo + TextOf(moreInfo);
  return text;
}

std::string SolarSystemElementInfoView::FactsText() const {
  const std::string& info = spaceObject ? spaceObject->GetInfo() : NoKey();
  const std::string& moreInfo = spaceObject ? spaceObject->GetMoreInfo() : NoKey();
  if (IsBlankText(info) && IsBlankText(moreInfo)) return "";
  const std::string& sep = separatorInfo;
  return TextOf(info) + sep + sep + TextOf(INTERESTING_FACTS_KEY) + sep + sep + TextOf(moreInfo) + sep;
}

void SolarSystemElementInfoView::SetInfoText(const std::string& text) {
  if (infoText) infoText->text = text;
}
