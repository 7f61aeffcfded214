#include "engine/core/type_names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& t) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
  std::string full = (status == 0 && d) ? d.get() : t.name();
  // Drop template arguments, then namespaces.
  if (auto lt = full.find('<'); lt != std::string::npos) full.erase(lt);
  if (auto sep = full.rfind("::"); sep != std::string::npos) full.erase(0, sep + 2);
  return full;
}

}  // namespace engine
