#pragma once
// A caption chosen by class: `data` is an example object, and only its exact class matters (a subclass
// does not match). FindLocalizeKey (record_lookup.h) picks the caption key for an object.
//
//   heading->text = Localizator::GetString(FindLocalizeKey(allChildrensType, current.get()));
#include <memory>
#include <string>

#include "catalogue/abstract_space_object.h"

struct SpaceObjLocalizeContainer {
  std::shared_ptr<AbstractSpaceObject> data;
  std::string localizeKey;

  const std::shared_ptr<AbstractSpaceObject>& GetData() const { return data; }
  const std::string& GetLocalizeKey() const { return localizeKey; }
};
