#pragma once
// One localized sentence, as the string table writes it: no bold, no separator and no line break, so the
// next parameter runs on into the same line unless the sentence is last. The value is not used.
//
//   fact.key = "param_fact_giant_planet";
#include <string>

#include "catalogue/base_parameter.h"

class SimplySpaceObjectParameter : public AbstractParameter<std::string, std::string> {
 public:
  std::string GetFormattedString() const override;
};
