// Where the program's data files lie: the four databases and the folder of rule files.
//
// The window and the command line share one rule, so that both read the same files.
#pragma once

#include <filesystem>

namespace jilan {

// DataDirectory: the folder that holds the data files.
// Given:    chosen  path  the folder the user named (--data-dir), or empty (Note 1)
// Returned: the first of: chosen when not empty; the folder `data` beside the running
//           executable; share/jilan beside the executable's bin folder; the data folder of
//           the configured install prefix (Note 2).
// Notes:    1) A chosen folder is returned as it is, even when it does not exist: the
//              lookups then fail by their own policies, as they would for a broken install.
//           2) `data` beside the executable is a link in the build tree and a shipped folder
//              in a portable copy; share/jilan beside bin finds an install moved to another
//              prefix (a staging folder, say); the last one needs no file to exist.
std::filesystem::path DataDirectory(const std::filesystem::path& chosen);

}  // namespace jilan
