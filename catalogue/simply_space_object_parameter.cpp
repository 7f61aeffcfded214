/*
 * Returns the localized text of `key` as it is, so isKeyBold has no effect here.
 */
#include "catalogue/simply_space_object_parameter.h"

#include "localization/localizator.h"

std::string SimplySpaceObjectParameter::GetFormattedString() const { return Localizator::GetString(key); }
