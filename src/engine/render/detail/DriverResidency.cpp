/*
 * Under AddressSanitizer, finds loaded modules with "/dri/" or "gallium" in their path and reopens
 * them so that they are never unmapped; other builds do nothing. RTLD_NOLOAD loads nothing new, so
 * the driver must be loaded before the call.
 */
#include "engine/render/detail/DriverResidency.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>
#endif

namespace engine::detail {

#if defined(__SANITIZE_ADDRESS__)
void KeepDriverResident() {
  std::vector<std::string> driver;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        std::string_view name = info->dlpi_name;
        if (name.find("/dri/") != std::string_view::npos || name.find("gallium") != std::string_view::npos) {
          // Copies the name, which belongs to the loader.
          static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        }
        // Zero continues the walk; another value would end it.
        return 0;
      },
      &driver);
  // Outside the walk: the loader holds its list lock during dl_iterate_phdr.
  for (const auto& path : driver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepDriverResident() {}
#endif

}  // namespace engine::detail
