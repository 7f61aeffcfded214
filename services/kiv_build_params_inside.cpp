#include "services/kiv_build_params_inside.h"

void KivBuildParamsInside::ResetForTests() {
  bundle.clear();
  innerID.clear();
  platform.clear();
  language.clear();
  hasBanner = false;
  build_type.clear();
  _loaded = false;
}

KivBuildParams::KivBuildParams()
    : bundle(KivBuildParamsInside::bundle),
      innerID(KivBuildParamsInside::innerID),
      platform(KivBuildParamsInside::platform),
      language(KivBuildParamsInside::language),
      hasBanner(KivBuildParamsInside::hasBanner),
      build_type(KivBuildParamsInside::build_type),
      _loaded(KivBuildParamsInside::_loaded) {}
