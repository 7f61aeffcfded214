#include "solar/selected_space_object_analytic.h"

#include "services/analytics/sender.h"

namespace {

constexpr const char* kNameKey = "name:";

}  // namespace

void SelectedSpaceObjectAnalytic::SendAnalyticPlanet(const std::shared_ptr<PlanetSpaceObject>& planet) const {
  if (planet) Analytics::Sender::SendNameSource("choose_planet", kNameKey, planet->GetName());
}

void SelectedSpaceObjectAnalytic::SendAnalyticSattelity(const std::shared_ptr<SatelliteSpaceObject>& satellite) const {
  if (satellite) Analytics::Sender::SendNameSource("choose_satellite ", kNameKey, satellite->GetName());
}

void SelectedSpaceObjectAnalytic::SendAnalyticConstellation(
    const std::shared_ptr<ConstellationSpaceObject>& constellation) const {
  if (constellation) Analytics::Sender::SendNameSource("choose_constellation ", kNameKey, constellation->GetName());
}
