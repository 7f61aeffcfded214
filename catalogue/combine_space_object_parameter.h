#pragma once
// A heading over several labelled values: "<b>Orbit</b>:" (+ "\n" when isNewLineAfterHeading), then each
// sub-parameter's own line. Without the heading's line break the first sub-parameter continues its line.
//
//   orbit.key = "param_orbit"; orbit.value = {distance, period}; orbit.isNewLineAfterHeading = true;
#include <memory>
#include <string>
#include <vector>

#include "catalogue/base_parameter.h"
#include "catalogue/standart_space_object_parameter.h"

class CombineSpaceObjectParameter
    : public AbstractParameter<std::string, std::vector<std::shared_ptr<StandartSpaceObjectParameter>>> {
 public:
  bool isNewLineAfterHeading = false;
  std::string endHeadingSymbol = ":";

  std::string GetFormattedString() const override;
};
