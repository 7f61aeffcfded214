#include "ui/panels_agregator.h"

engine::GameObject* PanelsAgregator::Find(const std::string& name) const {
  for (const auto& p : PanelsPool)
    if (p && p->name() == name) return p.get();
  return nullptr;
}

bool PanelsAgregator::Contains(const engine::GameObject* panel) const {
  for (const auto& p : PanelsPool)
    if (p.get() == panel) return true;
  return false;
}
