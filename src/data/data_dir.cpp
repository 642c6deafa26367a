#include "data/data_dir.h"

#include <system_error>

namespace jilan {

std::filesystem::path DataDirectory(const std::filesystem::path& chosen) {
  if (!chosen.empty()) return chosen;
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto bin = exe.parent_path();
    for (const auto& candidate : {bin / "data", bin.parent_path() / "share" / "jilan"}) {
      if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
  }
  return JILAN_INSTALL_DATADIR;
}

}  // namespace jilan
