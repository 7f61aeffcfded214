/*
 * Decides whether a caption's region and language conditions hold, each on its own.
 */
#include "localization/localize_container.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "localization/localizator.h"

bool LocalizeContainer::IsRegion() {
  // Stored before the check, so GetCode() is current even when isCheckRegion is false.
  code = engine::Runtime::Current().app.regionCode;
  return !isCheckRegion || code == regionCode;
}

bool LocalizeContainer::IsLanguage() const {
  return !isCheckLanguage ||
         std::find(allLanguage.begin(), allLanguage.end(), Localizator::defaultLanguage) != allLanguage.end();
}
